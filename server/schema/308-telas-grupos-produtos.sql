/* The keys of the product group types and the rights rows of the group
   screens. */

create sequence G_TIPOSGRUPOPRODUTO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tipos de Grupo de Produto', 'CadTiposGrupoProdutos' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tabela de Grupo de Produtos', 'CadGrupoProdutos' from FORMS;
