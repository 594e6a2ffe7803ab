/* The technical analysis of a maintenance quotation and the execution of a maintenance order, so that a right can
   reach them. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento da Análise Técnica Orcçamento de Manutenção',
    'LancaAnaliseTecnicaOrcManut' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'LancaAnaliseTecnicaOrcManut');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Execução do Serviço de Manutenção', 'ExecucaoServicoManutencao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'ExecucaoServicoManutencao');
