/* Stored procedures that still computed money and quantities through binary
   floating point now compute them exactly in decimal, rounded once, half away
   from zero, at the decimals of the column they answer; their names,
   arguments and answer columns stay as they were.
   - P_ITENSPEDIDOVENDAPARAFATURAR: a row's share of its item's discount,
     freight, insurance and expenses is the item's value up to the row's
     cumulative percentage less the value up to the breakdown rows before
     it, so the components add up to the item. Each realised delivery, in
     the order made, takes its quantity's part of what was still open, as
     an invoice of part of the open quantity takes it (F_VALORPROPORCIONAL);
     what stays is offered, so the invoices and the last one, which takes
     the rest, add up to the share: 10,00 over 3 units invoiced one at a
     time is 3,33, 3,34 (half of 6,67) and 3,33. The weights likewise.
   - P_CONVERTEUNIDADEESTOQUE: the converted quantity is the quantity times
     or over the factor (eight decimals) rounded to six; the unit value the
     line's total over the converted quantity; the weights the product's
     times the converted quantity. No intermediate product overflows.
   - P_QTIDESREMESSARETORNO answers its sums with the six decimals of the
     invoice items' quantities. */

set term ^ ;

/* A times B over C (C not 0), rounded half away from zero to a whole
   number; null when an argument is null or C is 0. When A times B does not
   fit in 64 bits it is taken as (A div C) times B plus (A mod C) times B
   over C, the latter by B's bits with its remainder kept below C, so only
   a result beyond 64 bits overflows. */
create or alter function F_MULTIPLICADIVIDE (
  A bigint,
  B bigint,
  C bigint)
returns bigint
as
declare variable SINAL integer;
declare variable QUOCIENTE bigint;
declare variable RESTO bigint;
declare variable RESTOA bigint;
declare variable PARTE bigint;
declare variable BIT bigint;
begin
  if (A is null or B is null or C is null or C = 0) then
    return null;
  SINAL = sign(A) * sign(B) * sign(C);
  A = abs(A);
  B = abs(B);
  C = abs(C);
  if (B = 0 or A <= 9223372036854775807 / B) then
  begin
    QUOCIENTE = A * B / C;
    RESTO = mod(A * B, C);
  end
  else
  begin
    QUOCIENTE = A / C * B;
    RESTOA = mod(A, C);
    RESTO = 0;
    PARTE = 0;
    BIT = 1;
    while (BIT <= B / 2) do
      BIT = BIT * 2;
    while (BIT > 0) do
    begin
      PARTE = PARTE * 2;
      if (RESTO >= C - RESTO) then
      begin
        RESTO = RESTO - (C - RESTO);
        PARTE = PARTE + 1;
      end
      else
        RESTO = RESTO * 2;
      if (B >= BIT) then
      begin
        B = B - BIT;
        if (RESTO >= C - RESTOA) then
        begin
          RESTO = RESTO - (C - RESTOA);
          PARTE = PARTE + 1;
        end
        else
          RESTO = RESTO + RESTOA;
      end
      BIT = BIT / 2;
    end
    QUOCIENTE = QUOCIENTE + PARTE;
  end
  if (RESTO >= C - RESTO) then
    QUOCIENTE = QUOCIENTE + 1;
  return SINAL * QUOCIENTE;
end^

/* A decimal given as its whole part INTEIRA and its fraction FRACAO (of
   the same sign, as trunc(V) and V - trunc(V) give them) counted in units of
   its CASAS-th decimal: 12,345 with CASAS 3 is 12345. Split so that a value
   of any scale up to eight comes in without overflowing a parameter. */
create or alter function F_INTEIRODECIMAIS (
  INTEIRA bigint,
  FRACAO numeric(18,8),
  CASAS smallint)
returns bigint
as
declare variable ESCALA bigint = 1;
declare variable I smallint = 0;
begin
  while (I < CASAS) do
  begin
    ESCALA = ESCALA * 10;
    I = I + 1;
  end
  return INTEIRA * ESCALA + cast(FRACAO * ESCALA as bigint);
end^

/* The share of VALOR from the cumulative percentage ANTES to ATE (both in
   hundredths of a percent): VALOR times ATE less VALOR times ANTES, each
   rounded half away from zero, so consecutive shares add up. */
create or alter function F_PARTEPERCENTUAL (
  VALOR bigint,
  ANTES bigint,
  ATE bigint)
