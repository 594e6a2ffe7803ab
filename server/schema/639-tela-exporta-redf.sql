/* The rights row of the REDF files' screen. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Envio da Nota Fiscal Paulista - REDF', 'ExportaREDF' from FORMS;
