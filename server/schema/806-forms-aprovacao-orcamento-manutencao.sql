/* The maintenance quotation's approval, so that a right can reach it. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Aprovação Orcçamento de Manutenção', 'AprovacaoOrcManutencao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'AprovacaoOrcManutencao');
