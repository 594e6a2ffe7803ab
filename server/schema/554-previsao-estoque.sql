/* The day-by-day stock forecast of one variant of a company. What each day
   counts is listed by four procedures, one per source, over a period of
   the source's date (a null bound leaves that side open); the forecast's
   providers list the rows of one day or of the days before it, and
   P_PREVISAOESTOQUE sums the same rows per day, so that a day's figure is
   always the sum of the lists behind it.
   - Purchase and sales orders: the scheduled deliveries of the variant's
     items on orders of the company in situation 1, 2 or 4 (open, to ship,
     reserved), by DATAPREVISTA, the scheduled quantity converted to the
     stock unit (P_CONVERTEUNIDADEESTOQUE).
   - Production: the schedules of the phases of the company's production
     orders whose status (the phase's) is 1, 2 or 3, production still to
     come; finished goods of an order of the variant by PREVISAOTERMINO
     with the scheduled quantity, inputs of an order whose product's
     composition holds the variant by DATAPREVISTA with the composition's
     quantity times the scheduled quantity, rounded once to 6 decimals.
   - A source not included counts 0; SINCLUEPLANPRODUCAO adds nothing
     beyond the schedules. */

set term ^ ;

/* A schedule's status is its phase's. */
create or alter procedure P_STATUSPROGRAMACAOPRODUCAO (
  IPKPROGRAMACAO integer)
returns (
  FK_STATUS integer)
as
begin
  FK_STATUS = null;
  select F.FK_STATUSFASEPRODUCAO from PROGRAMACAOPRODUCAO P
  join FASESORDEMPRODUCAO F on F.PK = P.FK_FASESORDEMPRODUCAO
  where P.PK = :IPKPROGRAMACAO
  into :FK_STATUS;
  suspend;
end^

/* Each source is read from the variant's rows down (items, their orders,
   deliveries; or orders, phases, schedules), one table at a time by the
   foreign keys' indexes, whatever the tables' statistics; its rows in no
   order. */
create or alter procedure P_PREVISAOPEDIDOCOMPRA (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer,
  DINICIAL date,
  DFINAL date)
returns (
  PK integer,
  CODIGOPEDIDO integer,
  DATAPREVISTA date,
  NQUANTIDADECONVERTIDA numeric(18,6),
  DESCRICAOSITUACAOPEDIDO varchar(20),
  NOMEFORNECEDOR varchar(100))
as
declare variable ITEM integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable EMPRESA integer;
declare variable SITUACAO integer;
begin
  for select PK, FK_UNIDADEMEDIDA, FK_PEDIDOCOMPRA from ITENSPEDIDOCOMPRA
    where FK_GRADEPRODUTOS = :IPKGRADEPRODUTO
    into :ITEM, :UNIDADE, :PK
  do
  begin
    EMPRESA = null;
    select P.FK_EMPRESAS, P.FK_SITUACAOPEDIDO, P.CODIGOPEDIDO,
        (select DESCRICAO from SITUACAOPEDIDO where PK = P.FK_SITUACAOPEDIDO),
        (select NOME from ENTIDADES where PK = P.FK_ENTIDADES)
      from PEDIDOCOMPRA P where P.PK = :PK
      into :EMPRESA, :SITUACAO, :CODIGOPEDIDO, :DESCRICAOSITUACAOPEDIDO, :NOMEFORNECEDOR;
    if (EMPRESA = IPKEMPRESA and SITUACAO in (1, 2, 4)) then
    for select DATAPREVISTA, QUANTIDADEPREVISTA from ENTREGAPEDIDOCOMPRA
      where FK_ITENSPEDIDOCOMPRA = :ITEM
        and DATAPREVISTA >= coalesce(:DINICIAL, date '0001-01-01')
        and DATAPREVISTA <= coalesce(:DFINAL, date '9999-12-31')
      into :DATAPREVISTA, :QUANTIDADE
    do
    begin
      NQUANTIDADECONVERTIDA = coalesce(QUANTIDADE, 0);
      select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :IPKGRADEPRODUTO, coalesce(:QUANTIDADE, 0), 0)
      into :NQUANTIDADECONVERTIDA;
      suspend;
    end
  end
