/* The price formation of a product: the key of its phase lines, and its row for the users'
   rights by screen and by component. */

create sequence G_FASESFORMACAOPRECO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Formação de Preço - Produto', 'CadFormacaoPrecoProduto' from FORMS;
