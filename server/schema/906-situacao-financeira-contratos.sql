/* The rights rows of the contracts' financial situation: the query's
   selection, whose right opens the contracts' query module, and the report's. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta da Situação Financeira dos Contratos',
    'SelConSituacaoFinanContratos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Relatório de Situação Financeira dos Contratos',
    'SelRelSituacaoFinanContratos' from FORMS;
