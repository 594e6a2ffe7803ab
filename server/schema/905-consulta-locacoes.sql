/* The rights row of the rentals near their end: the selection and the query it opens. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Locações', 'SelConLocacao' from FORMS;
