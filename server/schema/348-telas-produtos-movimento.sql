/* The product labels, the batch and serial pickers of a movement, the stock valuation and the
   products report selection: their rows for the users' rights by screen and by component. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Relatório de Produtos', 'SelRelProdutos' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Valorização de Estoque', 'CadValorizacaoEstoque' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Nota Fiscal Emitida', 'SelNFEmitidaValorizacao' from FORMS;
