/* Sales orders made from open quotations by one procedure in the caller's
   transaction, for the order generation opened by the cash register, with
   the rights rows of that form and of its quotation change form; their
   delivery dates, weights and volumes as the order form leaves them by the
   company's settings. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Gera Pedido pelo Orçamento', 'GeraPedidoOrcamento' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Altera dados Orçamento', 'AlteraDadosOrcamento' from FORMS;

set term ^ ;

/* NVALOR x NPARTE / NTODO rounded once, half away from zero, at ICASAS (0 to
   6) decimals, exactly: the fraction reduced by its greatest common divisor,
   then one integer division whose remainder decides the rounding. 0 when
   NTODO is 0 or a value is missing; a product beyond 18 digits raises
   rather than round twice. */
create or alter procedure P_KV_PROPORCAO (
  NVALOR numeric(18,6),
  NPARTE numeric(18,6),
  NTODO numeric(18,6),
  ICASAS integer)
returns (
  NRESULTADO numeric(18,6))
as
declare variable V bigint;
declare variable P bigint;
declare variable T bigint;
declare variable A bigint;
declare variable B bigint;
declare variable R bigint;
declare variable Q bigint;
declare variable SINAL integer;
declare variable I integer;
begin
  NRESULTADO = 0;
  if (NVALOR is null or NPARTE is null or coalesce(NTODO, 0) = 0) then
  begin
    suspend;
    exit;
  end
  V = cast(NVALOR * 1000000 as bigint);
  P = cast(NPARTE * 1000000 as bigint);
  T = cast(NTODO * 1000000 as bigint);
  SINAL = sign(V) * sign(P) * sign(T);
  V = abs(V);
  P = abs(P);
  T = abs(T);
  A = P;
  B = T;
  while (B <> 0) do
  begin
    R = mod(A, B);
    A = B;
    B = R;
  end
  if (A > 1) then
  begin
    P = P / A;
    T = T / A;
  end
  I = ICASAS;
  while (I < 6) do
  begin
    T = T * 10;
    I = I + 1;
  end
  Q = (V * P) / T;
  R = V * P - Q * T;
  if (R >= T - R) then
    Q = Q + 1;
  NRESULTADO = Q;
  I = 0;
  while (I < ICASAS) do
  begin
    NRESULTADO = NRESULTADO / 10;
    I = I + 1;
  end
  NRESULTADO = SINAL * NRESULTADO;
  suspend;
end^

/* The date IDIAS days after DDATA (before it for a negative count): with
   PRAZOENTREGAEMDIASUTEIS "S" in the company's sales settings each day is
   the next business day, neither Saturday nor Sunday nor a holiday of the
   company's place (KV_EHFERIADO); otherwise calendar days. */
create or alter function KV_SOMAPRAZOENTREGA (IDIAS integer, DDATA date, IFK_EMPRESAS integer)
returns date
as
declare variable UTEIS varchar(1);
declare variable ESTADO integer;
declare variable CODIGOMUNICIPIO integer;
declare variable MUNICIPIO varchar(60);
declare variable PASSO integer;
declare variable CONTADOS integer;
begin
  UTEIS = null;
  select first 1 PRAZOENTREGAEMDIASUTEIS from CONFIGURACAOVENDAS where FK_EMPRESAS = :IFK_EMPRESAS into :UTEIS;
  if (UTEIS is distinct from 'S' or coalesce(IDIAS, 0) = 0) then
    return DDATA + coalesce(IDIAS, 0);
  select FK_ESTADOS, CODIGOMUNICIPIO, MUNICIPIO from EMPRESAS where PK = :IFK_EMPRESAS
    into :ESTADO, :CODIGOMUNICIPIO, :MUNICIPIO;
  PASSO = sign(IDIAS);
  CONTADOS = 0;
  while (CONTADOS < abs(IDIAS)) do
  begin
    DDATA = DDATA + PASSO;
    while (extract(weekday from DDATA) in (0, 6) or KV_EHFERIADO(DDATA, ESTADO, CODIGOMUNICIPIO, MUNICIPIO) = 'S') do
      DDATA = DDATA + PASSO;
    CONTADOS = CONTADOS + 1;
  end
  return DDATA;
end^


