/* The copy of an outgoing invoice, goods or service (NOTASERVICO kept), made
   by one procedure in the caller's transaction over P_COPIALINHA.

   The copy goes into the destination series of the same company. Its number:
   for a sequential series the series' next one, taken by TNA_NOTAFISCALSAIDA
   from the counter the invoice's own numbering advances (the copy is inserted
   as a goods invoice without number, and gets its kind back afterwards); for
   any other series the number given, refused with E_NOTAFISCALSAIDA naming it
   when the series already has it, and none when 0 is given.

   Reset on the copy: status "N", no access key, protocols, receipt, DPEC,
   authentication, cancellation, RPS or service verification code; form of
   issue 1; NOTAEMITIDA "N". Issued on the company's billing date when it
   controls one, else today; the exit date the same when the source had one.

   Copied under new keys: the items with their declaration additions, batch
   rows (the invoice's own, ORDEMLANCAMENTO 1, without stock posting), fuel and
   export rows; the sellers with their item rows on the copied items and
   their title on the copied title; the addresses; the referenced documents;
   the import declaration; the titles with their installments and
   apportionments. A title's document is the new number (to
   TAMANHONUMEROTITULO digits), the installments' documents follow it, due
   dates move by the days between the two issue dates, open values equal the
   values, and no settlement, boleto or bar code goes along.

   Not copied: serial numbers (each ships once), order deliveries and links
   (nor an item's external phase order), returned-item links, rental links,
   correction letters.

   Answers the new invoice's key; 0 when the source does not exist. */

set term ^ ;

create or alter procedure P_DUPLICANOTAFISCALSAIDA (
  IPKNFORIGEM integer,
  IFK_SERIENFDESTINO integer,
  ICODIGONFDESTINO integer)
returns (
  IPKNFGERADA integer)
