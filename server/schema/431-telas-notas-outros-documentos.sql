/* The rights rows of the invoice form's generation dialogs from other
   documents: the rentals' shipment and return invoices, the
   external-phase orders and the incoming invoices given back. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gerar Nota de Remessa/Retorno da Locação', 'GeraNFRemRetLocacao' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Nota Fiscal Saída pelos Pedidos de Fase Externa', 'GeraNotaSaidaPedidoFaseExterna' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Devolução Nota Fiscal de Entrada', 'SelDevolucaoNSEntrada' from FORMS;
