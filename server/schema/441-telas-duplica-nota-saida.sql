/* The dialog that copies an outgoing invoice checks its access right. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Duplica Nota Fiscal', 'SelDuplicaNFSaida' from FORMS;