returns bigint
as
begin
  return F_MULTIPLICADIVIDE(VALOR, ATE, 10000) - F_MULTIPLICADIVIDE(VALOR, ANTES, 10000);
end^

create or alter procedure P_ITENSPEDIDOVENDAPARAFATURAR (
  IPKPEDIDO integer,
  IFK_OPNOTAFISCALFATURAR integer,
  SFATURAPORDESMEMBRAMENTO varchar(1),
  SSERVICO varchar(1))
returns (
  IFK_ITENSPEDIDOVENDA integer,
  IFK_GRADEPRODUTO integer,
  SPRODUTOPRINCIPAL varchar(1),
  IFK_DESMEMBROITENSPEDVENDA integer,
  ICODIGOITEM integer,
  IFK_UNIDADEMEDIDA integer,
  SCODIGOPRODUTO varchar(60),
  ICODIGOBARRA bigint,
  SREFERENCIA varchar(20),
  SCONTROLALOTEPRODUTO varchar(1),
  SCONTROLANUMEROSERIE varchar(1),
  SCONTROLAESTOQUE varchar(1),
  SDESCRICAOPRODUTO varchar(2048),
  NVALORUNITARIOBRUTO numeric(18,6),
  NVALORUNITARIO numeric(18,6),
  NQUANTIDADE numeric(18,6),
  NPESOBRUTO numeric(18,3),
  NPESOLIQUIDO numeric(18,3),
  IFK_NATUREZAFISCAL integer,
  STRIBUTADOINSS varchar(1),
  IFK_SITUACAOTRIBUTARIAICMS integer,
  IFK_SITUACAOTRIBUTARIAIPI integer,
  NALIQUOTAIPI numeric(9,2),
  NALIQUOTAICMS numeric(9,2),
  NREDUCAOICMS numeric(9,4),
  NBASEICMSSUBSTTRIB numeric(18,2),
  NALIQUOTAICMSSUBSTTRIB numeric(9,2),
  NREDUCAOICMSSUBSTTRIB numeric(9,4),
  NIVASUBSTTRIB numeric(9,4),
  NVALORICMSSUBSTTRIB numeric(18,2),
  NPERCFCPST numeric(9,2),
  SDETALHAMENTO varchar(8192) character set WIN1252,
  IFK_TIPOPRODUTO integer,
  NDESCONTOPROPORCIONAL numeric(18,2),
  NFRETEPROPORCIONAL numeric(18,2),
  NSEGUROPROPORCIONAL numeric(18,2),
  NDESPACESSORIAPROPORCIONAL numeric(18,2),
  ICODIGOSERVICO integer,
  CCLASSIFICACAOFISCALIPI varchar(10),
  IFK_ORIGEMMERCADORIA integer,
  IFK_MENSAGEMPRODUTO integer,
  SREFERENCIAMENSAGEMPRODUTO varchar(10),
  SCEST varchar(9),
  IFK_ENQUADRAMENTOIPI integer,
  IFK_SITUACAOTRIBUTARIASIMPLES integer,
  IFK_TIPOCALCULOPISCOFINS integer,
  IFK_SITUACAOTRIBUTARIAPIS integer,
  NALIQUOTAPIS numeric(9,2),
  NVALORUNITARIOPIS numeric(18,4),
  IFK_SITUACAOTRIBUTARIACOFINS integer,
  NALIQUOTACOFINS numeric(9,2),
  NVALORUNITARIOCOFINS numeric(18,4),
  NALIQUOTAICMSOPPROPRIA numeric(9,2),
  NREDUCAOICMSOPPROPRIA numeric(9,4),
  NBASEICMSSTANTERIOR numeric(18,2),
  NPERCICMSSTANTERIOR numeric(9,2),
  NVALORICMSSTANTERIOR numeric(18,2),
  NBASEFCPSTANTERIOR numeric(18,2),
  NPERCFCPSTANTERIOR numeric(9,2),
  NVALORFCPSTANTERIOR numeric(18,2),
  NVALORICMSSUBSTITUTO numeric(18,2),
  SCALCULASTPORCARGAMEDIA varchar(1),
  NALIQUOTAFCP numeric(9,2),
  NALIQUOTAICMSINTERESTADUAL numeric(9,2),
  NALIQUOTAICMSUFDESTINO numeric(9,2),
  NPERCENTUALTOTALIMPOSTOS numeric(9,2),
  IFK_PRODUTOSFCI integer,
  SCODIGOFCI varchar(36),
  NCONTEUDOIMPORTACAO numeric(18,2))
