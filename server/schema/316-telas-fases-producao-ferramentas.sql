/* The keys of the production phases and the rights rows of the phase and tool screens. */

create sequence G_FASESPRODUCAO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Fases Produção', 'CadFasesProducao' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Ferramentas', 'CadFerramentas' from FORMS;
