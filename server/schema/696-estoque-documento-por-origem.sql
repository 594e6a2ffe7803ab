/* The movement of a document item with fewer reads per item, the same
   movements and postings: an outgoing invoice item is read by its key, then
   its invoice, its nature only when the invoice posts and its product only
   when the nature has a stock operation; the item's movement is looked up and
   removed by its own origin column alone, the removal skipped when it has none. */

set term ^ ;

create or alter procedure P_LANCAESTOQUEDOCUMENTO (
  STIPO varchar(1),
  IPKITEM integer,
  SREFAZ varchar(1))
as
declare variable MOVIMENTA boolean = false;
declare variable ITEMSAIDA integer;
declare variable ITEMENTRADA integer;
declare variable ITEMCUPOM integer;
declare variable LANCAMENTO integer;
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable DATA date;
declare variable DOCUMENTO varchar(15);
declare variable OPERACAO integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable VALORTOTAL numeric(18,2);
declare variable VALORUNITARIO numeric(18,6);
declare variable VALORICMS numeric(18,2);
declare variable VALORICMSST numeric(18,2);
declare variable VALORIPI numeric(18,2);
declare variable VALORPIS numeric(18,2);
declare variable VALORCOFINS numeric(18,2);
declare variable VALORDESCONTO numeric(18,2);
declare variable VALORDESPTRANSP numeric(18,2);
declare variable VALORIMPIMPORTACAO numeric(18,2);
declare variable VALORDESPIMPORTACAO numeric(18,2);
declare variable DOCUMENTOITEM integer;
declare variable NATUREZA integer;
declare variable QUANTIDADEESTOQUE numeric(18,6);
declare variable CONTROLA varchar(1);
declare variable UNIDADEESTOQUE integer;
begin
  if (STIPO = 'S') then
  begin
    ITEMSAIDA = IPKITEM;
    select I.FK_NOTAFISCALSAIDA, I.FK_NATUREZAFISCAL, I.FK_GRADEPRODUTOS, I.FK_UNIDADEMEDIDA, I.QUANTIDADEESTOQUE,
      coalesce(I.QUANTIDADEESTOQUE, I.QUANTIDADEITEM), I.VALORTOTAL, I.VALORICMS, I.VALORICMSSUBSTTRIB,
      I.VALORIPI, I.VALORPIS, I.VALORCOFINS, I.DESCONTOPROPORCIONAL, I.FRETEPROPORCIONAL, I.VALORII,
      I.DESPESASADUANEIRAS
    from ITENSNOTAFISCALSAIDA I
    where I.PK = :IPKITEM
    into :DOCUMENTOITEM, :NATUREZA, :GRADE, :UNIDADE, :QUANTIDADEESTOQUE, :QUANTIDADE,
      :VALORTOTAL, :VALORICMS, :VALORICMSST, :VALORIPI, :VALORPIS, :VALORCOFINS, :VALORDESCONTO,
      :VALORDESPTRANSP, :VALORIMPIMPORTACAO, :VALORDESPIMPORTACAO;
    select coalesce(KV_NOTAMOVIMENTAESTOQUE(N.INIBELCTOESTOQUE, N.STATUSNOTA) and N.DATAEMISSAO is not null, false),
      N.FK_EMPRESAS, N.FK_ENTIDADES, N.DATAEMISSAO, N.CODIGONOTA
    from NOTAFISCALSAIDA N
    where N.PK = :DOCUMENTOITEM
    into :MOVIMENTA, :EMPRESA, :ENTIDADE, :DATA, :DOCUMENTO;
    OPERACAO = null;
    if (MOVIMENTA) then
      select FK_OPFISICAESTOQUE from NATUREZAFISCAL where PK = :NATUREZA into :OPERACAO;
    CONTROLA = null;
    UNIDADEESTOQUE = null;
    if (OPERACAO is not null) then
      select P.CONTROLAESTOQUE, P.FK_UNIDADEESTOQUE
      from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS
      where G.PK = :GRADE
      into :CONTROLA, :UNIDADEESTOQUE;
    MOVIMENTA = coalesce(MOVIMENTA and OPERACAO is not null and CONTROLA = 'S', false);
    if (QUANTIDADEESTOQUE is not null) then
      UNIDADE = UNIDADEESTOQUE;
  end
  else if (STIPO = 'E') then
  begin
    ITEMENTRADA = IPKITEM;
    select coalesce(KV_NOTAMOVIMENTAESTOQUE(N.INIBELCTOESTOQUE, N.STATUSNOTA)
                    and coalesce(N.DATALANCAMENTO, N.DATAEMISSAO) is not null
                    and NF.FK_OPFISICAESTOQUE is not null and P.CONTROLAESTOQUE = 'S', false),
      N.FK_EMPRESAS, coalesce(N.FK_ENTIDADESESTOQUETERC, N.FK_ENTIDADES), coalesce(N.DATALANCAMENTO, N.DATAEMISSAO),
      N.CODIGONOTA, NF.FK_OPFISICAESTOQUE, I.FK_GRADEPRODUTO,
      iif(I.QUANTIDADEESTOQUE is null, I.FK_UNIDADEMEDIDA, P.FK_UNIDADEESTOQUE),
      coalesce(I.QUANTIDADEESTOQUE, I.QUANTIDADEITEM), I.VALORTOTAL, I.VALORICMS, I.VALORICMSSUBSTTRIB,
      I.VALORIPI, I.VALORPIS, I.VALORCOFINS, I.DESCONTOPROPORCIONAL, I.FRETEPROPORCIONAL
    from ITENSNOTAENTRADA I
    join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA
    left join NATUREZAFISCAL NF on NF.PK = I.FK_NATUREZAFISCAL
    left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where I.PK = :IPKITEM
    into :MOVIMENTA, :EMPRESA, :ENTIDADE, :DATA, :DOCUMENTO, :OPERACAO, :GRADE, :UNIDADE, :QUANTIDADE,
      :VALORTOTAL, :VALORICMS, :VALORICMSST, :VALORIPI, :VALORPIS, :VALORCOFINS, :VALORDESCONTO,
      :VALORDESPTRANSP;
  end
  else if (STIPO = 'C') then
  begin
    ITEMCUPOM = IPKITEM;
    select O.FK_OPFISICAESTOQUEECF,
      coalesce(KV_CUPOMMOVIMENTAESTOQUE(C.STATUSCUPOM, C.DATACANCELAMENTO) and C.DATAEMISSAO is not null
               and O.FK_OPFISICAESTOQUEECF is not null and P.CONTROLAESTOQUE = 'S', false),
      C.FK_EMPRESAS, C.FK_ENTIDADES, C.DATAEMISSAO, C.CODIGO, I.FK_GRADEPRODUTO, I.FK_UNIDADEMEDIDA,
      I.QUANTIDADE, I.VALORTOTAL
    from ITENSCUPOMFISCAL I
    join CUPOMFISCAL C on C.PK = I.FK_CUPOMFISCAL
    left join CONFIGURACAOECF O on O.PK = (select min(PK) from CONFIGURACAOECF where FK_EMPRESAS = C.FK_EMPRESAS)
    left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where I.PK = :IPKITEM
    into :OPERACAO, :MOVIMENTA, :EMPRESA, :ENTIDADE, :DATA, :DOCUMENTO, :GRADE, :UNIDADE, :QUANTIDADE,
      :VALORTOTAL;
  end
  else
    exception E_ESTOQUEDOCUMENTO 'Tipo de documento desconhecido: ' || coalesce(STIPO, '');

  if (ITEMSAIDA is not null) then
    select min(PK) from LANCAMENTOESTOQUE where FK_ITENSNOTAFISCALSAIDA = :ITEMSAIDA into :LANCAMENTO;
  else if (ITEMENTRADA is not null) then
    select min(PK) from LANCAMENTOESTOQUE where FK_ITENSNOTAENTRADA = :ITEMENTRADA into :LANCAMENTO;
  else
    select min(PK) from LANCAMENTOESTOQUE where FK_ITENSCUPOMFISCAL = :ITEMCUPOM into :LANCAMENTO;
  if (LANCAMENTO is not null) then
  begin
    if (ITEMSAIDA is not null) then
      delete from LANCAMENTOESTOQUE
      where FK_ITENSNOTAFISCALSAIDA = :ITEMSAIDA and (not :MOVIMENTA or PK <> :LANCAMENTO);
    else if (ITEMENTRADA is not null) then
      delete from LANCAMENTOESTOQUE
      where FK_ITENSNOTAENTRADA = :ITEMENTRADA and (not :MOVIMENTA or PK <> :LANCAMENTO);
    else
      delete from LANCAMENTOESTOQUE
      where FK_ITENSCUPOMFISCAL = :ITEMCUPOM and (not :MOVIMENTA or PK <> :LANCAMENTO);
  end
  if (not MOVIMENTA) then
    exit;

  VALORUNITARIO = iif(coalesce(QUANTIDADE, 0) = 0, null, F_DIVIDEVALOR(VALORTOTAL, QUANTIDADE));
  if (LANCAMENTO is null) then
    insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_ITENSNOTAFISCALSAIDA,
      FK_ITENSNOTAENTRADA, FK_ITENSCUPOMFISCAL, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA, DATALANCAMENTO, DOCUMENTO,
      INVENTARIO, QUANTIDADE, VALORTOTAL, VALORUNITARIO, VALORICMS, VALORICMSST, VALORIPI, VALORPIS, VALORCOFINS,
      VALORDESCONTO, VALORDESPTRANSP, VALORIMPIMPORTACAO, VALORDESPIMPORTACAO)
    values (:EMPRESA, :ENTIDADE, :GRADE, :ITEMSAIDA, :ITEMENTRADA, :ITEMCUPOM, :OPERACAO, :UNIDADE, :DATA,
      :DOCUMENTO, 'N', :QUANTIDADE, :VALORTOTAL, :VALORUNITARIO, :VALORICMS, :VALORICMSST, :VALORIPI, :VALORPIS,
      :VALORCOFINS, :VALORDESCONTO, :VALORDESPTRANSP, :VALORIMPIMPORTACAO, :VALORDESPIMPORTACAO);
  else
  begin
    update LANCAMENTOESTOQUE set FK_EMPRESAS = :EMPRESA, FK_ENTIDADES = :ENTIDADE, FK_GRADEPRODUTOS = :GRADE,
      FK_OPFISICAESTOQUE = :OPERACAO, FK_UNIDADEMEDIDA = :UNIDADE, DATALANCAMENTO = :DATA,
      DOCUMENTO = :DOCUMENTO, INVENTARIO = 'N', QUANTIDADE = :QUANTIDADE, VALORTOTAL = :VALORTOTAL,
      VALORUNITARIO = :VALORUNITARIO, VALORICMS = :VALORICMS, VALORICMSST = :VALORICMSST, VALORIPI = :VALORIPI,
      VALORPIS = :VALORPIS, VALORCOFINS = :VALORCOFINS, VALORDESCONTO = :VALORDESCONTO,
      VALORDESPTRANSP = :VALORDESPTRANSP, VALORIMPIMPORTACAO = :VALORIMPIMPORTACAO,
      VALORDESPIMPORTACAO = :VALORDESPIMPORTACAO
    where PK = :LANCAMENTO
      and (FK_EMPRESAS is distinct from :EMPRESA or FK_ENTIDADES is distinct from :ENTIDADE
           or FK_GRADEPRODUTOS is distinct from :GRADE or FK_OPFISICAESTOQUE is distinct from :OPERACAO
           or FK_UNIDADEMEDIDA is distinct from :UNIDADE or DATALANCAMENTO is distinct from :DATA
           or DOCUMENTO is distinct from :DOCUMENTO or INVENTARIO is distinct from 'N'
           or QUANTIDADE is distinct from :QUANTIDADE or VALORTOTAL is distinct from :VALORTOTAL
           or VALORUNITARIO is distinct from :VALORUNITARIO or VALORICMS is distinct from :VALORICMS
           or VALORICMSST is distinct from :VALORICMSST or VALORIPI is distinct from :VALORIPI
           or VALORPIS is distinct from :VALORPIS or VALORCOFINS is distinct from :VALORCOFINS
           or VALORDESCONTO is distinct from :VALORDESCONTO or VALORDESPTRANSP is distinct from :VALORDESPTRANSP
           or VALORIMPIMPORTACAO is distinct from :VALORIMPIMPORTACAO
           or VALORDESPIMPORTACAO is distinct from :VALORDESPIMPORTACAO);
    if (row_count = 0 and SREFAZ = 'S') then
      execute procedure P_POSTALANCAMENTOESTOQUE(:LANCAMENTO);
  end
end^


set term ; ^
