/* The rights rows of the service pre-invoices: the register and the
   invoicing of received pre-invoices, whose rights open the pre-invoice
   module, and the query's selection, whose right opens the query module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Pré Nota de Serviços', 'CadPreNota'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadPreNota');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Faturamento de Pré Notas Recebidas', 'FaturaPreNotasRecebidas'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'FaturaPreNotasRecebidas');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta Pré Notas', 'SelConPreNota'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelConPreNota');
