/* The sales screens that check the user's rights when they open. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Pedido de Saída', 'CadPedidoVenda' from FORMS;
