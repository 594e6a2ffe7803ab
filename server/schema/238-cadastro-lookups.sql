/* The key of a new lookup minimum and the rights row of its screen. */

create sequence G_LOOKUPS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Lookups - Tipos de Cadastro', 'CadLookups' from FORMS;