as
declare variable EMPRESA integer;
declare variable SERVICO varchar(1);
declare variable EMISSAOANTIGA date;
declare variable EMISSAO date;
declare variable DIAS integer;
declare variable SEQUENCIAL varchar(1);
declare variable NUMERO integer;
declare variable TAMANHO integer;
declare variable DOCUMENTO varchar(15);
declare variable ANTERIOR varchar(15);
declare variable ITEM integer;
declare variable NOVOITEM integer;
declare variable FILHA integer;
declare variable NOVAFILHA integer;
declare variable TITULO integer;
declare variable NOVOTITULO integer;
declare variable NOVALINHA integer;
begin
  IPKNFGERADA = 0;
  select FK_EMPRESAS, NOTASERVICO, DATAEMISSAO from NOTAFISCALSAIDA where PK = :IPKNFORIGEM
    into :EMPRESA, :SERVICO, :EMISSAOANTIGA;
  if (row_count = 0) then
  begin
    suspend;
    exit;
  end

  select SEQUENCIAL from SERIENOTA where PK = :IFK_SERIENFDESTINO into :SEQUENCIAL;
  NUMERO = null;
  if (SEQUENCIAL is distinct from 'S' and coalesce(ICODIGONFDESTINO, 0) <> 0) then
  begin
    if (exists(select 1 from NOTAFISCALSAIDA where FK_EMPRESAS = :EMPRESA and FK_SERIENOTA = :IFK_SERIENFDESTINO
               and CODIGONOTA = :ICODIGONFDESTINO)) then
      exception E_NOTAFISCALSAIDA 'A série já tem a nota ' || ICODIGONFDESTINO || '.';
    NUMERO = ICODIGONFDESTINO;
  end

  EMISSAO = null;
  if (exists(select 1 from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = :EMPRESA and CONTROLADATAFATURAMENTO = 'S'))
  then
    select first 1 DATAFATURAMENTO from CONFIGURACAOLOJA where FK_EMPRESAS = :EMPRESA into :EMISSAO;
  EMISSAO = coalesce(EMISSAO, current_date);
  DIAS = coalesce(EMISSAO - EMISSAOANTIGA, 0);

  IPKNFGERADA = next value for G_NOTAFISCALSAIDA;
  execute procedure P_COPIALINHA('NOTAFISCALSAIDA', :IPKNFORIGEM, :IPKNFGERADA, 'FK_SERIENOTA', :IFK_SERIENFDESTINO,
    'CODIGONOTA,NOTASERVICO');
  update NOTAFISCALSAIDA set NOTASERVICO = :SERVICO, CODIGONOTA = coalesce(CODIGONOTA, :NUMERO), STATUSNOTA = 'N',
      CHAVENFE = null, PROTOCOLONFE = null, PROTOCOLOCANCNFE = null, PROTOCOLODPEC = null, RECIBONFE = null,
      DATARECEBIMENTONFE = null, HORARECEBIMENTONFE = null, DATARECEBIMENTODPEC = null, HORARECEBIMENTODPEC = null,
      AUTENTICACAODIGITAL = null, DATACANCELAMENTO = null, MOTIVOCANCELAMENTO = null, CODIGORPS = null,
      DATAEMISSAORPS = null, HORAEMISSAORPS = null, CODIGOVERIFICACAONFS = null, FORMAEMISSAONFE = 1,
      NOTAEMITIDA = 'N', DATAEMISSAO = :EMISSAO, DATASAIDA = iif(DATASAIDA is null, null, :EMISSAO)
    where PK = :IPKNFGERADA
    returning CODIGONOTA into :NUMERO;

  for select PK from VENDEDORNOTAFISCAL where FK_NOTAFISCALSAIDA = :IPKNFORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('VENDEDORNOTAFISCAL', :FILHA, next value for G_VENDEDORNOTAFISCAL,
      'FK_NOTAFISCALSAIDA', :IPKNFGERADA);

  for select PK from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = :IPKNFORIGEM order by PK into :ITEM do
  begin
    NOVOITEM = next value for G_ITENSNOTAFISCALSAIDA;
    execute procedure P_COPIALINHA('ITENSNOTAFISCALSAIDA', :ITEM, :NOVOITEM, 'FK_NOTAFISCALSAIDA', :IPKNFGERADA,
      'FK_PEDIDOFASEEXTERNA');
    for select PK from ITENSDECLARACAOIMPORTACAO where FK_ITENSNOTAFISCALSAIDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('ITENSDECLARACAOIMPORTACAO', :FILHA, next value for G_ITENSDECLARACAOIMPORTACAO,
        'FK_ITENSNOTAFISCALSAIDA', :NOVOITEM);
    for select PK from MOVTOLOTEPRODUTO where FK_ITENSNOTAFISCALSAIDA = :ITEM and ORDEMLANCAMENTO = 1 order by PK
        into :FILHA do
      execute procedure P_COPIALINHA('MOVTOLOTEPRODUTO', :FILHA, next value for G_MOVTOLOTEPRODUTO,
        'FK_ITENSNOTAFISCALSAIDA', :NOVOITEM, 'FK_LANCAMENTOESTOQUE');
    for select PK from DETALHAMENTOCOMBUSTIVEL where FK_ITENSNOTAFISCALSAIDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('DETALHAMENTOCOMBUSTIVEL', :FILHA, next value for G_DETALHAMENTOCOMBUSTIVEL,
        'FK_ITENSNOTAFISCALSAIDA', :NOVOITEM);
    for select PK from ITENSNOTAEXPORTACAO where FK_ITENSNOTAFISCALSAIDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('ITENSNOTAEXPORTACAO', :FILHA, next value for G_ITENSNOTAEXPORTACAO,
        'FK_ITENSNOTAFISCALSAIDA', :NOVOITEM);
    /* The item's seller rows, each on the copy of its seller. */
    for select IV.PK, N.PK from ITENSVENDEDORNOTA IV
          join VENDEDORNOTAFISCAL V on V.PK = IV.FK_VENDEDORNOTAFISCAL
          join VENDEDORNOTAFISCAL N on N.FK_NOTAFISCALSAIDA = :IPKNFGERADA and N.FK_VENDEDOR = V.FK_VENDEDOR
        where IV.FK_ITENSNOTAFISCALSAIDA = :ITEM order by IV.PK into :FILHA, :NOVAFILHA do
    begin
      NOVALINHA = next value for G_ITENSVENDEDORNOTA;
      execute procedure P_COPIALINHA('ITENSVENDEDORNOTA', :FILHA, :NOVALINHA, 'FK_VENDEDORNOTAFISCAL', :NOVAFILHA);
      update ITENSVENDEDORNOTA set FK_ITENSNOTAFISCALSAIDA = :NOVOITEM where PK = :NOVALINHA;
    end
  end

  for select PK from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA = :IPKNFORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('ENDERECOSNFSAIDA', :FILHA, next value for G_ENDERECOSNFSAIDA,
      'FK_NOTAFISCALSAIDA', :IPKNFGERADA);
  for select PK from NFSREFERENCIADASMANUAL where FK_NOTAFISCALSAIDA = :IPKNFORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('NFSREFERENCIADASMANUAL', :FILHA, next value for G_NFSREFERENCIADASMANUAL,
      'FK_NOTAFISCALSAIDA', :IPKNFGERADA);
  for select PK from DECLARACAOIMPORTACAO where FK_NOTAFISCALSAIDA = :IPKNFORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('DECLARACAOIMPORTACAO', :FILHA, next value for G_DECLARACAOIMPORTACAO,
      'FK_NOTAFISCALSAIDA', :IPKNFGERADA);

  select first 1 coalesce(TAMANHONUMEROTITULO, 0) from CONFIGURACAOFINANCEIRO where FK_EMPRESA = :EMPRESA
    into :TAMANHO;
  DOCUMENTO = coalesce(cast(NUMERO as varchar(15)), '');
  if (NUMERO is not null and NUMERO <> 0 and char_length(DOCUMENTO) < coalesce(TAMANHO, 0)) then
    DOCUMENTO = lpad(DOCUMENTO, TAMANHO, '0');
  for select PK, trim(coalesce(DOCUMENTO, '')) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = :IPKNFORIGEM
      order by PK into :TITULO, :ANTERIOR do
  begin
    NOVOTITULO = next value for G_TITULOPAGARRECEBER;
    execute procedure P_COPIALINHA('TITULOPAGARRECEBER', :TITULO, :NOVOTITULO, 'FK_NOTAFISCALSAIDA', :IPKNFGERADA);
    update TITULOPAGARRECEBER set DOCUMENTO = :DOCUMENTO, DATAEMISSAO = :EMISSAO, DATALANCAMENTO = :EMISSAO
      where PK = :NOVOTITULO;
    update VENDEDORNOTAFISCAL set FK_TITULOPAGARRECEBER = :NOVOTITULO
      where FK_NOTAFISCALSAIDA = :IPKNFGERADA and FK_TITULOPAGARRECEBER = :TITULO;
    for select PK from PARCPAGARRECEBER where FK_TITULOPAGARRECEBER = :TITULO order by PK into :FILHA do
    begin
      NOVAFILHA = next value for G_PARCPAGARRECEBER;
      execute procedure P_COPIALINHA('PARCPAGARRECEBER', :FILHA, :NOVAFILHA, 'FK_TITULOPAGARRECEBER', :NOVOTITULO,
        'CODIGODEBARRAS,IDENTIFICADORPAGAMENTO');
      update PARCPAGARRECEBER set VALOREMABERTOPARCELA = VALORPARCELA,
          DATAVENCIMENTO = DATAVENCIMENTO + :DIAS, DATAPREVISAO = DATAPREVISAO + :DIAS,
          DATAPRAZODESCONTO = DATAPRAZODESCONTO + :DIAS, DATAPRAZOMULTA = DATAPRAZOMULTA + :DIAS,
          DOCUMENTOPARCELA = iif(DOCUMENTOPARCELA starting with :ANTERIOR || '-',
            :DOCUMENTO || substring(DOCUMENTOPARCELA from char_length(:ANTERIOR) + 1), DOCUMENTOPARCELA)
        where PK = :NOVAFILHA;
    end
    for select PK from APROPRIACAOAREAS where FK_TITULOPAGARRECEBER = :TITULO order by PK into :FILHA do
      execute procedure P_COPIALINHA('APROPRIACAOAREAS', :FILHA, next value for G_APROPRIACAOAREAS,
        'FK_TITULOPAGARRECEBER', :NOVOTITULO, 'FK_MOVTOCONTACORRENTE,FK_PARCELASPAGASBAIXA');
    for select PK from APROPRIACAOCENTROCUSTO where FK_TITULOPAGARRECEBER = :TITULO order by PK into :FILHA do
      execute procedure P_COPIALINHA('APROPRIACAOCENTROCUSTO', :FILHA, next value for G_APROPRIACAOCENTROCUSTO,
        'FK_TITULOPAGARRECEBER', :NOVOTITULO, 'FK_MOVTOCONTACORRENTE,FK_PARCELASPAGASBAIXA');
    for select PK from APROPRIACAOCLASSFINANCEIRA where FK_TITULOPAGARRECEBER = :TITULO order by PK into :FILHA do
      execute procedure P_COPIALINHA('APROPRIACAOCLASSFINANCEIRA', :FILHA, next value for G_APROPRIACAOCLASSFINANCEIRA,
        'FK_TITULOPAGARRECEBER', :NOVOTITULO, 'FK_MOVTOCONTACORRENTE,FK_PARCELASPAGASBAIXA');
  end
  suspend;
end^

set term ; ^
