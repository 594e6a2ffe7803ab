/* The rights row of the tax situations' maintenance, whose right opens its module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Situação Tributária', 'ManSituacaoTributaria' from FORMS;
