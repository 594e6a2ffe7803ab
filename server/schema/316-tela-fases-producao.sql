/* The keys of the production phases and the rights row of their screen. */

create sequence G_FASESPRODUCAO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Fases Produção', 'CadFasesProducao' from FORMS;
