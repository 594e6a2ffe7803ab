/* The rights row of the invoice form's generation dialog from the return
   information of quotations and sales orders. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera NF de Saída pelas Informações para Nota Fiscal de Devolução',
    'GeraNFSaidaInfNFDevolucao' from FORMS;
