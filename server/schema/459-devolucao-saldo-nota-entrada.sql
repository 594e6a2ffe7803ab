/* An incoming invoice item is given back at most in the quantity it came
   in with: a returned-item row that would take the item's returns above it
   is refused, whatever the client offered. */

set term ^ ;

create trigger T_ITENSDEVOLVIDOSNFSAIDA_SALDO for ITENSDEVOLVIDOSNFSAIDA active before insert or update position 1
as
  declare variable QUANTIDADEITEM numeric(18,6);
  declare variable DEVOLVIDA numeric(18,6);
  declare variable CODITEM integer;
  declare variable CODIGONOTA integer;
begin
  select I.QUANTIDADEITEM, I.CODITEM, N.CODIGONOTA from ITENSNOTAENTRADA I
    left outer join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA
    where I.PK = new.FK_ITENSNOTAENTRADA
    into :QUANTIDADEITEM, :CODITEM, :CODIGONOTA;
  if (QUANTIDADEITEM is null) then
    exit;
  select abs(coalesce(sum(D.QUANTIDADE), 0)) from ITENSDEVOLVIDOSNFSAIDA D
    where D.FK_ITENSNOTAENTRADA = new.FK_ITENSNOTAENTRADA and D.PK is distinct from new.PK
    into :DEVOLVIDA;
  if (DEVOLVIDA + abs(coalesce(new.QUANTIDADE, 0)) > QUANTIDADEITEM) then
    exception E_NOTAFISCALSAIDA 'Quantidade devolvida acima do saldo do item ' ||
      coalesce(cast(CODITEM as varchar(6)), '') || ' da Nota Fiscal de Entrada ' ||
      coalesce(cast(CODIGONOTA as varchar(11)), '') || ': ' ||
      cast(cast(QUANTIDADEITEM - DEVOLVIDA as numeric(18,3)) as varchar(22)) || ' a devolver.';
end^

set term ; ^
