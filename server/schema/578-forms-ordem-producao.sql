/* The rights rows of the production order forms, whose rights open the
   order module and its generators. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Ordem de Produção', 'CadOrdemProducao' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Ordem de Produção por Programação de Fases', 'CadOPProgramacaoFases'
  from FORMS;
