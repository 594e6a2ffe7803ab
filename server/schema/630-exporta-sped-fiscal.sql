/* The rights row of the SPED Fiscal export, whose right opens the SPED export module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exporta SPED Fiscal', 'ExportaSpedFiscal' from FORMS;
