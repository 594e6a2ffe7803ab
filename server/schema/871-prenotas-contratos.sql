/* Contract billing by pre-invoices.

   P_COBRANCASDEVIDASCONTRATOS lists each billing due by DLIMITEVCTO of the
   company's contracts (a customer or a contract of 0: all):
   - a contract bills every QTDEMESESCOBRANCA months (at least one) on its
     due day DIAVENCIMENTO (1 to 31; a short month's last day stands in);
   - DATAULTIMACOBRANCA holds the due date of the last billing; the next one
     falls QTDEMESESCOBRANCA months later. A contract never billed first
     bills the period that starts in DATAINICIO's month;
   - a billing refers to a period of QTDEMESESCOBRANCA months; its due month
     is, by MESREFERENCIACOBRANCA, the month after the period ("A", also
     when empty), the period's first month ("C") or the month before it
     ("P");
   - no period starts after DATATERMINO; several overdue billings of one
     contract are each listed, oldest first.

   P_ITENSCOBRANCACONTRATO answers the contract's items billed for one
   period: the value is the latest history row dated on or before the
   emission date; an item cancelled (occurrence type 2) on or before the
   period's first day, or without a value, is left out; the discounts
   (occurrence type 3) overlapping the period are taken from the total
   quantity x value, each at the cent, never past the total. The item
   value is charged once per billing, whatever the number of months.

   P_PRENOTACOBRANCACONTRATO writes a billing's pre-invoice (none when it
   has no items) and P_GERAPRENOTACONTRATOS writes, for every listed
   billing that has items, one pre-invoice dated DEMISSAO for the contract's customer, its items
   linked by FK_ITENSCONTRATO, its service value and total the items' sum
   (the taxes are the pre-invoice form's), and moves the contract's
   DATAULTIMACOBRANCA to the billing's due date; a billing without items
   only moves the date. The runs of every billing form share that date, so
   a period billed once is never billed again by any run. All of it runs in
   the caller's one transaction. */

set term ^ ;

create or alter procedure P_COBRANCASDEVIDASCONTRATOS (
  IFK_EMPRESAS integer,
  IFK_ENTIDADEGERAR integer,
  IFK_CONTRATOGERAR integer,
  DLIMITEVCTO date)
returns (
  IPKCONTRATO integer,
  IFK_ENTIDADES integer,
  DVENCIMENTO date,
  DINICIOREFERENCIA date,
  DFIMREFERENCIA date)
as
declare variable INICIO date;
declare variable TERMINO date;
declare variable ULTIMA date;
declare variable DIA smallint;
declare variable MESES smallint;
declare variable REFERENCIA varchar(1);
declare variable DESLOCAMENTO integer;
declare variable MESVENCIMENTO date;
begin
  for select C.PK, C.FK_ENTIDADES, C.DATAINICIO, C.DATATERMINO, C.DATAULTIMACOBRANCA, C.DIAVENCIMENTO,
             maxvalue(coalesce(C.QTDEMESESCOBRANCA, 1), 1), coalesce(C.MESREFERENCIACOBRANCA, 'A')
        from CONTRATOS C
      where C.FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IFK_ENTIDADEGERAR, 0) = 0 or C.FK_ENTIDADES = :IFK_ENTIDADEGERAR)
        and (coalesce(:IFK_CONTRATOGERAR, 0) = 0 or C.PK = :IFK_CONTRATOGERAR)
        and C.DATAINICIO is not null and C.DIAVENCIMENTO between 1 and 31
      order by C.PK
      into :IPKCONTRATO, :IFK_ENTIDADES, :INICIO, :TERMINO, :ULTIMA, :DIA, :MESES, :REFERENCIA do
  begin
    if (REFERENCIA = 'C') then DESLOCAMENTO = 0;
    else if (REFERENCIA = 'P') then DESLOCAMENTO = -1;
    else DESLOCAMENTO = MESES;
    if (ULTIMA is null) then
      MESVENCIMENTO = dateadd(DESLOCAMENTO month to dateadd(1 - extract(day from INICIO) day to INICIO));
    else
      MESVENCIMENTO = dateadd(MESES month to dateadd(1 - extract(day from ULTIMA) day to ULTIMA));
    while (1 = 1) do
    begin
      DINICIOREFERENCIA = dateadd(-DESLOCAMENTO month to MESVENCIMENTO);
      DFIMREFERENCIA = dateadd(-1 day to dateadd(MESES month to DINICIOREFERENCIA));
      DVENCIMENTO = dateadd(minvalue(DIA, extract(day from dateadd(-1 day to dateadd(1 month to MESVENCIMENTO)))) - 1
                            day to MESVENCIMENTO);
      if (DVENCIMENTO > DLIMITEVCTO or (TERMINO is not null and DINICIOREFERENCIA > TERMINO)) then
        leave;
      suspend;
      MESVENCIMENTO = dateadd(MESES month to MESVENCIMENTO);
    end
  end
