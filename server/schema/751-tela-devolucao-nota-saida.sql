/* The rights row of the incoming invoice form's selection of the outgoing
   invoices' items coming back. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Devolução Nota Fiscal de Saída', 'SelDevolucaoNSSaida' from FORMS;