as
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable QUANTIDADEITEM numeric(18,6);
declare variable ENTREGUE numeric(18,6);
declare variable DESCRICAO varchar(2048);
declare variable DESCRICAOCOMPONENTE varchar(2048);
declare variable UNITARIOBRUTO numeric(18,6);
declare variable UNITARIO numeric(18,6);
declare variable DESCONTO numeric(18,2);
declare variable FRETE numeric(18,2);
declare variable SEGURO numeric(18,2);
declare variable DESPESAS numeric(18,2);
declare variable PESOBRUTO numeric(18,3);
declare variable PESOLIQUIDO numeric(18,3);
declare variable PARTE numeric(9,2);
declare variable PARTESANTES numeric(18,2);
declare variable SOMAENTREGUE numeric(18,6);
declare variable ENTREGA numeric(18,6);
declare variable SINAL integer;
declare variable CENTESIMOSANTES bigint;
declare variable CENTESIMOSATE bigint;
declare variable TODO bigint;
declare variable ABERTA bigint;
declare variable PARTEENTREGA bigint;
declare variable DESCONTOTODO bigint;
declare variable FRETETODO bigint;
declare variable SEGUROTODO bigint;
declare variable DESPESASTODO bigint;
declare variable DESCONTOABERTO bigint;
declare variable FRETEABERTO bigint;
declare variable SEGUROABERTO bigint;
declare variable DESPESASABERTO bigint;
declare variable PESOBRUTOABERTO bigint;
declare variable PESOLIQUIDOABERTO bigint;
/* The realised deliveries of the item (directly or through its breakdown
   rows) or of its breakdown row, in the order they were made. */
declare procedure ENTREGAS (
  ITEM integer,
  DESMEMBRO integer)
returns (
  QUANTIDADE numeric(18,6))
as
begin
  if (DESMEMBRO is null) then
    for select E.QUANTIDADEENTREGUE from ENTREGAPEDVENDAREALIZADO E
          left outer join DESMEMBROITENSPEDVENDA DE on DE.PK = E.FK_DESMEMBROITENSPEDVENDA
        where coalesce(E.FK_ITENSPEDIDOVENDA, DE.FK_ITENSPEDIDOVENDA) = :ITEM
        order by E.PK
        into :QUANTIDADE do
      suspend;
  else
    for select QUANTIDADEENTREGUE from ENTREGAPEDVENDAREALIZADO
        where FK_DESMEMBROITENSPEDVENDA = :DESMEMBRO
        order by PK
        into :QUANTIDADE do
      suspend;
