/* The rights row of the invoice generation from sales orders. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gerar Nota através dos Pedidos de Venda', 'GeraNotaSaidaPedido' from FORMS;
