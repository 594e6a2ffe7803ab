/* The rights row of the import of a counted stock from a text file. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Importação de Lote de Lançamento de Estoque', 'ImportaLoteLctoEstoque'
  from FORMS;
