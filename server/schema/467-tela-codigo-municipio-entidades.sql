/* The rights row of the municipality-code update of the entities' addresses. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Atualiza Código Município - Entidades', 'AtualizaCodigoMunicipioEntidades'
  from FORMS;
