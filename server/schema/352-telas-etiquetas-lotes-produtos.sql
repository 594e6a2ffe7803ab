/* The product labels and the batch and serial pickers of a movement: their rows for the users'
   rights by screen and by component and for the labels' saved defaults. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Impressão de Etiquetas de Produtos', 'SelImpEtiquetaProdutos'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lotes do Produto', 'ManLoteProduto' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Números de Série do Produto', 'ManNumeroSerieProduto' from FORMS;
