/* The rights row of the dialog that records outgoing invoices from NF-e
   files. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Nota de Saída pelo XML', 'GeraNFSaidaPeloXML' from FORMS;
