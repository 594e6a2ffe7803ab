/* The billing of open rental periods into service invoices: its right opens
   the rental module's billing. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Faturamento de Períodos de Locação em Aberto', 'FaturaPeriodosLocacao'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'FaturaPeriodosLocacao');