end
declare variable FCPPEDIDO numeric(9,2);
declare variable INTERESTADUALPEDIDO numeric(9,2);
declare variable UFDESTINOPEDIDO numeric(9,2);
begin
  select FK_EMPRESAS, FK_ENTIDADES from PEDIDOVENDA where PK = :IPKPEDIDO into :EMPRESA, :ENTIDADE;
  if (row_count = 0) then
    exit;
  for select I.PK, D.PK, coalesce(D.FK_GRADEPRODUTO, I.FK_GRADEPRODUTOS), I.CODIGOITEM, I.QUANTIDADE,
             I.FK_UNIDADEMEDIDA, I.FK_NATUREZAFISCAL, I.FK_SITUACAOTRIBUTARIAICMS, I.FK_SITUACAOTRIBUTARIAIPI,
             I.ALIQUOTAIPI, I.ALIQUOTAICMS, I.REDUCAOICMS, I.BASEICMSSUBSTTRIB, I.ALIQUOTAICMSSUBSTTRIB,
             I.REDUCAOICMSSUBSTTRIB, I.IVASUBSTTRIB, I.VALORICMSSUBSTTRIB, I.PERCFCPST, I.DESCRICAOPRODUTO,
             D.DESCRICAO, I.DETALHAMENTO, coalesce(D.VALORUNITARIOBRUTO, I.VALORUNITARIOBRUTO),
             coalesce(D.VALORUNITARIO, I.VALORUNITARIO), I.DESCONTOPROPORCIONAL, I.FRETEPROPORCIONAL,
             I.SEGUROPROPORCIONAL, I.DESPACESSORIAPROPORCIONAL, I.PESOBRUTO, I.PESOLIQUIDO,
             I.CALCULASTPORCARGAMEDIA, iif(D.PK is null, 100, coalesce(D.PERCENTUAL, 0)), I.ALIQUOTAFCPUFDESTINO,
             I.ALIQUOTAICMSINTERESTADUAL, I.ALIQUOTAICMSUFDESTINO
      from ITENSPEDIDOVENDA I
        left join DESMEMBROITENSPEDVENDA D on D.FK_ITENSPEDIDOVENDA = I.PK and :SFATURAPORDESMEMBRAMENTO = 'S'
      where I.FK_PEDIDOVENDA = :IPKPEDIDO
      order by I.CODIGOITEM, D.PK
      into :IFK_ITENSPEDIDOVENDA, :IFK_DESMEMBROITENSPEDVENDA, :IFK_GRADEPRODUTO, :ICODIGOITEM, :QUANTIDADEITEM,
           :IFK_UNIDADEMEDIDA, :IFK_NATUREZAFISCAL, :IFK_SITUACAOTRIBUTARIAICMS, :IFK_SITUACAOTRIBUTARIAIPI,
           :NALIQUOTAIPI, :NALIQUOTAICMS, :NREDUCAOICMS, :NBASEICMSSUBSTTRIB, :NALIQUOTAICMSSUBSTTRIB,
           :NREDUCAOICMSSUBSTTRIB, :NIVASUBSTTRIB, :NVALORICMSSUBSTTRIB, :NPERCFCPST, :DESCRICAO,
           :DESCRICAOCOMPONENTE, :SDETALHAMENTO, :UNITARIOBRUTO, :UNITARIO, :DESCONTO, :FRETE, :SEGURO,
           :DESPESAS, :PESOBRUTO, :PESOLIQUIDO, :SCALCULASTPORCARGAMEDIA, :PARTE, :FCPPEDIDO,
           :INTERESTADUALPEDIDO, :UFDESTINOPEDIDO do
  begin
    if (IFK_DESMEMBROITENSPEDVENDA is null) then
      select coalesce(sum(E.QUANTIDADEENTREGUE), 0) from ENTREGAPEDVENDAREALIZADO E
        left outer join DESMEMBROITENSPEDVENDA DE on DE.PK = E.FK_DESMEMBROITENSPEDVENDA
      where coalesce(E.FK_ITENSPEDIDOVENDA, DE.FK_ITENSPEDIDOVENDA) = :IFK_ITENSPEDIDOVENDA
      into :SOMAENTREGUE;
    else
      select coalesce(sum(QUANTIDADEENTREGUE), 0) from ENTREGAPEDVENDAREALIZADO
      where FK_DESMEMBROITENSPEDVENDA = :IFK_DESMEMBROITENSPEDVENDA
      into :SOMAENTREGUE;
    ENTREGUE = abs(SOMAENTREGUE);
    NQUANTIDADE = coalesce(QUANTIDADEITEM, 0) - ENTREGUE;
    if (NQUANTIDADE > 0) then
    begin
      SPRODUTOPRINCIPAL = iif(IFK_DESMEMBROITENSPEDVENDA is null, 'S', 'N');
      SCODIGOPRODUTO = null;
      ICODIGOBARRA = null;
      SREFERENCIA = null;
      SCONTROLALOTEPRODUTO = null;
      SCONTROLANUMEROSERIE = null;
      SCONTROLAESTOQUE = null;
      IFK_TIPOPRODUTO = null;
      select G.CODIGOPRODUTO, G.CODIGOBARRA, coalesce(nullif(G.REFERENCIA, ''), P.REFERENCIA),
             P.CONTROLALOTEPRODUTO, P.CONTROLANUMEROSERIE, P.CONTROLAESTOQUE, P.FK_TIPOPRODUTO
      from GRADEPRODUTO G
        left join PRODUTOS P on P.PK = G.FK_PRODUTOS
      where G.PK = :IFK_GRADEPRODUTO
      into :SCODIGOPRODUTO, :ICODIGOBARRA, :SREFERENCIA, :SCONTROLALOTEPRODUTO, :SCONTROLANUMEROSERIE,
           :SCONTROLAESTOQUE, :IFK_TIPOPRODUTO;
      if (iif(exists(select 1 from TIPOPRODUTO T where T.PK = :IFK_TIPOPRODUTO and T.CODIGO = 9), 'S', 'N')
          = coalesce(SSERVICO, 'N')) then
      begin
        STRIBUTADOINSS = null; ICODIGOSERVICO = null; CCLASSIFICACAOFISCALIPI = null;
        IFK_ORIGEMMERCADORIA = null; IFK_MENSAGEMPRODUTO = null; SREFERENCIAMENSAGEMPRODUTO = null; SCEST = null;
        IFK_ENQUADRAMENTOIPI = null; IFK_SITUACAOTRIBUTARIASIMPLES = null; IFK_TIPOCALCULOPISCOFINS = null;
        IFK_SITUACAOTRIBUTARIAPIS = null; NALIQUOTAPIS = null; NVALORUNITARIOPIS = null;
        IFK_SITUACAOTRIBUTARIACOFINS = null; NALIQUOTACOFINS = null; NVALORUNITARIOCOFINS = null;
        NALIQUOTAICMSOPPROPRIA = null; NREDUCAOICMSOPPROPRIA = null; NBASEICMSSTANTERIOR = null;
        NPERCICMSSTANTERIOR = null; NVALORICMSSTANTERIOR = null; NBASEFCPSTANTERIOR = null;
        NPERCFCPSTANTERIOR = null; NVALORFCPSTANTERIOR = null; NVALORICMSSUBSTITUTO = null; NALIQUOTAFCP = null;
        NALIQUOTAICMSINTERESTADUAL = null; NALIQUOTAICMSUFDESTINO = null; NPERCENTUALTOTALIMPOSTOS = null;
        IFK_PRODUTOSFCI = null; SCODIGOFCI = null; NCONTEUDOIMPORTACAO = null;
        SDESCRICAOPRODUTO = null;
        select SDESCRICAOPRODUTO, STRIBUTADOINSS, ICODIGOSERVICO, CCLASSIFICACAOFISCALIPI, IFK_ORIGEMMERCADORIA,
               IFK_MENSAGEMPRODUTO, SREFERENCIAMENSAGEMPRODUTO, SCEST, IFK_ENQUADRAMENTOIPI,
               IFK_SITUACAOTRIBUTARIASIMPLES, IFK_TIPOCALCULOPISCOFINS, IFK_SITUACAOTRIBUTARIAPIS, NALIQUOTAPIS,
               NVALORUNITARIOPIS, IFK_SITUACAOTRIBUTARIACOFINS, NALIQUOTACOFINS, NVALORUNITARIOCOFINS,
               NALIQUOTAICMSOPPROPRIA, NREDUCAOICMSOPPROPRIA, NBASEICMSSTANTERIOR, NPERCICMSSTANTERIOR,
               NVALORICMSSTANTERIOR, NBASEFCPSTANTERIOR, NPERCFCPSTANTERIOR, NVALORFCPSTANTERIOR,
               NVALORICMSSUBSTITUTO, NALIQUOTAFCP, NALIQUOTAICMSINTERESTADUAL, NALIQUOTAICMSUFDESTINO,
               NPERCENTUALTOTALIMPOSTOS, IFK_PRODUTOSFCI, SCODIGOFCI, NCONTEUDOIMPORTACAO
        from P_INFORMACOESPRODUTONF(:EMPRESA, :IFK_OPNOTAFISCALFATURAR, :ENTIDADE, :IFK_GRADEPRODUTO, current_date)
        into :SDESCRICAOPRODUTO, :STRIBUTADOINSS, :ICODIGOSERVICO, :CCLASSIFICACAOFISCALIPI, :IFK_ORIGEMMERCADORIA,
             :IFK_MENSAGEMPRODUTO, :SREFERENCIAMENSAGEMPRODUTO, :SCEST, :IFK_ENQUADRAMENTOIPI,
             :IFK_SITUACAOTRIBUTARIASIMPLES, :IFK_TIPOCALCULOPISCOFINS, :IFK_SITUACAOTRIBUTARIAPIS, :NALIQUOTAPIS,
             :NVALORUNITARIOPIS, :IFK_SITUACAOTRIBUTARIACOFINS, :NALIQUOTACOFINS, :NVALORUNITARIOCOFINS,
             :NALIQUOTAICMSOPPROPRIA, :NREDUCAOICMSOPPROPRIA, :NBASEICMSSTANTERIOR, :NPERCICMSSTANTERIOR,
             :NVALORICMSSTANTERIOR, :NBASEFCPSTANTERIOR, :NPERCFCPSTANTERIOR, :NVALORFCPSTANTERIOR,
             :NVALORICMSSUBSTITUTO, :NALIQUOTAFCP, :NALIQUOTAICMSINTERESTADUAL, :NALIQUOTAICMSUFDESTINO,
             :NPERCENTUALTOTALIMPOSTOS, :IFK_PRODUTOSFCI, :SCODIGOFCI, :NCONTEUDOIMPORTACAO;
        NALIQUOTAFCP = coalesce(FCPPEDIDO, NALIQUOTAFCP);
        NALIQUOTAICMSINTERESTADUAL = coalesce(INTERESTADUALPEDIDO, NALIQUOTAICMSINTERESTADUAL);
        NALIQUOTAICMSUFDESTINO = coalesce(UFDESTINOPEDIDO, NALIQUOTAICMSUFDESTINO);
        SDESCRICAOPRODUTO = coalesce(nullif(iif(IFK_DESMEMBROITENSPEDVENDA is null, DESCRICAO, DESCRICAOCOMPONENTE),
                                            ''), SDESCRICAOPRODUTO);
        NVALORUNITARIOBRUTO = UNITARIOBRUTO;
        NVALORUNITARIO = UNITARIO;
        /* The row's share of each value is the item's value up to the row's
           cumulative percentage (its own and the breakdown rows' before it)
           less the value up to the rows before it, so the components add up
           to the item. Each realised delivery, in the order they were made,
           then takes its quantity's part of what was still open, exactly and
           rounded once, as an invoice of part of the open quantity takes
           it; a delivery of all that is open takes the rest. So what the
           deliveries took and what is offered add up to the share. */
        PARTESANTES = 0;
        if (IFK_DESMEMBROITENSPEDVENDA is not null) then
          select coalesce(sum(PERCENTUAL), 0) from DESMEMBROITENSPEDVENDA
          where FK_ITENSPEDIDOVENDA = :IFK_ITENSPEDIDOVENDA and PK < :IFK_DESMEMBROITENSPEDVENDA
          into :PARTESANTES;
        CENTESIMOSANTES = F_INTEIRODECIMAIS(trunc(PARTESANTES), PARTESANTES - trunc(PARTESANTES), 2);
        CENTESIMOSATE = CENTESIMOSANTES + F_INTEIRODECIMAIS(trunc(PARTE), PARTE - trunc(PARTE), 2);
        DESCONTOTODO = F_PARTEPERCENTUAL(F_INTEIRODECIMAIS(trunc(DESCONTO), DESCONTO - trunc(DESCONTO), 2),
                                         CENTESIMOSANTES, CENTESIMOSATE);
        FRETETODO = F_PARTEPERCENTUAL(F_INTEIRODECIMAIS(trunc(FRETE), FRETE - trunc(FRETE), 2),
                                      CENTESIMOSANTES, CENTESIMOSATE);
        SEGUROTODO = F_PARTEPERCENTUAL(F_INTEIRODECIMAIS(trunc(SEGURO), SEGURO - trunc(SEGURO), 2),
                                       CENTESIMOSANTES, CENTESIMOSATE);
        DESPESASTODO = F_PARTEPERCENTUAL(F_INTEIRODECIMAIS(trunc(DESPESAS), DESPESAS - trunc(DESPESAS), 2),
                                         CENTESIMOSANTES, CENTESIMOSATE);
        DESCONTOABERTO = DESCONTOTODO;
        FRETEABERTO = FRETETODO;
        SEGUROABERTO = SEGUROTODO;
        DESPESASABERTO = DESPESASTODO;
        PESOBRUTOABERTO = F_INTEIRODECIMAIS(trunc(PESOBRUTO), PESOBRUTO - trunc(PESOBRUTO), 3);
        PESOLIQUIDOABERTO = F_INTEIRODECIMAIS(trunc(PESOLIQUIDO), PESOLIQUIDO - trunc(PESOLIQUIDO), 3);
        TODO = F_INTEIRODECIMAIS(trunc(QUANTIDADEITEM), QUANTIDADEITEM - trunc(QUANTIDADEITEM), 6);
        ABERTA = TODO;
        /* Deliveries are counted by their sum's sign, as the open quantity. */
        SINAL = iif(SOMAENTREGUE < 0, -1, 1);
        for select QUANTIDADE from ENTREGAS(:IFK_ITENSPEDIDOVENDA, :IFK_DESMEMBROITENSPEDVENDA)
            into :ENTREGA do
        begin
          PARTEENTREGA = SINAL * F_INTEIRODECIMAIS(trunc(ENTREGA), ENTREGA - trunc(ENTREGA), 6);
          if (ABERTA > 0) then
          begin
            if (PARTEENTREGA > ABERTA) then
              PARTEENTREGA = ABERTA;
            DESCONTOABERTO = DESCONTOABERTO - F_MULTIPLICADIVIDE(DESCONTOABERTO, PARTEENTREGA, ABERTA);
            FRETEABERTO = FRETEABERTO - F_MULTIPLICADIVIDE(FRETEABERTO, PARTEENTREGA, ABERTA);
            SEGUROABERTO = SEGUROABERTO - F_MULTIPLICADIVIDE(SEGUROABERTO, PARTEENTREGA, ABERTA);
            DESPESASABERTO = DESPESASABERTO - F_MULTIPLICADIVIDE(DESPESASABERTO, PARTEENTREGA, ABERTA);
            PESOBRUTOABERTO = PESOBRUTOABERTO - F_MULTIPLICADIVIDE(PESOBRUTOABERTO, PARTEENTREGA, ABERTA);
            PESOLIQUIDOABERTO = PESOLIQUIDOABERTO - F_MULTIPLICADIVIDE(PESOLIQUIDOABERTO, PARTEENTREGA, ABERTA);
            ABERTA = ABERTA - PARTEENTREGA;
          end
          else
          begin
            /* Nothing was open: what a return opens again takes its part of
               the whole share. */
            ABERTA = ABERTA - PARTEENTREGA;
            if (ABERTA > 0) then
            begin
              DESCONTOABERTO = F_MULTIPLICADIVIDE(DESCONTOTODO, ABERTA, TODO);
              FRETEABERTO = F_MULTIPLICADIVIDE(FRETETODO, ABERTA, TODO);
              SEGUROABERTO = F_MULTIPLICADIVIDE(SEGUROTODO, ABERTA, TODO);
              DESPESASABERTO = F_MULTIPLICADIVIDE(DESPESASTODO, ABERTA, TODO);
              PESOBRUTOABERTO = F_MULTIPLICADIVIDE(F_INTEIRODECIMAIS(trunc(PESOBRUTO), PESOBRUTO - trunc(PESOBRUTO), 3),
                                                   ABERTA, TODO);
              PESOLIQUIDOABERTO = F_MULTIPLICADIVIDE(
                F_INTEIRODECIMAIS(trunc(PESOLIQUIDO), PESOLIQUIDO - trunc(PESOLIQUIDO), 3), ABERTA, TODO);
            end
          end
        end
        NDESCONTOPROPORCIONAL = DESCONTOABERTO * 0.01;
        NFRETEPROPORCIONAL = FRETEABERTO * 0.01;
        NSEGUROPROPORCIONAL = SEGUROABERTO * 0.01;
        NDESPACESSORIAPROPORCIONAL = DESPESASABERTO * 0.01;
        NPESOBRUTO = PESOBRUTOABERTO * 0.001;
        NPESOLIQUIDO = PESOLIQUIDOABERTO * 0.001;
        suspend;
      end
    end
  end
