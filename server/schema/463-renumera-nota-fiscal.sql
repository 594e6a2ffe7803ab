/* The renumbering of a range of outgoing invoices of one series, in the
   caller's transaction, all or nothing.

   The invoices of the company FK_EMPRESAS and series ISERIENOTA whose number
   lies from INUMERONOTAINICIAL to INUMERONOTAFINAL have IFATOR added to it
   (CACRESCIMO "S") or taken from it (any other value). The number is
   CODIGONOTA, or CODIGORPS when SNOTARPS is "R"; the other one is left as it
   is.

   Refused with E_NOTAFISCALSAIDA, nothing changed, when a new number would be
   below 1, when it would equal the number of an invoice of the series outside
   the range, and, renumbering invoices, when the range holds an invoice of a
   model-55 series whose NF-e was sent (an access key stored or a status other
   than "N"), since its number is part of its key.

   Answers in IRESULT how many invoices were renumbered. */

set term ^ ;

create or alter procedure PROC_RENUMERANOTAFISCAL (
  FK_EMPRESAS integer,
  INUMERONOTAINICIAL integer,
  INUMERONOTAFINAL integer,
  ISERIENOTA integer,
  IFATOR integer,
  CACRESCIMO varchar(1),
  SNOTARPS varchar(1))
returns (
  IRESULT integer)
as
declare variable RPS smallint;
declare variable DESLOCAMENTO integer;
declare variable NUMERO integer;
begin
  IRESULT = 0;
  RPS = iif(SNOTARPS = 'R', 1, 0);
  DESLOCAMENTO = iif(CACRESCIMO = 'S', coalesce(IFATOR, 0), -coalesce(IFATOR, 0));
  if (DESLOCAMENTO = 0 or INUMERONOTAINICIAL > INUMERONOTAFINAL) then
  begin
    suspend;
    exit;
  end

  if (RPS = 0 and exists(
        select 1 from NOTAFISCALSAIDA N
          join SERIENOTA S on S.PK = N.FK_SERIENOTA
          join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL
        where N.FK_EMPRESAS = :FK_EMPRESAS and N.FK_SERIENOTA = :ISERIENOTA
          and N.CODIGONOTA between :INUMERONOTAINICIAL and :INUMERONOTAFINAL
          and M.CODIGO = '55'
          and (coalesce(N.CHAVENFE, '') <> '' or coalesce(N.STATUSNOTA, 'N') <> 'N'))) then
    exception E_NOTAFISCALSAIDA 'A faixa tem NF-e já transmitida; sua numeração não pode ser alterada.';

  for select iif(:RPS = 1, CODIGORPS, CODIGONOTA) from NOTAFISCALSAIDA
      where FK_EMPRESAS = :FK_EMPRESAS and FK_SERIENOTA = :ISERIENOTA
        and iif(:RPS = 1, CODIGORPS, CODIGONOTA) between :INUMERONOTAINICIAL and :INUMERONOTAFINAL
      into :NUMERO do
  begin
    if (NUMERO + DESLOCAMENTO < 1) then
      exception E_NOTAFISCALSAIDA 'A renumeração levaria a nota ' || NUMERO || ' a um número menor que 1.';
    if (exists(select 1 from NOTAFISCALSAIDA O
               where O.FK_EMPRESAS = :FK_EMPRESAS and O.FK_SERIENOTA = :ISERIENOTA
                 and iif(:RPS = 1, O.CODIGORPS, O.CODIGONOTA) = :NUMERO + :DESLOCAMENTO
                 and iif(:RPS = 1, O.CODIGORPS, O.CODIGONOTA)
                   not between :INUMERONOTAINICIAL and :INUMERONOTAFINAL)) then
      exception E_NOTAFISCALSAIDA 'A série já tem a nota ' || (NUMERO + DESLOCAMENTO) || ' fora da faixa.';
  end

  if (RPS = 1) then
    update NOTAFISCALSAIDA set CODIGORPS = CODIGORPS + :DESLOCAMENTO
    where FK_EMPRESAS = :FK_EMPRESAS and FK_SERIENOTA = :ISERIENOTA
      and CODIGORPS between :INUMERONOTAINICIAL and :INUMERONOTAFINAL;
  else
    update NOTAFISCALSAIDA set CODIGONOTA = CODIGONOTA + :DESLOCAMENTO
    where FK_EMPRESAS = :FK_EMPRESAS and FK_SERIENOTA = :ISERIENOTA
      and CODIGONOTA between :INUMERONOTAINICIAL and :INUMERONOTAFINAL;
  IRESULT = row_count;
  suspend;
end^

set term ; ^