end^

create or alter procedure P_PREVISAOPEDIDOVENDA (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer,
  DINICIAL date,
  DFINAL date)
returns (
  PK integer,
  NUMEROPEDIDOVENDA integer,
  DATAPREVISTA date,
  NQUANTIDADECONVERTIDA numeric(18,6),
  DESCRICAOSITUACAOPEDIDO varchar(20),
  NOMECLIENTE varchar(100))
as
declare variable ITEM integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable EMPRESA integer;
declare variable SITUACAO integer;
begin
  for select PK, FK_UNIDADEMEDIDA, FK_PEDIDOVENDA from ITENSPEDIDOVENDA
    where FK_GRADEPRODUTOS = :IPKGRADEPRODUTO
    into :ITEM, :UNIDADE, :PK
  do
  begin
    EMPRESA = null;
    select P.FK_EMPRESAS, P.FK_SITUACAOPEDIDO, P.NUMEROPEDIDOVENDA,
        (select DESCRICAO from SITUACAOPEDIDO where PK = P.FK_SITUACAOPEDIDO),
        (select NOME from ENTIDADES where PK = P.FK_ENTIDADES)
      from PEDIDOVENDA P where P.PK = :PK
      into :EMPRESA, :SITUACAO, :NUMEROPEDIDOVENDA, :DESCRICAOSITUACAOPEDIDO, :NOMECLIENTE;
    if (EMPRESA = IPKEMPRESA and SITUACAO in (1, 2, 4)) then
    for select DATAPREVISTA, QUANTIDADEPREVISTA from ENTREGAPEDIDOVENDA
      where FK_ITENSPEDIDOVENDA = :ITEM
        and DATAPREVISTA >= coalesce(:DINICIAL, date '0001-01-01')
        and DATAPREVISTA <= coalesce(:DFINAL, date '9999-12-31')
      into :DATAPREVISTA, :QUANTIDADE
    do
    begin
      NQUANTIDADECONVERTIDA = coalesce(QUANTIDADE, 0);
      select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :IPKGRADEPRODUTO, coalesce(:QUANTIDADE, 0), 0)
      into :NQUANTIDADECONVERTIDA;
      suspend;
    end
  end
end^

/* The schedules still to come (status 1, 2 or 3) of the company's
   production orders of a variant, with their order and status. */
create or alter procedure P_PROGRAMACOESAPRODUZIR (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer)
returns (
  PK integer,
  CODIGOORDEMPRODUCAO integer,
  PKPROGRAMACAO integer,
  CODIGOPROGRAMACAOPRODUCAO integer,
  DATAPREVISTA date,
  PREVISAOTERMINO date,
  QUANTIDADEPREVISTA numeric(18,6),
  DESCRICAOSTATUSPRODUCAO varchar(20))
as
declare variable FASE integer;
declare variable STATUS integer;
begin
  for select PK, CODIGO from ORDEMPRODUCAO
    where FK_GRADEPRODUTO = :IPKGRADEPRODUTO and FK_EMPRESAS = :IPKEMPRESA
    into :PK, :CODIGOORDEMPRODUCAO
  do
    for select PK from FASESORDEMPRODUCAO where FK_ORDEMPRODUCAO = :PK into :FASE
    do
      for select PK, CODIGO, DATAPREVISTA, PREVISAOTERMINO, coalesce(QUANTIDADEPREVISTA, 0)
        from PROGRAMACAOPRODUCAO where FK_FASESORDEMPRODUCAO = :FASE
        into :PKPROGRAMACAO, :CODIGOPROGRAMACAOPRODUCAO, :DATAPREVISTA, :PREVISAOTERMINO, :QUANTIDADEPREVISTA
      do
      begin
        select FK_STATUS from P_STATUSPROGRAMACAOPRODUCAO(:PKPROGRAMACAO) into :STATUS;
        if (STATUS in (1, 2, 3)) then
        begin
          DESCRICAOSTATUSPRODUCAO = (select DESCRICAO from STATUSFASEPRODUCAO where PK = :STATUS);
          suspend;
        end
      end
