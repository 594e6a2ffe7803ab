/* The sales-analysis report selections: their rows for the users' rights by screen and by
   component. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Relatório de Produtos sem Faturamento  no Período',
    'SelRelProdutosSemFaturamentoPeriodo' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Relatório de Produtos sem Pedidos  no Período',
    'SelRelProdutosSemPedidoPeriodo' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Relatório de Clientes por Vendedor', 'SelRelClientesPorVendedor'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Relatório Ranking Produtos', 'SelRelRankingProdutos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta Comparativo de Preços de Custo e Venda por',
    'SelConsultaCustoVenda' from FORMS;
