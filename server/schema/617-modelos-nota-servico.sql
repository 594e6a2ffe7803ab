/* The fiscal document models of the service invoices, which their series
   take: 998, the service invoice printed on a form, and 999, the RPS that
   a municipality turns into an NFS-e. */
insert into MODELODOCUMENTOFISCAL (PK, CODIGO)
  select coalesce(max(PK), 0) + 1, '998' from MODELODOCUMENTOFISCAL
  having not exists (select 1 from MODELODOCUMENTOFISCAL where CODIGO = '998');

insert into MODELODOCUMENTOFISCAL (PK, CODIGO)
  select coalesce(max(PK), 0) + 1, '999' from MODELODOCUMENTOFISCAL
  having not exists (select 1 from MODELODOCUMENTOFISCAL where CODIGO = '999');