end^

create or alter procedure P_CONVERTEUNIDADEESTOQUE (
  IPKUNIDADEORIGEM integer,
  IPKGRADEPRODUTO integer,
  NQUANTIDADE numeric(18,6),
  NVALORUNITARIO numeric(18,6))
returns (
  NQUANTIDADECONVERTIDA numeric(18,6),
  NVALORUNITARIOCONVERTIDO numeric(18,6),
  NPESOLIQUIDO numeric(18,6),
  NPESOBRUTO numeric(18,6))
as
declare variable PRODUTO integer;
declare variable UNIDADEESTOQUE integer;
declare variable PESOLIQUIDO numeric(18,3);
declare variable PESOBRUTO numeric(18,3);
declare variable FATOR numeric(18,8);
declare variable OPERACAO varchar(1);
declare variable ACRESCIDA integer;
declare variable QUANTIDADE bigint;
declare variable CONVERTIDA bigint;
declare variable FATORINTEIRO bigint;
begin
  select P.PK, P.FK_UNIDADEESTOQUE, P.PESOLIQUIDOKG, P.PESOBRUTOKG
  from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS
  where G.PK = :IPKGRADEPRODUTO
  into :PRODUTO, :UNIDADEESTOQUE, :PESOLIQUIDO, :PESOBRUTO;
  if (row_count = 0) then
    exit;

  if (IPKUNIDADEORIGEM is distinct from UNIDADEESTOQUE) then
  begin
    select first 1 FATOR, MULTIPLICACAODIVISAO from CONVERSAOUNIDADEPRODUTO
    where FK_PRODUTOS = :PRODUTO and FK_UNIDADEMEDIDA = :IPKUNIDADEORIGEM and FATOR <> 0
    order by PK
    into :FATOR, :OPERACAO;
    if (FATOR is null) then
    begin
      select first 1 FATOR, FK_UNIDADEACRESCIDA from CONVERSAOUNIDADEMEDIDA
      where FATOR <> 0
        and ((FK_UNIDADEACRESCIDA = :IPKUNIDADEORIGEM and FK_UNIDADEREDUZIDA = :UNIDADEESTOQUE)
             or (FK_UNIDADEREDUZIDA = :IPKUNIDADEORIGEM and FK_UNIDADEACRESCIDA = :UNIDADEESTOQUE))
      order by PK
      into :FATOR, :ACRESCIDA;
      OPERACAO = case when ACRESCIDA = IPKUNIDADEORIGEM then 'M' else 'D' end;
    end
  end

  QUANTIDADE = F_INTEIRODECIMAIS(trunc(NQUANTIDADE), NQUANTIDADE - trunc(NQUANTIDADE), 6);
  if (FATOR is null) then
  begin
    NQUANTIDADECONVERTIDA = NQUANTIDADE;
    NVALORUNITARIOCONVERTIDO = NVALORUNITARIO;
    CONVERTIDA = QUANTIDADE;
  end
  else
  begin
    FATORINTEIRO = F_INTEIRODECIMAIS(trunc(FATOR), FATOR - trunc(FATOR), 8);
    if (OPERACAO = 'D') then
      CONVERTIDA = F_MULTIPLICADIVIDE(QUANTIDADE, 100000000, FATORINTEIRO);
    else
      CONVERTIDA = F_MULTIPLICADIVIDE(QUANTIDADE, FATORINTEIRO, 100000000);
    NQUANTIDADECONVERTIDA = CONVERTIDA * 0.000001;
    if (CONVERTIDA = 0) then
      NVALORUNITARIOCONVERTIDO = NVALORUNITARIO;
    else
      NVALORUNITARIOCONVERTIDO = F_MULTIPLICADIVIDE(
        F_INTEIRODECIMAIS(trunc(NVALORUNITARIO), NVALORUNITARIO - trunc(NVALORUNITARIO), 6), QUANTIDADE,
        CONVERTIDA) * 0.000001;
  end
  NPESOLIQUIDO = F_MULTIPLICADIVIDE(F_INTEIRODECIMAIS(trunc(coalesce(PESOLIQUIDO, 0)),
                                                      coalesce(PESOLIQUIDO, 0) - trunc(coalesce(PESOLIQUIDO, 0)), 3),
                                    CONVERTIDA, 1000) * 0.000001;
  NPESOBRUTO = F_MULTIPLICADIVIDE(F_INTEIRODECIMAIS(trunc(coalesce(PESOBRUTO, 0)),
                                                    coalesce(PESOBRUTO, 0) - trunc(coalesce(PESOBRUTO, 0)), 3),
                                  CONVERTIDA, 1000) * 0.000001;
  suspend;
