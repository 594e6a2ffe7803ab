/* Products with their variants (grades), groups, brands, units and their
   conversions, measures, suppliers and customer codes; price tables and
   prices, currencies; the product composition, production phases and
   tools; the stock places and physical stock operations; and the tax tables
   (NCM/IPI classification, CEST, fiscal natures, invoice operations, tax
   situations, ICMS rates by state, SIMPLES rates).

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table ALIQUOTASICMSPORESTADO (
  PK integer not null,
  FK_ESTADODESTINO integer,
  FK_ESTADOORIGEM integer,
  ALIQUOTA numeric(9,2),
  constraint PK_ALIQUOTASICMSPORESTADO primary key (PK)
);

create table ALIQUOTASSIMPLES (
  PK integer not null,
  FK_EMPRESAS integer,
  ALIQTOTALFABRICACAO numeric(9,2),
  ALIQTOTALREVENDA numeric(9,2),
  ALIQTOTALSERVICOS numeric(9,2),
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTASIMPLES numeric(9,2), -- open: as the other rates of the row
  DATA date,
  constraint PK_ALIQUOTASSIMPLES primary key (PK)
);

create table ATRIBUTOSGRADEPOSSIVIESPRODUTO (
  PK integer not null,
  FK_ATRIBUTOSTIPOSGRADE integer,
  FK_GRADESPOSSIVEISPRODUTO integer,
  constraint PK_ATRIBUTOSGRADEPOSSIVIESPRODU primary key (PK)
);

create table ATRIBUTOSTIPOSGRADE (
  PK integer not null,
  FK_TIPOSGRADE integer,
  CODIGO integer,
  DESCRICAO varchar(30),
  DESCRICAOREDUZIDA varchar(10),
  constraint PK_ATRIBUTOSTIPOSGRADE primary key (PK)
);

create table CEST (
  PK integer not null,
  CODIGO varchar(9),
  DESCRICAO varchar(1024),
  NCM varchar(250),
  constraint PK_CEST primary key (PK)
);

create table CLASSIFICACAOFISCALIPI (
  PK integer not null,
  FK_MENSAGEMPADRAO integer,
  FK_ORIGEMMERCADORIA integer,
  FK_SITUACAOTRIBUTARIACOFINS integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_SITUACAOTRIBUTARIAPIS integer,
  FK_UNIDADEEXPORTACAO integer,
  ALIQUOTACOFINS numeric(9,2),
  ALIQUOTACOFINSIMPORTACAO numeric(9,2),
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAII numeric(9,2),
  ALIQUOTAIPI numeric(9,2),
  ALIQUOTAPIS numeric(9,2),
  ALIQUOTAPISIMPORTACAO numeric(9,2),
  CLASSFISCALREDUZIDA varchar(2),
  CODIGO varchar(10),
  DATAATUALIZACAO date, -- open
  DESCRICAO varchar(60),
  HORAATUALIZACAO time, -- open
  MARGEMSUBSTRIBUTARIA numeric(9,2),
  PERCTOTALIMPOSTOSIMPORTADO numeric(9,2), -- open: a rate
  PERCTOTALIMPOSTOSNACIONAL numeric(9,2), -- open: a rate
  PREIMPRESSANANOTA varchar(1),
  REDUCAOICMS numeric(9,2),
  constraint PK_CLASSIFICACAOFISCALIPI primary key (PK)
);

create table CLASSIFICACAOOPNOTA (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_CLASSIFICACAOOPNOTA primary key (PK)
);

create table CLIENTEPRODUTO (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_PRODUTOS integer,
  CODIGOPRODUTOCLIENTE varchar(30),
  DESCRICAOPRODUTOCLIENTE varchar(240),
  OBSERVACAO varchar(100),
  PRECOVENDA numeric(18,6), -- open: as PRECOVENDA.VALOR
  REVISAO varchar(50),
  constraint PK_CLIENTEPRODUTO primary key (PK)
);

create table COBRANCASERVICOS (
  PK integer not null,
  FK_PRODUTOS integer,
  ABRIL varchar(1),
  AGOSTO varchar(1),
  DEZEMBRO varchar(1),
  FEVEREIRO varchar(1),
  JANEIRO varchar(1),
  JULHO varchar(1),
  JUNHO varchar(1),
  MAIO varchar(1),
  MARCO varchar(1),
  NOVEMBRO varchar(1),
  OUTUBRO varchar(1),
  SETEMBRO varchar(1),
  constraint PK_COBRANCASERVICOS primary key (PK)
);

create table COMPOSICAOGRADEPRODUTO (
  PK integer not null,
  FK_ATRIBUTOSGRADEPOSSIVEISPRODU integer,
  FK_GRADEPRODUTO integer,
  constraint PK_COMPOSICAOGRADEPRODUTO primary key (PK)
);

create table COMPOSICAOPRODUTO (
  PK integer not null,
  FK_FASESPRODUCAOPRODUTO integer,
  FK_GRADEPRODUTO integer,
  FK_PRODUTOS integer,
  FK_UNIDADEMEDIDA integer,
  OBSERVACAO varchar(200),
  PERCENTUALPERDA numeric(9,2),
  QUANTIDADE numeric(18,6),
  constraint PK_COMPOSICAOPRODUTO primary key (PK)
);

create table CONVERSAOUNIDADEMEDIDA (
  PK integer not null,
  FK_UNIDADEACRESCIDA integer,
  FK_UNIDADEREDUZIDA integer,
  FATOR numeric(16),
  constraint PK_CONVERSAOUNIDADEMEDIDA primary key (PK)
);

create table CONVERSAOUNIDADEPRODUTO (
  PK integer not null,
  FK_PRODUTOS integer,
  FK_UNIDADEMEDIDA integer,
  FATOR numeric(18),
  MULTIPLICACAODIVISAO varchar(1),
  constraint PK_CONVERSAOUNIDADEPRODUTO primary key (PK)
);

create table DADOSPRODUTOEMPRESA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_PRODUTOS integer,
  BASEFCPSTANTERIOR numeric(18,2),
  BASEICMSSTANTERIOR numeric(18,2),
  PERCFCPSTANTERIOR numeric(9,2),
  PERCICMSSTANTERIOR numeric(9,2),
  VALORFCPSTANTERIOR numeric(18,2),
  VALORICMSSTANTERIOR numeric(18,2),
  VALORICMSSUBSTITUTO numeric(18,2),
  constraint PK_DADOSPRODUTOEMPRESA primary key (PK)
);

create table DOCUMENTOSPRODUTO (
  PK integer not null,
  FK_PRODUTOS integer,
  ARQUIVO varchar(200),
  DESCRICAO varchar(100),
  NUMEROIMAGEM integer,
  constraint PK_DOCUMENTOSPRODUTO primary key (PK)
);

create table ENQUADRAMENTOIPI (
  PK integer not null,
  CODIGO integer,
  constraint PK_ENQUADRAMENTOIPI primary key (PK)
);

create table ESTOQUE (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_TIPOESTOQUE integer,
  CODIGOESTOQUE smallint,
  CONTACONTABIL varchar(20),
  DESCRICAO varchar(30),
  DISPONIVELVENDAS varchar(1),
  ESTOQUEPRODUTIVO varchar(1),
  PERCENTUALVALORIZACAOESTOQUE numeric(9,4),
  TIPOVALORIZACAOESTOQUE varchar(1),
  constraint PK_ESTOQUE primary key (PK)
);

create table FASESPRODUCAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  CUSTOHORA numeric(18,6),
  DESCRICAO varchar(200),
  constraint PK_FASESPRODUCAO primary key (PK)
);

create table FASESPRODUCAOPRODUTO (
  PK integer not null,
  FK_FASESPRODUCAO integer,
  FK_PRODUTOS integer,
  CODIGO integer,
  CUSTOHORA numeric(18,6),
  FASEEXTERNA varchar(1),
  FATORCONVERSAO numeric(18,6),
  INTERVALOINSPECAO numeric(18,6),
  OBSERVACAO varchar(200),
  PROCEDIMENTO varchar(2048),
  PRODUCAOHORA numeric(18,6),
  TEMPODURACAO time,
  TEMPOSETUP time,
  TEMPOSTART time,
  constraint PK_FASESPRODUCAOPRODUTO primary key (PK)
);

create table FERRAMENTAS (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  CODIGOINTERNO varchar(20),
  DESCRICAO varchar(60),
  LOCALIZACAO varchar(20),
  OBSERVACAO varchar(8192) character set WIN1252,
  constraint PK_FERRAMENTAS primary key (PK)
);

create table FERRAMENTASPRODUTO (
  PK integer not null,
  FK_FASESPRODUCAOPRODUTO integer,
  FK_FERRAMENTAS integer,
  FK_PRODUTOS integer,
  OBSERVACAO varchar(1024),
  constraint PK_FERRAMENTASPRODUTO primary key (PK)
);

create table FORNECEDORPRODUTO (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_PRODUTOS integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  ALIQUOTAIPI numeric(9,2),
  DATAULTIMACOMPRA date,
  DATAULTIMACOTACAO date,
  DIASPARAENTREGA integer,
  FORNECEDORPADRAO varchar(1),
  IVASUBSTTRIB numeric(9,2),
  MINIMOFORNECIDO numeric(18,6),
  PRECOULTIMACOMPRA numeric(18,6),
  PRECOULTIMACOTACAO numeric(18,6),
  REFERENCIA varchar(20),
  constraint PK_FORNECEDORPRODUTO primary key (PK)
);

create table GRADEPRODUTO (
  PK integer not null,
  FK_PRODUTOS integer,
  ATIVO varchar(1),
  CODIGOBARRA bigint,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  DESCRICAOALTERNATIVA varchar(60),
  REFERENCIA varchar(20),
  constraint PK_GRADEPRODUTO primary key (PK)
);

create table GRADESPOSSIVEISPRODUTO (
  PK integer not null,
  FK_PRODUTO integer,
  FK_TIPOSGRADE integer,
  constraint PK_GRADESPOSSIVEISPRODUTO primary key (PK)
);

create table GRUPOPORPRODUTO (
  PK integer not null,
  FK_GRUPOPRODUTOS integer,
  FK_PRODUTOS integer,
  constraint PK_GRUPOPORPRODUTO primary key (PK)
);

create table GRUPOPRODUTOS (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_TIPOSGRUPOPRODUTOS integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  TOTALIZADOR varchar(1),
  constraint PK_GRUPOPRODUTOS primary key (PK)
);

create table INSUMOSPOSSIVEISBENEFICIAMENTO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_PRODUTOS integer,
  constraint PK_INSUMOSPOSSIVEISBENEFICIAMEN primary key (PK)
);

create table MARCAS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(30),
  SIGLA varchar(3),
  constraint PK_MARCAS primary key (PK)
);

create table MASCARAPRODUTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  TAMANHOCODIGO smallint,
  TAMANHOGRADE smallint,
  TAMANHOVARIAVELULTIMONIVEL varchar(1),
  constraint PK_MASCARAPRODUTO primary key (PK)
);

create table MD_FERRAMENTAS (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_FERRAMENTAS integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_FERRAMENTAS primary key (PK)
);

create table MD_PRODUTOS (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_PRODUTOS integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_PRODUTOS primary key (PK)
);

create table MEDIDAS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  INSTRUMENTOMEDICAO varchar(50),
  MEDIDOEM varchar(3),
  constraint PK_MEDIDAS primary key (PK)
);

create table MEDIDASPRODUTO (
  PK integer not null,
  FK_MEDIDAS integer,
  FK_PRODUTOS integer,
  AVALIANAQUALIDADE varchar(1),
  IDEAL numeric(18,3),
  MAXIMO numeric(18,3),
  MINIMO numeric(18,3),
  OBSERVACAO varchar(200),
  constraint PK_MEDIDASPRODUTO primary key (PK)
);

create table MENSAGEMPADRAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_TIPOMENSAGEM integer,
  CODIGOMENSAGEM integer,
  DESCRICAO varchar(8192) character set WIN1252,
  DESCRICAOREDUZIDA varchar(60),
  PERMITEEDITAR varchar(1),
  REFERENCIA varchar(10),
  TIPO varchar(1), -- open
  constraint PK_MENSAGEMPADRAO primary key (PK)
);

create table MOEDAS (
  PK integer not null,
  ABREVIACAO varchar(5),
  CODIGO integer,
  DESCRICAO varchar(50),
  INDICEMOEDA varchar(1),
  VALORMENSAL varchar(1),
  constraint PK_MOEDAS primary key (PK)
);

create table MOTIVOISENCAOICMS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(80),
  constraint PK_MOTIVOISENCAOICMS primary key (PK)
);

create table NATUREZAFISCAL (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_MENSAGEMPADRAO integer,
  FK_OPFISICAESTOQUE integer,
  APURACAOIMPOSTOS varchar(1),
  ATUALIZAPRECOCUSTO varchar(1),
  ATUALIZAVALORESFCI varchar(1),
  CALCULACOFINS varchar(1), -- open: S/N
  CALCULAICMS varchar(1), -- open: S/N
  CALCULAICMSST varchar(1), -- open: S/N
  CALCULAIPI varchar(1), -- open: S/N
  CALCULAPIS varchar(1), -- open: S/N
  CODIGONATUREZA varchar(8),
  DESCRICAO varchar(40),
  DESTACADADOSFCINF varchar(1),
  DEVOLUCAO varchar(1),
  FATURAMENTO varchar(1),
  GERAFINANCEIRO varchar(1),
  INCORPORANOTOTAL varchar(1),
  LANCAMATPRIMABENEF varchar(1),
  PRECOMEDIODESCONTO varchar(1),
  PRECOMEDIODESPIMPORT varchar(1),
  PRECOMEDIODESPTRANSP varchar(1),
  PRECOMEDIOICMS varchar(1),
  PRECOMEDIOICMSST varchar(1),
  PRECOMEDIOIMPIMPORTACAO varchar(1),
  PRECOMEDIOIPI varchar(1),
  PRECOMEDIOPISCOFINS varchar(1),
  TIPOFATURAMENTO varchar(1),
  constraint PK_NATUREZAFISCAL primary key (PK)
);

create table NCM (
  PK integer not null,
  CHAVE varchar(20),
  CODIGO varchar(10),
  DESCRICAO varchar(500),
  EX varchar(3),
  FONTE varchar(20),
  TIPO varchar(1),
  VERSAO varchar(20),
  VIGENCIAFIM date,
  VIGENCIAINICIO date,
  constraint PK_NCM primary key (PK)
);

create table NIVELMASCARAPRODUTO (
  PK integer not null,
  FK_MASCARAPRODUTO integer,
  ALFANUMERICO varchar(1),
  CODIGO integer,
  COMPOECODIGOBARRA varchar(1),
  DESCRICAO varchar(30),
  TAMANHO smallint,
  constraint PK_NIVELMASCARAPRODUTO primary key (PK)
);

create table OPFISICAESTOQUE (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ESTOQUELCTO1 integer,
  FK_ESTOQUELCTO2 integer,
  FK_GRUPOEMPRESAS integer,
  CODIGOOPFISICAESTOQUE integer,
  DESCRICAO varchar(30),
  PERMITENEGATPRIMEIRO varchar(1),
  PERMITENEGATSEGUNDO varchar(1),
  PRIMEIROLANCAMENTO varchar(1),
  SEGUNDOLANCAMENTO varchar(1),
  TIPOBAIXAPRIMEIRO varchar(1),
  TIPOBAIXASEGUNDO varchar(1),
  constraint PK_OPFISICAESTOQUE primary key (PK)
);

create table OPNOTAFISCAL (
  PK integer not null,
  FK_CLASSIFICACAOOPNOTA integer,
  FK_EMPRESAS integer,
  FK_FINALIDADEEMISSAONF integer,
  FK_GRUPOEMPRESAS integer,
  FK_HISTORICO integer,
  FK_NATUREZACONSUMIDOR integer,
  FK_NATUREZAESTADUALSTRIB integer,
  FK_NATUREZAINTERESTADUAL integer,
  FK_NATUREZAINTERESTADUALSTRIB integer,
  FK_NATUREZAINTERNACIONAL integer,
  FK_NATUREZALOCAL integer,
  FK_NATUREZAZFM integer,
  FK_OPNOTAFISCALSERVCONJUGADA integer,
  FK_SITUACAOTRIBUTARIAISS integer,
  FK_TIPOOPERACAONOTA integer, -- open
  ABATEEQUIPTOSVTRETENCAOINSS varchar(1),
  ATUALIZAULTIMACOMPRAPRODUTO varchar(1),
  BASEPISCOFINSMANUAL varchar(1),
  CALCULACOFINS varchar(1),
  CALCULAICMS varchar(1),
  CALCULAICMSSIMPLES varchar(1),
  CALCULAICMSSUBSTTRIB varchar(1),
  CALCULAII varchar(1),
  CALCULAIPI varchar(1),
  CALCULAPARTILHAICMS varchar(1),
  CALCULAPIS varchar(1),
  CODIGOOPNOTA integer,
  CODIGOSERVICO varchar(9),
  CODIGOTRIBUTACAOMUNICIPIO varchar(20),
  CONTROLAESTOQUETERCEIROS varchar(1),
  CONTROLAEXPEDICAO varchar(1),
  DEFINEPARCELAMENTOPEDIDO varchar(1),
  DESCRICAO varchar(30),
  EMISSAOEMNOTAPROPRIA varchar(1),
  ENTRADAASSISTTECNICA varchar(1),
  ENTRADAPARAORCAMENTO varchar(1),
  FINANCEIROPELOCAIXA varchar(1),
  GERAFINANCEIRO varchar(1),
  OPERACAOBENEFICIAMENTO varchar(1),
  OPERACAODEVOLUCAO varchar(1),
  OPERACAOIMPORTACAO varchar(1),
  OPERACAOVENDA varchar(1),
  PARCELAMENTOOBRIGATORIO varchar(1),
  PERCENTUALCOFINS numeric(9,2),
  PERCENTUALCSLL numeric(9,2),
  PERCENTUALINSS numeric(9,2),
  PERCENTUALIR numeric(9,2),
  PERCENTUALISS numeric(9,2),
  PERCENTUALPIS numeric(9,2),
  PRECOMEDIOVALORUNITARIO varchar(1),
  RECALCULOAUTOMATICOIMPOSTOS varchar(1),
  RETEMISS varchar(1),
  SOLICITACLIENTEFORNECEDOR varchar(1),
  TIPO varchar(1),
  constraint PK_OPNOTAFISCAL primary key (PK)
);

create table OPNOTAPRODUTO (
  PK integer not null,
  FK_NATUREZACONSUMIDOR integer,
  FK_NATUREZAESTADUALSTRIB integer,
  FK_NATUREZAINTERESTADUAL integer,
  FK_NATUREZAINTERESTADUALSTRIB integer,
  FK_NATUREZAINTERNACIONAL integer,
  FK_NATUREZALOCAL integer,
  FK_NATUREZAZFM integer,
  FK_OPNOTAFISCAL integer,
  FK_PRODUTOS integer,
  constraint PK_OPNOTAPRODUTO primary key (PK)
);

create table ORIGEMMERCADORIA (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(100),
  constraint PK_ORIGEMMERCADORIA primary key (PK)
);

create table PRECOVENDA (
  PK integer not null,
  FK_PRODUTOS integer,
  FK_TABELAPRECOVENDA integer,
  DATAATUALIZACAO date,
  HORAATUALIZACAO time, -- open
  MARGEMLUCRO numeric(9,2),
  PERCENTUALCOMISSAO numeric(18,4),
  TIPOATUALIZACAO varchar(1),
  VALOR numeric(18,6),
  constraint PK_PRECOVENDA primary key (PK)
);

create table PRECOVENDAGRADE (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_TABELAPRECOVENDA integer,
  DATAATUALIZACAO date,
  PERCENTUALCOMISSAO numeric(18,4),
  TIPOATUALIZACAO varchar(1),
  VALOR numeric(18,6),
  constraint PK_PRECOVENDAGRADE primary key (PK)
);

create table PRECOVENDAPORCLIENTE (
  PK integer not null,
  FK_CLIENTEPRODUTO integer,
  FK_EMPRESAS integer,
  PRECOVENDA numeric(18,6),
  constraint PK_PRECOVENDAPORCLIENTE primary key (PK)
);

create table PRODUTOS (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_CLASSIFICACAOFISCALIPI integer,
  FK_EMPRESAS integer,
  FK_ENQUADRAMENTOIPI integer,
  FK_GRUPOEMPRESAS integer,
  FK_MARCAS integer,
  FK_MENSAGEMPADRAO integer,
  FK_ORIGEMMERCADORIA integer,
  FK_PRODUTONIVELPAI integer, -- open: the product one level up in the code mask
  FK_SITUACAOTRIBUTARIACOFINS integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_SITUACAOTRIBUTARIAPIS integer,
  FK_TIPOCALCULOPISCOFINS integer,
  FK_TIPOCODIGOBARRAS integer,
  FK_TIPOCODIGOBARRASEMBALAGEM integer,
  FK_TIPODETALHAMENTOPRODUTO integer,
  FK_TIPOPRODUTO integer,
  FK_UNIDADECOMPRA integer,
  FK_UNIDADEEMBALAGEM integer,
  FK_UNIDADEESTOQUE integer,
  FK_UNIDADEPEDIDO integer,
  FK_UNIDADESAIDA integer,
  ALIQUOTACOFINS numeric(9,2),
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAII numeric(9,2),
  ALIQUOTAIPI numeric(9,2),
  ALIQUOTAISS numeric(9,2), -- open: as the other rates
  ALIQUOTAPIS numeric(9,2),
  ATIVO varchar(1),
  CALCULACOMISSAO varchar(1),
  CEST varchar(9),
  CODIGOBARRA bigint,
  CODIGOBARRAEMBALAGEM bigint,
  CODIGOPRODUTO varchar(60),
  CODIGOSERVICO integer,
  CONTROLAESTOQUE varchar(1),
  CONTROLALOTEPRODUTO varchar(1),
  CONTROLANUMEROSERIE varchar(1),
  DATAATUALIZACAO date, -- open
  DATACADASTRO date,
  DESCRICAO varchar(500),
  DESCRICAOALTERNATIVA varchar(60),
  DIMENSAO varchar(50),
  FABRICACAOPROPRIA varchar(1),
  FATORCUSTOINDIRETOPRODUCAO numeric(18,6),
  HORAATUALIZACAO time, -- open
  INFORMACOESTECNICAS varchar(8192) character set WIN1252,
  INICIOPROMOCAO date,
  LOCALIZACAO varchar(20),
  MARGEMSUBSTRIBUTARIA numeric(9,2),
  MAXIMOESTOQUE numeric(18,6),
  MINIMOESTOQUE numeric(18,6),
  MINIMOPARAPRODUCAO numeric(18,6),
  MULTIPLOPARAVENDA numeric(18,6),
  OBSERVACAO varchar(8192) character set WIN1252,
  PERCDESCONTOMAXIMO numeric(9,2),
  PERCENTUALDESMEMBRO numeric(9,2),
  PERCICMSDIFERIDO numeric(9,2),
  PESOBRUTOKG numeric(18,3),
  PESOLIQUIDOKG numeric(18,3),
  PRECOCUSTO numeric(18,6),
  PRECOMINIMO numeric(18,6),
  PRECOPROMOCIONAL numeric(18,6),
  PRODUZIDOESCALARELEVANTE varchar(1),
  QTDEAMOSTRASQUALIDADE numeric(18,6),
  QTDEEMBALAGEM numeric(18,6),
  QTDEPRODUZIDAPOROPERACAO numeric(18,6),
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSST numeric(9,2),
  REFERENCIA varchar(20),
  TERMINOPROMOCAO date,
  TRIBUTADOINSS varchar(1),
  USAMODELAGEMDINAMICA varchar(1),
  VALORUNITARIOCOFINS numeric(18,4),
  VALORUNITARIOPIS numeric(18,4),
  constraint PK_PRODUTOS primary key (PK)
);

create table PRODUTOSCOMBUSTIVEL (
  PK integer not null,
  FK_PRODUTOS integer,
  ALIQUOTACIDE numeric(18,4),
  CODIGOANP integer,
  CODIGODIFERIMENTOALCOOL varchar(21),
  DESCRICAOANP varchar(100),
  PERCGLP numeric(9,4),
  PERCGNI numeric(9,4),
  PERCGNN numeric(9,4),
  VALORPARTIDA numeric(18,2),
  constraint PK_PRODUTOSCOMBUSTIVEL primary key (PK)
);

create table PRODUTOSFCI (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_PRODUTOS integer,
  CODIGOFCI varchar(36),
  CONTEUDOIMPORTACAO numeric(9,2),
  DATA date,
  INDICADORVALIDACAO varchar(20),
  PRECOMEDIOVENDASINTERESTADUAL numeric(18,2),
  VALORPARCELAIMPORTADA numeric(18,2),
  constraint PK_PRODUTOSFCI primary key (PK)
);

create table SITUACAOTRIBUTARIAICMS (
  PK integer not null,
  FK_SITUACAOTRIBUTARIASIMPLES integer,
  CODIGO integer,
  DESCRICAO varchar(80),
  TIPOTRIBUTACAO varchar(1),
  constraint PK_SITUACAOTRIBUTARIAICMS primary key (PK)
);

create table SITUACAOTRIBUTARIAICMSPORESTADO (
  PK integer not null,
  FK_CLASSIFICACAOFISCALIPI integer,
  FK_ESTADOSDESTINO integer,
  FK_ESTADOSORIGEM integer,
  FK_MENSAGEMPADRAO integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  ALIQUOTAFCP numeric(9,2),
  CALCULASTPORCARGAMEDIA varchar(1),
  CEST varchar(9),
  IVAIMPORTADOS numeric(9,2),
  IVASIMPLESNACIONAL numeric(9,2),
  IVASUBSTTRIB numeric(9,2),
  REDUCAOICMSINTERNA numeric(9,2),
  REDUCAOICMSST numeric(9,2),
  constraint PK_SITUACAOTRIBUTARIAICMSPOREST primary key (PK)
);

create table SITUACAOTRIBUTARIAIPI (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  TIPOTRIBUTACAO varchar(1),
  constraint PK_SITUACAOTRIBUTARIAIPI primary key (PK)
);

create table SITUACAOTRIBUTARIAISS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(30),
  constraint PK_SITUACAOTRIBUTARIAISS primary key (PK)
);

create table SITUACAOTRIBUTARIAPISCOFINS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(80),
  TIPOTRIBUTACAO varchar(1),
  constraint PK_SITUACAOTRIBUTARIAPISCOFINS primary key (PK)
);

create table SITUACAOTRIBUTARIASIMPLES (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(80),
  constraint PK_SITUACAOTRIBUTARIASIMPLES primary key (PK)
);

create table TABELAPRECOVENDA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_MOEDAS integer,
  FK_TABELAPRECOPRINCIPAL integer,
  ATIVO varchar(1),
  ATUALIZACAOAUTOMATICA varchar(1),
  ATUALIZAPORGRADE varchar(1),
  CODIGOTABELAPRECO integer,
  DESCRICAO varchar(30),
  PERCDIFTABPRINCIPAL numeric(18,4),
  constraint PK_TABELAPRECOVENDA primary key (PK)
);

create table TIPOCONTRIBUINTEIPI (
  PK integer not null,
  CODIGO varchar(2), -- open: the two-digit code of the EFD
  constraint PK_TIPOCONTRIBUINTEIPI primary key (PK)
);

create table TIPOPRODUTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOPRODUTO primary key (PK)
);

create table TIPOSGRADE (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(30),
  DESCRICAOREDUZIDA varchar(10),
  TAMATRIBUTOCODIGOPRODUTO smallint,
  constraint PK_TIPOSGRADE primary key (PK)
);

create table TIPOSGRUPOPRODUTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  NOME varchar(20),
  constraint PK_TIPOSGRUPOPRODUTO primary key (PK)
);

create table TOTALTRIBUTOSPORESTADO (
  PK integer not null,
  FK_ESTADO integer,
  FK_NCM integer,
  PERCESTADUAL numeric(9,2),
  PERCFEDERALIMPORTADO numeric(9,2),
  PERCFEDERALNACIONAL numeric(9,2),
  PERCMUNICIPAL numeric(9,2),
  constraint PK_TOTALTRIBUTOSPORESTADO primary key (PK)
);

create table UNIDADEMEDIDA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_UNIDADEMEDIDAFCI integer,
  CODIGOUNIDADE varchar(6),
  DATAATUALIZACAO date, -- open
  DESCRICAO varchar(15),
  EMBALAGEM varchar(1),
  HORAATUALIZACAO time, -- open
  constraint PK_UNIDADEMEDIDA primary key (PK)
);

create table UNIDADEMEDIDAFCI (
  PK integer not null,
  ABREVIATURA varchar(10), -- open
  SIMBOLO varchar(10), -- the unit's symbol, which the unit form shows beside ABREVIATURA
  constraint PK_UNIDADEMEDIDAFCI primary key (PK)
);

create table VALORESMOEDA (
  PK integer not null,
  FK_MOEDAS integer,
  DATA date,
  VALOR numeric(16,6),
  constraint PK_VALORESMOEDA primary key (PK)
);

create table VALORIZACAOESTOQUE (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_NOTAFISCALSAIDA integer,
  FK_OPFISICAESTOQUE integer,
  CODIGO integer,
  DATA date,
  DOCUMENTO varchar(50),
  OBSERVACAO varchar(8192) character set WIN1252,
  VALOR numeric(18,2),
  constraint PK_VALORIZACAOESTOQUE primary key (PK)
);

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_ESTOQUE_TIPOESTOQUE on ESTOQUE (FK_TIPOESTOQUE);
create index IX_MENSAGEMPADRAO_TIPOMENSAGEM on MENSAGEMPADRAO (FK_TIPOMENSAGEM);
create index IX_OPNOTAFISCAL_FINALIDADEEMISS on OPNOTAFISCAL (FK_FINALIDADEEMISSAONF);
create index IX_OPNOTAFISCAL_TIPOOPERACAONOT on OPNOTAFISCAL (FK_TIPOOPERACAONOTA);
create index IX_PRODUTOS_TIPOCALCULOPISC on PRODUTOS (FK_TIPOCALCULOPISCOFINS);
create index IX_PRODUTOS_TIPOCODIGOBARRA on PRODUTOS (FK_TIPOCODIGOBARRAS);
create index IX_PRODUTOS_TIPOCODIGOBARR2 on PRODUTOS (FK_TIPOCODIGOBARRASEMBALAGEM);
create index IX_PRODUTOS_TIPODETALHAMENT on PRODUTOS (FK_TIPODETALHAMENTOPRODUTO);
create index IX_CEST_CODIGO on CEST (CODIGO);
create index IX_CLASSIFICACAOFISCALIP_CODIGO on CLASSIFICACAOFISCALIPI (CODIGO);
create index IX_GRADEPRODUTO_CODIGOPRODUTO on GRADEPRODUTO (CODIGOPRODUTO);
create index IX_GRADEPRODUTO_CODIGOBARRA on GRADEPRODUTO (CODIGOBARRA);
create index IX_NCM_CODIGO on NCM (CODIGO);
create index IX_PRODUTOS_CODIGOPRODUTO on PRODUTOS (CODIGOPRODUTO);
create index IX_PRODUTOS_CODIGOBARRA on PRODUTOS (CODIGOBARRA);
create index IX_PRODUTOS_REFERENCIA on PRODUTOS (REFERENCIA);

/* References. */
alter table ALIQUOTASICMSPORESTADO add constraint FK_ALIQUOTASICMSP_ESTADODESTINO foreign key (FK_ESTADODESTINO) references ESTADOS (PK);
alter table ALIQUOTASICMSPORESTADO add constraint FK_ALIQUOTASICMSPO_ESTADOORIGEM foreign key (FK_ESTADOORIGEM) references ESTADOS (PK);
alter table ALIQUOTASSIMPLES add constraint FK_ALIQUOTASSIMPLES_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ATRIBUTOSGRADEPOSSIVIESPRODUTO add constraint FK_ATRIBUTOSGRA_ATRIBUTOSTIPOSG foreign key (FK_ATRIBUTOSTIPOSGRADE) references ATRIBUTOSTIPOSGRADE (PK);
alter table ATRIBUTOSGRADEPOSSIVIESPRODUTO add constraint FK_ATRIBUTOSGRA_GRADESPOSSIVEIS foreign key (FK_GRADESPOSSIVEISPRODUTO) references GRADESPOSSIVEISPRODUTO (PK) on delete cascade;
alter table ATRIBUTOSTIPOSGRADE add constraint FK_ATRIBUTOSTIPOSGRA_TIPOSGRADE foreign key (FK_TIPOSGRADE) references TIPOSGRADE (PK) on delete cascade;
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACAO_MENSAGEMPADRAO foreign key (FK_MENSAGEMPADRAO) references MENSAGEMPADRAO (PK);
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACA_ORIGEMMERCADORI foreign key (FK_ORIGEMMERCADORIA) references ORIGEMMERCADORIA (PK);
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACA_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIACOFINS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACA_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACA_SITUACAOTRIBUT3 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACA_SITUACAOTRIBUT4 foreign key (FK_SITUACAOTRIBUTARIAPIS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table CLASSIFICACAOFISCALIPI add constraint FK_CLASSIFICACA_UNIDADEEXPORTAC foreign key (FK_UNIDADEEXPORTACAO) references UNIDADEMEDIDA (PK);
alter table CLIENTEPRODUTO add constraint FK_CLIENTEPRODUTO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table CLIENTEPRODUTO add constraint FK_CLIENTEPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table COBRANCASERVICOS add constraint FK_COBRANCASERVICOS_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table COMPOSICAOGRADEPRODUTO add constraint FK_COMPOSICAOGR_ATRIBUTOSGRADEP foreign key (FK_ATRIBUTOSGRADEPOSSIVEISPRODU) references ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK);
alter table COMPOSICAOGRADEPRODUTO add constraint FK_COMPOSICAOGRADE_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK) on delete cascade;
alter table COMPOSICAOPRODUTO add constraint FK_COMPOSICAOPR_FASESPRODUCAOPR foreign key (FK_FASESPRODUCAOPRODUTO) references FASESPRODUCAOPRODUTO (PK);
alter table COMPOSICAOPRODUTO add constraint FK_COMPOSICAOPRODU_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table COMPOSICAOPRODUTO add constraint FK_COMPOSICAOPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table COMPOSICAOPRODUTO add constraint FK_COMPOSICAOPROD_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table CONVERSAOUNIDADEMEDIDA add constraint FK_CONVERSAOUNI_UNIDADEACRESCID foreign key (FK_UNIDADEACRESCIDA) references UNIDADEMEDIDA (PK) on delete cascade;
alter table CONVERSAOUNIDADEMEDIDA add constraint FK_CONVERSAOUNI_UNIDADEREDUZIDA foreign key (FK_UNIDADEREDUZIDA) references UNIDADEMEDIDA (PK) on delete cascade;
alter table CONVERSAOUNIDADEPRODUTO add constraint FK_CONVERSAOUNIDADEPRO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table CONVERSAOUNIDADEPRODUTO add constraint FK_CONVERSAOUNIDA_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table DADOSPRODUTOEMPRESA add constraint FK_DADOSPRODUTOEMPRESA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table DADOSPRODUTOEMPRESA add constraint FK_DADOSPRODUTOEMPRESA_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table DOCUMENTOSPRODUTO add constraint FK_DOCUMENTOSPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table ESTOQUE add constraint FK_ESTOQUE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ESTOQUE add constraint FK_ESTOQUE_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table FASESPRODUCAO add constraint FK_FASESPRODUCAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table FASESPRODUCAO add constraint FK_FASESPRODUCAO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table FASESPRODUCAOPRODUTO add constraint FK_FASESPRODUCAOP_FASESPRODUCAO foreign key (FK_FASESPRODUCAO) references FASESPRODUCAO (PK);
alter table FASESPRODUCAOPRODUTO add constraint FK_FASESPRODUCAOPRODUT_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table FERRAMENTAS add constraint FK_FERRAMENTAS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table FERRAMENTAS add constraint FK_FERRAMENTAS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table FERRAMENTASPRODUTO add constraint FK_FERRAMENTASP_FASESPRODUCAOPR foreign key (FK_FASESPRODUCAOPRODUTO) references FASESPRODUCAOPRODUTO (PK);
alter table FERRAMENTASPRODUTO add constraint FK_FERRAMENTASPRODU_FERRAMENTAS foreign key (FK_FERRAMENTAS) references FERRAMENTAS (PK);
alter table FERRAMENTASPRODUTO add constraint FK_FERRAMENTASPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table FORNECEDORPRODUTO add constraint FK_FORNECEDORPRODUTO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table FORNECEDORPRODUTO add constraint FK_FORNECEDORPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table FORNECEDORPRODUTO add constraint FK_FORNECEDORPR_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table FORNECEDORPRODUTO add constraint FK_FORNECEDORPR_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table GRADEPRODUTO add constraint FK_GRADEPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table GRADESPOSSIVEISPRODUTO add constraint FK_GRADESPOSSIVEISPRODU_PRODUTO foreign key (FK_PRODUTO) references PRODUTOS (PK) on delete cascade;
alter table GRADESPOSSIVEISPRODUTO add constraint FK_GRADESPOSSIVEISPR_TIPOSGRADE foreign key (FK_TIPOSGRADE) references TIPOSGRADE (PK);
alter table GRUPOPORPRODUTO add constraint FK_GRUPOPORPRODUT_GRUPOPRODUTOS foreign key (FK_GRUPOPRODUTOS) references GRUPOPRODUTOS (PK);
alter table GRUPOPORPRODUTO add constraint FK_GRUPOPORPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table GRUPOPRODUTOS add constraint FK_GRUPOPRODUTOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table GRUPOPRODUTOS add constraint FK_GRUPOPRODUTOS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table GRUPOPRODUTOS add constraint FK_GRUPOPRODUTO_TIPOSGRUPOPRODU foreign key (FK_TIPOSGRUPOPRODUTOS) references TIPOSGRUPOPRODUTO (PK);
alter table INSUMOSPOSSIVEISBENEFICIAMENTO add constraint FK_INSUMOSPOSSIVEI_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table INSUMOSPOSSIVEISBENEFICIAMENTO add constraint FK_INSUMOSPOSSIVEISBEN_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table MASCARAPRODUTO add constraint FK_MASCARAPRODUTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table MASCARAPRODUTO add constraint FK_MASCARAPRODUTO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table MD_FERRAMENTAS add constraint FK_MD_FERRAMENTAS_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_FERRAMENTAS add constraint FK_MD_FERRAMENTAS_FERRAMENTAS foreign key (FK_FERRAMENTAS) references FERRAMENTAS (PK) on delete cascade;
alter table MD_PRODUTOS add constraint FK_MD_PRODUTOS_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_PRODUTOS add constraint FK_MD_PRODUTOS_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table MEDIDASPRODUTO add constraint FK_MEDIDASPRODUTO_MEDIDAS foreign key (FK_MEDIDAS) references MEDIDAS (PK);
alter table MEDIDASPRODUTO add constraint FK_MEDIDASPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table MENSAGEMPADRAO add constraint FK_MENSAGEMPADRAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table MENSAGEMPADRAO add constraint FK_MENSAGEMPADRAO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table NATUREZAFISCAL add constraint FK_NATUREZAFISCAL_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table NATUREZAFISCAL add constraint FK_NATUREZAFISCAL_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table NATUREZAFISCAL add constraint FK_NATUREZAFISCA_MENSAGEMPADRAO foreign key (FK_MENSAGEMPADRAO) references MENSAGEMPADRAO (PK);
alter table NATUREZAFISCAL add constraint FK_NATUREZAFISC_OPFISICAESTOQUE foreign key (FK_OPFISICAESTOQUE) references OPFISICAESTOQUE (PK);
alter table NIVELMASCARAPRODUTO add constraint FK_NIVELMASCARAP_MASCARAPRODUTO foreign key (FK_MASCARAPRODUTO) references MASCARAPRODUTO (PK) on delete cascade;
alter table OPFISICAESTOQUE add constraint FK_OPFISICAESTOQUE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table OPFISICAESTOQUE add constraint FK_OPFISICAESTOQUE_ESTOQUELCTO1 foreign key (FK_ESTOQUELCTO1) references ESTOQUE (PK);
alter table OPFISICAESTOQUE add constraint FK_OPFISICAESTOQUE_ESTOQUELCTO2 foreign key (FK_ESTOQUELCTO2) references ESTOQUE (PK);
alter table OPFISICAESTOQUE add constraint FK_OPFISICAESTOQU_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_CLASSIFICACAOOP foreign key (FK_CLASSIFICACAOOPNOTA) references CLASSIFICACAOOPNOTA (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_HISTORICO foreign key (FK_HISTORICO) references HISTORICO (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZACONSUMI foreign key (FK_NATUREZACONSUMIDOR) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZAESTADUA foreign key (FK_NATUREZAESTADUALSTRIB) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZAINTERES foreign key (FK_NATUREZAINTERESTADUAL) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZAINTERE2 foreign key (FK_NATUREZAINTERESTADUALSTRIB) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZAINTERNA foreign key (FK_NATUREZAINTERNACIONAL) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZALOCAL foreign key (FK_NATUREZALOCAL) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_NATUREZAZFM foreign key (FK_NATUREZAZFM) references NATUREZAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_OPNOTAFISCALSER foreign key (FK_OPNOTAFISCALSERVCONJUGADA) references OPNOTAFISCAL (PK);
alter table OPNOTAFISCAL add constraint FK_OPNOTAFISCAL_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAISS) references SITUACAOTRIBUTARIAISS (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUT_NATUREZACONSUMI foreign key (FK_NATUREZACONSUMIDOR) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUT_NATUREZAESTADUA foreign key (FK_NATUREZAESTADUALSTRIB) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUT_NATUREZAINTERES foreign key (FK_NATUREZAINTERESTADUAL) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUT_NATUREZAINTERE2 foreign key (FK_NATUREZAINTERESTADUALSTRIB) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUT_NATUREZAINTERNA foreign key (FK_NATUREZAINTERNACIONAL) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUTO_NATUREZALOCAL foreign key (FK_NATUREZALOCAL) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUTO_NATUREZAZFM foreign key (FK_NATUREZAZFM) references NATUREZAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUTO_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table OPNOTAPRODUTO add constraint FK_OPNOTAPRODUTO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table PRECOVENDA add constraint FK_PRECOVENDA_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table PRECOVENDA add constraint FK_PRECOVENDA_TABELAPRECOVEND foreign key (FK_TABELAPRECOVENDA) references TABELAPRECOVENDA (PK);
alter table PRECOVENDAGRADE add constraint FK_PRECOVENDAGRADE_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table PRECOVENDAGRADE add constraint FK_PRECOVENDAGR_TABELAPRECOVEND foreign key (FK_TABELAPRECOVENDA) references TABELAPRECOVENDA (PK);
alter table PRECOVENDAPORCLIENTE add constraint FK_PRECOVENDAPOR_CLIENTEPRODUTO foreign key (FK_CLIENTEPRODUTO) references CLIENTEPRODUTO (PK) on delete cascade;
alter table PRECOVENDAPORCLIENTE add constraint FK_PRECOVENDAPORCLIENT_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_CLASSIFICACAOFI foreign key (FK_CLASSIFICACAOFISCALIPI) references CLASSIFICACAOFISCALIPI (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_ENQUADRAMENTOIP foreign key (FK_ENQUADRAMENTOIPI) references ENQUADRAMENTOIPI (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_MARCAS foreign key (FK_MARCAS) references MARCAS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_MENSAGEMPADRAO foreign key (FK_MENSAGEMPADRAO) references MENSAGEMPADRAO (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_ORIGEMMERCADORI foreign key (FK_ORIGEMMERCADORIA) references ORIGEMMERCADORIA (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_PRODUTONIVELPAI foreign key (FK_PRODUTONIVELPAI) references PRODUTOS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIACOFINS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_SITUACAOTRIBUT3 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_SITUACAOTRIBUT4 foreign key (FK_SITUACAOTRIBUTARIAPIS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_TIPOPRODUTO foreign key (FK_TIPOPRODUTO) references TIPOPRODUTO (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_UNIDADECOMPRA foreign key (FK_UNIDADECOMPRA) references UNIDADEMEDIDA (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_UNIDADEEMBALAGE foreign key (FK_UNIDADEEMBALAGEM) references UNIDADEMEDIDA (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_UNIDADEESTOQUE foreign key (FK_UNIDADEESTOQUE) references UNIDADEMEDIDA (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_UNIDADEPEDIDO foreign key (FK_UNIDADEPEDIDO) references UNIDADEMEDIDA (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_UNIDADESAIDA foreign key (FK_UNIDADESAIDA) references UNIDADEMEDIDA (PK);
alter table PRODUTOSCOMBUSTIVEL add constraint FK_PRODUTOSCOMBUSTIVEL_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table PRODUTOSFCI add constraint FK_PRODUTOSFCI_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PRODUTOSFCI add constraint FK_PRODUTOSFCI_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK) on delete cascade;
alter table SITUACAOTRIBUTARIAICMS add constraint FK_SITUACAOTRIB_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIASIMPLES) references SITUACAOTRIBUTARIASIMPLES (PK);
alter table SITUACAOTRIBUTARIAICMSPORESTADO add constraint FK_SITUACAOTRIB_CLASSIFICACAOFI foreign key (FK_CLASSIFICACAOFISCALIPI) references CLASSIFICACAOFISCALIPI (PK) on delete cascade;
alter table SITUACAOTRIBUTARIAICMSPORESTADO add constraint FK_SITUACAOTRIBU_ESTADOSDESTINO foreign key (FK_ESTADOSDESTINO) references ESTADOS (PK);
alter table SITUACAOTRIBUTARIAICMSPORESTADO add constraint FK_SITUACAOTRIBUT_ESTADOSORIGEM foreign key (FK_ESTADOSORIGEM) references ESTADOS (PK);
alter table SITUACAOTRIBUTARIAICMSPORESTADO add constraint FK_SITUACAOTRIBU_MENSAGEMPADRAO foreign key (FK_MENSAGEMPADRAO) references MENSAGEMPADRAO (PK);
alter table SITUACAOTRIBUTARIAICMSPORESTADO add constraint FK_SITUACAOTRIB_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table TABELAPRECOVENDA add constraint FK_TABELAPRECOVENDA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TABELAPRECOVENDA add constraint FK_TABELAPRECOVEN_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TABELAPRECOVENDA add constraint FK_TABELAPRECOVENDA_MOEDAS foreign key (FK_MOEDAS) references MOEDAS (PK);
alter table TABELAPRECOVENDA add constraint FK_TABELAPRECOV_TABELAPRECOPRIN foreign key (FK_TABELAPRECOPRINCIPAL) references TABELAPRECOVENDA (PK);
alter table TIPOSGRADE add constraint FK_TIPOSGRADE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TIPOSGRADE add constraint FK_TIPOSGRADE_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TIPOSGRUPOPRODUTO add constraint FK_TIPOSGRUPOPRODUTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TIPOSGRUPOPRODUTO add constraint FK_TIPOSGRUPOPROD_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TOTALTRIBUTOSPORESTADO add constraint FK_TOTALTRIBUTOSPORESTAD_ESTADO foreign key (FK_ESTADO) references ESTADOS (PK);
alter table TOTALTRIBUTOSPORESTADO add constraint FK_TOTALTRIBUTOSPORESTADO_NCM foreign key (FK_NCM) references NCM (PK) on delete cascade;
alter table UNIDADEMEDIDA add constraint FK_UNIDADEMEDIDA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table UNIDADEMEDIDA add constraint FK_UNIDADEMEDIDA_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table UNIDADEMEDIDA add constraint FK_UNIDADEMEDID_UNIDADEMEDIDAFC foreign key (FK_UNIDADEMEDIDAFCI) references UNIDADEMEDIDAFCI (PK);
alter table VALORESMOEDA add constraint FK_VALORESMOEDA_MOEDAS foreign key (FK_MOEDAS) references MOEDAS (PK) on delete cascade;
alter table VALORIZACAOESTOQUE add constraint FK_VALORIZACAOESTOQUE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table VALORIZACAOESTOQUE add constraint FK_VALORIZACAOE_OPFISICAESTOQUE foreign key (FK_OPFISICAESTOQUE) references OPFISICAESTOQUE (PK);
alter table CLIENTES add constraint FK_CLIENTES_ENQUADRAMENTOIP foreign key (FK_ENQUADRAMENTOIPI) references ENQUADRAMENTOIPI (PK);
alter table CLIENTES add constraint FK_CLIENTES_MOTIVOISENCAOIC foreign key (FK_MOTIVOISENCAOICMS) references MOTIVOISENCAOICMS (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_TABELAPRECOVEND foreign key (FK_TABELAPRECOVENDA) references TABELAPRECOVENDA (PK);
alter table CONFIGURACAOCONTRATOS add constraint FK_CONFIGURACAOCO_MOEDACOBRANCA foreign key (FK_MOEDACOBRANCA) references MOEDAS (PK);
alter table CONFIGURACAOCONTRATOS add constraint FK_CONFIGURACAOCO_MOEDAREAJUSTE foreign key (FK_MOEDAREAJUSTE) references MOEDAS (PK);
alter table CONFIGURACAOECF add constraint FK_CONFIGURACAO_OPFISICAESTOQUE foreign key (FK_OPFISICAESTOQUEECF) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOECF add constraint FK_CONFIGURACAOECF_TIPOGRADE1 foreign key (FK_TIPOGRADE1) references TIPOSGRADE (PK);
alter table CONFIGURACAOECF add constraint FK_CONFIGURACAOECF_TIPOGRADE2 foreign key (FK_TIPOGRADE2) references TIPOSGRADE (PK);
alter table CONFIGURACAOESTOQUE add constraint FK_CONFIGURACAOES_ESTOQUEPADRAO foreign key (FK_ESTOQUEPADRAO) references ESTOQUE (PK);
alter table CONFIGURACAOESTOQUE add constraint FK_CONFIGURACAO_OPFISICAESTOQDE foreign key (FK_OPFISICAESTOQDEVOLDEFEITO) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOESTOQUE add constraint FK_CONFIGURACAO_OPFISICAESTOQD2 foreign key (FK_OPFISICAESTOQDEVOLUCAOVENDA) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOESTOQUE add constraint FK_CONFIGURACAO_OPFISICAESTOQU2 foreign key (FK_OPFISICAESTOQUEENTRADA) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOESTOQUE add constraint FK_CONFIGURACAO_OPFISICAESTOQU3 foreign key (FK_OPFISICAESTOQUEREQUISICAO) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOESTOQUE add constraint FK_CONFIGURACAO_OPFISICAESTOQU4 foreign key (FK_OPFISICAESTOQUESAIDA) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOFATURAMENTO add constraint FK_CONFIGURACAO_GRADEPRODUTODEV foreign key (FK_GRADEPRODUTODEVOLUCAO) references GRADEPRODUTO (PK);
alter table CONFIGURACAOFATURAMENTO add constraint FK_CONFIGURACAO_OPNOTAFISCALDEV foreign key (FK_OPNOTAFISCALDEVOLUCAO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_GRADEPRODUTOLOC foreign key (FK_GRADEPRODUTOLOCACAO) references GRADEPRODUTO (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_OPNOTAFISCALLOC foreign key (FK_OPNOTAFISCALLOCACAO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_OPNOTAFISCALORC foreign key (FK_OPNOTAFISCALORCAMENTO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_OPNOTAFISCALREM foreign key (FK_OPNOTAFISCALREMESSA) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_OPNOTAFISCALRE2 foreign key (FK_OPNOTAFISCALREMESSALOCACAO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_OPNOTAFISCALRET foreign key (FK_OPNOTAFISCALRETORNOLOCACAO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_OPNOTAFISCALSER foreign key (FK_OPNOTAFISCALSERVICO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAOL_TABELAPRECOECF foreign key (FK_TABELAPRECOECF) references TABELAPRECOVENDA (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_UNIDADEMEDIDADE foreign key (FK_UNIDADEMEDIDADEFAULT) references UNIDADEMEDIDA (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_FASEPRODUCAOUNI foreign key (FK_FASEPRODUCAOUNICA) references FASESPRODUCAO (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_OPFISESTENTRADA foreign key (FK_OPFISESTENTRADAMP) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_OPFISESTENTRAD2 foreign key (FK_OPFISESTENTRADAMP3OS) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_OPFISESTENTRAD3 foreign key (FK_OPFISESTENTRADAPRODACABADO) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_OPFISESTENTRAD4 foreign key (FK_OPFISESTENTRADARESIDUOS) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_OPFISESTSAIDAMP foreign key (FK_OPFISESTSAIDAMP) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOPCP add constraint FK_CONFIGURACAO_OPFISESTSAIDAM2 foreign key (FK_OPFISESTSAIDAMP3OS) references OPFISICAESTOQUE (PK);
alter table CONFIGURACAOSPED add constraint FK_CONFIGURACAO_TIPOCONTRIBUINT foreign key (FK_TIPOCONTRIBUINTEIPI) references TIPOCONTRIBUINTEIPI (PK);
alter table CONFIGURACAOVENDAS add constraint FK_CONFIGURACAO_OPNOTAFISCALENT foreign key (FK_OPNOTAFISCALENTRADAORCAMENTO) references OPNOTAFISCAL (PK);
alter table CONFIGURACAOVENDAS add constraint FK_CONFIGURACAO_TABELAPRECOVEND foreign key (FK_TABELAPRECOVENDA1) references TABELAPRECOVENDA (PK);
alter table CONFIGURACAOVENDAS add constraint FK_CONFIGURACAO_TABELAPRECOVEN2 foreign key (FK_TABELAPRECOVENDA2) references TABELAPRECOVENDA (PK);

/* Rows of the code tables. */
/* CLASSIFICACAOOPNOTA: 1 operations on goods; 2 and 3 the service and rental operations that may be paired with a goods operation. */
insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (1, 1, 'Mercadorias');
insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (2, 2, 'Serviços');
insert into CLASSIFICACAOOPNOTA (PK, CODIGO, DESCRICAO) values (3, 3, 'Locação');
/* ORIGEMMERCADORIA: The origin of goods of the NF-e (orig). */
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (1, 0, 'Nacional');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (2, 1, 'Estrangeira - importação direta');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (3, 2, 'Estrangeira - adquirida no mercado interno');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (4, 3, 'Nacional com conteúdo de importação superior a 40% e inferior ou igual a 70%');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (5, 4, 'Nacional produzida conforme processos produtivos básicos');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (6, 5, 'Nacional com conteúdo de importação inferior ou igual a 40%');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (7, 6, 'Estrangeira - importação direta, sem similar nacional');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (8, 7, 'Estrangeira - mercado interno, sem similar nacional');
insert into ORIGEMMERCADORIA (PK, CODIGO, DESCRICAO) values (9, 8, 'Nacional com conteúdo de importação superior a 70%');
/* SITUACAOTRIBUTARIAPISCOFINS: The tax situations (CST) of PIS and COFINS. */
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (1, 1, 'Operação tributável com alíquota básica');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (2, 2, 'Operação tributável com alíquota diferenciada');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (3, 3, 'Operação tributável com alíquota por unidade de medida de produto');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (4, 4, 'Operação tributável monofásica - revenda a alíquota zero');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (5, 5, 'Operação tributável por substituição tributária');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (6, 6, 'Operação tributável a alíquota zero');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (7, 7, 'Operação isenta da contribuição');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (8, 8, 'Operação sem incidência da contribuição');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (9, 9, 'Operação com suspensão da contribuição');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (49, 49, 'Outras operações de saída');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (50, 50, 'Crédito vinculado exclusivamente a receita tributada no mercado interno');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (51, 51, 'Crédito vinculado exclusivamente a receita não tributada no mercado interno');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (52, 52, 'Crédito vinculado exclusivamente a receita de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (53, 53, 'Crédito vinculado a receitas tributadas e não tributadas no mercado interno');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (54, 54, 'Crédito vinculado a receitas tributadas no mercado interno e de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (55, 55, 'Crédito vinculado a receitas não tributadas no mercado interno e de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (56, 56, 'Crédito vinculado a receitas tributadas e não tributadas e de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (60, 60, 'Crédito presumido - aquisição vinculada a receita tributada no mercado interno');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (61, 61, 'Crédito presumido - aquisição vinculada a receita não tributada no merc. interno');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (62, 62, 'Crédito presumido - aquisição vinculada a receita de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (63, 63, 'Crédito presumido - receitas tributadas e não tributadas no mercado interno');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (64, 64, 'Crédito presumido - receitas tributadas no mercado interno e de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (65, 65, 'Crédito presumido - receitas não tributadas no mercado interno e de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (66, 66, 'Crédito presumido - receitas tributadas e não tributadas e de exportação');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (67, 67, 'Crédito presumido - outras operações');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (70, 70, 'Operação de aquisição sem direito a crédito');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (71, 71, 'Operação de aquisição com isenção');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (72, 72, 'Operação de aquisição com suspensão');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (73, 73, 'Operação de aquisição a alíquota zero');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (74, 74, 'Operação de aquisição sem incidência da contribuição');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (75, 75, 'Operação de aquisição por substituição tributária');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (98, 98, 'Outras operações de entrada');
insert into SITUACAOTRIBUTARIAPISCOFINS (PK, CODIGO, DESCRICAO) values (99, 99, 'Outras operações');
/* SITUACAOTRIBUTARIASIMPLES: The tax situations of the Simples Nacional (CSOSN). */
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (101, 101, 'Tributada com permissão de crédito');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (102, 102, 'Tributada sem permissão de crédito');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (103, 103, 'Isenção do ICMS para faixa de receita bruta');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (201, 201, 'Tributada com permissão de crédito e com cobrança do ICMS por ST');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (202, 202, 'Tributada sem permissão de crédito e com cobrança do ICMS por ST');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (203, 203, 'Isenção do ICMS para faixa de receita bruta e com cobrança do ICMS por ST');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (300, 300, 'Imune');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (400, 400, 'Não tributada');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (500, 500, 'ICMS cobrado anteriormente por ST ou por antecipação');
insert into SITUACAOTRIBUTARIASIMPLES (PK, CODIGO, DESCRICAO) values (900, 900, 'Outros');
/* TIPOPRODUTO: The item kinds of the EFD (TIPO_ITEM). */
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (1, 0, 'Mercadoria para revenda');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (2, 1, 'Matéria-prima');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (3, 2, 'Embalagem');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (4, 3, 'Produto em processo');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (5, 4, 'Produto acabado');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (6, 5, 'Subproduto');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (7, 6, 'Produto intermediário');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (8, 7, 'Material de uso e consumo');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (9, 8, 'Ativo imobilizado');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (10, 9, 'Serviços');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (11, 10, 'Outros insumos');
insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (100, 99, 'Outras');