end^

/* Finished goods: the variant's schedules by PREVISAOTERMINO. */
create or alter procedure P_PREVISAOPRODUCAO (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer,
  DINICIAL date,
  DFINAL date)
returns (
  PK integer,
  CODIGOORDEMPRODUCAO integer,
  CODIGOPROGRAMACAOPRODUCAO integer,
  PREVISAOTERMINO date,
  QUANTIDADEPREVISTA numeric(18,6),
  DESCRICAOSTATUSPRODUCAO varchar(20))
as
begin
  for select PK, CODIGOORDEMPRODUCAO, CODIGOPROGRAMACAOPRODUCAO, PREVISAOTERMINO, QUANTIDADEPREVISTA,
      DESCRICAOSTATUSPRODUCAO
    from P_PROGRAMACOESAPRODUZIR(:IPKEMPRESA, :IPKGRADEPRODUTO)
    where PREVISAOTERMINO >= coalesce(:DINICIAL, date '0001-01-01')
      and PREVISAOTERMINO <= coalesce(:DFINAL, date '9999-12-31')
    into :PK, :CODIGOORDEMPRODUCAO, :CODIGOPROGRAMACAOPRODUCAO, :PREVISAOTERMINO, :QUANTIDADEPREVISTA,
      :DESCRICAOSTATUSPRODUCAO
  do
    suspend;
end^

/* Inputs: the schedules of the variants of every product whose composition
   holds the variant, by DATAPREVISTA. */
create or alter procedure P_PREVISAOCONSUMOINSUMO (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer,
  DINICIAL date,
  DFINAL date)
returns (
  PK integer,
  CODIGOORDEMPRODUCAO integer,
  CODIGOPROGRAMACAOPRODUCAO integer,
  DATAPREVISTA date,
  QUANTIDADEPREVISTA numeric(18,6),
  DESCRICAOSTATUSPRODUCAO varchar(20))
as
declare variable PRODUTO integer;
declare variable COMPOSICAO numeric(18,6);
declare variable PRODUZIDA integer;
declare variable PROGRAMADA numeric(18,6);
begin
  for select FK_PRODUTOS, coalesce(QUANTIDADE, 0) from COMPOSICAOPRODUTO
    where FK_GRADEPRODUTO = :IPKGRADEPRODUTO
    into :PRODUTO, :COMPOSICAO
  do
    for select PK from GRADEPRODUTO where FK_PRODUTOS = :PRODUTO into :PRODUZIDA
    do
      for select PK, CODIGOORDEMPRODUCAO, CODIGOPROGRAMACAOPRODUCAO, DATAPREVISTA, QUANTIDADEPREVISTA,
          DESCRICAOSTATUSPRODUCAO
        from P_PROGRAMACOESAPRODUZIR(:IPKEMPRESA, :PRODUZIDA)
        where DATAPREVISTA >= coalesce(:DINICIAL, date '0001-01-01')
          and DATAPREVISTA <= coalesce(:DFINAL, date '9999-12-31')
        into :PK, :CODIGOORDEMPRODUCAO, :CODIGOPROGRAMACAOPRODUCAO, :DATAPREVISTA, :PROGRAMADA,
          :DESCRICAOSTATUSPRODUCAO
      do
      begin
        QUANTIDADEPREVISTA = F_MULTIPLICAQUANTIDADE(COMPOSICAO, PROGRAMADA);
        suspend;
      end
end^

/* One row per day from DINICIAL to DFINAL, ascending; each source read
   once for the whole period and its rows summed into their days. */
create or alter procedure P_PREVISAOESTOQUE (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer,
  DINICIAL date,
  DFINAL date,
  SINCLUEPEDCOMPRAS varchar(1),
  SINCLUEPEDVENDAS varchar(1),
  SINCLUEOPRODINSUMO varchar(1),
  SINCLUEOPRODPACABADO varchar(1),
  SINCLUEPLANPRODUCAO varchar(1))
