/* The rights rows of the production by phase and production cost queries,
   whose rights open their modules. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Produção por Fases', 'SelConProducaoPorFases'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Custo de Produção', 'SelConCustoProducao'
  from FORMS;
