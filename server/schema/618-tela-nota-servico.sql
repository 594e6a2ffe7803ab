/* The service invoice screen's rights. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Nota Fiscal de Serviços', 'CadNotaFiscalServico' from FORMS;
