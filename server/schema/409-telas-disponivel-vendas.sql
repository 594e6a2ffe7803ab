/* The availability queries that apply the users' component rights: their rows for the rights by screen and by
   component. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Produtos Disponíveis Para Vendas', 'ConProdutosDisponivelVendas' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Estoque Disponível Para Vendas', 'ConEstoqueDisponivelVendas' from FORMS;
