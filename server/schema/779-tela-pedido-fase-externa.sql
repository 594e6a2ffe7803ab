/* The rights rows of the outsourced phase orders, whose right opens their
   module and whose insert, change and delete rights accept their writes,
   and of their print dialog. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Pedidos de Fase Externa', 'CadPedidoFaseExterna' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Pedidos de Fase Externa', 'SelEmissaoPedidoFaseExterna' from FORMS;