end^

create or alter procedure P_QTIDESREMESSARETORNO (
  IPKITENSLOCACAO integer)
returns (
  NQTDREMESSA numeric(18,6),
  NQTDRETORNONFPROPRIA numeric(18,6),
  NQTDRETORNONFCLIENTE numeric(18,6))
as
begin
  select coalesce(sum(I.QUANTIDADEITEM), 0) from ITENSNOTASITENSLOCACAO L
      join ITENSNOTAFISCALSAIDA I on I.PK = L.FK_ITENSNOTAREMESSA
      join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    where L.FK_ITENSLOCACAO = :IPKITENSLOCACAO and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
    into :NQTDREMESSA;
  select coalesce(sum(I.QUANTIDADEITEM), 0) from ITENSNOTASITENSLOCACAO L
      join ITENSNOTAFISCALSAIDA I on I.PK = L.FK_ITENSNOTARETORNOPROPRIA
      join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    where L.FK_ITENSLOCACAO = :IPKITENSLOCACAO and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
    into :NQTDRETORNONFPROPRIA;
  select coalesce(sum(I.QUANTIDADEITEM), 0) from ITENSNOTASITENSLOCACAO L
      join ITENSNOTAENTRADA I on I.PK = L.FK_ITENSNOTARETORNOCLIENTE
    where L.FK_ITENSLOCACAO = :IPKITENSLOCACAO
    into :NQTDRETORNONFCLIENTE;
  suspend;
end^

set term ; ^
