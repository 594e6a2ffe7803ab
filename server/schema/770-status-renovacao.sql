/* The renewal status of a renewed rental reads "Renovada", as the rental's
   other statuses are named. */

update STATUSRENOVACAO set DESCRICAO = 'Renovada' where PK = 3 and DESCRICAO = 'Renovado';
