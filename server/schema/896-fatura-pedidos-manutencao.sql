/* The invoicing of maintenance orders, so that a right can reach its form. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Fatura Pedidos de Manutenção', 'FaturaPedidoManutencao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'FaturaPedidoManutencao');
