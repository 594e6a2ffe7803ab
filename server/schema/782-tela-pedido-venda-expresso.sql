/* The rights row of the express sales order. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Pedido de Venda Expresso', 'CadPedidoVendaExpresso' from FORMS;
