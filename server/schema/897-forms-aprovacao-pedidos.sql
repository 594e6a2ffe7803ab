/* The rights rows of the sales and purchase order approvals, whose access
   right opens their module and whose change right accepts the new
   situations they save. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Aprova Pedido Venda', 'AprovacaoPedidoVenda' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Aprova Pedido Compra', 'AprovacaoPedidoCompra' from FORMS;
