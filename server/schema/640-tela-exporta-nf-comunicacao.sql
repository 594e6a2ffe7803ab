/* The rights row of the model-21 files' screen. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Envio da Nota Fiscal de Comunicações - Modelo 21', 'ExportaNFComunicacao'
  from FORMS;
