/* The rights rows of the cash register's receipt form and of its order
   picker, whose rights open the cash register's module. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento de Caixa', 'LancamentoCaixa' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Pedidos de Venda', 'SelecaoPedidosVenda' from FORMS;