/* The sales orders of the listed quotations (CFK_ORCAMENTOS, keys each
   followed by ";", read as integers only), one per quotation in list order,
   answered as CPKPEDIDOS "k1;k2;". It runs in the caller's transaction and
   answers only at its end, so any failure leaves no order, link or
   situation of the request behind.

   Which quotations: one that exists, is not cancelled (3) and still has an
   item not fully ordered (one listed twice has none left the second
   time). What is still
   to be ordered of an item is its quantity less the quantities of its
   links in ITENSORCAMITENSPEDVENDA, as the quotation item picker counts it
   (RegrasPedidoDoOrcamento::QuantidadeDisponivel); nothing left: no item.

   The order, of the quotation's company and that company's group: situation
   1, the situation every new order of the order form gets, so the cash
   register offers it exactly when it would offer one typed there (situation
   1 only where the company approves no orders); issued today; numbered by
   TNA_PEDIDOVENDA; the quotation's customer, carrier, price table, fiscal
   operation, discount percentage, reference, observation (the customer's
   order observation added on a new line), message, place of dispatch,
   contact, file, freight type (the store's sales freight type when the
   quotation has none, 2 when that is 0), subject, volumes, kind of package,
   contact's department, delivery-term text, warranty and user; the ICMS
   calculation type the order form defaults (the store's default, 1 in an
   industry for a customer that is a final consumer or no ICMS
   contributor); the customer's first delivery address (kind 4); the
   delivery date the quotation's delivery days after today when they are not
   0 (KV_SOMAPRAZOENTREGA).

   Each item still to be ordered, numbered from 1 in the quotation's item
   order: its product, unit, description, details, tax situations, rates,
   discount percentage and unit prices as quoted, the quantity still to be
   ordered, and its values scaled to that quantity, each rounded once at its
   column (P_KV_PROPORCAO): total, ICMS, IPI, ST and FCP-ST bases and values,
   discount, freight and insurance shares and weights. The quotation's saved
   taxes are not recomputed. Its fiscal nature is the product's for the
   quotation's operation and customer (P_NATUREZAFISCALPRODUTO). A link row
   with that quantity; one delivery row due the item's delivery days after
   today, else the quotation's (RegrasPedidoDoOrcamento::DiasEntregaItem);
   the user-field values of the fields that order items (purpose 7) have by
   the same name; the breakdown rows with their total = quantity x net unit
   price; the serial numbers not yet carried to another order item of the
   same quotation item. Quotations carry no grid quantities.

   The totals are the items' sums; the header's discount, freight and
   insurance are the quotation's in proportion to the goods taken (the
   order's goods over the quotation's item totals); NDESCORCAMENTO is taken
   off the first order's discount. The weights, as the order form leaves
   them: with TOTALIZAPESONOPEDIDO "S" (sales settings) the items' sums,
   else, unless TOTALIZAPESONF is "S" (billing settings), the quotation's
   non-zero weights in proportion to the goods taken; the volumes the sum
   of the items' quantities (whole units) with SOMAQUANTIDADEVOLUMES "S",
   else the quotation's. Net total: goods + IPI + ST + FCP-ST +
   freight + insurance - discount, as the quotation's total to pay.

   The payment definition: the quotation's condition, number of
   installments and payment type, with its installments (days, due date
   today plus the days, payment type); their values are the quotation's when
   the order's net total equals the quotation's total to pay, else each
   scaled to the order's net total (rounded once to the cent) and the last
   one (numbered as the number of installments) taking what is left
   (RegrasPedidoDoOrcamento::ValoresParcelas). The receivable title as the
   order's save makes it (P_FINANCEIROPEDIDOVENDA).

   The quotation's seller becomes the order's seller and
   PROC_RECALCULACOMISSOESPEDIDO computes its commissions. No stock or
   credit check is made: the cash register receives the order next. Then
   PROC_MUDASITUACAOORCAMENTO recomputes each listed quotation's situation. */
create or alter procedure P_GERAPEDIDOSPELOSORCAMENTOS (
  CFK_ORCAMENTOS blob sub_type text,
  NDESCORCAMENTO numeric(18,2))
returns (
  CPKPEDIDOS varchar(4000))
