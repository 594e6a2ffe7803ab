/* The maintenance operations panel, so that a right can reach it. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Operações Orçamentos de Manutenção', 'OperacoesOrcManutencao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'OperacoesOrcManutencao');
