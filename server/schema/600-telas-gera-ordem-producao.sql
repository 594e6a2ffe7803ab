/* The rights rows of the production order generators: by a sales order
   item, by an incoming invoice and by another order's input line. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Ordem Producao Pelo Pedido de Venda', 'GeraOrdemProducaoPeloPedido'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Ordem Producao Pela Nota Fiscal de Entrada',
    'GeraOrdemProducaoPelaNFEntrada' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Ordem Producao Pela Composição de Outra OP',
    'GeraOPPorComposicaoOutraOP' from FORMS;