returns (
  DDATA date,
  NQTDORDPRODINSUMO numeric(18,6),
  NQTDORDPRODPACABADO numeric(18,6),
  NQTDPEDCOMPRA numeric(18,6),
  NQTDPEDVENDA numeric(18,6))
as
declare variable DC date;
declare variable QC numeric(18,6);
declare variable DV date;
declare variable QV numeric(18,6);
declare variable DP date;
declare variable QP numeric(18,6);
declare variable DI date;
declare variable QI numeric(18,6);
declare CCOMPRA cursor for (
  select DATAPREVISTA, sum(NQUANTIDADECONVERTIDA) as QUANTIDADE from P_PREVISAOPEDIDOCOMPRA(:IPKEMPRESA, :IPKGRADEPRODUTO, :DINICIAL, :DFINAL)
  where :SINCLUEPEDCOMPRAS = 'S' group by DATAPREVISTA order by DATAPREVISTA);
declare CVENDA cursor for (
  select DATAPREVISTA, sum(NQUANTIDADECONVERTIDA) as QUANTIDADE from P_PREVISAOPEDIDOVENDA(:IPKEMPRESA, :IPKGRADEPRODUTO, :DINICIAL, :DFINAL)
  where :SINCLUEPEDVENDAS = 'S' group by DATAPREVISTA order by DATAPREVISTA);
declare CPRODUCAO cursor for (
  select PREVISAOTERMINO, sum(QUANTIDADEPREVISTA) as QUANTIDADE from P_PREVISAOPRODUCAO(:IPKEMPRESA, :IPKGRADEPRODUTO, :DINICIAL, :DFINAL)
  where :SINCLUEOPRODPACABADO = 'S' group by PREVISAOTERMINO order by PREVISAOTERMINO);
declare CINSUMO cursor for (
  select DATAPREVISTA, sum(QUANTIDADEPREVISTA) as QUANTIDADE from P_PREVISAOCONSUMOINSUMO(:IPKEMPRESA, :IPKGRADEPRODUTO, :DINICIAL, :DFINAL)
  where :SINCLUEOPRODINSUMO = 'S' group by DATAPREVISTA order by DATAPREVISTA);
begin
  if (DINICIAL is null or DFINAL is null) then
    exit;
  open CCOMPRA;
  open CVENDA;
  open CPRODUCAO;
  open CINSUMO;
  fetch CCOMPRA into :DC, :QC;
  if (row_count = 0) then DC = null;
  fetch CVENDA into :DV, :QV;
  if (row_count = 0) then DV = null;
  fetch CPRODUCAO into :DP, :QP;
  if (row_count = 0) then DP = null;
  fetch CINSUMO into :DI, :QI;
  if (row_count = 0) then DI = null;
  DDATA = DINICIAL;
  while (DDATA <= DFINAL) do
  begin
    NQTDPEDCOMPRA = 0;
    NQTDPEDVENDA = 0;
    NQTDORDPRODPACABADO = 0;
    NQTDORDPRODINSUMO = 0;
    if (DC = DDATA) then
    begin
      NQTDPEDCOMPRA = coalesce(QC, 0);
      fetch CCOMPRA into :DC, :QC;
      if (row_count = 0) then DC = null;
    end
    if (DV = DDATA) then
    begin
      NQTDPEDVENDA = coalesce(QV, 0);
      fetch CVENDA into :DV, :QV;
      if (row_count = 0) then DV = null;
    end
    if (DP = DDATA) then
    begin
      NQTDORDPRODPACABADO = coalesce(QP, 0);
      fetch CPRODUCAO into :DP, :QP;
      if (row_count = 0) then DP = null;
    end
    if (DI = DDATA) then
    begin
      NQTDORDPRODINSUMO = coalesce(QI, 0);
      fetch CINSUMO into :DI, :QI;
      if (row_count = 0) then DI = null;
    end
    suspend;
    DDATA = DDATA + 1;
  end
  close CCOMPRA;
  close CVENDA;
  close CPRODUCAO;
  close CINSUMO;
end^

set term ; ^
