/* The rights rows of the installments' screens. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção de Parcelas a Receber', 'ManParcPagarReceber' from FORMS;