end^

create or alter procedure P_ITENSCOBRANCACONTRATO (
  IPKCONTRATO integer,
  DEMISSAO date,
  DINICIOREFERENCIA date,
  DFIMREFERENCIA date)
returns (
  IPKITEMCONTRATO integer,
  IFK_GRADEPRODUTO integer,
  SDESCRICAO varchar(2048),
  NQUANTIDADE numeric(18,6),
  NVALORUNITARIO numeric(18,6),
  NVALORTOTAL numeric(18,2))
as
declare variable VALOR numeric(18,2);
declare variable BRUTO numeric(18,2);
declare variable DESCONTO numeric(18,2);
begin
  for select I.PK, I.FK_GRADEPRODUTO, I.DESCRICAO, coalesce(I.QUANTIDADE, 0) from ITENSCONTRATO I
      where I.FK_CONTRATOS = :IPKCONTRATO
        and not exists (select 1 from OCORRENCIASITEMCONTRATO O
                        where O.FK_ITENSCONTRATO = I.PK and O.FK_TIPOOCOCRRENCIAITENSCONTRATO = 2
                          and O.DATAINICIO <= :DINICIOREFERENCIA)
      order by I.PK
      into :IPKITEMCONTRATO, :IFK_GRADEPRODUTO, :SDESCRICAO, :NQUANTIDADE do
  begin
    VALOR = null;
    select first 1 H.VALOR from HISTORICOITEMCONTRATO H
      where H.FK_ITENSCONTRATO = :IPKITEMCONTRATO and H.DATA <= :DEMISSAO
      order by H.DATA desc, H.PK desc
      into :VALOR;
    if (VALOR is not null and NQUANTIDADE > 0) then
    begin
      BRUTO = cast(NQUANTIDADE * VALOR as numeric(18,2));
      select coalesce(sum(cast(:BRUTO * coalesce(O.PERCENTUALDESCONTO, 0) / 100 as numeric(18,2))
                          + coalesce(O.VALORDESCONTO, 0)), 0)
        from OCORRENCIASITEMCONTRATO O
        where O.FK_ITENSCONTRATO = :IPKITEMCONTRATO and O.FK_TIPOOCOCRRENCIAITENSCONTRATO = 3
          and O.DATAINICIO <= :DFIMREFERENCIA
          and (O.DATATERMINO is null or O.DATATERMINO >= :DINICIOREFERENCIA)
        into :DESCONTO;
      NVALORTOTAL = BRUTO - minvalue(DESCONTO, BRUTO);
      NVALORUNITARIO = cast(NVALORTOTAL / NQUANTIDADE as numeric(18,6));
      suspend;
    end
  end
end^

create or alter procedure P_PRENOTACOBRANCACONTRATO (
  IFK_EMPRESAS integer,
  IPKCONTRATO integer,
  IFK_ENTIDADES integer,
  DEMISSAO date,
  DINICIOREFERENCIA date,
  DFIMREFERENCIA date)
