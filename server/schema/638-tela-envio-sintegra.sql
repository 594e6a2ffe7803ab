/* The rights row of the Sintegra file's screen. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Envio do Sintegra', 'EnvioSintegra' from FORMS;
