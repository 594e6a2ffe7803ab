/* The rights row of the incoming invoice generation from purchase orders. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gerar Nota de Entrada através dos Pedidos de Compra', 'GeraNotaEntradaPedido'
  from FORMS;