as
declare variable ORCAMENTO integer;
declare variable EMPRESA integer;
declare variable CLIENTE integer;
declare variable OPERACAO integer;
declare variable VENDEDOR integer;
declare variable DIASORCAMENTO integer;
declare variable PEDIDO integer;
declare variable ITEM integer;
declare variable NOVOITEM integer;
declare variable CODIGOITEM integer;
declare variable COTADA numeric(18,6);
declare variable RESTO numeric(18,6);
declare variable DIASITEM integer;
declare variable GRADE integer;
declare variable SITUACAOICMS integer;
declare variable NATUREZA integer;
declare variable MERCADORIASORCAMENTO numeric(18,2);
declare variable MERCADORIAS numeric(18,2);
declare variable DESCONTO numeric(18,2);
declare variable FRETE numeric(18,2);
declare variable SEGURO numeric(18,2);
declare variable TOTALORCAMENTO numeric(18,2);
declare variable TOTALPEDIDO numeric(18,2);
declare variable DEFINICAO integer;
declare variable ULTIMA integer;
declare variable NUMEROPARCELA integer;
declare variable VALORPARCELA numeric(18,2);
declare variable SOMAPARCELAS numeric(18,2);
declare variable VALOR numeric(18,6);
declare variable PRIMEIRO smallint;
declare variable RESULTADO varchar(1000);
declare variable PESOBRUTO numeric(18,3);
declare variable PESOLIQUIDO numeric(18,3);
declare variable TOTALIZAPESO varchar(1);
declare variable SOMAVOLUMES varchar(1);
declare variable PESONOTA varchar(1);
begin
  CPKPEDIDOS = '';
  PRIMEIRO = 1;
  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:CFK_ORCAMENTOS) into :ORCAMENTO do
  begin
    EMPRESA = null;
    select FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_VENDEDORES, coalesce(QUANTIDADEDIASENTREGA, 0),
        coalesce(TOTALPAGAR, 0)
      from ORCAMENTO
      where PK = :ORCAMENTO and FK_SITUACAOORCAMENTO is distinct from 3
      into :EMPRESA, :CLIENTE, :OPERACAO, :VENDEDOR, :DIASORCAMENTO, :TOTALORCAMENTO;
    if (EMPRESA is not null and exists(select 1 from ITENSORCAMENTO I
          where I.FK_ORCAMENTO = :ORCAMENTO
            and coalesce(I.QUANTIDADE, 0) > coalesce((select sum(L.QUANTIDADE) from ITENSORCAMITENSPEDVENDA L
                                                        where L.FK_ITENSORCAMENTO = I.PK), 0))) then
    begin
      PEDIDO = next value for G_PEDIDOVENDA;
      insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_ORCAMENTO, FK_SITUACAOPEDIDO, DATAEMISSAO,
          DATAENTREGA, FK_ENTIDADES, FK_ENTIDADESTRANSPORTADORA, FK_TABELAPRECO, FK_OPNOTAFISCAL, FK_USUARIOS,
          FK_ENTIDADESCONTATO, FK_TIPOFRETE, FK_TIPOCALCULOICMS, DESCONTOPERCENTUAL, REFERENCIA, OBSERVACAO,
          MENSAGEM, LOCALEXPEDICAO, CONTATO, ARQUIVO, REFERENTE, VOLUMES, ESPECIE, DEPARTAMENTOCONTATO,
          OBSPRAZOENTREGA, GARANTIA)
        select :PEDIDO, O.FK_EMPRESAS, EM.FK_GRUPOEMPRESAS, O.PK, 1, current_date,
            iif(coalesce(O.QUANTIDADEDIASENTREGA, 0) <> 0,
                KV_SOMAPRAZOENTREGA(O.QUANTIDADEDIASENTREGA, current_date, O.FK_EMPRESAS), null),
            O.FK_ENTIDADES, O.FK_ENTIDADESTRANSPORTADORA, O.FK_TABELAPRECO, O.FK_OPNOTAFISCAL, O.FK_USUARIOS,
            O.FK_ENTIDADESCONTATO,
            coalesce(O.FK_TIPOFRETE, nullif((select first 1 CV.FK_TIPOFRETEVENDA from CONFIGURACAOVENDAS CV
                                             where CV.FK_EMPRESAS = O.FK_EMPRESAS), 0), 2),
            iif(EM.TIPOEMPRESA = 'I' and O.FK_ENTIDADES is not null
                  and not (coalesce(C.CONSUMIDORFINAL, 'N') <> 'S' and coalesce(C.CONTRIBUINTEICMS, 'N') = 'S'), 1,
                (select first 1 L.FK_TIPOCALCULOICMSDEFAULT from CONFIGURACAOLOJA L
                 where L.FK_EMPRESAS = O.FK_EMPRESAS)),
            O.PERCDESCONTO, O.REFERENCIA,
            left(iif(coalesce(C.OBSPEDIDO, '') = '', O.OBSERVACAO,
                     iif(coalesce(O.OBSERVACAO, '') = '', C.OBSPEDIDO,
                         O.OBSERVACAO || ascii_char(13) || ascii_char(10) || C.OBSPEDIDO)), 300),
            O.MENSAGEM, O.LOCALEXPEDICAO, O.CONTATO, O.ARQUIVO, O.REFERENTE, O.VOLUMES, O.ESPECIE,
            O.DEPARTAMENTOCONTATO, O.OBSPRAZOENTREGA, O.GARANTIA
          from ORCAMENTO O
            left outer join EMPRESAS EM on EM.PK = O.FK_EMPRESAS
            left outer join CLIENTES C on C.PK = (select first 1 C1.PK from CLIENTES C1
                                                  where C1.FK_ENTIDADES = O.FK_ENTIDADES order by C1.PK)
          where O.PK = :ORCAMENTO;
      update PEDIDOVENDA P set
          P.ENDERECOENTREGA = (select first 1 A.ENDERECO from ENTIDADESENDERECOS A
                               where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK),
          P.NUMEROENTREGA = (select first 1 A.NUMERO from ENTIDADESENDERECOS A
                             where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK),
          P.COMPLEMENTOENDERECOENTREGA = (select first 1 A.COMPLEMENTO from ENTIDADESENDERECOS A
                                          where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4
                                          order by A.PK),
          P.BAIRROENTREGA = (select first 1 A.BAIRRO from ENTIDADESENDERECOS A
                             where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK),
          P.CIDADEENTREGA = (select first 1 A.CIDADE from ENTIDADESENDERECOS A
                             where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK),
          P.UFENTREGA = (select first 1 S.SIGLAESTADOS from ENTIDADESENDERECOS A
                           left outer join ESTADOS S on S.PK = A.FK_ESTADOS
                         where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK),
          P.CEPENTREGA = (select first 1 A.CEP from ENTIDADESENDERECOS A
                          where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK),
          P.CODIGOMUNICIPIOENTREGA = (select first 1 A.CODIGOMUNICIPIO from ENTIDADESENDERECOS A
                                      where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4
                                      order by A.PK),
          P.CNPJENTREGA = (select first 1 A.CNPJ from ENTIDADESENDERECOS A
                           where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4 order by A.PK)
        where P.PK = :PEDIDO and exists(select 1 from ENTIDADESENDERECOS A
                                        where A.FK_ENTIDADES = P.FK_ENTIDADES and A.FK_TIPOENDERECOS = 4);

      CODIGOITEM = 0;
      for select I.PK, I.QUANTIDADE,
            I.QUANTIDADE - coalesce((select sum(L.QUANTIDADE) from ITENSORCAMITENSPEDVENDA L
                                     where L.FK_ITENSORCAMENTO = I.PK), 0),
            coalesce(I.QUANTIDADEDIASENTREGA, 0), I.FK_GRADEPRODUTO, I.FK_SITUACAOTRIBUTARIAICMS
          from ITENSORCAMENTO I
          where I.FK_ORCAMENTO = :ORCAMENTO
          order by I.CODIGOITEM, I.PK
          into :ITEM, :COTADA, :RESTO, :DIASITEM, :GRADE, :SITUACAOICMS do
      begin
        if (RESTO > 0) then
        begin
          CODIGOITEM = CODIGOITEM + 1;
          NOVOITEM = next value for G_ITENSPEDIDOVENDA;
          NATUREZA = null;
          select first 1 IFK_NATUREZAFISCAL from P_NATUREZAFISCALPRODUTO(:EMPRESA, :CLIENTE, :GRADE, :OPERACAO,
              :SITUACAOICMS)
            into :NATUREZA;
          insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,
              FK_NATUREZAFISCAL, FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, DESCRICAOPRODUTO, DETALHAMENTO,
              QUANTIDADE, QUANTIDADEPEDIDO, VALORUNITARIO, VALORUNITARIOBRUTO, DESCONTOPERCENTUAL, ALIQUOTAICMS,
              REDUCAOICMS, ALIQUOTAIPI, ALIQUOTAICMSSUBSTTRIB, IVASUBSTTRIB, REDUCAOICMSSUBSTTRIB, PERCFCPST,
              CALCULASTPORCARGAMEDIA, VALORTOTAL, BASEICMS, VALORICMS, BASEIPI, VALORIPI, BASEICMSSUBSTTRIB,
              VALORICMSSUBSTTRIB, BASEFCPST, VALORFCPST, DESCONTOPROPORCIONAL, FRETEPROPORCIONAL,
              SEGUROPROPORCIONAL, PESOBRUTO, PESOLIQUIDO)
            select :NOVOITEM, :PEDIDO, :CODIGOITEM, I.FK_GRADEPRODUTO, I.FK_UNIDADEMEDIDA, :NATUREZA,
                I.FK_SITUACAOTRIBUTARIAICMS, I.FK_SITUACAOTRIBUTARIAIPI, I.DESCRICAOPRODUTO, I.DETALHAMENTO,
                :RESTO, :RESTO, I.VALORUNITARIO, I.VALORUNITARIOBRUTO, I.PERCDESCONTOITEM, I.ALIQUOTAICMS,
                I.REDUCAOICMS, I.ALIQUOTAIPI, I.ALIQUOTAICMSSUBSTTRIB, I.IVASUBSTTRIB, I.REDUCAOICMSSUBSTTRIB,
                I.PERCFCPST, I.CALCULASTPORCARGAMEDIA,
                (select NRESULTADO from P_KV_PROPORCAO(I.VALORTOTALITEM, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.BASEICMS, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.VALORICMS, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.BASEIPI, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.VALORIPI, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.BASEICMSSUBSTTRIB, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.VALORICMSSUBSTTRIB, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.BASEFCPST, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.VALORFCPST, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.DESCONTOPROPORCIONAL, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.FRETEPROPORCIONAL, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.SEGUROPROPORCIONAL, :RESTO, :COTADA, 2)),
                (select NRESULTADO from P_KV_PROPORCAO(I.PESOBRUTO, :RESTO, :COTADA, 3)),
                (select NRESULTADO from P_KV_PROPORCAO(I.PESOLIQUIDO, :RESTO, :COTADA, 3))
              from ITENSORCAMENTO I
              where I.PK = :ITEM;
          insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE)
            values (:ITEM, :NOVOITEM, :RESTO);
          insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, ENTREGACONFIRMADA,
              QUANTIDADEPREVISTA, SALDOAENTREGAR)
            values (:NOVOITEM, 1,
              KV_SOMAPRAZOENTREGA(iif(:DIASITEM <> 0, :DIASITEM, :DIASORCAMENTO), current_date, :EMPRESA), 'N',
              :RESTO, :RESTO);
          insert into MD_ITENSPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, FK_CAMPOSMD, NUMERICO, CARACTER, DATA)
            select next value for G_MD_ITENSPEDIDOVENDA, :NOVOITEM,
                (select first 1 C.PK from CAMPOSMD C
                 where C.FK_FINALIDADECAMPOSMD = 7 and upper(C.NOMECAMPO) = upper(CO.NOMECAMPO) order by C.PK),
                M.NUMERICO, M.CARACTER, M.DATA
              from MD_ITENSORCAMENTO M
                join CAMPOSMD CO on CO.PK = M.FK_CAMPOSMD
              where M.FK_ITENSORCAMENTO = :ITEM
                and exists(select 1 from CAMPOSMD C
                           where C.FK_FINALIDADECAMPOSMD = 7 and upper(C.NOMECAMPO) = upper(CO.NOMECAMPO))
              order by M.PK;
          insert into DESMEMBROITENSPEDVENDA (FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,
              VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL)
            select :NOVOITEM, D.FK_GRADEPRODUTO, D.DESCRICAO, D.PERCENTUAL, D.VALORUNITARIOBRUTO, D.VALORUNITARIO,
                (select NRESULTADO from P_KV_PROPORCAO(D.VALORUNITARIO, :RESTO, 1, 2))
              from DESMEMBROITENSORCAMENTO D
              where D.FK_ITENSORCAMENTO = :ITEM
              order by D.PK;
          insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, FK_EMPRESAS,
              FK_NUMEROSERIEPRODUTO)
            select :NOVOITEM, :GRADE, :EMPRESA, M.FK_NUMEROSERIEPRODUTO
              from MOVTONUMEROSERIEPRODUTO M
              where M.FK_ITENSORCAMENTO = :ITEM
                and not exists(select 1 from MOVTONUMEROSERIEPRODUTO J
                                 join ITENSORCAMITENSPEDVENDA L on L.FK_ITENSPEDIDOVENDA = J.FK_ITENSPEDIDOVENDA
                               where L.FK_ITENSORCAMENTO = :ITEM and J.FK_ITENSPEDIDOVENDA <> :NOVOITEM
                                 and J.FK_NUMEROSERIEPRODUTO = M.FK_NUMEROSERIEPRODUTO)
              order by M.PK;
        end
      end

      select coalesce(sum(VALORTOTALITEM), 0) from ITENSORCAMENTO where FK_ORCAMENTO = :ORCAMENTO
        into :MERCADORIASORCAMENTO;
      select coalesce(sum(VALORTOTAL), 0) from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = :PEDIDO into :MERCADORIAS;
      select (select NRESULTADO from P_KV_PROPORCAO(O.VALORDESCONTO, :MERCADORIAS, :MERCADORIASORCAMENTO, 2)),
          (select NRESULTADO from P_KV_PROPORCAO(O.VALORFRETE, :MERCADORIAS, :MERCADORIASORCAMENTO, 2)),
          (select NRESULTADO from P_KV_PROPORCAO(O.VALORSEGURO, :MERCADORIAS, :MERCADORIASORCAMENTO, 2)),
          O.PESOBRUTO, O.PESOLIQUIDO
        from ORCAMENTO O where O.PK = :ORCAMENTO
        into :DESCONTO, :FRETE, :SEGURO, :PESOBRUTO, :PESOLIQUIDO;
      TOTALIZAPESO = 'N';
      SOMAVOLUMES = 'N';
      select first 1 coalesce(TOTALIZAPESONOPEDIDO, 'N'), coalesce(SOMAQUANTIDADEVOLUMES, 'N') from CONFIGURACAOVENDAS
        where FK_EMPRESAS = :EMPRESA into :TOTALIZAPESO, :SOMAVOLUMES;
      PESONOTA = 'N';
      select first 1 coalesce(TOTALIZAPESONF, 'N') from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = :EMPRESA
        into :PESONOTA;
      if (PRIMEIRO = 1) then
        DESCONTO = DESCONTO - coalesce(NDESCORCAMENTO, 0);
      PRIMEIRO = 0;
      update PEDIDOVENDA P set
          P.TOTALBRUTO = :MERCADORIAS, P.DESCONTOVALOR = :DESCONTO, P.VALORFRETE = :FRETE, P.VALORSEGURO = :SEGURO,
          P.BASEICMS = (select coalesce(sum(I.BASEICMS), 0) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),
          P.TOTALICMS = (select coalesce(sum(I.VALORICMS), 0) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),
          P.BASEIPI = (select coalesce(sum(I.BASEIPI), 0) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),
          P.TOTALIPI = (select coalesce(sum(I.VALORIPI), 0) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),
          P.BASEICMSSUBSTTRIB = (select coalesce(sum(I.BASEICMSSUBSTTRIB), 0) from ITENSPEDIDOVENDA I
                                 where I.FK_PEDIDOVENDA = P.PK),
          P.VALORICMSSUBSTTRIB = (select coalesce(sum(I.VALORICMSSUBSTTRIB), 0) from ITENSPEDIDOVENDA I
                                  where I.FK_PEDIDOVENDA = P.PK),
          P.BASEFCPST = (select coalesce(sum(I.BASEFCPST), 0) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),
          P.VALORFCPST = (select coalesce(sum(I.VALORFCPST), 0) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),
          P.PESOBRUTO = iif(:TOTALIZAPESO = 'S', (select coalesce(sum(I.PESOBRUTO), 0) from ITENSPEDIDOVENDA I
                                                  where I.FK_PEDIDOVENDA = P.PK),
                            iif(:PESONOTA = 'S', null, (select nullif(NRESULTADO, 0) from
                              P_KV_PROPORCAO(:PESOBRUTO, :MERCADORIAS, :MERCADORIASORCAMENTO, 3)))),
          P.PESOLIQUIDO = iif(:TOTALIZAPESO = 'S', (select coalesce(sum(I.PESOLIQUIDO), 0) from ITENSPEDIDOVENDA I
                                                    where I.FK_PEDIDOVENDA = P.PK),
                              iif(:PESONOTA = 'S', null, (select nullif(NRESULTADO, 0) from
                                P_KV_PROPORCAO(:PESOLIQUIDO, :MERCADORIAS, :MERCADORIASORCAMENTO, 3)))),
          P.VOLUMES = iif(:SOMAVOLUMES = 'S', (select cast(trunc(coalesce(sum(I.QUANTIDADE), 0)) as integer)
                                               from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK), P.VOLUMES)
        where P.PK = :PEDIDO;
      update PEDIDOVENDA P set
          P.TOTALLIQUIDO = P.TOTALBRUTO + P.TOTALIPI + P.VALORICMSSUBSTTRIB + P.VALORFCPST + P.VALORFRETE
                           + P.VALORSEGURO - P.DESCONTOVALOR
        where P.PK = :PEDIDO
        returning P.TOTALLIQUIDO into :TOTALPEDIDO;

      if (exists(select 1 from ORCAMENTO O where O.PK = :ORCAMENTO
                   and (O.FK_CONDICAOPAGAMENTO is not null
                        or exists(select 1 from DEFINICAOPAGTOORCAMENTO D where D.FK_ORCAMENTO = O.PK)))) then
      begin
        DEFINICAO = next value for G_DEFINICAOTITULOSPEDIDO;
        insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO, NUMEROPARCELAS,
            FK_TIPOPAGAMENTORECEBIMENTO, VALORTOTAL)
          select :DEFINICAO, :PEDIDO, O.FK_CONDICAOPAGAMENTO, O.NUMEROPARCELAS, O.FK_TIPOPAGAMENTORECEBIMENTO,
              :TOTALPEDIDO
            from ORCAMENTO O where O.PK = :ORCAMENTO;
        select coalesce(NUMEROPARCELAS, 0) from ORCAMENTO where PK = :ORCAMENTO into :ULTIMA;
        SOMAPARCELAS = 0;
        for select D.NUMEROPARCELA, coalesce(D.VALOR, 0), D.PK from DEFINICAOPAGTOORCAMENTO D
            where D.FK_ORCAMENTO = :ORCAMENTO
            order by D.NUMEROPARCELA, D.PK
            into :NUMEROPARCELA, :VALORPARCELA, :ITEM do
        begin
          if (TOTALPEDIDO <> TOTALORCAMENTO) then
          begin
            if (NUMEROPARCELA = ULTIMA) then
              VALORPARCELA = TOTALPEDIDO - SOMAPARCELAS;
            else
            begin
              select NRESULTADO from P_KV_PROPORCAO(:VALORPARCELA, :TOTALPEDIDO, :TOTALORCAMENTO, 2) into :VALOR;
              VALORPARCELA = VALOR;
              SOMAPARCELAS = SOMAPARCELAS + VALORPARCELA;
            end
          end
          insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, FK_TIPOPAGAMENTORECEBIMENTO,
              NUMEROPARCELA, QTDEDIASPARCELA, DATAVENCIMENTO, VALOR)
            select next value for G_DEFINICAOPARCELASPEDIDO, :DEFINICAO, D.FK_TIPOPAGAMENTORECEBIMENTO,
                D.NUMEROPARCELA, D.QTDEDIAS, current_date + coalesce(D.QTDEDIAS, 0), :VALORPARCELA
              from DEFINICAOPAGTOORCAMENTO D where D.PK = :ITEM;
        end
      end

      if (VENDEDOR is not null) then
      begin
        insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, CODIGO, NOME)
          select next value for G_VENDEDORPEDIDOVENDA, :PEDIDO, V.PK, V.CODIGO, V.NOME
            from VENDEDOR V where V.PK = :VENDEDOR;
        select CRESULT from PROC_RECALCULACOMISSOESPEDIDO(:PEDIDO) into :RESULTADO;
      end
      if (exists(select 1 from DEFINICAOTITULOPEDIDO where FK_PEDIDOVENDA = :PEDIDO)) then
        select CRESULT from P_FINANCEIROPEDIDOVENDA(:PEDIDO) into :RESULTADO;
      CPKPEDIDOS = CPKPEDIDOS || PEDIDO || ';';
    end
  end
  for select distinct IITEM from PROC_KV_STRINGTOARRAYINTEGER(:CFK_ORCAMENTOS) into :ORCAMENTO do
    execute procedure PROC_MUDASITUACAOORCAMENTO(:ORCAMENTO);
  suspend;
end^

set term ; ^
