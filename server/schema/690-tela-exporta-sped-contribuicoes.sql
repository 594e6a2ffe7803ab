/* The rights row of the EFD-Contribuições export, whose right also opens the
   SPED export module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exporta SPED Contribuições', 'ExportaSpedContribuicoes' from FORMS;
