/* The products of a barcode: its row for the users' rights by screen. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Produtos por Código de Barras', 'SelProdutosPorEAN' from FORMS;
