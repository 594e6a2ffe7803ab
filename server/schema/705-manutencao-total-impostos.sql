/* The rights rows of the maintenance of the IBPT totals by NCM and state and
   of its dialog. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção de Total Impostos por NCM / Estado', 'ManPercTotalImpostosNCM'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Altera dados Impostos Totais', 'AlteraDadosTotaisImpostos' from FORMS;
