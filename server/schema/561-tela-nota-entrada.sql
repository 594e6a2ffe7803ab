/* The incoming invoice screen, whose right opens the incoming invoice
   modules. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Nota Fiscal de Entrada', 'CadNotaFiscalEntrada' from FORMS;
