/* The confirmation of planned deliveries, its cancellation and the
   invoicing of confirmed deliveries, whose rights open their module. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Programação de Entrega dos Produtos', 'ManConfirmacaoPrazoEntrega'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'ManConfirmacaoPrazoEntrega');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Cancelamento de Confirmação dos Prazos de Entrega', 'CancelamentoPrazoEntrega'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CancelamentoPrazoEntrega');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Fatura Entregas Confirmadas', 'FaturaEntregasConfirmadas'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'FaturaEntregasConfirmadas');
