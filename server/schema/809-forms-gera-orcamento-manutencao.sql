/* The choice of the invoice item a maintenance quotation starts from, so
   that its screen is known to the rights. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Orçamento de Manutenção', 'GeraOrcamentoManutencao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'GeraOrcamentoManutencao');
