/* The rights rows of the contracts' billing and readjustment runs, whose
   rights run the contracts' module procedures. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Faturamento de Contratos', 'FaturaContratos' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'FaturaContratos');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Reajuste de Contratos', 'ReajustaContratos' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'ReajustaContratos');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Reajuste de Contratos - Percentual Fixo',
    'ReajustaContratosPercentualFixo' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'ReajustaContratosPercentualFixo');
