/* The rights rows of the stock movement register and of the four stock
   maintenance tools: the zeroing, the reprocessing of postings, the
   recalculation of balances and the transfer of a product's movements. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Lançamento de Estoque', 'CadLancamentoEstoque' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Zeramento do Estoque', 'ZeramentoEstoque' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Reprocessa Lançamento Estoque', 'ReprocessaLancamentoEstoque' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Recálculo de Saldos de Estoque', 'RecalculoSaldoEstoque' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Transferencia de Movimento de Produtos', 'TransferenciaMovimentoProdutos'
  from FORMS;
