/* The outgoing invoices built from sales orders by the database,
   P_GERANOTASSAIDAPELOSPEDIDOS (SFK_PEDIDOS: order keys each followed by
   ";"; SOPCAO; IFK_SERIENOTA; DEMISSAO), answering one row: SFK_NOTAS and
   SNUMERONOTAS, the keys and numbers of the invoices made, each followed by
   ";". One transaction, the caller's: a refusal undoes every invoice.
   - One invoice per listed order, in the list's order, so the n-th key of
     the answer belongs to the n-th order. An order that does not exist, is
     cancelled (situation 3), lacks its customer or fiscal operation, or has
     no goods left to invoice raises E_PEDIDONAOFATURAVEL naming its number
     (its key when it does not exist).
   - The invoice is what the generation from orders copies with its default
     choices: the order's own operation and customer, every goods row that
     P_ITENSPEDIDOVENDAPARAFATURAR offers (the order's own breakdown flag)
     with its whole open quantity, no grid split, no return lines; the
     header's freight, insurance, expenses and discount the sums of its
     items' shares; the order's volumes, species and weights; the customer's
     billing, delivery and service addresses, the order's delivery address
     over the delivery one (type 4).
   - An order item without a fiscal nature takes the product's under the
     operation (P_NATUREZAFISCALPRODUTO), as a new invoice item does.
   - Each item keeps the rates and values its order item stores; an item
     invoiced for only part of its quantity (or a breakdown component) takes
     each value in that proportion, exact and rounded once to the cent
     (F_VALORPROPORCIONAL). The totals are the sums of the items; the
     invoice total adds to the goods that enter it the freight, insurance,
     expenses, IPI, ST and FCP-ST and takes off the discount.
   - Sellers: one row per seller of the order, with one row per invoiced
     billing item of its order items: base the item's total less its
     discount share, value the line's percentage of it, both to the cent;
     the seller's base and value their sums.
   - The order link (NOTASPEDIDOVENDA, no credit used) and one delivery row
     per item naming its order item, or its breakdown row, with the quantity.
   - Numbered by the series as a new invoice is (TNA_NOTAFISCALSAIDA); a
     series that does not number its invoices raises E_SERIESEMNUMERACAO,
     one of another company than the order's E_SERIEOUTRAEMPRESA.
   - Messages: the customer's fiscal message, then the standard messages of
     the items' natures in item order, each once; a calculated message
     (kind 2) becomes the invoice's calculated message. Their macros are
     left for the caller to expand.
   - SOPCAO "S" also writes the invoice's receivable title from the order's
     plan, as an invoice's title is written: document the invoice number (to
     TAMANHONUMEROTITULO digits), history "TITULO A RECEBER " and the number
     with the operation's history, the plan's payment kind (else 6), one
     installment per distinct installment number of the plan in ascending
     order (document "/" three-digit installment), due the plan's days after
     DEMISSAO, expected on the next working day of the company from then
     (weekends and its holidays skipped), each with its rows' sum. The
     title's total is the invoice's; a plan of another total is scaled to it
     (each installment exactly, rounded once, the last taking the rest).
     None when the plan is empty, the invoice's total is not above 0 or the
     operation makes no receivable (GERAFINANCEIRO "N"). "N" writes no
     title: the cash register writes its own.
   - Afterwards PROC_MUDASTATUSPEDIDOSVENDA sets the orders' situations over
     the same list. */

/* The quantities a caller caps an order's items to in this transaction (the
   confirmed deliveries); empty, every open quantity is invoiced. */
create global temporary table QUANTIDADEFATURARPEDIDO (
  ITEMPEDIDOVENDA integer not null,
  QUANTIDADE numeric(18,6),
  constraint PK_QUANTIDADEFATURARPEDIDO primary key (ITEMPEDIDOVENDA)
) on commit delete rows;

create exception E_PEDIDONAOFATURAVEL 'O pedido @1 não pode ser faturado: @2';
create exception E_SERIESEMNUMERACAO 'A série @1 não numera as notas fiscais.';
create exception E_SERIEOUTRAEMPRESA 'A série @1 não é da empresa do pedido @2.';

set term ^ ;

/* The value's part PARTE of TODO (both positive), exact and rounded once to
   the cent, half away from zero; the value itself when the part is the
   whole; 0 for a null value. */
create or alter function F_VALORPROPORCIONAL (
  VALOR numeric(18,2),
  PARTE bigint,
  TODO bigint)
returns numeric(18,2)
as
declare variable CENTAVOS bigint;
declare variable SINAL integer;
declare variable RESTO bigint;
declare variable RESTOVALOR bigint;
declare variable QUOCIENTE bigint;
declare variable ACUMULADO bigint;
declare variable DIGITOS varchar(20);
declare variable POSICAO integer;
begin
  if (VALOR is null) then
    return 0;
  if (PARTE = TODO) then
    return VALOR;
  SINAL = sign(VALOR);
  CENTAVOS = cast(abs(VALOR) * 100 as bigint);
  /* CENTAVOS * PARTE / TODO without the product: the whole part of
     CENTAVOS / TODO times PARTE, plus RESTOVALOR * PARTE / TODO by PARTE's digits. */
  QUOCIENTE = CENTAVOS / TODO * PARTE;
  RESTOVALOR = mod(CENTAVOS, TODO);
  RESTO = 0;
  ACUMULADO = 0;
  DIGITOS = cast(PARTE as varchar(20));
  POSICAO = 1;
  while (POSICAO <= char_length(DIGITOS)) do
  begin
    ACUMULADO = ACUMULADO * 10;
    RESTO = RESTO * 10 + RESTOVALOR * cast(substring(DIGITOS from POSICAO for 1) as integer);
    ACUMULADO = ACUMULADO + RESTO / TODO;
    RESTO = mod(RESTO, TODO);
    POSICAO = POSICAO + 1;
  end
  if (2 * RESTO >= TODO) then
    ACUMULADO = ACUMULADO + 1;
  return SINAL * (QUOCIENTE + ACUMULADO) * 0.01;
