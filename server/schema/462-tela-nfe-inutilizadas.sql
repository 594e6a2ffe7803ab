/* The rights row of the voided NF-e number ranges. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Sequência de Numeração da NF-e Inutilizada',
    'ConNFeInutilizadas' from FORMS;
