/* The rights row of the invoice form's generation dialog from incoming
   invoices. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Nota Fiscal por Nota Fiscal de Entrada', 'GeraNFSaidaPorNFEntrada' from FORMS;
