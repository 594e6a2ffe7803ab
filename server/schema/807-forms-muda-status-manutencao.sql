/* The manual status changes of maintenance quotations and orders, so that a
   right can reach each. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Muda Situação Orçamento de Manutenção', 'MudaStatusOrcamentoManutencao'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'MudaStatusOrcamentoManutencao');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Muda Situação Pedido de Manutenção', 'MudaStatusPedidoManutencao'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'MudaStatusPedidoManutencao');
