/* The earlier service retentions also count the invoices of the same day
   when the current invoice has no number yet: every stored invoice of that
   day was issued before it. */

set term ^ ;

/* P_RETENCOESANTERIORESNFSERVICO: the sums of VALORSERVICO, VALORPISRETIDO,
   VALORCOFINSRETIDO, VALORCSLL and VALORIRRETIDO over the customer's
   (IFK_CLIENTE, an entity) outgoing invoices of the calendar month of
   DEMISSAOLIMITE issued before it, or on it: in the series IFK_SERIE with a
   CODIGONOTA below INOTALIMITE, or in any series while INOTALIMITE is 0 or
   null (an invoice not yet numbered); neither cancelled nor denied
   (STATUSNOTA 'C', 'D'), the invoice IPKNOTAATUAL left out. Always one row. */
create or alter procedure P_RETENCOESANTERIORESNFSERVICO (
  DEMISSAOLIMITE date,
  INOTALIMITE integer,
  IFK_SERIE integer,
  IFK_CLIENTE integer,
  IPKNOTAATUAL integer)
returns (
  NBASEANTERIOR numeric(18,6),
  NVALORPISRETIDO numeric(18,6),
  NVALORCOFINSRETIDO numeric(18,6),
  NVALORCSLLRETIDO numeric(18,6),
  NVALORIRRETIDO numeric(18,6))
as
declare variable INICIOMES date;
begin
  INICIOMES = dateadd(1 - extract(day from DEMISSAOLIMITE) day to DEMISSAOLIMITE);
  select coalesce(sum(VALORSERVICO), 0), coalesce(sum(VALORPISRETIDO), 0), coalesce(sum(VALORCOFINSRETIDO), 0),
         coalesce(sum(VALORCSLL), 0), coalesce(sum(VALORIRRETIDO), 0)
  from NOTAFISCALSAIDA
  where FK_ENTIDADES = :IFK_CLIENTE
    and DATAEMISSAO >= :INICIOMES
    and (DATAEMISSAO < :DEMISSAOLIMITE
         or (DATAEMISSAO = :DEMISSAOLIMITE
             and (coalesce(:INOTALIMITE, 0) = 0 or (FK_SERIENOTA = :IFK_SERIE and CODIGONOTA < :INOTALIMITE))))
    and coalesce(STATUSNOTA, '') not in ('C', 'D')
    and PK is distinct from :IPKNOTAATUAL
  into :NBASEANTERIOR, :NVALORPISRETIDO, :NVALORCOFINSRETIDO, :NVALORCSLLRETIDO, :NVALORIRRETIDO;
  suspend;
end^

set term ; ^
