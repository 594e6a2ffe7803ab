/* The rights row of the RPS return file's import, whose right opens its module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de arquivo para registro de Nota Fiscal Eletrônica', 'SelRPSRetorno'
  from FORMS;
