/* The receivables of a pre-invoice whose number the database assigned (its
   sequential numbering) carry that number, as an invoice's do: a title of a
   pre-invoice or of an invoice inserted with no document (empty or "0")
   takes the pre-invoice's CODIGO or the invoice's CODIGONOTA left-padded
   with zeros to the company's TAMANHONUMEROTITULO digits
   (CONFIGURACAOFINANCEIRO), as plain text when already that long; an
   installment inserted with a document made from no number ("-1/2",
   "0-1/2") takes its title's document before the "-". A number typed by the
   user is kept as it is. */

set term ^ ;

create or alter trigger TNA_TITULOPAGARRECEBER for TITULOPAGARRECEBER
active before insert position 1
as
declare variable NUMERO bigint;
declare variable EMPRESA integer;
declare variable TAMANHO integer;
begin
  if ((new.FK_NOTAFISCALSAIDA is null and new.FK_PRENOTA is null)
      or trim(coalesce(new.DOCUMENTO, '')) not in ('', '0')) then
    exit;
  if (new.FK_NOTAFISCALSAIDA is not null) then
    select CODIGONOTA, FK_EMPRESAS from NOTAFISCALSAIDA where PK = new.FK_NOTAFISCALSAIDA into :NUMERO, :EMPRESA;
  else
    select CODIGO, FK_EMPRESAS from PRENOTA where PK = new.FK_PRENOTA into :NUMERO, :EMPRESA;
  if (coalesce(NUMERO, 0) = 0) then
    exit;
  TAMANHO = 0;
  select first 1 coalesce(TAMANHONUMEROTITULO, 0) from CONFIGURACAOFINANCEIRO where FK_EMPRESA = :EMPRESA
    into :TAMANHO;
  new.DOCUMENTO = cast(NUMERO as varchar(15));
  if (char_length(new.DOCUMENTO) < TAMANHO) then
    new.DOCUMENTO = lpad(new.DOCUMENTO, minvalue(TAMANHO, 15), '0');
end^

create or alter trigger TNA_PARCPAGARRECEBER for PARCPAGARRECEBER
active before insert position 1
as
declare variable DOCUMENTO varchar(15);
begin
  if (new.FK_TITULOPAGARRECEBER is null
      or not (new.DOCUMENTOPARCELA starting with '-' or new.DOCUMENTOPARCELA starting with '0-')) then
    exit;
  select trim(coalesce(DOCUMENTO, '')) from TITULOPAGARRECEBER
    where PK = new.FK_TITULOPAGARRECEBER and (FK_NOTAFISCALSAIDA is not null or FK_PRENOTA is not null)
    into :DOCUMENTO;
  if (coalesce(DOCUMENTO, '') in ('', '0')) then
    exit;
  new.DOCUMENTOPARCELA = DOCUMENTO || substring(new.DOCUMENTOPARCELA from position('-' in new.DOCUMENTOPARCELA));
end^

set term ; ^

grant select on PRENOTA to trigger TNA_TITULOPAGARRECEBER;
