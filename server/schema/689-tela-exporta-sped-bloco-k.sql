/* The rights row of the export of the stock balances' SPED file, whose right
   also opens the SPED export module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exporta SPED - Bloco K', 'ExportaSpedBlocoK' from FORMS;
