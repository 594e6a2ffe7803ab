/* A new outgoing invoice item whose nature has no stock operation posts
   nothing and has no movement yet, so its insert skips the document's
   movement procedure; every other insert and every update go through it. */

set term ^ ;

create or alter trigger T_ITENSNFSAIDA_ESTOQUE for ITENSNOTAFISCALSAIDA active after insert or update position 10
as
begin
  if (inserting and not exists(select 1 from NATUREZAFISCAL NF
                               where NF.PK = new.FK_NATUREZAFISCAL and NF.FK_OPFISICAESTOQUE is not null)) then
    exit;
  execute procedure P_LANCAESTOQUEDOCUMENTO('S', new.PK, 'N');
end^

set term ; ^
