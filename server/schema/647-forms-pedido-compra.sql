/* The purchase order form and the order's situation change, whose rights
   open the purchase order modules. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Pedido de Compra', 'CadPedidoCompra' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Muda Situação Pedido Compra', 'MudaStatusPedidoCompra' from FORMS;
