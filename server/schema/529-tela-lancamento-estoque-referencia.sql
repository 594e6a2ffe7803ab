/* The rights row of the stock entry by the product's reference. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Lançamento de Estoque pela Referência do Produto',
    'SelLctoEstoquePorReferencia'
  from FORMS;
