/* The sales and invoice consultations and the tax summary: their rows for the users'
   rights by screen and by component. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta Metas por Vendedor', 'SelConsultaMetasVendedor' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta Metas Vendedor', 'ConMetasVendedor' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta Produtos por Vendedor', 'SelConsultaProdutosVendedor'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta Produtos por Vendedor', 'ConProdutosVendedor' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta de Produtos por Clientes', 'SelConProdutosPorCliente'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Produtos Por Cliente', 'ConProdutosPorCliente' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Clientes Por Produtos', 'ConClientesPorProdutos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta de Resumo de Impostos', 'SelConResumoImpostos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Resumo de Impostos', 'ConResumoImpostos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para consulta de Notas de Saída', 'SelConsultaNotasSaida' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Notas de Saída', 'ConNotasSaida' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Relatório de Faturamento', 'SelRelatorioFaturamento' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para relatório de Faturamento de Produtos X Clientes',
    'SelRelFaturamentoProdutosXClientes' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Relatório de Comissão sobre Notas', 'SelRelComissaoSobreNotas'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para relatório de Notas de Saída', 'SelRelatorioNotasSaida' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Relatório de Positivação de Clientes', 'SelRelPositivacaoClientes'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Cliente sem Pedidos no Periodo', 'SelRelClientesSemPedidoPeriodo' from FORMS;
