/* Outgoing invoices with their items, addresses, referenced documents,
   import declarations, fuel details and sellers; correction letters,
   invalidated numbers, contingencies and distributed documents of the
   NF-e; transport manifests (MDF-e) with their vehicles, drivers, routes
   and documents; state-tax guides (GNRE); the invoice dispatch and the
   coupon tables.

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table CARREGAMENTOMDF (
  PK integer not null,
  FK_MDF integer,
  CODIGOMUNICIPIO integer,
  NOMEMUNICIPIO varchar(60),
  constraint PK_CARREGAMENTOMDF primary key (PK)
);

create table CARTACORRECAO (
  PK integer not null,
  FK_NOTAFISCALSAIDA integer,
  FK_SERIENOTA integer,
  DATAEMISSAO date,
  DATARECEBIMENTOCCE date,
  HORAEMISSAO time,
  HORARECEBIMENTOCCE time,
  NUMEROSEQUENCIACCE smallint,
  PROTOCOLOCCE varchar(50),
  constraint PK_CARTACORRECAO primary key (PK)
);

create table CODIGORECEITAGNRE (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(100),
  constraint PK_CODIGORECEITAGNRE primary key (PK)
);

create table CONTINGENCIANFE (
  PK integer not null,
  DATAENTRADA date,
  DATASAIDA date,
  HORAENTRADA time,
  HORASAIDA time,
  JUSTIFICATIVA varchar(256),
  constraint PK_CONTINGENCIANFE primary key (PK)
);

create table CUPOMFISCAL (
  PK integer not null,
  FK_CAIXA integer, -- open
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  CHAVECFE varchar(44),
  CODIGO integer,
  CPFCNPJ varchar(18),
  DATACANCELAMENTO date,
  DATAEMISSAO date,
  HORACANCELAMENTO time,
  HORAEMISSAO time,
  NUMEROIMPRESSORA varchar(20),
  STATUSCUPOM varchar(1),
  TOTALMERCADORIAS numeric(18,2),
  VALORDESCONTO numeric(18,2),
  constraint PK_CUPOMFISCAL primary key (PK)
);

create table DECLARACAOIMPORTACAO (
  PK integer not null,
  FK_FORMAIMPORTACAO integer,
  FK_NOTAFISCALSAIDA integer,
  FK_VIATRANSPORTE integer,
  CNPJTERCEIRO varchar(18),
  COMPLETASIMPLIFICADA varchar(1),
  DATA date,
  DATADESEMBARACO date,
  LOCALDESEMBARACO varchar(60),
  NUMERO varchar(15),
  UFDESEMBARACO varchar(2),
  UFTERCEIRO varchar(2),
  VALORAFRMM numeric(18,2),
  constraint PK_DECLARACAOIMPORTACAO primary key (PK)
);

create table DESCARREGAMENTOMDF (
  PK integer not null,
  FK_MDF integer,
  CODIGOMUNICIPIO integer,
  NOMEMUNICIPIO varchar(60),
  constraint PK_DESCARREGAMENTOMDF primary key (PK)
);

create table DETALHAMENTOCOMBUSTIVEL (
  PK integer not null,
  FK_ITENSNOTAFISCALSAIDA integer,
  ALIQUOTACIDE numeric(18,4),
  BASECIDE numeric(18,4),
  CODIGOANP integer,
  CODIGODIFERIMENTOALCOOL varchar(21),
  DESCRICAOANP varchar(100),
  PERCGLP numeric(9,4),
  PERCGNI numeric(9,4),
  PERCGNN numeric(9,4),
  QTDEFATURADATEMPAMBIENTE numeric(18,4),
  UFCONSUMO varchar(2),
  VALORCIDE numeric(18,2),
  VALORPARTIDA numeric(18,2),
  constraint PK_DETALHAMENTOCOMBUSTIVEL primary key (PK)
);

create table DISTRIBUICAODFE (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_NOTAFISCALENTRADA integer,
  CHAVE varchar(54),
  CNPJEMITENTE varchar(18),
  CODIGO integer,
  EMISSAO date,
  ENTRADASAIDA varchar(1),
  NOMEEMITENTE varchar(60),
  NSU integer,
  STATUSDFE varchar(1),
  VALOR numeric(18,2),
  constraint PK_DISTRIBUICAODFE primary key (PK)
);

create table DOCUMENTOMDF (
  PK integer not null,
  FK_DESCARREGAMENTOMDF integer,
  CHAVE varchar(54),
  REENTREGA varchar(1),
  constraint PK_DOCUMENTOMDF primary key (PK)
);

create table ENDERECOSNFSAIDA (
  PK integer not null,
  FK_NOTAFISCALSAIDA integer,
  FK_TIPOENDERECO integer,
  BAIRRO varchar(20),
  CEP varchar(9),
  CIDADE varchar(20),
  CNPJENTREGA varchar(18),
  CODIGOMUNICIPIO integer,
  COMPLEMENTO varchar(20),
  ENDERECO varchar(40),
  NUMERO varchar(6),
  UF varchar(2),
  constraint PK_ENDERECOSNFSAIDA primary key (PK)
);

create table EVENTODISTRIBUICAODFE (
  PK integer not null,
  FK_DISTRIBUICAODFE integer,
  FK_TIPOEVENTODISTRIBUICAODFE integer,
  CHAVEEVENTO varchar(54),
  DATA date,
  HORA time,
  PROTOCOLO varchar(50),
  constraint PK_EVENTODISTRIBUICAODFE primary key (PK)
);

create table EXPEDICAONOTAFISCAL (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADETRANSPORTADORA integer,
  FK_USUARIOS integer,
  CODIGO integer,
  CONTATO varchar(30),
  DATAEXPEDICAO date,
  DATASOLICITACAO date,
  DOCUMENTOMOTORISTA varchar(20),
  HORAEXPEDICAO varchar(5),
  HORASOLICITACAO varchar(5),
  NOMEMOTORISTA varchar(30),
  NUMEROORDEMCOLETA varchar(10),
  OBSERVACAO varchar(8192) character set WIN1252,
  PESOTOTAL numeric(18,3),
  PLACAVEIULO varchar(8),
  QTDETOTALVOLUMES integer,
  constraint PK_EXPEDICAONOTAFISCAL primary key (PK)
);

create table GNRE (
  PK integer not null,
  FK_CODIGORECEITAGNRE integer,
  FK_EMPRESAS integer,
  FK_NOTAFISCALSAIDA integer,
  CONVENIO integer,
  DATARECEBIMENTO date,
  HORARECEBIMENTO time,
  NUMERORECIBO varchar(50),
  PAGAMENTO date,
  PARCELA integer,
  PERIODO integer,
  REFERENCIA date,
  STATUS varchar(1),
  VALOR numeric(18,2),
  VENCIMENTO date,
  constraint PK_GNRE primary key (PK)
);

create table IRREGULARIDADESCARTACORRECAO (
  PK integer not null,
  FK_CARTACORRECAO integer,
  CODIGO smallint,
  DESCRICAO varchar(35),
  RETIFICACAO varchar(500),
  constraint PK_IRREGULARIDADESCARTACORRECAO primary key (PK)
);

create table ITENSCUPOMFISCAL (
  PK integer not null,
  FK_CUPOMFISCAL integer,
  FK_GRADEPRODUTO integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_UNIDADEMEDIDA integer,
  ALIQUOTAICMS numeric(9,2),
  CODIGOITEM smallint,
  DESCONTOPROPORCIONAL numeric(18,2), -- open: an amount
  DESCRICAOPRODUTO varchar(60),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_ITENSCUPOMFISCAL primary key (PK)
);

create table ITENSDECLARACAOIMPORTACAO (
  PK integer not null,
  FK_ITENSNOTAFISCALSAIDA integer,
  NUMEROADICAO integer,
  NUMEROITEMADICAO integer,
  VALORAFRMM numeric(18,2), -- open: an amount
  constraint PK_ITENSDECLARACAOIMPORTACAO primary key (PK)
);

create table ITENSDEVOLVIDOSNFSAIDA (
  PK integer not null,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTASAIDA integer,
  QUANTIDADE numeric(18,6),
  constraint PK_ITENSDEVOLVIDOSNFSAIDA primary key (PK)
);

create table ITENSNOTAEXPORTACAO (
  PK integer not null,
  FK_ITENSNOTAFISCALSAIDA integer,
  CHAVENFE varchar(54),
  NUMERODRAWBACK varchar(20),
  QUANTIDADEEXPORTADA numeric(18,6),
  REGISTROEXPORTACAO varchar(12),
  constraint PK_ITENSNOTAEXPORTACAO primary key (PK)
);

create table ITENSNOTAFISCALSAIDA (
  PK integer not null,
  FK_ENQUADRAMENTOIPI integer,
  FK_GRADEPRODUTOS integer,
  FK_ITENSCONTRATO integer, -- open
  FK_NATUREZAFISCAL integer,
  FK_NOTAFISCALSAIDA integer,
  FK_ORIGEMMERCADORIA integer,
  FK_PEDIDOFASEEXTERNA integer,
  FK_PRODUTOSFCI integer,
  FK_SITUACAOTRIBUTARIACOFINS integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_SITUACAOTRIBUTARIAPIS integer,
  FK_SITUACAOTRIBUTARIASIMPLES integer,
  FK_TIPOCALCULOPISCOFINS integer,
  FK_UNIDADEMEDIDA integer,
  FK_UNIDADETRIBUTAVEL integer,
  ALIQUOTACOFINS numeric(9,2),
  ALIQUOTAFCPUFDESTINO numeric(9,2),
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAICMSEFETIVO numeric(9,2),
  ALIQUOTAICMSINTERESTADUAL numeric(9,2),
  ALIQUOTAICMSSUBSTTRIB numeric(18,2),
  ALIQUOTAICMSUFDESTINO numeric(9,2),
  ALIQUOTAII numeric(9,2),
  ALIQUOTAIPI numeric(9,2),
  ALIQUOTAISS numeric(9,2),
  ALIQUOTAPIS numeric(9,2),
  BASECOFINS numeric(18,2),
  BASEFCPST numeric(18,2),
  BASEFCPSTANTERIOR numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSEFETIVO numeric(18,2),
  BASEICMSSTANTERIOR numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEICMSUFDESTINO numeric(18,2),
  BASEII numeric(18,2),
  BASEIPI numeric(18,2),
  BASEPIS numeric(18,2),
  CALCULASTPORCARGAMEDIA varchar(1),
  CEST varchar(9),
  CLASSIFICACAOIPI varchar(10),
  CLASSIFICACAOIPIREDUZIDA varchar(2), -- open: as CLASSIFICACAOFISCALIPI.CLASSFISCALREDUZIDA
  CODIGOPRODUTO varchar(60),
  CODIGOSERVICO integer,
  CODITEM smallint,
  DESCONTOPROPORCIONAL numeric(18,2),
  DESCRICAOPRODUTO varchar(2048),
  DESPACESSORIAPROPORCIONAL numeric(18,2),
  DESPESASADUANEIRAS numeric(18,2),
  FRETEPROPORCIONAL numeric(18,2),
  INCORPORANOTOTAL varchar(1),
  INFORMACOESADICIONAIS varchar(500),
  INFORMACOESCALCULADA varchar(500),
  ITEMPEDIDOCLIENTE integer,
  IVASUBSTTRIB numeric(9,2),
  NUMEROPEDIDOCLIENTE varchar(15),
  PERCENTUALDESCONTO numeric(18,4),
  PERCENTUALIPIDEVOLVIDO numeric(9,2),
  PERCENTUALTOTALIMPOSTOS numeric(9,2),
  PERCFCPST numeric(9,2),
  PERCFCPSTANTERIOR numeric(9,2),
  PERCICMSDIFERIDO numeric(9,2),
  PERCICMSSTANTERIOR numeric(9,2),
  PERCPARTILHAINTERESTADUAL numeric(9,2),
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  QUANTIDADEESTOQUE numeric(18,6),
  QUANTIDADEITEM numeric(18,6),
  QUANTIDADETRIBUTAVEL numeric(18,6),
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSEFETIVO numeric(9,2),
  REDUCAOICMSSUBSTTRIB numeric(18,2),
  SEGUROPROPORCIONAL numeric(18,2),
  TRIBUTADOINSS varchar(1),
  VALORAFRMM numeric(18,2),
  VALORCOFINS numeric(18,2),
  VALORCOFINSZFM numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORFCPSTANTERIOR numeric(18,2),
  VALORFCPUFDESTINO numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSDIFERIDO numeric(9,2),
  VALORICMSEFETIVO numeric(18,2),
  VALORICMSINTERESTUFDESTINO numeric(18,2),
  VALORICMSINTERESTUFREMETENTE numeric(18,2),
  VALORICMSOPERACAO numeric(9,2),
  VALORICMSSIMPLES numeric(18,2),
  VALORICMSSTANTERIOR numeric(18,2),
  VALORICMSSUBSTITUTO numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORICMSZFM numeric(18,2),
  VALORII numeric(18,2),
  VALORIOFIMPORTACAO numeric(18,2),
  VALORIPI numeric(18,2),
  VALORIPIDEVOLVIDO numeric(18,2),
  VALORISS numeric(18,2),
  VALORMATPRIMABENEF numeric(18,2),
  VALORPIS numeric(18,2),
  VALORPISZFM numeric(18,2),
  VALORTOTAL numeric(18,2),
  VALORTOTALIMPOSTOS numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  VALORUNITARIOCOFINS numeric(18,4),
  VALORUNITARIOPIS numeric(18,4),
  VALORUNITARIOTRIBUTAVEL numeric(18,6),
  constraint PK_ITENSNOTAFISCALSAIDA primary key (PK)
);

create table ITENSVENDEDORNOTA (
  PK integer not null,
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_VENDEDORNOTAFISCAL integer,
  BASECOMISSAO numeric(18,2),
  PERCENTUALCOMISSAO numeric(18,4),
  VALORCOMISSAO numeric(18,2),
  constraint PK_ITENSVENDEDORNOTA primary key (PK)
);

create table MDF (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_MODALIDADETRANSPORTE integer,
  FK_SERIENOTA integer,
  CHAVEMDFE varchar(54),
  DATACANCELAMENTO date,
  DATAEMISSAO date,
  DATAENCERRAMENTO date,
  DATARECEBIMENTOMDFE date,
  DATASAIDA date,
  FORMAEMISSAO smallint,
  HORAEMISSAO time,
  HORARECEBIMENTOMDFE time,
  HORASAIDA time,
  INFADICIONALCONTRIBUINTE varchar(5000),
  INFADICIONALFISCO varchar(2000),
  NUMERO integer,
  PESOCARGA numeric(18,4),
  PROTOCOLOCANCELAMENTO varchar(20),
  PROTOCOLOENCERRAMENTO varchar(20),
  PROTOCOLOMDFE varchar(20),
  QUANTIDADECTE integer,
  QUANTIDADEMDFE integer,
  QUANTIDADENFE integer,
  STATUS varchar(1),
  UFCARREGAMENTO varchar(2),
  UFDESCARREGAMENTO varchar(2),
  UNIDADEMEDIDA varchar(2),
  VALORCARGA numeric(18,2),
  constraint PK_MDF primary key (PK)
);

create table MODALIDADETRANSPORTE (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_MODALIDADETRANSPORTE primary key (PK)
);

create table MODELODOCUMENTOFISCAL (
  PK integer not null,
  CODIGO varchar(4),
  constraint PK_MODELODOCUMENTOFISCAL primary key (PK)
);

create table MOTORISTASMDF (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_MDF integer,
  CPF varchar(14),
  NOME varchar(60),
  constraint PK_MOTORISTASMDF primary key (PK)
);

create table NFEINUTILIZADA (
  PK integer not null,
  FK_SERIENOTA integer,
  ANO integer,
  DATA date,
  JUSTIFICATIVA varchar(100),
  NOTAFINAL integer,
  NOTAINICIAL integer,
  PROTOCOLO varchar(50),
  constraint PK_NFEINUTILIZADA primary key (PK)
);

create table NFSREFERENCIADASMANUAL (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_NOTAFISCALSAIDA integer,
  CHAVENFE varchar(54),
  DATAEMISSAO date,
  MODELONF varchar(3),
  NOTACUPOM varchar(1),
  NUMEROECF varchar(20),
  NUMERONOTA integer,
  SERIENF varchar(3),
  VALORTOTALNOTA numeric(18,2),
  constraint PK_NFSREFERENCIADASMANUAL primary key (PK)
);

create table NOTAFISCALSAIDA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADETRANSPORTADORA integer,
  FK_FINALIDADEEMISSAONF integer,
  FK_INTEGRADORMARKETPLACE integer,
  FK_MENSAGEMCALCULADA integer,
  FK_NFORGIGEMNFCOMPLEMNETAR integer,
  FK_OPNOTAFISCAL integer,
  FK_SERIENOTA integer,
  FK_SITUACAOTRIBUTARIAISS integer,
  FK_TABELAPRECOVENDA integer,
  FK_TIPOCALCULOICMS integer,
  FK_TIPOFRETE integer,
  ALIQUOTAICMSSIMPLES numeric(9,2),
  AUTENTICACAODIGITAL varchar(50),
  BAIRRO varchar(20), -- open: as ENDERECOSNFSAIDA.BAIRRO
  BAIRROENTREGA varchar(20), -- open: as ENDERECOSNFSAIDA.BAIRRO
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEINSS numeric(18,2),
  BASEIPI numeric(18,2),
  BASEIR numeric(18,2),
  CEI varchar(14), -- open: as ENTIDADES.CEI
  CEP varchar(9), -- open: as ENDERECOSNFSAIDA.CEP
  CEPENTREGA varchar(9), -- open: as ENDERECOSNFSAIDA.CEP
  CHAVENFE varchar(44),
  CIDADE varchar(20), -- open: as ENDERECOSNFSAIDA.CIDADE
  CIDADEENTREGA varchar(20), -- open: as ENDERECOSNFSAIDA.CIDADE
  CNPJ varchar(18),
  CNPJENTREGA varchar(18), -- open: as ENDERECOSNFSAIDA.CNPJENTREGA
  CODIGONOTA integer,
  CODIGORPS integer,
  CODIGOVERIFICACAONFS varchar(8),
  COMPLEMENTOENDERECO varchar(20), -- open: as ENDERECOSNFSAIDA.COMPLEMENTO
  COMPLEMENTOENDERECOENTREGA varchar(20), -- open: as ENDERECOSNFSAIDA.COMPLEMENTO
  CPF varchar(14),
  CPFENTREGA varchar(14), -- open: as NOTAFISCALSAIDA.CPF
  DATACANCELAMENTO date,
  DATAEMISSAO date,
  DATAEMISSAORPS date,
  DATARECEBIMENTODPEC date,
  DATARECEBIMENTONFE date,
  DATAREFERENCIA date,
  DATASAIDA date,
  DESPESASADUANEIRAS numeric(18,2),
  DOCUMENTOESTRANGEIRO varchar(20),
  EMAIL varchar(75),
  ENDERECO varchar(40), -- open: as ENDERECOSNFSAIDA.ENDERECO
  ENDERECOENTREGA varchar(40), -- open: as ENDERECOSNFSAIDA.ENDERECO
  ENTRADASAIDA varchar(1),
  ESPECIECOMPLEMENTO varchar(60),
  EXPORTACAOLOCALDESPACHO varchar(60),
  EXPORTACAOLOCALEMBARQUE varchar(60),
  EXPORTACAOLOCALSAIDA varchar(60),
  EXPORTACAOUFEMBARQUE varchar(2),
  EXPORTACAOUFSAIDA varchar(2),
  FAX varchar(15),
  FORMAEMISSAONFE smallint,
  FRETESEGURODESPACESSBASEIPI varchar(1),
  HORAEMISSAORPS time,
  HORARECEBIMENTODPEC time,
  HORARECEBIMENTONFE time,
  HORASAIDA time,
  INIBELCTOESTOQUE varchar(1),
  INSCESTADUAL varchar(20),
  INSCESTADUALENTREGA varchar(20), -- open: as NOTAFISCALSAIDA.INSCESTADUAL
  INSCRICAOCCM varchar(15),
  MARCACOMPLEMENTO varchar(60),
  MENSAGEMADICIONAL varchar(8192) character set WIN1252,
  MENSAGEMCALCULADA varchar(8192) character set WIN1252,
  MENSAGEMFISCAL varchar(8192) character set WIN1252,
  MOTIVOCANCELAMENTO varchar(100),
  NOMECLIENTE varchar(60),
  NOTAEMITIDA varchar(1),
  NOTASERVICO varchar(1),
  NUMERO varchar(6), -- open: the address number, as ENDERECOSNFSAIDA.NUMERO
  NUMEROCOMPLEMENTO varchar(60),
  NUMEROENTREGA varchar(6), -- open: as ENDERECOSNFSAIDA.NUMERO
  OBSERVACAODESCONTO varchar(50),
  PEDIDOCLIENTE varchar(20),
  PERCENTUALISS numeric(9,2),
  PERCPRIMEIRODESCONT numeric(18,4),
  PERCSEGUNDODESCONTO numeric(18,4),
  PLACAREBOQUE varchar(8),
  PLACAVEICULO varchar(8),
  PROTOCOLOCANCNFE varchar(50),
  PROTOCOLODPEC varchar(50),
  PROTOCOLONFE varchar(50),
  RECIBONFE varchar(50),
  REFERENCIAPRIMDESC varchar(20),
  REFERENCIASEGUNDESC varchar(20),
  RG varchar(15),
  RNTCREBOQUE varchar(20),
  RNTCVEICULO varchar(20),
  SERVICONOMUNICIPIO varchar(1),
  STATUSNOTA varchar(1),
  TELEFONE varchar(15),
  TOTALICMS numeric(18,2),
  TOTALIPI numeric(18,2),
  TOTALLIQUIDONOTA numeric(18,2), -- open: an amount
  TOTALMERCADORIAS numeric(18,2),
  TOTALNOTASAIDA numeric(18,2),
  TOTALPESOBRUTO numeric(18,3),
  TOTALPESOLIQUIDO numeric(18,3),
  TOTALVOLUMES integer,
  TSTMSG varchar(8192) character set WIN1252, -- open: a message text, as MENSAGEMCALCULADA
  UF varchar(2), -- open: as ENDERECOSNFSAIDA.UF
  UFENTREGA varchar(2), -- open: as ENDERECOSNFSAIDA.UF
  UFPLACAREBOQUE varchar(2),
  UFPLACAVEICULO varchar(3),
  UFREBOQUE varchar(2), -- open: as UFPLACAREBOQUE
  VALORCOFINS numeric(18,2), -- open: an amount
  VALORCOFINSMERCADORIAS numeric(18,2),
  VALORCOFINSRETIDO numeric(18,2),
  VALORCOFINSSERVICO numeric(18,2),
  VALORCOFINSZFM numeric(18,2),
  VALORCSLL numeric(18,2),
  VALORDESPACESSORIA numeric(18,2),
  VALOREQUIPTOSSERVICO numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORFCPSTANTERIOR numeric(18,2),
  VALORFCPUFDESTINO numeric(18,2),
  VALORFRETE numeric(18,2),
  VALORICMSINTERESTUFDESTINO numeric(18,2),
  VALORICMSINTERESTUFREMETENTE numeric(18,2),
  VALORICMSSIMPLES numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORICMSZFM numeric(18,2),
  VALORII numeric(18,2),
  VALORINSS numeric(18,2),
  VALORIPIDEVOLVIDO numeric(18,2),
  VALORIR numeric(18,2), -- open: an amount
  VALORIRRETIDO numeric(18,2),
  VALORISS numeric(18,2),
  VALOROUTROSIMPSERV numeric(18,2),
  VALORPIS numeric(18,2), -- open: an amount
  VALORPISMERCADORIAS numeric(18,2),
  VALORPISRETIDO numeric(18,2),
  VALORPISSERVICO numeric(18,2),
  VALORPISZFM numeric(18,2),
  VALORPRIMEIRODESC numeric(18,2),
  VALORSEGUNDODESCONT numeric(18,2),
  VALORSEGURO numeric(18,2),
  VALORSERVICO numeric(18,2),
  VALORTOTALDESCONTO numeric(18,2),
  VALORTOTALIMPOSTOS numeric(18,2),
  VALORVTSERVICO numeric(18,2),
  constraint PK_NOTAFISCALSAIDA primary key (PK)
);

create table NOTASEXPEDIDAS (
  PK integer not null,
  FK_EXPEDICAONOTAFISCAL integer,
  FK_NOTAFISCALSAIDA integer,
  DATAENTREGA date,
  DATAPREVISAOENTREGA date,
  HORAENTREGA time,
  HORAPREVISAOENTREGA time,
  PESOTOTALNOTA numeric(18,3),
  QUANTIDADEVOLUMES integer,
  constraint PK_NOTASEXPEDIDAS primary key (PK)
);

create table PERCURSOMDF (
  PK integer not null,
  FK_MDF integer,
  UFPERCURSO varchar(2),
  constraint PK_PERCURSOMDF primary key (PK)
);

create table TIPOCARROCERIA (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_TIPOCARROCERIA primary key (PK)
);

create table TIPOEVENTODISTRIBUICAODFE (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_TIPOEVENTODISTRIBUICAODFE primary key (PK)
);

create table TIPOFRETE (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(35),
  constraint PK_TIPOFRETE primary key (PK)
);

create table TIPOUNIDADECARGA (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_TIPOUNIDADECARGA primary key (PK)
);

create table TIPOUNIDADETRANSPORTE (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_TIPOUNIDADETRANSPORTE primary key (PK)
);

create table TIPOVEICULO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_TIPOVEICULO primary key (PK)
);

create table UNIDADECARGAMDF (
  PK integer not null,
  FK_TIPOUNIDADECARGA integer,
  FK_UNIDADETRANSPORTEMDF integer,
  IDENTIFICACAO varchar(20),
  QUANTIDADERATEADA numeric(9,2),
  constraint PK_UNIDADECARGAMDF primary key (PK)
);

create table UNIDADETRANSPORTEMDF (
  PK integer not null,
  FK_DOCUMENTOMDF integer,
  FK_TIPOUNIDADETRANSPORTE integer,
  IDENTIFICACAO varchar(20),
  QUANTIDADERATEADA numeric(9,2),
  constraint PK_UNIDADETRANSPORTEMDF primary key (PK)
);

create table VEICULOS (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_TIPOCARROCERIA integer,
  FK_TIPOVEICULO integer,
  CAPACIDADEKG integer,
  CAPACIDADEM3 integer,
  CODIGOINTERNO varchar(10),
  DESCRICAO varchar(30),
  PLACA varchar(8),
  RENAVAN varchar(20),
  RNTRC integer,
  TARA integer,
  UF varchar(2),
  constraint PK_VEICULOS primary key (PK)
);

create table VEICULOSMDF (
  PK integer not null,
  FK_MDF integer,
  FK_TIPOCARROCERIA integer,
  FK_TIPOVEICULO integer,
  CAPACIDADEKG integer,
  CAPACIDADEM3 integer,
  CODIGOAGENDAMENTOPORTO varchar(16),
  PLACA varchar(8),
  RENAVAN varchar(20),
  RNTRC integer,
  TARA integer,
  UF varchar(2),
  constraint PK_VEICULOSMDF primary key (PK)
);

create table VENDEDORNOTAFISCAL (
  PK integer not null,
  FK_NOTAFISCALSAIDA integer,
  FK_TITULOPAGARRECEBER integer, -- open
  FK_VENDEDOR integer,
  BASECOMISSAO numeric(18,2),
  PERCENTUALCOMISSAO numeric(18,4),
  VALORCOMISSAO numeric(18,2),
  constraint PK_VENDEDORNOTAFISCAL primary key (PK)
);

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_DECLARACAOIM_FORMAIMPORTACAO on DECLARACAOIMPORTACAO (FK_FORMAIMPORTACAO);
create index IX_DECLARACAOIMPO_VIATRANSPORTE on DECLARACAOIMPORTACAO (FK_VIATRANSPORTE);
create index IX_ITENSNOTAFIS_TIPOCALCULOPISC on ITENSNOTAFISCALSAIDA (FK_TIPOCALCULOPISCOFINS);
create index IX_NOTAFISCALSA_FINALIDADEEMISS on NOTAFISCALSAIDA (FK_FINALIDADEEMISSAONF);
create index IX_MDF_NUMERO on MDF (NUMERO);
create index IX_NOTAFISCALSAIDA_CODIGONOTA on NOTAFISCALSAIDA (CODIGONOTA);
create index IX_NOTAFISCALSAIDA_CHAVENFE on NOTAFISCALSAIDA (CHAVENFE);

/* References. */
alter table VALORIZACAOESTOQUE add constraint FK_VALORIZACAOE_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEB_CUPOMFISCAL foreign key (FK_CUPOMFISCAL) references CUPOMFISCAL (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table ENTREGAPEDVENDAREALIZADO add constraint FK_ENTREGAPEDVE_ITENSCUPOMFISCA foreign key (FK_ITENSCUPOMFISCAL) references ITENSCUPOMFISCAL (PK);
alter table ENTREGAPEDVENDAREALIZADO add constraint FK_ENTREGAPEDVE_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table NOTASPEDIDOVENDA add constraint FK_NOTASPEDIDOV_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table ORCAMENTO add constraint FK_ORCAMENTO_TIPOFRETE foreign key (FK_TIPOFRETE) references TIPOFRETE (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_TIPOFRETE foreign key (FK_TIPOFRETE) references TIPOFRETE (PK);
alter table CARREGAMENTOMDF add constraint FK_CARREGAMENTOMDF_MDF foreign key (FK_MDF) references MDF (PK) on delete cascade;
alter table CARTACORRECAO add constraint FK_CARTACORRECA_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table CARTACORRECAO add constraint FK_CARTACORRECAO_SERIENOTA foreign key (FK_SERIENOTA) references SERIENOTA (PK);
alter table CUPOMFISCAL add constraint FK_CUPOMFISCAL_CAIXA foreign key (FK_CAIXA) references CAIXA (PK);
alter table CUPOMFISCAL add constraint FK_CUPOMFISCAL_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CUPOMFISCAL add constraint FK_CUPOMFISCAL_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table DECLARACAOIMPORTACAO add constraint FK_DECLARACAOIM_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table DESCARREGAMENTOMDF add constraint FK_DESCARREGAMENTOMDF_MDF foreign key (FK_MDF) references MDF (PK) on delete cascade;
alter table DETALHAMENTOCOMBUSTIVEL add constraint FK_DETALHAMENTO_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table DISTRIBUICAODFE add constraint FK_DISTRIBUICAODFE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table DOCUMENTOMDF add constraint FK_DOCUMENTOMDF_DESCARREGAMENTO foreign key (FK_DESCARREGAMENTOMDF) references DESCARREGAMENTOMDF (PK) on delete cascade;
alter table ENDERECOSNFSAIDA add constraint FK_ENDERECOSNFS_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table ENDERECOSNFSAIDA add constraint FK_ENDERECOSNFSAID_TIPOENDERECO foreign key (FK_TIPOENDERECO) references TIPOENDERECO (PK);
alter table EVENTODISTRIBUICAODFE add constraint FK_EVENTODISTRI_DISTRIBUICAODFE foreign key (FK_DISTRIBUICAODFE) references DISTRIBUICAODFE (PK) on delete cascade;
alter table EVENTODISTRIBUICAODFE add constraint FK_EVENTODISTRI_TIPOEVENTODISTR foreign key (FK_TIPOEVENTODISTRIBUICAODFE) references TIPOEVENTODISTRIBUICAODFE (PK);
alter table EXPEDICAONOTAFISCAL add constraint FK_EXPEDICAONOTAFISCAL_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table EXPEDICAONOTAFISCAL add constraint FK_EXPEDICAONOT_ENTIDADETRANSPO foreign key (FK_ENTIDADETRANSPORTADORA) references ENTIDADES (PK);
alter table EXPEDICAONOTAFISCAL add constraint FK_EXPEDICAONOTAFISCAL_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table GNRE add constraint FK_GNRE_CODIGORECEITAGN foreign key (FK_CODIGORECEITAGNRE) references CODIGORECEITAGNRE (PK);
alter table GNRE add constraint FK_GNRE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table GNRE add constraint FK_GNRE_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table IRREGULARIDADESCARTACORRECAO add constraint FK_IRREGULARIDADE_CARTACORRECAO foreign key (FK_CARTACORRECAO) references CARTACORRECAO (PK) on delete cascade;
alter table ITENSCUPOMFISCAL add constraint FK_ITENSCUPOMFISCAL_CUPOMFISCAL foreign key (FK_CUPOMFISCAL) references CUPOMFISCAL (PK);
alter table ITENSCUPOMFISCAL add constraint FK_ITENSCUPOMFISCA_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSCUPOMFISCAL add constraint FK_ITENSCUPOMFI_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table ITENSCUPOMFISCAL add constraint FK_ITENSCUPOMFISC_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSDECLARACAOIMPORTACAO add constraint FK_ITENSDECLARA_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table ITENSDEVOLVIDOSNFSAIDA add constraint FK_ITENSDEVOLVID_ITENSNOTASAIDA foreign key (FK_ITENSNOTASAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table ITENSNOTAEXPORTACAO add constraint FK_ITENSNOTAEXP_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_ENQUADRAMENTOIP foreign key (FK_ENQUADRAMENTOIPI) references ENQUADRAMENTOIPI (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFISCA_GRADEPRODUTOS foreign key (FK_GRADEPRODUTOS) references GRADEPRODUTO (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFISC_NATUREZAFISCAL foreign key (FK_NATUREZAFISCAL) references NATUREZAFISCAL (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_ORIGEMMERCADORI foreign key (FK_ORIGEMMERCADORIA) references ORIGEMMERCADORIA (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFISCALS_PRODUTOSFCI foreign key (FK_PRODUTOSFCI) references PRODUTOSFCI (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIACOFINS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_SITUACAOTRIBUT3 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_SITUACAOTRIBUT4 foreign key (FK_SITUACAOTRIBUTARIAPIS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_SITUACAOTRIBUT5 foreign key (FK_SITUACAOTRIBUTARIASIMPLES) references SITUACAOTRIBUTARIASIMPLES (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFISCA_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_UNIDADETRIBUTAV foreign key (FK_UNIDADETRIBUTAVEL) references UNIDADEMEDIDA (PK);
alter table ITENSVENDEDORNOTA add constraint FK_ITENSVENDEDO_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table ITENSVENDEDORNOTA add constraint FK_ITENSVENDEDO_VENDEDORNOTAFIS foreign key (FK_VENDEDORNOTAFISCAL) references VENDEDORNOTAFISCAL (PK) on delete cascade;
alter table MDF add constraint FK_MDF_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table MDF add constraint FK_MDF_MODALIDADETRANS foreign key (FK_MODALIDADETRANSPORTE) references MODALIDADETRANSPORTE (PK);
alter table MDF add constraint FK_MDF_SERIENOTA foreign key (FK_SERIENOTA) references SERIENOTA (PK);
alter table MOTORISTASMDF add constraint FK_MOTORISTASMDF_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK);
alter table MOTORISTASMDF add constraint FK_MOTORISTASMDF_MDF foreign key (FK_MDF) references MDF (PK) on delete cascade;
alter table NFEINUTILIZADA add constraint FK_NFEINUTILIZADA_SERIENOTA foreign key (FK_SERIENOTA) references SERIENOTA (PK);
alter table NFSREFERENCIADASMANUAL add constraint FK_NFSREFERENCIADASMA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table NFSREFERENCIADASMANUAL add constraint FK_NFSREFERENCI_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSAIDA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSAIDA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_ENTIDADETRANSPO foreign key (FK_ENTIDADETRANSPORTADORA) references ENTIDADES (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_INTEGRADORMARKE foreign key (FK_INTEGRADORMARKETPLACE) references INTEGRADORMARKETPLACE (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_MENSAGEMCALCULA foreign key (FK_MENSAGEMCALCULADA) references MENSAGEMPADRAO (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_NFORGIGEMNFCOMP foreign key (FK_NFORGIGEMNFCOMPLEMNETAR) references NOTAFISCALSAIDA (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSAIDA_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSAIDA_SERIENOTA foreign key (FK_SERIENOTA) references SERIENOTA (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAISS) references SITUACAOTRIBUTARIAISS (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_TABELAPRECOVEND foreign key (FK_TABELAPRECOVENDA) references TABELAPRECOVENDA (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSA_TIPOCALCULOICMS foreign key (FK_TIPOCALCULOICMS) references TIPOCALCULOICMS (PK);
alter table NOTAFISCALSAIDA add constraint FK_NOTAFISCALSAIDA_TIPOFRETE foreign key (FK_TIPOFRETE) references TIPOFRETE (PK);
alter table NOTASEXPEDIDAS add constraint FK_NOTASEXPEDID_EXPEDICAONOTAFI foreign key (FK_EXPEDICAONOTAFISCAL) references EXPEDICAONOTAFISCAL (PK) on delete cascade;
alter table NOTASEXPEDIDAS add constraint FK_NOTASEXPEDID_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table PERCURSOMDF add constraint FK_PERCURSOMDF_MDF foreign key (FK_MDF) references MDF (PK) on delete cascade;
alter table UNIDADECARGAMDF add constraint FK_UNIDADECARGA_TIPOUNIDADECARG foreign key (FK_TIPOUNIDADECARGA) references TIPOUNIDADECARGA (PK);
alter table UNIDADECARGAMDF add constraint FK_UNIDADECARGA_UNIDADETRANSPOR foreign key (FK_UNIDADETRANSPORTEMDF) references UNIDADETRANSPORTEMDF (PK) on delete cascade;
alter table UNIDADETRANSPORTEMDF add constraint FK_UNIDADETRANSPOR_DOCUMENTOMDF foreign key (FK_DOCUMENTOMDF) references DOCUMENTOMDF (PK) on delete cascade;
alter table UNIDADETRANSPORTEMDF add constraint FK_UNIDADETRANS_TIPOUNIDADETRAN foreign key (FK_TIPOUNIDADETRANSPORTE) references TIPOUNIDADETRANSPORTE (PK);
alter table VEICULOS add constraint FK_VEICULOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table VEICULOS add constraint FK_VEICULOS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table VEICULOS add constraint FK_VEICULOS_TIPOCARROCERIA foreign key (FK_TIPOCARROCERIA) references TIPOCARROCERIA (PK);
alter table VEICULOS add constraint FK_VEICULOS_TIPOVEICULO foreign key (FK_TIPOVEICULO) references TIPOVEICULO (PK);
alter table VEICULOSMDF add constraint FK_VEICULOSMDF_MDF foreign key (FK_MDF) references MDF (PK) on delete cascade;
alter table VEICULOSMDF add constraint FK_VEICULOSMDF_TIPOCARROCERIA foreign key (FK_TIPOCARROCERIA) references TIPOCARROCERIA (PK);
alter table VEICULOSMDF add constraint FK_VEICULOSMDF_TIPOVEICULO foreign key (FK_TIPOVEICULO) references TIPOVEICULO (PK);
alter table VENDEDORNOTAFISCAL add constraint FK_VENDEDORNOTA_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK) on delete cascade;
alter table VENDEDORNOTAFISCAL add constraint FK_VENDEDORNOTA_TITULOPAGARRECE foreign key (FK_TITULOPAGARRECEBER) references TITULOPAGARRECEBER (PK);
alter table VENDEDORNOTAFISCAL add constraint FK_VENDEDORNOTAFISCAL_VENDEDOR foreign key (FK_VENDEDOR) references VENDEDOR (PK);
alter table CLIENTES add constraint FK_CLIENTES_TIPOFRETE foreign key (FK_TIPOFRETE) references TIPOFRETE (PK);
alter table CONFIGURACAOVENDAS add constraint FK_CONFIGURACAOV_TIPOFRETEVENDA foreign key (FK_TIPOFRETEVENDA) references TIPOFRETE (PK);
alter table SERIENOTA add constraint FK_SERIENOTA_MODELODOCUMENTO foreign key (FK_MODELODOCUMENTOFISCAL) references MODELODOCUMENTOFISCAL (PK);

/* Rows of the code tables. */
/* MODALIDADETRANSPORTE: The transport modes of the MDF-e (modal). */
insert into MODALIDADETRANSPORTE (PK, DESCRICAO) values (1, 'Rodoviário');
insert into MODALIDADETRANSPORTE (PK, DESCRICAO) values (2, 'Aéreo');
insert into MODALIDADETRANSPORTE (PK, DESCRICAO) values (3, 'Aquaviário');
insert into MODALIDADETRANSPORTE (PK, DESCRICAO) values (4, 'Ferroviário');
/* MODELODOCUMENTOFISCAL: The fiscal document models. */
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (1, '01');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (2, '1B');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (3, '02');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (4, '2D');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (5, '2E');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (6, '04');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (7, '06');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (8, '07');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (9, '08');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (10, '8B');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (11, '09');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (12, '10');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (13, '11');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (14, '13');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (15, '14');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (16, '15');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (17, '16');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (18, '17');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (19, '18');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (20, '21');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (21, '22');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (22, '26');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (23, '27');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (24, '28');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (25, '29');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (26, '55');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (27, '57');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (28, '58');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (29, '59');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (30, '60');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (31, '63');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (32, '65');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (33, '66');
insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (34, '67');
/* TIPOCARROCERIA: The body kinds of the MDF-e (tpCar); the key is the code. */
insert into TIPOCARROCERIA (PK, DESCRICAO) values (0, 'Não aplicável');
insert into TIPOCARROCERIA (PK, DESCRICAO) values (1, 'Aberta');
insert into TIPOCARROCERIA (PK, DESCRICAO) values (2, 'Fechada/Baú');
insert into TIPOCARROCERIA (PK, DESCRICAO) values (3, 'Granelera');
insert into TIPOCARROCERIA (PK, DESCRICAO) values (4, 'Porta Container');
insert into TIPOCARROCERIA (PK, DESCRICAO) values (5, 'Sider');
/* TIPOFRETE: The freight kinds; CODIGO is the NF-e modFrete. */
insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (1, 0, 'Por conta do emitente');
insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (2, 1, 'Por conta do destinatário');
insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (3, 2, 'Por conta de terceiros');
insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (4, 3, 'Transporte próprio do remetente');
insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (5, 4, 'Transporte próprio do destinatário');
insert into TIPOFRETE (PK, CODIGO, DESCRICAO) values (9, 9, 'Sem frete');
/* TIPOUNIDADECARGA: The load unit kinds of the MDF-e (tpUnidCarga). */
insert into TIPOUNIDADECARGA (PK, DESCRICAO) values (1, 'Container');
insert into TIPOUNIDADECARGA (PK, DESCRICAO) values (2, 'ULD');
insert into TIPOUNIDADECARGA (PK, DESCRICAO) values (3, 'Pallet');
insert into TIPOUNIDADECARGA (PK, DESCRICAO) values (4, 'Outros');
/* TIPOUNIDADETRANSPORTE: The transport unit kinds of the MDF-e (tpUnidTransp). */
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (1, 'Rodoviário Tração');
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (2, 'Rodoviário Reboque');
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (3, 'Navio');
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (4, 'Balsa');
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (5, 'Aeronave');
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (6, 'Vagão');
insert into TIPOUNIDADETRANSPORTE (PK, DESCRICAO) values (7, 'Outros');
/* TIPOVEICULO: The road vehicle kinds of the MDF-e (tpRod); the key is the code. */
insert into TIPOVEICULO (PK, DESCRICAO) values (1, 'Truck');
insert into TIPOVEICULO (PK, DESCRICAO) values (2, 'Toco');
insert into TIPOVEICULO (PK, DESCRICAO) values (3, 'Cavalo Mecânico');
insert into TIPOVEICULO (PK, DESCRICAO) values (4, 'VAN');
insert into TIPOVEICULO (PK, DESCRICAO) values (5, 'Utilitário');
insert into TIPOVEICULO (PK, DESCRICAO) values (6, 'Outros');
