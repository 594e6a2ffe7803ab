/* The procedures of the sales and tax queries. In both the empty date
   (30/12/1899) or a null leaves that side of the period open. */

set term ^ ;

/* The tax totals of a company over a period, one row, every value 0 when
   nothing counts (never null).
   Outgoing: the invoices of the company issued in the period, leaving out
   the cancelled (C) and denied (D) ones: billed = TOTALNOTASAIDA, ICMS out
   = TOTALICMS, IPI out = TOTALIPI, and ISS, PIS, COFINS, IR, CSLL, INSS from
   their columns; Simples = VALORICMSSIMPLES (the tax of the Simples written
   on the invoice).
   Incoming: the purchase invoices of the company entered in the period (by
   DATALANCAMENTO, or DATAEMISSAO when it has none), leaving out the
   cancelled ones: ICMS in = TOTALICMS, IPI in = TOTALIPI. */
create or alter procedure P_RESUMOIMPOSTOS (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date)
returns (
  NVALORFATURADO numeric(18,6),
  NVALORICMSENTRADA numeric(18,6),
  NVALORICMSSAIDA numeric(18,6),
  NVALORIPIENTRADA numeric(18,6),
  NVALORIPISAIDA numeric(18,6),
  NVALORISS numeric(18,6),
  NVALORPIS numeric(18,6),
  NVALORCOFINS numeric(18,6),
  NVALORIR numeric(18,6),
  NVALORCSLL numeric(18,6),
  NVALORSIMPLES numeric(18,6),
  NVALORINSS numeric(18,6))
as
begin
  if (DINICIAL = date '1899-12-30') then DINICIAL = null;
  if (DFINAL = date '1899-12-30') then DFINAL = null;
  select coalesce(sum(N.TOTALNOTASAIDA), 0), coalesce(sum(N.TOTALICMS), 0), coalesce(sum(N.TOTALIPI), 0),
         coalesce(sum(N.VALORISS), 0), coalesce(sum(N.VALORPIS), 0), coalesce(sum(N.VALORCOFINS), 0),
         coalesce(sum(N.VALORIR), 0), coalesce(sum(N.VALORCSLL), 0), coalesce(sum(N.VALORICMSSIMPLES), 0),
         coalesce(sum(N.VALORINSS), 0)
    from NOTAFISCALSAIDA N
    where N.FK_EMPRESAS = :IFK_EMPRESAS
      and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
      and (:DINICIAL is null or N.DATAEMISSAO >= :DINICIAL)
      and (:DFINAL is null or N.DATAEMISSAO <= :DFINAL)
    into :NVALORFATURADO, :NVALORICMSSAIDA, :NVALORIPISAIDA, :NVALORISS, :NVALORPIS, :NVALORCOFINS,
         :NVALORIR, :NVALORCSLL, :NVALORSIMPLES, :NVALORINSS;
  select coalesce(sum(E.TOTALICMS), 0), coalesce(sum(E.TOTALIPI), 0)
    from NOTAFISCALENTRADA E
    where E.FK_EMPRESAS = :IFK_EMPRESAS
      and coalesce(E.STATUSNOTA, '') <> 'C'
      and (:DINICIAL is null or coalesce(E.DATALANCAMENTO, E.DATAEMISSAO) >= :DINICIAL)
      and (:DFINAL is null or coalesce(E.DATALANCAMENTO, E.DATAEMISSAO) <= :DFINAL)
    into :NVALORICMSENTRADA, :NVALORIPIENTRADA;
  suspend;
end^

/* A seller's targets against what was sold: one row per target period
   (COTAVENDA) of the seller that meets the dates (its end not before the
   start date, its start not after the end date), oldest first.
   Sold, within the target's own period and by the company, or with
   SCONSOLIDADO "S" by any company of its group:
   - SPEDIDONOTA "P": TOTALLIQUIDO of the orders issued in it that have the
     seller (VENDEDORPEDIDOVENDA) and are not cancelled (no cancel date, no
     cancel reason), each order once;
   - otherwise: TOTALNOTASAIDA of the invoices issued in it that have the
     seller (VENDEDORNOTAFISCAL), leaving out the cancelled (C) and denied
     (D) ones, each invoice once.
   SALDO is the target less what was sold. */
create or alter procedure P_COTAVENDEDOR (
  DDATAINI date,
  DDATAFIM date,
  IFK_VENDEDOR integer,
  SPEDIDONOTA varchar(1),
  SCONSOLIDADO varchar(1),
  IFK_EMPRESA integer)
returns (
  PERIODOINICIAL date,
  PERIODOFINAL date,
  COTAPREVISTA numeric(18,2),
  VALORVENDIDO numeric(18,2),
  SALDO numeric(18,2))
as
declare variable IGRUPO integer;
begin
  if (DDATAINI = date '1899-12-30') then DDATAINI = null;
  if (DDATAFIM = date '1899-12-30') then DDATAFIM = null;
  IGRUPO = null;
  if (SCONSOLIDADO = 'S') then
    select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESA into :IGRUPO;
  for select C.PERIODOINICIAL, C.PERIODOFINAL, coalesce(C.COTAPREVISTA, 0)
        from COTAVENDA C
        where C.FK_VENDEDORES = :IFK_VENDEDOR
          and (:DDATAINI is null or C.PERIODOFINAL >= :DDATAINI)
          and (:DDATAFIM is null or C.PERIODOINICIAL <= :DDATAFIM)
        order by C.PERIODOINICIAL, C.PK
        into :PERIODOINICIAL, :PERIODOFINAL, :COTAPREVISTA do
  begin
    if (SPEDIDONOTA = 'P') then
      select coalesce(sum(P.TOTALLIQUIDO), 0)
        from PEDIDOVENDA P
        where (P.FK_EMPRESAS = :IFK_EMPRESA
               or (:IGRUPO is not null
                   and P.FK_EMPRESAS in (select E.PK from EMPRESAS E where E.FK_GRUPOEMPRESAS = :IGRUPO)))
          and P.DATAEMISSAO between :PERIODOINICIAL and :PERIODOFINAL
          and P.DATACANCELAMENTO is null and P.FK_MOTIVOCANCELAMENTOVENDA is null
          and exists(select 1 from VENDEDORPEDIDOVENDA V
                     where V.FK_PEDIDOVENDA = P.PK and V.FK_VENDEDOR = :IFK_VENDEDOR)
        into :VALORVENDIDO;
    else
      select coalesce(sum(N.TOTALNOTASAIDA), 0)
        from NOTAFISCALSAIDA N
        where (N.FK_EMPRESAS = :IFK_EMPRESA
               or (:IGRUPO is not null
                   and N.FK_EMPRESAS in (select E.PK from EMPRESAS E where E.FK_GRUPOEMPRESAS = :IGRUPO)))
          and N.DATAEMISSAO between :PERIODOINICIAL and :PERIODOFINAL
          and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
          and exists(select 1 from VENDEDORNOTAFISCAL V
                     where V.FK_NOTAFISCALSAIDA = N.PK and V.FK_VENDEDOR = :IFK_VENDEDOR)
        into :VALORVENDIDO;
    SALDO = COTAPREVISTA - VALORVENDIDO;
    suspend;
  end
end^

set term ; ^
