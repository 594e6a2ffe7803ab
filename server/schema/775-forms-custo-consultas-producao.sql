/* The rights rows of the production phase query, whose right opens its
   module, and of the monthly production cost of products. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Fases da Ordem de Produção',
    'SelConFasesOrdemProducao' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Apuração do Custo de Produção dos Produtos', 'ApuraCustoProducaoProduto'
  from FORMS;
