/* The earlier service retentions of a customer, and the change of a
   quotation's header. */

set term ^ ;

/* P_RETENCOESANTERIORESNFSERVICO: the sums of VALORSERVICO, VALORPISRETIDO,
   VALORCOFINSRETIDO, VALORCSLL and VALORIRRETIDO over the customer's
   (IFK_CLIENTE, an entity) outgoing invoices of the calendar month of
   DEMISSAOLIMITE issued before it, or on it in the series IFK_SERIE with a
   CODIGONOTA below INOTALIMITE; neither cancelled nor denied (STATUSNOTA
   'C', 'D'), the invoice IPKNOTAATUAL left out. Always one row. */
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
         or (DATAEMISSAO = :DEMISSAOLIMITE and FK_SERIENOTA = :IFK_SERIE and CODIGONOTA < :INOTALIMITE))
    and coalesce(STATUSNOTA, '') not in ('C', 'D')
    and PK is distinct from :IPKNOTAATUAL
  into :NBASEANTERIOR, :NVALORPISRETIDO, :NVALORCOFINSRETIDO, :NVALORCSLLRETIDO, :NVALORIRRETIDO;
  suspend;
end^

/* PROC_ALTERADADOSORCAMENTO: sets the quotation's customer, price table,
   seller, reference, dispatch place and remarks, its items untouched;
   IRESULT 1 when the quotation was changed, 0 when it does not exist. */
create or alter procedure PROC_ALTERADADOSORCAMENTO (
  IFK_ORCAMENTO integer,
  IFK_ENTIDADES integer,
  IFK_TABELAPRECO integer,
  IFK_VENDEDOR integer,
  SREFERENCIA varchar(100),
  SLOCALEXPEDICAO varchar(100),
  SOBSERVACAO varchar(8192) character set WIN1252)
returns (
  IRESULT integer)
as
begin
  update ORCAMENTO set
    FK_ENTIDADES = :IFK_ENTIDADES,
    FK_TABELAPRECO = :IFK_TABELAPRECO,
    FK_VENDEDORES = :IFK_VENDEDOR,
    REFERENCIA = :SREFERENCIA,
    LOCALEXPEDICAO = :SLOCALEXPEDICAO,
    OBSERVACAO = :SOBSERVACAO
  where PK = :IFK_ORCAMENTO;
  IRESULT = case when row_count > 0 then 1 else 0 end;
  suspend;
end^

set term ; ^
