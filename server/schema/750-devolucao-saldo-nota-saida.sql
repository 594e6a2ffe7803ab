/* An outgoing invoice item comes back at most in the quantity it went out
   with: a returned-item row of an incoming invoice that would take the
   item's returns above it is refused, whatever the client offered. */

create exception E_NOTAFISCALENTRADA 'Nota fiscal de entrada recusada.';

set term ^ ;

create trigger T_ITENSDEVOLVNFENTRADA_SALDO for ITENSDEVOLVIDOSNFENTRADA active before insert or update position 1
as
  declare variable QUANTIDADEITEM numeric(18,6);
  declare variable DEVOLVIDA numeric(18,6);
  declare variable CODITEM integer;
  declare variable CODIGONOTA integer;
begin
  select I.QUANTIDADEITEM, I.CODITEM, N.CODIGONOTA from ITENSNOTAFISCALSAIDA I
    left outer join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    where I.PK = new.FK_ITENSNOTASAIDA
    into :QUANTIDADEITEM, :CODITEM, :CODIGONOTA;
  if (QUANTIDADEITEM is null) then
    exit;
  select abs(coalesce(sum(D.QUANTIDADE), 0)) from ITENSDEVOLVIDOSNFENTRADA D
    where D.FK_ITENSNOTASAIDA = new.FK_ITENSNOTASAIDA and D.PK is distinct from new.PK
    into :DEVOLVIDA;
  if (DEVOLVIDA + abs(coalesce(new.QUANTIDADE, 0)) > QUANTIDADEITEM) then
    exception E_NOTAFISCALENTRADA 'Quantidade devolvida acima do saldo do item ' ||
      coalesce(cast(CODITEM as varchar(6)), '') || ' da Nota Fiscal de Saída ' ||
      coalesce(cast(CODIGONOTA as varchar(11)), '') || ': ' ||
      cast(cast(QUANTIDADEITEM - DEVOLVIDA as numeric(18,3)) as varchar(22)) || ' a devolver.';
end^

set term ; ^
