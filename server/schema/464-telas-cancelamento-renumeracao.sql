/* The rights rows of the cancelled invoices register, the cancellation of an
   existing invoice, the renumbering of outgoing invoices and the import of
   issued NF-e files. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Notas Canceladas', 'CadCancelamentoNota' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Renumeração de Nota Fiscal de Saida', 'RenumeraNotaSaida' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Cancelamento de Nota Fiscal de Saida', 'CancelaNotaExistente' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Iportação de arquivos XML das Notas Fiscais emitidas', 'SelImportaXMLNFSaida'
  from FORMS;
