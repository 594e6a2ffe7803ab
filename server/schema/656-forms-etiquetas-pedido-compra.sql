/* The rights row of the labels of the items of a purchase order. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Etiquetas de Pedido de Compra',
    'EmissaoEtiquetasPedidoCompra' from FORMS;
