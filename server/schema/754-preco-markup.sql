/* The form whose right opens the module of the sale prices by markup. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Atualiza Preço por Markup', 'LancaPrecoMarkup' from FORMS;
