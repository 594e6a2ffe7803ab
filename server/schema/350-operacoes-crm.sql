/* The CRM operations screen, whose rights the user's profile holds. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Eventos Relacionados', 'OperacoesCRM' from FORMS;
