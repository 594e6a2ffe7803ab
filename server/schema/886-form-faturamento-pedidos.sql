/* The batch invoicing form of sales orders, whose right opens its module. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Faturamento de Pedidos de Venda', 'FaturamentoPedVenda' from FORMS;
