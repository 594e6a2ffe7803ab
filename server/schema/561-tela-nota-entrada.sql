/* The incoming invoice screen and the incoming invoice query, whose rights
   open the incoming invoice modules. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Nota Fiscal de Entrada', 'CadNotaFiscalEntrada' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Notas de Entrada', 'ConNotasEntrada' from FORMS;
