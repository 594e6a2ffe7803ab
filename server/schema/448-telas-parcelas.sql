/* The rights rows of the installments' screens: their maintenance and the
   trade-bill printout. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção de Parcelas a Receber', 'ManParcPagarReceber' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Impressão de Duplicatas', 'SelRelatorioDuplicatas' from FORMS;
