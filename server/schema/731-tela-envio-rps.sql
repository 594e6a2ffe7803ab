/* The rights row of the RPS batch file's selection, whose right opens its module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de RPS para envio', 'SelRPSEnvio' from FORMS;