end^

/* One invoice of the order IPKPEDIDO; answers its key and number. When
   QUANTIDADEFATURARPEDIDO holds rows of the order's items, only those items
   are invoiced, each for at most its row's quantity, every value the
   invoice takes from the open quantity scaled to it. */
create or alter procedure P_GERANOTASAIDAPEDIDO (
  IPKPEDIDO integer,
  SOPCAO varchar(1),
  IFK_SERIENOTA integer,
  DEMISSAO date)
returns (
  IPKNOTA integer,
  ICODIGONOTA integer)
as
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable OPERACAO integer;
declare variable NUMEROPEDIDO integer;
declare variable SITUACAO integer;
declare variable DESMEMBRA varchar(1);
declare variable PEDIDOCLIENTE varchar(20);
declare variable ITEMNOTA integer;
declare variable CODIGO integer;
declare variable ITEMPEDIDO integer;
declare variable DESMEMBRO integer;
declare variable QUANTIDADE numeric(18,6);
declare variable QUANTIDADEITEM numeric(18,6);
declare variable LIMITADO integer;
declare variable LIMITE numeric(18,6);
declare variable PARTEQUANTIDADE bigint;
declare variable TODOQUANTIDADE bigint;
declare variable GRADE integer;
declare variable PARTE bigint;
declare variable TODO bigint;
declare variable PERCENTUALPARTE numeric(18,4);
declare variable MENSAGEM integer;
declare variable TIPOMENSAGEM integer;
declare variable TEXTOMENSAGEM varchar(8192) character set WIN1252;
declare variable FISCAL varchar(8192) character set WIN1252;
declare variable CALCULADA integer;
declare variable TEXTOCALCULADA varchar(8192) character set WIN1252;
declare variable VENDEDORPEDIDO integer;
declare variable VENDEDORNOTA integer;
declare variable VENDEDOR integer;
declare variable PERCENTUALVENDEDOR numeric(18,4);
declare variable TITULO integer;
declare variable PARCELA integer;
declare variable NUMEROPARCELA integer;
declare variable DIAS integer;
declare variable VALOR numeric(18,2);
declare variable TIPOPAGAMENTO integer;
declare variable TEXTONUMERO varchar(15);
declare variable TAMANHO integer;
declare variable TOTALPLANO numeric(18,2);
declare variable TOTALNOTA numeric(18,2);
declare variable PARCELAS integer;
declare variable DISTRIBUIDO numeric(18,2);
declare variable VENCIMENTO date;
declare variable PREVISAO date;
declare variable ESTADOEMPRESA integer;
declare variable MUNICIPIOEMPRESA integer;
declare variable NOMEMUNICIPIOEMPRESA varchar(60);
declare variable ENTREGA integer;
declare variable NATUREZA integer;
declare variable SITUACAOICMS integer;
declare variable TIPOENDERECO integer;
declare variable ENDERECO varchar(40);
declare variable NUMEROENDERECO varchar(6);
declare variable COMPLEMENTO varchar(20);
declare variable BAIRRO varchar(20);
declare variable CIDADE varchar(20);
declare variable CEP varchar(9);
declare variable UF varchar(2);
declare variable MUNICIPIO integer;
declare variable CNPJ varchar(18);
begin
  select FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,
         coalesce(FATURAPORDESMEMBRAMENTO, 'N'), NUMEROPEDIDOCLIENTE
    from PEDIDOVENDA where PK = :IPKPEDIDO
    into :EMPRESA, :ENTIDADE, :OPERACAO, :NUMEROPEDIDO, :SITUACAO, :DESMEMBRA, :PEDIDOCLIENTE;
  if (row_count = 0) then
    exception E_PEDIDONAOFATURAVEL using ('de chave ' || coalesce(IPKPEDIDO, 0), 'não existe.');
  if (SITUACAO = 3) then
    exception E_PEDIDONAOFATURAVEL using (NUMEROPEDIDO, 'está cancelado.');
  if (ENTIDADE is null or OPERACAO is null) then
    exception E_PEDIDONAOFATURAVEL using (NUMEROPEDIDO, 'não tem cliente ou operação fiscal.');
  if (not exists(select 1 from P_ITENSPEDIDOVENDAPARAFATURAR(:IPKPEDIDO, :OPERACAO, :DESMEMBRA, 'N'))) then
    exception E_PEDIDONAOFATURAVEL using (NUMEROPEDIDO, 'não há itens a faturar.');

  if (exists(select 1 from SERIENOTA where PK = :IFK_SERIENOTA and FK_EMPRESAS <> :EMPRESA)) then
    exception E_SERIEOUTRAEMPRESA using ((select DESCRICAO from SERIENOTA where PK = :IFK_SERIENOTA), NUMEROPEDIDO);

  LIMITADO = 0;
  if (exists(select 1 from QUANTIDADEFATURARPEDIDO Q join ITENSPEDIDOVENDA I on I.PK = Q.ITEMPEDIDOVENDA
             where I.FK_PEDIDOVENDA = :IPKPEDIDO)) then
    LIMITADO = 1;

  IPKNOTA = next value for G_NOTAFISCALSAIDA;
  FISCAL = null;
  select first 1 nullif(trim(MENSAGEMFISCAL), '') from CLIENTES where FK_ENTIDADES = :ENTIDADE order by PK
    into :FISCAL;
  insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SERIENOTA, FK_FINALIDADEEMISSAONF,
      FK_TIPOCALCULOICMS, FK_TIPOFRETE, FK_TABELAPRECOVENDA, FK_INTEGRADORMARKETPLACE, FK_ENTIDADETRANSPORTADORA,
      FRETESEGURODESPACESSBASEIPI, PEDIDOCLIENTE, DATAEMISSAO, ENTRADASAIDA, NOTASERVICO, STATUSNOTA,
      INIBELCTOESTOQUE, SERVICONOMUNICIPIO, PERCENTUALISS, PERCPRIMEIRODESCONT, ESPECIECOMPLEMENTO, TOTALVOLUMES,
      TOTALPESOBRUTO, TOTALPESOLIQUIDO, MENSAGEMFISCAL)
    select :IPKNOTA, P.FK_EMPRESAS, P.FK_ENTIDADES, P.FK_OPNOTAFISCAL, :IFK_SERIENOTA,
        coalesce(O.FK_FINALIDADEEMISSAONF, 1), P.FK_TIPOCALCULOICMS, P.FK_TIPOFRETE, P.FK_TABELAPRECO,
        P.FK_INTEGRADORMARKETPLACE, P.FK_ENTIDADESTRANSPORTADORA, P.FRETESEGURODESPACESSBASEIPI,
        P.NUMEROPEDIDOCLIENTE, :DEMISSAO, coalesce(O.TIPO, 'S'), 'N', 'N', 'N', 'S', O.PERCENTUALISS,
        P.DESCONTOPERCENTUAL, nullif(trim(P.ESPECIE), ''), P.VOLUMES, nullif(P.PESOBRUTO, 0),
        nullif(P.PESOLIQUIDO, 0), :FISCAL
      from PEDIDOVENDA P
        left join OPNOTAFISCAL O on O.PK = P.FK_OPNOTAFISCAL
      where P.PK = :IPKPEDIDO;
  select CODIGONOTA from NOTAFISCALSAIDA where PK = :IPKNOTA into :ICODIGONOTA;
  if (coalesce(ICODIGONOTA, 0) = 0) then
    exception E_SERIESEMNUMERACAO using (coalesce((select DESCRICAO from SERIENOTA where PK = :IFK_SERIENOTA),
                                                  coalesce(IFK_SERIENOTA, 0)));

  /* The customer's addresses, then the order's delivery address. */
  for select E.FK_TIPOENDERECOS, E.ENDERECO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, E.CIDADE, E.CEP, S.SIGLAESTADOS,
             E.CODIGOMUNICIPIO, E.CNPJ
        from (select (select first 1 X.PK from ENTIDADESENDERECOS X
                      where X.FK_ENTIDADES = :ENTIDADE and X.FK_TIPOENDERECOS in (1, 2) order by X.PK) as PK
                from RDB$DATABASE
              union all
              select (select first 1 X.PK from ENTIDADESENDERECOS X
                      where X.FK_ENTIDADES = :ENTIDADE and X.FK_TIPOENDERECOS in (4, 5) order by X.PK)
                from RDB$DATABASE
              union all
              select (select first 1 X.PK from ENTIDADESENDERECOS X
                      where X.FK_ENTIDADES = :ENTIDADE and X.FK_TIPOENDERECOS = 6 order by X.PK)
                from RDB$DATABASE) L
          join ENTIDADESENDERECOS E on E.PK = L.PK
          left join ESTADOS S on S.PK = E.FK_ESTADOS
        into :TIPOENDERECO, :ENDERECO, :NUMEROENDERECO, :COMPLEMENTO, :BAIRRO, :CIDADE, :CEP, :UF, :MUNICIPIO,
             :CNPJ do
    insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO,
        CIDADE, CEP, UF, CODIGOMUNICIPIO, CNPJENTREGA)
      values (next value for G_ENDERECOSNFSAIDA, :IPKNOTA, iif(:TIPOENDERECO in (1, 2), 2, :TIPOENDERECO), :ENDERECO,
          :NUMEROENDERECO, :COMPLEMENTO, :BAIRRO, :CIDADE, :CEP, :UF, :MUNICIPIO,
          iif(:TIPOENDERECO = 4, :CNPJ, null));
  select left(ENDERECOENTREGA, 40), NUMEROENTREGA, COMPLEMENTOENDERECOENTREGA, BAIRROENTREGA, CIDADEENTREGA,
         CEPENTREGA, left(UFENTREGA, 2), CODIGOMUNICIPIOENTREGA, CNPJENTREGA
    from PEDIDOVENDA where PK = :IPKPEDIDO
    into :ENDERECO, :NUMEROENDERECO, :COMPLEMENTO, :BAIRRO, :CIDADE, :CEP, :UF, :MUNICIPIO, :CNPJ;
  if (trim(coalesce(ENDERECO, '')) <> '') then
  begin
    update ENDERECOSNFSAIDA set ENDERECO = :ENDERECO, NUMERO = :NUMEROENDERECO, COMPLEMENTO = :COMPLEMENTO,
        BAIRRO = :BAIRRO, CIDADE = :CIDADE, CEP = :CEP, UF = :UF, CODIGOMUNICIPIO = :MUNICIPIO, CNPJENTREGA = :CNPJ
      where FK_NOTAFISCALSAIDA = :IPKNOTA and FK_TIPOENDERECO = 4;
    if (row_count = 0) then
      insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO,
          CIDADE, CEP, UF, CODIGOMUNICIPIO, CNPJENTREGA)
        values (next value for G_ENDERECOSNFSAIDA, :IPKNOTA, 4, :ENDERECO, :NUMEROENDERECO, :COMPLEMENTO, :BAIRRO,
            :CIDADE, :CEP, :UF, :MUNICIPIO, :CNPJ);
  end

  /* The items, with their delivery rows and messages. */
  CODIGO = 0;
  CALCULADA = null;
  TEXTOCALCULADA = null;
  for select I.*, IP.QUANTIDADE as QUANTIDADEDOITEM,
             iif(I.IFK_DESMEMBROITENSPEDVENDA is null, 100, coalesce(D.PERCENTUAL, 0)) as PERCENTUALDAPARTE
        from P_ITENSPEDIDOVENDAPARAFATURAR(:IPKPEDIDO, :OPERACAO, :DESMEMBRA, 'N') I
          join ITENSPEDIDOVENDA IP on IP.PK = I.IFK_ITENSPEDIDOVENDA
          left join DESMEMBROITENSPEDVENDA D on D.PK = I.IFK_DESMEMBROITENSPEDVENDA
        order by I.ICODIGOITEM, I.IFK_DESMEMBROITENSPEDVENDA
      as cursor IT do
  begin
    ITEMPEDIDO = IT.IFK_ITENSPEDIDOVENDA;
    DESMEMBRO = IT.IFK_DESMEMBROITENSPEDVENDA;
    QUANTIDADE = IT.NQUANTIDADE;
    if (LIMITADO = 1) then
    begin
      LIMITE = null;
      select QUANTIDADE from QUANTIDADEFATURARPEDIDO where ITEMPEDIDOVENDA = :ITEMPEDIDO into :LIMITE;
      if (coalesce(LIMITE, 0) <= 0) then
        continue;
      if (LIMITE < QUANTIDADE) then
        QUANTIDADE = LIMITE;
    end
    PARTEQUANTIDADE = cast(QUANTIDADE * 1000000 as bigint);
    TODOQUANTIDADE = cast(IT.NQUANTIDADE * 1000000 as bigint);
    GRADE = IT.IFK_GRADEPRODUTO;
    QUANTIDADEITEM = IT.QUANTIDADEDOITEM;
    PERCENTUALPARTE = IT.PERCENTUALDAPARTE;
    NATUREZA = IT.IFK_NATUREZAFISCAL;
    SITUACAOICMS = IT.IFK_SITUACAOTRIBUTARIAICMS;
    /* An order item without a nature takes the product's under the operation. */
    if (NATUREZA is null) then
      select first 1 IFK_NATUREZAFISCAL
        from P_NATUREZAFISCALPRODUTO(:EMPRESA, :ENTIDADE, :GRADE, :OPERACAO, coalesce(:SITUACAOICMS, 0))
        into :NATUREZA;
    MENSAGEM = null;
    TIPOMENSAGEM = null;
    TEXTOMENSAGEM = null;
    select MN.PK, MN.FK_TIPOMENSAGEM, MN.DESCRICAO
      from NATUREZAFISCAL NF join MENSAGEMPADRAO MN on MN.PK = NF.FK_MENSAGEMPADRAO
      where NF.PK = :NATUREZA
      into :MENSAGEM, :TIPOMENSAGEM, :TEXTOMENSAGEM;
    CODIGO = CODIGO + 1;
    ITEMNOTA = next value for G_ITENSNOTAFISCALSAIDA;
    PARTE = cast(QUANTIDADE * 1000000 as bigint) * cast(PERCENTUALPARTE * 100 as bigint);
    TODO = cast(QUANTIDADEITEM * 1000000 as bigint) * 10000;
    insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,
        CODIGOPRODUTO, DESCRICAOPRODUTO, FK_NATUREZAFISCAL, QUANTIDADEITEM, QUANTIDADEESTOQUE, VALORUNITARIO,
        VALORUNITARIOBRUTO, PERCENTUALDESCONTO, NUMEROPEDIDOCLIENTE, ITEMPEDIDOCLIENTE, INCORPORANOTOTAL,
        TRIBUTADOINSS, CODIGOSERVICO, CLASSIFICACAOIPI, FK_ORIGEMMERCADORIA, CEST, FK_ENQUADRAMENTOIPI,
        FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, FK_SITUACAOTRIBUTARIASIMPLES, FK_TIPOCALCULOPISCOFINS,
        FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, FK_PRODUTOSFCI, ALIQUOTAICMS, REDUCAOICMS,
        ALIQUOTAIPI, ALIQUOTAICMSSUBSTTRIB, REDUCAOICMSSUBSTTRIB, IVASUBSTTRIB, PERCFCPST, ALIQUOTAFCPUFDESTINO,
        ALIQUOTAICMSINTERESTADUAL, ALIQUOTAICMSUFDESTINO, ALIQUOTAPIS, VALORUNITARIOPIS, ALIQUOTACOFINS,
        VALORUNITARIOCOFINS, PERCICMSSTANTERIOR, PERCFCPSTANTERIOR, PERCENTUALTOTALIMPOSTOS, CALCULASTPORCARGAMEDIA,
        DESCONTOPROPORCIONAL, FRETEPROPORCIONAL, SEGUROPROPORCIONAL, DESPACESSORIAPROPORCIONAL, PESOBRUTO,
        PESOLIQUIDO, BASEICMSSTANTERIOR, VALORICMSSTANTERIOR, BASEFCPSTANTERIOR, VALORFCPSTANTERIOR,
        VALORICMSSUBSTITUTO, STDIGITADA, PERCICMSDIFERIDO, PERCPARTILHAINTERESTADUAL, CSTIBSCBS, CCLASSTRIB,
        ALIQUOTAIBSUF, ALIQUOTAIBSMUN, ALIQUOTACBS, PERCREDUCAOIBS, PERCREDUCAOCBS, ALIQEFETIBSUF, ALIQEFETIBSMUN,
        ALIQEFETCBS, PERCDIFERIMENTO, CSTIS, CCLASSTRIBIS, ALIQUOTAIS,
        VALORTOTAL, BASEICMS, VALORICMS, BASEIPI, VALORIPI, BASEICMSSUBSTTRIB, VALORICMSSUBSTTRIB, BASEFCPST,
        VALORFCPST, VALORICMSOPERACAO, VALORICMSDIFERIDO, BASEICMSUFDESTINO, VALORFCPUFDESTINO,
        VALORICMSINTERESTUFDESTINO, VALORICMSINTERESTUFREMETENTE, BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORCBS,
        VALORDIFERIMENTOIBSUF, VALORDIFERIMENTOIBSMUN, VALORDIFERIMENTOCBS, VALORDEVTRIBIBSUF, VALORDEVTRIBIBSMUN,
        VALORDEVTRIBCBS, VALORIBS, BASEIS, VALORIS)
      select :ITEMNOTA, :IPKNOTA, :CODIGO, IT.IFK_GRADEPRODUTO, IT.IFK_UNIDADEMEDIDA, IT.SCODIGOPRODUTO,
          IT.SDESCRICAOPRODUTO, :NATUREZA, :QUANTIDADE,
          coalesce((select CV.NQUANTIDADECONVERTIDA
                    from P_CONVERTEUNIDADEESTOQUE(IT.IFK_UNIDADEMEDIDA, IT.IFK_GRADEPRODUTO, :QUANTIDADE,
                                                  IT.NVALORUNITARIO) CV), :QUANTIDADE),
          IT.NVALORUNITARIO, IT.NVALORUNITARIOBRUTO, IP.DESCONTOPERCENTUAL, left(:PEDIDOCLIENTE, 15), IT.ICODIGOITEM,
          NF.INCORPORANOTOTAL, IT.STRIBUTADOINSS, IT.ICODIGOSERVICO, IT.CCLASSIFICACAOFISCALIPI,
          IT.IFK_ORIGEMMERCADORIA, IT.SCEST, IT.IFK_ENQUADRAMENTOIPI, IT.IFK_SITUACAOTRIBUTARIAICMS,
          IT.IFK_SITUACAOTRIBUTARIAIPI, IT.IFK_SITUACAOTRIBUTARIASIMPLES, IT.IFK_TIPOCALCULOPISCOFINS,
          IT.IFK_SITUACAOTRIBUTARIAPIS, IT.IFK_SITUACAOTRIBUTARIACOFINS, IT.IFK_PRODUTOSFCI, IT.NALIQUOTAICMS,
          IT.NREDUCAOICMS, IT.NALIQUOTAIPI, IT.NALIQUOTAICMSSUBSTTRIB, IT.NREDUCAOICMSSUBSTTRIB, IT.NIVASUBSTTRIB,
          IT.NPERCFCPST, IT.NALIQUOTAFCP, IT.NALIQUOTAICMSINTERESTADUAL, IT.NALIQUOTAICMSUFDESTINO, IT.NALIQUOTAPIS,
          IT.NVALORUNITARIOPIS, IT.NALIQUOTACOFINS, IT.NVALORUNITARIOCOFINS, IT.NPERCICMSSTANTERIOR,
          IT.NPERCFCPSTANTERIOR, IT.NPERCENTUALTOTALIMPOSTOS, IT.SCALCULASTPORCARGAMEDIA,
          F_VALORPROPORCIONAL(IT.NDESCONTOPROPORCIONAL, :PARTEQUANTIDADE, :TODOQUANTIDADE),
          F_VALORPROPORCIONAL(IT.NFRETEPROPORCIONAL, :PARTEQUANTIDADE, :TODOQUANTIDADE),
          F_VALORPROPORCIONAL(IT.NSEGUROPROPORCIONAL, :PARTEQUANTIDADE, :TODOQUANTIDADE),
          F_VALORPROPORCIONAL(IT.NDESPACESSORIAPROPORCIONAL, :PARTEQUANTIDADE, :TODOQUANTIDADE),
          iif(:PARTEQUANTIDADE = :TODOQUANTIDADE, IT.NPESOBRUTO,
              round(cast(IT.NPESOBRUTO as numeric(18,3)) * cast(:QUANTIDADE / IT.NQUANTIDADE as numeric(18,9)), 3)),
          iif(:PARTEQUANTIDADE = :TODOQUANTIDADE, IT.NPESOLIQUIDO,
              round(cast(IT.NPESOLIQUIDO as numeric(18,3)) * cast(:QUANTIDADE / IT.NQUANTIDADE as numeric(18,9)), 3)),
          round(coalesce(IT.NBASEICMSSTANTERIOR, 0) * :QUANTIDADE, 2),
          round(coalesce(IT.NVALORICMSSTANTERIOR, 0) * :QUANTIDADE, 2),
          round(coalesce(IT.NBASEFCPSTANTERIOR, 0) * :QUANTIDADE, 2),
          round(coalesce(IT.NVALORFCPSTANTERIOR, 0) * :QUANTIDADE, 2),
          round(coalesce(IT.NVALORICMSSUBSTITUTO, 0) * :QUANTIDADE, 2),
          IP.STDIGITADA, IP.PERCICMSDIFERIDO, IP.PERCPARTILHAINTERESTADUAL, IP.CSTIBSCBS, IP.CCLASSTRIB,
          IP.ALIQUOTAIBSUF, IP.ALIQUOTAIBSMUN, IP.ALIQUOTACBS, IP.PERCREDUCAOIBS, IP.PERCREDUCAOCBS,
          IP.ALIQEFETIBSUF, IP.ALIQEFETIBSMUN, IP.ALIQEFETCBS, IP.PERCDIFERIMENTO, IP.CSTIS, IP.CCLASSTRIBIS,
          IP.ALIQUOTAIS,
          F_VALORPROPORCIONAL(IP.VALORTOTAL, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEICMS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORICMS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEIPI, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORIPI, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEICMSSUBSTTRIB, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORICMSSUBSTTRIB, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEFCPST, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORFCPST, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORICMSOPERACAO, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORICMSDIFERIDO, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEICMSUFDESTINO, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORFCPUFDESTINO, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORICMSINTERESTUFDESTINO, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORICMSINTERESTUFREMETENTE, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEIBSCBS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORIBSUF, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORIBSMUN, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORCBS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORDIFERIMENTOIBSUF, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORDIFERIMENTOIBSMUN, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORDIFERIMENTOCBS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORDEVTRIBIBSUF, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORDEVTRIBIBSMUN, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORDEVTRIBCBS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORIBS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.BASEIS, :PARTE, :TODO),
          F_VALORPROPORCIONAL(IP.VALORIS, :PARTE, :TODO)
        from ITENSPEDIDOVENDA IP
          left join NATUREZAFISCAL NF on NF.PK = :NATUREZA
        where IP.PK = :ITEMPEDIDO;
    ENTREGA = next value for G_ENTREGAPEDVENDAREALIZADO;
    insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA,
        FK_DESMEMBROITENSPEDVENDA, QUANTIDADEENTREGUE)
      values (:ENTREGA, :ITEMNOTA, iif(:DESMEMBRO is null, :ITEMPEDIDO, null), :DESMEMBRO, :QUANTIDADE);
    if (MENSAGEM is not null) then
    begin
      if (TIPOMENSAGEM = 2) then
      begin
        if (CALCULADA is null) then
        begin
          CALCULADA = MENSAGEM;
          TEXTOCALCULADA = TEXTOMENSAGEM;
        end
      end
      else if (trim(coalesce(TEXTOMENSAGEM, '')) <> ''
               and position(TEXTOMENSAGEM in coalesce(FISCAL, '')) = 0) then
        FISCAL = iif(FISCAL is null, TEXTOMENSAGEM, FISCAL || ascii_char(13) || ascii_char(10) || TEXTOMENSAGEM);
    end
  end

  /* Sellers of the order, each over its lines of the invoiced items. */
  for select VP.PK, VP.FK_VENDEDOR, VP.PERCENTUALCOMISSAO from VENDEDORPEDIDOVENDA VP
      where VP.FK_PEDIDOVENDA = :IPKPEDIDO and VP.FK_VENDEDOR is not null
      order by VP.PK
      into :VENDEDORPEDIDO, :VENDEDOR, :PERCENTUALVENDEDOR do
  begin
    VENDEDORNOTA = next value for G_VENDEDORNOTAFISCAL;
    insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, PERCENTUALCOMISSAO, BASECOMISSAO,
        VALORCOMISSAO)
      values (:VENDEDORNOTA, :IPKNOTA, :VENDEDOR, :PERCENTUALVENDEDOR, 0, 0);
    insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA, PERCENTUALCOMISSAO,
        BASECOMISSAO, VALORCOMISSAO)
      select next value for G_ITENSVENDEDORNOTA, :VENDEDORNOTA, B.ITEM, B.PERCENTUAL, B.BASE,
          round(coalesce(B.PERCENTUAL, 0) * B.BASE / 100, 2)
        from (select N.PK as ITEM, IV.PK as LINHA, IV.PERCENTUALCOMISSAO as PERCENTUAL,
                     round(coalesce(N.VALORTOTAL, 0) - coalesce(N.DESCONTOPROPORCIONAL, 0), 2) as BASE
                from ITENSNOTAFISCALSAIDA N
                  join NATUREZAFISCAL NF on NF.PK = N.FK_NATUREZAFISCAL
                  join ENTREGAPEDVENDAREALIZADO E on E.FK_ITENSNOTAFISCALSAIDA = N.PK
                  left join DESMEMBROITENSPEDVENDA D on D.PK = E.FK_DESMEMBROITENSPEDVENDA
                  join ITENSVENDEDORPEDIDO IV
                    on IV.FK_ITENSPEDIDOVENDA = coalesce(E.FK_ITENSPEDIDOVENDA, D.FK_ITENSPEDIDOVENDA)
                where N.FK_NOTAFISCALSAIDA = :IPKNOTA and IV.FK_VENDEDORPEDIDOVENDA = :VENDEDORPEDIDO
                  and NF.FATURAMENTO = 'S'
                order by IV.PK, N.CODITEM) B;
    update VENDEDORNOTAFISCAL V
      set BASECOMISSAO = (select coalesce(sum(I.BASECOMISSAO), 0) from ITENSVENDEDORNOTA I
                          where I.FK_VENDEDORNOTAFISCAL = V.PK),
          VALORCOMISSAO = (select coalesce(sum(I.VALORCOMISSAO), 0) from ITENSVENDEDORNOTA I
                           where I.FK_VENDEDORNOTAFISCAL = V.PK)
      where V.PK = :VENDEDORNOTA;
  end

  insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA, CREDITOUTILIZADO)
    values (next value for G_NOTASPEDIDOVENDA, :IPKNOTA, :IPKPEDIDO, 0);

  /* Totals from the items. */
  merge into NOTAFISCALSAIDA N
    using (select coalesce(sum(I.VALORTOTAL), 0) as MERCADORIAS, coalesce(sum(I.BASEICMS), 0) as BASEICMS,
                  coalesce(sum(I.VALORICMS), 0) as ICMS, coalesce(sum(I.BASEIPI), 0) as BASEIPI,
                  coalesce(sum(I.VALORIPI), 0) as IPI, coalesce(sum(I.BASEICMSSUBSTTRIB), 0) as BASEST,
                  coalesce(sum(I.VALORICMSSUBSTTRIB), 0) as ST, coalesce(sum(I.BASEFCPST), 0) as BASEFCPST,
                  coalesce(sum(I.VALORFCPST), 0) as FCPST, coalesce(sum(I.VALORFCPUFDESTINO), 0) as FCPDESTINO,
                  coalesce(sum(I.VALORICMSINTERESTUFDESTINO), 0) as PARTILHADESTINO,
                  coalesce(sum(I.VALORICMSINTERESTUFREMETENTE), 0) as PARTILHAREMETENTE,
                  coalesce(sum(I.FRETEPROPORCIONAL), 0) as FRETE, coalesce(sum(I.SEGUROPROPORCIONAL), 0) as SEGURO,
                  coalesce(sum(I.DESPACESSORIAPROPORCIONAL), 0) as DESPESAS,
                  coalesce(sum(I.DESCONTOPROPORCIONAL), 0) as DESCONTO, coalesce(sum(I.BASEIBSCBS), 0) as BASEIBSCBS,
                  coalesce(sum(I.VALORIBSUF), 0) as IBSUF, coalesce(sum(I.VALORIBSMUN), 0) as IBSMUN,
                  coalesce(sum(I.VALORIBS), 0) as IBS, coalesce(sum(I.VALORCBS), 0) as CBS,
                  sum(I.PESOBRUTO) as PESOBRUTO, sum(I.PESOLIQUIDO) as PESOLIQUIDO,
                  coalesce(sum(iif(coalesce(I.INCORPORANOTOTAL, 'S') = 'N', 0, I.VALORTOTAL)), 0) as NOTOTAL
             from ITENSNOTAFISCALSAIDA I where I.FK_NOTAFISCALSAIDA = :IPKNOTA) S
    on N.PK = :IPKNOTA
    when matched then update set
      TOTALMERCADORIAS = S.MERCADORIAS, BASEICMS = S.BASEICMS, TOTALICMS = S.ICMS, BASEIPI = S.BASEIPI,
      TOTALIPI = S.IPI, BASEICMSSUBSTTRIB = S.BASEST, VALORICMSSUBSTTRIB = S.ST, BASEFCPST = S.BASEFCPST,
      VALORFCPST = S.FCPST, VALORFCPUFDESTINO = S.FCPDESTINO, VALORICMSINTERESTUFDESTINO = S.PARTILHADESTINO,
      VALORICMSINTERESTUFREMETENTE = S.PARTILHAREMETENTE, VALORFRETE = S.FRETE, VALORSEGURO = S.SEGURO,
      VALORDESPACESSORIA = S.DESPESAS, VALORPRIMEIRODESC = S.DESCONTO, VALORTOTALDESCONTO = S.DESCONTO,
      BASEIBSCBS = S.BASEIBSCBS, VALORIBSUF = S.IBSUF, VALORIBSMUN = S.IBSMUN, VALORIBS = S.IBS, VALORCBS = S.CBS,
      TOTALPESOBRUTO = coalesce(N.TOTALPESOBRUTO, S.PESOBRUTO),
      TOTALPESOLIQUIDO = coalesce(N.TOTALPESOLIQUIDO, S.PESOLIQUIDO),
      TOTALNOTASAIDA = S.NOTOTAL + S.FRETE + S.SEGURO + S.DESPESAS + S.IPI + S.ST + S.FCPST - S.DESCONTO,
      TOTALLIQUIDONOTA = S.NOTOTAL + S.FRETE + S.SEGURO + S.DESPESAS + S.IPI + S.ST + S.FCPST - S.DESCONTO,
      MENSAGEMFISCAL = :FISCAL, FK_MENSAGEMCALCULADA = :CALCULADA, MENSAGEMCALCULADA = :TEXTOCALCULADA;

  /* Batch invoicing: the receivable title from the order's plan. */
  select coalesce(sum(DP.VALOR), 0), count(distinct DP.NUMEROPARCELA)
    from DEFINICAOPARCELASPEDIDO DP
      join DEFINICAOTITULOPEDIDO DT on DT.PK = DP.FK_DEFINICAOTITULOPEDIDO
    where DT.FK_PEDIDOVENDA = :IPKPEDIDO
    into :TOTALPLANO, :PARCELAS;
  select TOTALLIQUIDONOTA from NOTAFISCALSAIDA where PK = :IPKNOTA into :TOTALNOTA;
  if (SOPCAO = 'S' and PARCELAS > 0 and TOTALNOTA > 0
      and coalesce((select GERAFINANCEIRO from OPNOTAFISCAL where PK = :OPERACAO), 'S') <> 'N') then
  begin
    TITULO = next value for G_TITULOPAGARRECEBER;
    TEXTONUMERO = ICODIGONOTA;
    TAMANHO = 0;
    select first 1 coalesce(TAMANHONUMEROTITULO, 0) from CONFIGURACAOFINANCEIRO where FK_EMPRESA = :EMPRESA
      into :TAMANHO;
    if (char_length(TEXTONUMERO) < TAMANHO) then
      TEXTONUMERO = lpad(TEXTONUMERO, TAMANHO, '0');
    insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA,
        FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, FK_HISTORICOS, DATAEMISSAO, DATALANCAMENTO, DOCUMENTO,
        DESCRICAOHISTORICO, QUANTIDADEPARCELAS, VALORORIGINAL, VALORTOTAL)
      select first 1 :TITULO, 'R', :EMPRESA, P.FK_ENTIDADES, :IPKNOTA, DT.FK_CONDICAOPAGAMENTO,
          coalesce(DT.FK_TIPOPAGAMENTORECEBIMENTO, 6), O.FK_HISTORICO, :DEMISSAO, :DEMISSAO, :TEXTONUMERO,
          'TITULO A RECEBER ' || :ICODIGONOTA, :PARCELAS, :TOTALNOTA, :TOTALNOTA
        from PEDIDOVENDA P
          left join DEFINICAOTITULOPEDIDO DT on DT.FK_PEDIDOVENDA = P.PK
          left join OPNOTAFISCAL O on O.PK = P.FK_OPNOTAFISCAL
        where P.PK = :IPKPEDIDO
        order by DT.PK;
    select FK_ESTADOS, CODIGOMUNICIPIO, MUNICIPIO from EMPRESAS where PK = :EMPRESA
      into :ESTADOEMPRESA, :MUNICIPIOEMPRESA, :NOMEMUNICIPIOEMPRESA;
    PARCELA = 0;
    DISTRIBUIDO = 0;
    for select DP.NUMEROPARCELA, max(coalesce(DP.QTDEDIASPARCELA, 0)), sum(DP.VALOR),
               min(DP.FK_TIPOPAGAMENTORECEBIMENTO)
          from DEFINICAOPARCELASPEDIDO DP
            join DEFINICAOTITULOPEDIDO DT on DT.PK = DP.FK_DEFINICAOTITULOPEDIDO
          where DT.FK_PEDIDOVENDA = :IPKPEDIDO
          group by DP.NUMEROPARCELA
          order by DP.NUMEROPARCELA
        into :NUMEROPARCELA, :DIAS, :VALOR, :TIPOPAGAMENTO do
    begin
      PARCELA = PARCELA + 1;
      /* A plan of another total is scaled to the invoice's, the last
         installment taking what is left. */
      if (PARCELA = PARCELAS) then
        VALOR = TOTALNOTA - DISTRIBUIDO;
      else if (TOTALPLANO > 0 and TOTALPLANO <> TOTALNOTA) then
        VALOR = F_VALORPROPORCIONAL(VALOR, cast(TOTALNOTA * 100 as bigint), cast(TOTALPLANO * 100 as bigint));
      DISTRIBUIDO = DISTRIBUIDO + VALOR;
      VENCIMENTO = DEMISSAO + DIAS;
      PREVISAO = VENCIMENTO;
      while (extract(weekday from PREVISAO) in (0, 6)
             or KV_EHFERIADO(PREVISAO, ESTADOEMPRESA, MUNICIPIOEMPRESA, NOMEMUNICIPIOEMPRESA) = 'S') do
        PREVISAO = PREVISAO + 1;
      insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, FK_TIPOPAGAMENTORECEBIMENTO, NUMERODAPARCELA,
          DOCUMENTOPARCELA, DATAVENCIMENTO, DATAPREVISAO, DATAPRAZODESCONTO, DATAPRAZOMULTA, VALORPARCELA,
          VALORTOTAL, VALOREMABERTOPARCELA)
        values (next value for G_PARCPAGARRECEBER, :TITULO, :TIPOPAGAMENTO, :PARCELA,
            :TEXTONUMERO || '/' || lpad(:PARCELA, 3, '0'), :VENCIMENTO, :PREVISAO, :VENCIMENTO, :VENCIMENTO,
            :VALOR, :VALOR, :VALOR);
    end
  end
  suspend;
end^

create or alter procedure P_GERANOTASSAIDAPELOSPEDIDOS (
  SFK_PEDIDOS blob sub_type text,
  SOPCAO varchar(1),
  IFK_SERIENOTA integer,
  DEMISSAO date)
returns (
  SFK_NOTAS varchar(8000),
  SNUMERONOTAS varchar(8000))
as
declare variable PEDIDO integer;
declare variable NOTA integer;
declare variable NUMERO integer;
declare variable MUDADOS integer;
begin
  SFK_NOTAS = '';
  SNUMERONOTAS = '';
  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SFK_PEDIDOS) into :PEDIDO do
  begin
    select IPKNOTA, ICODIGONOTA from P_GERANOTASAIDAPEDIDO(:PEDIDO, upper(coalesce(:SOPCAO, 'N')), :IFK_SERIENOTA,
                                                           :DEMISSAO)
      into :NOTA, :NUMERO;
    SFK_NOTAS = SFK_NOTAS || NOTA || ';';
    SNUMERONOTAS = SNUMERONOTAS || NUMERO || ';';
  end
  select IRESULT from PROC_MUDASTATUSPEDIDOSVENDA(:SFK_PEDIDOS) into :MUDADOS;
  suspend;
end^

set term ; ^