returns (
  IPKPRENOTA integer,
  NVALORTOTAL numeric(18,2))
as
declare variable ITEM integer;
declare variable GRADE integer;
declare variable DESCRICAO varchar(2048);
declare variable QUANTIDADE numeric(18,6);
declare variable UNITARIO numeric(18,6);
declare variable TOTAL numeric(18,2);
declare variable SEQUENCIA integer;
begin
  IPKPRENOTA = null;
  NVALORTOTAL = 0;
  SEQUENCIA = 0;
  for select IPKITEMCONTRATO, IFK_GRADEPRODUTO, SDESCRICAO, NQUANTIDADE, NVALORUNITARIO, NVALORTOTAL
        from P_ITENSCOBRANCACONTRATO(:IPKCONTRATO, :DEMISSAO, :DINICIOREFERENCIA, :DFIMREFERENCIA)
      into :ITEM, :GRADE, :DESCRICAO, :QUANTIDADE, :UNITARIO, :TOTAL do
  begin
    if (IPKPRENOTA is null) then
    begin
      IPKPRENOTA = next value for G_PRENOTA;
      insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CANCELADO, DATA, VALORDESCONTO, VALORSERVICO, VALORTOTAL)
      values (:IPKPRENOTA, :IFK_EMPRESAS, :IFK_ENTIDADES, 'N', :DEMISSAO, 0, 0, 0);
    end
    SEQUENCIA = SEQUENCIA + 1;
    NVALORTOTAL = NVALORTOTAL + TOTAL;
    insert into ITENSPRENOTA (PK, FK_GRADEPRODUTOS, FK_ITENSCONTRATO, FK_PRENOTA, CODIGOITEM, DESCRICAOPRODUTO,
                              QUANTIDADE, VALORTOTAL, VALORUNITARIO)
    values (next value for G_ITENSPRENOTA, :GRADE, :ITEM, :IPKPRENOTA, :SEQUENCIA, :DESCRICAO, :QUANTIDADE, :TOTAL,
            :UNITARIO);
  end
  if (IPKPRENOTA is not null) then
    update PRENOTA set VALORSERVICO = :NVALORTOTAL, VALORTOTAL = :NVALORTOTAL,
                       CODIGO = coalesce(nullif(CODIGO, 0),
                                         (select coalesce(max(P.CODIGO), 0) + 1 from PRENOTA P
                                           where P.FK_EMPRESAS = :IFK_EMPRESAS))
      where PK = :IPKPRENOTA;
end^

create or alter procedure P_GERAPRENOTACONTRATOS (
  IFK_EMPRESAS integer,
  IFK_ENTIDADEGERAR integer,
  IFK_CONTRATOGERAR integer,
  DEMISSAO date,
  DLIMITEVCTO date)
as
declare variable CONTRATO integer;
declare variable ENTIDADE integer;
declare variable VENCIMENTO date;
declare variable INICIOREF date;
declare variable FIMREF date;
declare variable PRENOTA integer;
declare variable TOTAL numeric(18,2);
begin
  for select IPKCONTRATO, IFK_ENTIDADES, DVENCIMENTO, DINICIOREFERENCIA, DFIMREFERENCIA
        from P_COBRANCASDEVIDASCONTRATOS(:IFK_EMPRESAS, :IFK_ENTIDADEGERAR, :IFK_CONTRATOGERAR, :DLIMITEVCTO)
      into :CONTRATO, :ENTIDADE, :VENCIMENTO, :INICIOREF, :FIMREF do
  begin
    execute procedure P_PRENOTACOBRANCACONTRATO(:IFK_EMPRESAS, :CONTRATO, :ENTIDADE, :DEMISSAO, :INICIOREF, :FIMREF)
      returning_values :PRENOTA, :TOTAL;
    update CONTRATOS set DATAULTIMACOBRANCA = :VENCIMENTO where PK = :CONTRATO;
  end
end^

set term ; ^
