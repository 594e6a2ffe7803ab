/* The rights row of the dialog that records incoming invoices from
   suppliers' NF-e files. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Nota de Entrada pelo XML', 'GeraNFEntradaPeloXML' from FORMS;
