/* The rights rows of the batch product change: its selection and the
   dialog of the values the marked products take. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Alteração de Produtos em Lote', 'SelAlteracaoProdutosLote'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Dados para Alteração de Produtos em Lote', 'DadosAlteracaoProdutosLote'
  from FORMS;
