/* The rights row of the customer's pending receivables query. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Títulos do Cliente', 'ConTitulosPendentesCliente' from FORMS;
