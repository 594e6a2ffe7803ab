/* The realised-delivery forms of outgoing and incoming invoices, whose
   rights open their modules. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção das Entregas do Pedido de Venda Realizadas',
    'ManEntregaPedVendaRealizado' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção das Entregas do Pedido de Compra Realizadas',
    'ManEntregaPedCompraRealizado' from FORMS;
