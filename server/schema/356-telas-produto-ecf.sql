/* The counter-sale product screen: its row for the users' rights by screen and by component. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Produtos', 'CadProdutosECF' from FORMS;
