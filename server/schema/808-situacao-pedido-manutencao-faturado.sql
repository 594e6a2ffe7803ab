/* The maintenance order's status 4, invoiced, which its invoicing writes as
   a history row: the row's status needs it. */

insert into SITUACAOPEDIDOMANUTENCAO (PK, DESCRICAO)
  select 4, 'Faturado' from RDB$DATABASE where not exists (select 1 from SITUACAOPEDIDOMANUTENCAO where PK = 4);
