/* The reduced sales order form's rights. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Pedido de Saída Reduzido', 'CadPedidoVendaReduzido' from FORMS;
