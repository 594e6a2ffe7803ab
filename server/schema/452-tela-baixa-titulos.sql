/* The rights row of the settlement of a customer's pending receivables. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Baixa de Títulos Pendentes do Cliente', 'BaixaTitulosPendentes' from FORMS;
