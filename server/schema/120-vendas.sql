/* Quotations with their items, compositions, costs and payment plans;
   sales orders with their items, grades, sellers, payment plans, deliveries
   and invoices; sales returns, price formations and quotation requests.

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table COMPOSICAOFORMACAOPRECO (
  PK integer not null,
  FK_FORMACAOPRECO integer,
  FK_GRADEPRODUTO integer,
  FK_UNIDADEMEDIDA integer,
  DESCRICAOPRODUTO varchar(2048),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_COMPOSICAOFORMACAOPRECO primary key (PK)
);

create table COMPOSICAOITEMORCAMENTO (
  PK integer not null,
  FK_COMPOSICAOITEMORCAMENTO integer,
  FK_CUSTOITEMORCAMENTO integer,
  FK_GRADEPRODUTO integer,
  FK_UNIDADEMEDIDA integer,
  DESCRICAOPRODUTO varchar(2048),
  GERAORDEMPRODUCAO varchar(1),
  QUANTIDADE numeric(18,6),
  VALORCUSTOCOMPOSICAO numeric(18,2),
  VALORCUSTOTOTAL numeric(18,2),
  VALORCUSTOUNITARIO numeric(18,6),
  VALORFASES numeric(18,2),
  VALORFASESCOMPOSICAO numeric(18,2),
  constraint PK_COMPOSICAOITEMORCAMENTO primary key (PK)
);

create table COTAVENDA (
  PK integer not null,
  FK_VENDEDORES integer,
  COTAPREVISTA numeric(18,2),
  PERIODOFINAL date,
  PERIODOINICIAL date,
  constraint PK_COTAVENDA primary key (PK)
);

create table CUSTOITEMORCAMENTO (
  PK integer not null,
  FK_ITENSORCAMENTO integer,
  CUSTOMERCADORIAS numeric(18,2),
  PERCENTUALACRESCIMO numeric(9,2),
  PERCENTUALIMPOSTOS numeric(9,2),
  VALORACRESCIMO numeric(18,2),
  VALORFASES numeric(18,2),
  VALORFECHADO numeric(18,2),
  VALORIMPOSTOS numeric(18,2),
  VALORMERCADORIAS numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_CUSTOITEMORCAMENTO primary key (PK)
);

create table DEFINICAOPAGTOORCAMENTO (
  PK integer not null,
  FK_ORCAMENTO integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  NUMEROPARCELA integer,
  QTDEDIAS integer,
  VALOR numeric(18,2),
  constraint PK_DEFINICAOPAGTOORCAMENTO primary key (PK)
);

create table DEFINICAOPARCELASPEDIDO (
  PK integer not null,
  FK_DEFINICAOTITULOPEDIDO integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  DATAVENCIMENTO date,
  NUMEROPARCELA integer,
  QTDEDIASPARCELA integer,
  VALOR numeric(18,2),
  constraint PK_DEFINICAOPARCELASPEDIDO primary key (PK)
);

create table DEFINICAOTITULOPEDIDO (
  PK integer not null,
  FK_CLASSFINANCEIRA integer,
  FK_CONDICAOPAGAMENTO integer,
  FK_PEDIDOCOMPRA integer,
  FK_PEDIDOVENDA integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  NUMEROPARCELAS integer,
  PARCELASAPARTIRPEDIDO varchar(1),
  TROCOPARA numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_DEFINICAOTITULOPEDIDO primary key (PK)
);

create table DESMEMBROITENSORCAMENTO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_ITENSORCAMENTO integer,
  DESCRICAO varchar(2048),
  PERCENTUAL numeric(9,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  constraint PK_DESMEMBROITENSORCAMENTO primary key (PK)
);

create table DESMEMBROITENSPEDVENDA (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_ITENSPEDIDOVENDA integer,
  DESCRICAO varchar(2048),
  PERCENTUAL numeric(9,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  constraint PK_DESMEMBROITENSPEDVENDA primary key (PK)
);

create table DEVOLUCAOVENDA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_USUARIOS integer,
  CANCELADO varchar(1),
  CODIGO integer,
  DATA date,
  IDENTIFICACAO varchar(50),
  OBSERVACAO varchar(250),
  SALDO numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_DEVOLUCAOVENDA primary key (PK)
);

create table ENTREGAPEDIDOVENDA (
  PK integer not null,
  FK_ITENSPEDIDOVENDA integer,
  FK_TIPOSAIDAPRODUTO integer,
  FK_VENDEDORPEDIDOVENDA integer,
  CODIGOENTREGA smallint,
  DATACONFIRMACAO date,
  DATAPREVISTA date,
  ENTREGACONFIRMADA varchar(1),
  QUANTIDADEPREVISTA numeric(18,6),
  SALDOAENTREGAR numeric(18,6),
  constraint PK_ENTREGAPEDIDOVENDA primary key (PK)
);

create table ENTREGAPEDVENDAREALIZADO (
  PK integer not null,
  FK_DESMEMBROITENSPEDVENDA integer,
  FK_ITENSCUPOMFISCAL integer, -- open
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_ITENSPEDIDOVENDA integer,
  DATAENTREGA date,
  QUANTIDADEENTREGUE numeric(18,6),
  constraint PK_ENTREGAPEDVENDAREALIZADO primary key (PK)
);

create table FASESCOMPOSICAOITEMORCAMENTO (
  PK integer not null,
  FK_COMPOSICAOITENSORCAMENTO integer, -- open
  FK_CUSTOITEMORCAMENTO integer,
  FK_FASESPRODUCAO integer,
  CODIGO integer,
  OBSERVACAO varchar(1024),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_FASESCOMPOSICAOITEMORCAMENTO primary key (PK)
);

create table FASESCOMPOSICAOITENSORCAMENTO (
  PK integer not null,
  FK_COMPOSICAOITEMORCAMENTO integer,
  FK_CUSTOITEMORCAMENTO integer,
  FK_FASESPRODUCAO integer,
  CODIGO integer,
  OBSERVACAO varchar(1024),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_FASESCOMPOSICAOITENSORCAMENT primary key (PK)
);

create table FASESFORMACAOPRECO (
  PK integer not null,
  FK_FASESPRODUCAO integer,
  FK_FORMACAOPRECO integer,
  CODIGO integer,
  OBSERVACAO varchar(1024),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_FASESFORMACAOPRECO primary key (PK)
);

create table FORMACAOPRECO (
  PK integer not null,
  FK_ITENSORCAMENTO integer,
  FK_PRODUTOS integer,
  ALIQUOTACOFINS numeric(9,2),
  ALIQUOTADIFAL numeric(9,2),
  ALIQUOTAFCP numeric(9,2),
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAICMSSUBSTTRIB numeric(9,2),
  ALIQUOTAIPI numeric(9,2),
  ALIQUOTAISS numeric(9,2),
  ALIQUOTAPIS numeric(9,2),
  ALIQUOTASIMPLESNACIONAL numeric(9,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  CUSTOTOTALCLIENTE numeric(18,2),
  DEDUCAOGGF numeric(18,2),
  DEDUCAOMAOOBRA numeric(18,2),
  DEDUCAOMATERIAPRIMA numeric(18,2),
  IVAICMSSUBSTTRIB numeric(9,2),
  MATERIAPRIMA numeric(18,2),
  OUTRASDESPESAS numeric(18,2),
  PERCBONIFICACAOVENDA numeric(9,2),
  PERCCOMISSAO numeric(9,2),
  PERCIMPSOBRELUCRO numeric(9,2),
  PERCMARGEMLUCRO numeric(9,2),
  PERCMARGEMNEGOCIACAO numeric(9,2),
  PRECOVENDA numeric(18,2),
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSSUBSTTRIB numeric(9,2),
  VALORBONIFICACAOVENDA numeric(18,2),
  VALORCOFINS numeric(18,2),
  VALORCOMISSAO numeric(18,2),
  VALORCUSTOBASE numeric(18,2),
  VALORCUSTOCOMMARGEM numeric(18,2),
  VALORCUSTODIRETO numeric(18,2),
  VALORDIFAL numeric(18,2),
  VALORFCP numeric(18,2),
  VALORGGF numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIMPSOBRELUCRO numeric(18,2),
  VALORIPI numeric(18,2),
  VALORISS numeric(18,2),
  VALORMAOOBRA numeric(18,2),
  VALORMARGEMLUCRO numeric(18,2),
  VALORMARGEMNEGOCIACAO numeric(18,2),
  VALORPIS numeric(18,2),
  VALORSIMPLESNACIONAL numeric(18,2),
  VENDAPARACONSUMO varchar(1),
  constraint PK_FORMACAOPRECO primary key (PK)
);

create table INFORMACOESNFDEVOLUCAO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_ITENSORCAMENTO integer,
  FK_ITENSPEDIDOVENDA integer,
  FK_NATUREZAFISCAL integer,
  FK_SITUACAOTRIBUTARIACOFINS integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_SITUACAOTRIBUTARIAPIS integer,
  CODIGOPRODUTO varchar(50),
  DESCRICAOPRODUTO varchar(120),
  NCM varchar(10),
  QUANTIDADE numeric(18,6),
  VALORUNITARIO numeric(18,6),
  constraint PK_INFORMACOESNFDEVOLUCAO primary key (PK)
);

create table ITENSDEVOLUCAOVENDA (
  PK integer not null,
  FK_DEVOLUCAOVENDA integer,
  FK_GRADEPRODUTO integer,
  FK_UNIDADEMEDIDA integer,
  DEFEITO varchar(1),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_ITENSDEVOLUCAOVENDA primary key (PK)
);

create table ITENSORCAMENTO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_ITENSNOTAENTRADA integer, -- open
  FK_ORCAMENTO integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_UNIDADEMEDIDA integer,
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAICMSSUBSTTRIB numeric(9,2),
  ALIQUOTAIPI numeric(9,2),
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEIPI numeric(18,2),
  CALCULASTPORCARGAMEDIA varchar(1),
  CODIGOITEM integer,
  DESCONTOPROPORCIONAL numeric(18,2),
  DESCRICAOPRODUTO varchar(2048),
  DETALHAMENTO varchar(8192) character set WIN1252,
  FRETEPROPORCIONAL numeric(18,2),
  IVASUBSTTRIB numeric(9,2),
  PERCDESCONTOITEM numeric(18,4),
  PERCFCPST numeric(9,2),
  PESOBRUTO numeric(18,3), -- open: as the order item's
  PESOLIQUIDO numeric(18,3), -- open: as the order item's
  QUANTIDADE numeric(18,6),
  QUANTIDADEDIASENTREGA integer,
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSSUBSTTRIB numeric(9,2),
  SEGUROPROPORCIONAL numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIPI numeric(18,2),
  VALORTOTALITEM numeric(18,2),
  VALORTOTALMOEDA numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  VALORUNITARIOMOEDA numeric(18,6),
  constraint PK_ITENSORCAMENTO primary key (PK)
);

create table ITENSORCAMITENSPEDVENDA (
  PK integer not null,
  FK_ITENSORCAMENTO integer,
  FK_ITENSPEDIDOVENDA integer,
  QUANTIDADE numeric(18,6),
  constraint PK_ITENSORCAMITENSPEDVENDA primary key (PK)
);

create table ITENSPEDIDOVENDA (
  PK integer not null,
  FK_GRADEPRODUTOS integer,
  FK_NATUREZAFISCAL integer,
  FK_PEDIDOVENDA integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_UNIDADEMEDIDA integer,
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAICMSSUBSTTRIB numeric(18,2),
  ALIQUOTAIPI numeric(9,2),
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEIPI numeric(18,2),
  CALCULASTPORCARGAMEDIA varchar(1),
  CODIGOITEM integer,
  DESCONTOPERCENTUAL numeric(18,4),
  DESCONTOPROPORCIONAL numeric(18,2),
  DESCONTOVALOR numeric(18,2), -- open: an amount
  DESCRICAOPRODUTO varchar(2048),
  DESPACESSORIAPROPORCIONAL numeric(18,2),
  DETALHAMENTO varchar(8192) character set WIN1252,
  FRETEPROPORCIONAL numeric(18,2),
  IVASUBSTTRIB numeric(9,2),
  LIQUIDADO varchar(1), -- open: S/N
  PERCFCPST numeric(9,2),
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  QUANTIDADE numeric(18,6),
  QUANTIDADEPEDIDO numeric(18,6),
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSSUBSTTRIB numeric(18,2),
  RESERVACONFIRMADA varchar(1),
  SEGUROPROPORCIONAL numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIPI numeric(18,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  constraint PK_ITENSPEDIDOVENDA primary key (PK)
);

create table ITENSPEDIDOVENDAPORGRADE (
  PK integer not null,
  FK_ATRIBUTOSTIPOGRADE integer,
  FK_ITENSPEDIDOVENDA integer,
  QUANTIDADE numeric(18,6),
  constraint PK_ITENSPEDIDOVENDAPORGRADE primary key (PK)
);

create table ITENSVENDEDORPEDIDO (
  PK integer not null,
  FK_ITENSPEDIDOVENDA integer,
  FK_VENDEDORPEDIDOVENDA integer,
  BASECOMISSAO numeric(18,2),
  PERCENTUALCOMISSAO numeric(18,4),
  VALORCOMISSAO numeric(18,2),
  constraint PK_ITENSVENDEDORPEDIDO primary key (PK)
);

create table MD_COMPOSICAOFORMACAOPRECO (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_COMPOSICAOFORMACAOPRECO integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_COMPOSICAOFORMACAOPRECO primary key (PK)
);

create table MD_COMPOSICAOITENSORCAMENTO (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_COMPOSICAOITENSORCAMENTO integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_COMPOSICAOITENSORCAMENTO primary key (PK)
);

create table MD_CUSTOITEMORCAMENTO (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_CUSTOITEMORCAMENTO integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_CUSTOITEMORCAMENTO primary key (PK)
);

create table MD_ITENSORCAMENTO (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_ITENSORCAMENTO integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_ITENSORCAMENTO primary key (PK)
);

create table MD_ITENSPEDIDOVENDA (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_ITENSPEDIDOVENDA integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_ITENSPEDIDOVENDA primary key (PK)
);

create table MD_PEDIDOVENDA (
  PK integer not null,
  FK_PEDIDOVENDA integer,
  COMPONENTES varchar(600),
  DATAAMOSTRA date,
  DATAARTEFINAL date,
  DATAFOTOLITO date,
  DATALAYOUT date,
  FKTC_AMOSTRA integer,
  FKTC_ARTEFINAL integer,
  FKTC_CORTELASER integer,
  FKTC_FOTOLITO integer,
  FKTC_LAYOUT integer,
  FKTC_PANTONES integer,
  FKTC_TIPOGRAVACAO integer,
  MATERIAPRIMA varchar(60),
  OBSERVACAOAMOSTRA varchar(60),
  OBSERVACAOARTEFINAL varchar(60),
  OBSERVACAOFOTOLITO varchar(60),
  OBSERVACAOLAYOUT varchar(60),
  OBSERVACAOPANTONES varchar(60),
  TEMPOPRODUCAO varchar(60), -- open: a described time, as the other texts of the row
  constraint PK_MD_PEDIDOVENDA primary key (PK)
);

create table MOTIVOCANCELAMENTOVENDA (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_MOTIVOCANCELAMENTOVENDA primary key (PK)
);

create table NOTASPEDIDOVENDA (
  PK integer not null,
  FK_NOTAFISCALSAIDA integer,
  FK_PEDIDOVENDA integer,
  CREDITOUTILIZADO numeric(18,2),
  constraint PK_NOTASPEDIDOVENDA primary key (PK)
);

create table ORCAMENTO (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_ENTIDADESTRANSPORTADORA integer,
  FK_MARCAS integer,
  FK_MOTIVOCANCELAMENTOVENDA integer,
  FK_OPNOTAFISCAL integer,
  FK_SITUACAOORCAMENTO integer,
  FK_TABELAPRECO integer,
  FK_TIPOFRETE integer,
  FK_TIPOORCAMENTO integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_USUARIOS integer,
  FK_VENDEDORES integer,
  ARQUIVO varchar(200),
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEIPI numeric(18,2),
  CODIGO integer,
  CODIGOORCAMENTOVENDEDOR integer,
  CONTATO varchar(40),
  DATAEMISSAO date,
  DATAVALIDADE date,
  DEPARTAMENTOCONTATO varchar(200),
  ESPECIE varchar(60),
  GARANTIA varchar(1024),
  LOCALEXPEDICAO varchar(40),
  MENSAGEM varchar(8192) character set WIN1252,
  NUMEROPARCELAS integer,
  OBSERVACAO varchar(300),
  OBSPRAZOENTREGA varchar(1024),
  PERCDESCONTO numeric(18,4),
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  QUANTIDADEDIASENTREGA integer,
  REFERENCIA varchar(40),
  REFERENTE varchar(200),
  TOTALPAGAR numeric(18,2),
  VALORBRUTO numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORFRETE numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIPI numeric(18,2),
  VALORSEGURO numeric(18,2),
  VOLUMES integer,
  constraint PK_ORCAMENTO primary key (PK)
);

create table PEDIDOVENDA (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer, -- open
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_ENTIDADESTRANSPORTADORA integer,
  FK_GRUPOEMPRESAS integer,
  FK_INTEGRADORMARKETPLACE integer,
  FK_MARCAS integer,
  FK_MOTIVOCANCELAMENTOVENDA integer,
  FK_OPNOTAFISCAL integer,
  FK_ORCAMENTO integer,
  FK_SITUACAOPEDIDO integer,
  FK_TABELAPRECO integer,
  FK_TIPOCALCULOICMS integer,
  FK_TIPOFRETE integer,
  FK_USUARIOS integer,
  ARQUIVO varchar(200),
  KV_VERSAOUPDATE integer, -- open: a version counter
  BAIRROENTREGA varchar(20),
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEIPI numeric(18,2),
  CEPENTREGA varchar(9),
  CIDADEENTREGA varchar(20),
  CNPJENTREGA varchar(18),
  CODIGOMUNICIPIOENTREGA integer,
  CODIGOPEDIDOVENDEDOR integer,
  COMPLEMENTOENDERECOENTREGA varchar(20),
  CONTATO varchar(40),
  CPFENTREGA varchar(14), -- open: as ENTIDADES.CPF
  DATACANCELAMENTO date, -- open
  DATAEMISSAO date,
  DATAENTREGA date,
  DEPARTAMENTOCONTATO varchar(200),
  DESCONTOPERCENTUAL numeric(18,4),
  DESCONTOVALOR numeric(18,2),
  ENCARGOSFINANCEIRO numeric(9,2), -- open: a rate
  ENDERECOENTREGA varchar(50),
  ESPECIE varchar(60),
  FATURAPORDESMEMBRAMENTO varchar(1),
  FRETESEGURODESPACESSBASEIPI varchar(1),
  GARANTIA varchar(1024),
  INSCESTADUALENTREGA varchar(20), -- open: as ENTIDADES.INSCRICAOESTADUAL
  LOCALEXPEDICAO varchar(40),
  MENSAGEM varchar(8192) character set WIN1252,
  NUMEROENTREGA varchar(6),
  NUMEROPEDIDOCLIENTE varchar(20),
  NUMEROPEDIDOVENDA integer,
  OBSERVACAO varchar(300),
  OBSPRAZOENTREGA varchar(1024),
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  REFERENCIA varchar(40),
  REFERENTE varchar(200),
  TOTALBRUTO numeric(18,2),
  TOTALICMS numeric(18,2),
  TOTALIPI numeric(18,2),
  TOTALLIQUIDO numeric(18,2),
  UFENTREGA varchar(3),
  VALORABATIMENTO numeric(18,2), -- open: an amount
  VALORCOFINS numeric(18,2),
  VALORCOFINSZFM numeric(18,2),
  VALORCSLL numeric(18,2),
  VALORDESPACESSORIA numeric(18,2),
  VALORENCARGOFINAN numeric(18,2), -- open: an amount
  VALORFCPST numeric(18,2),
  VALORFRETE numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORICMSZFM numeric(18,2),
  VALORIR numeric(18,2),
  VALORISS numeric(18,2),
  VALOROUTROSIMPSERV numeric(18,2),
  VALORPAGAR numeric(18,2), -- open: an amount
  VALORPIS numeric(18,2),
  VALORPISZFM numeric(18,2),
  VALORSEGURO numeric(18,2),
  VALORSERVICO numeric(18,2),
  VOLUMES integer,
  constraint PK_PEDIDOVENDA primary key (PK)
);

create table SITUACAOORCAMENTO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_SITUACAOORCAMENTO primary key (PK)
);

create table SITUACAOPEDIDO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_SITUACAOPEDIDO primary key (PK)
);

create table SOLICITACAOORCAMENTO (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_USUARIOS integer,
  CODIGO integer,
  CONTATO varchar(50),
  DATA date,
  DATAVALIDADE date,
  NUMEROPARCELAS integer,
  OBSERVACAO varchar(8192) character set WIN1252,
  SEUNUMERO varchar(20),
  constraint PK_SOLICITACAOORCAMENTO primary key (PK)
);

create table TIPOCOMISSAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOCOMISSAO primary key (PK)
);

create table TIPOORCAMENTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOORCAMENTO primary key (PK)
);

create table VENDEDORPEDIDOVENDA (
  PK integer not null,
  FK_PEDIDOVENDA integer,
  FK_VENDEDOR integer,
  BASECOMISSAO numeric(18,2),
  CODIGO integer,
  DATACONFIRMACAO date,
  EXTERNO varchar(1),
  NOME varchar(60),
  PERCENTUALCOMISSAO numeric(18,4),
  VALORCOMISSAO numeric(18,2),
  constraint PK_VENDEDORPEDIDOVENDA primary key (PK)
);

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_ORCAMENTO_CODIGO on ORCAMENTO (CODIGO);
create index IX_PEDIDOVENDA_NUMEROPEDIDOVEN on PEDIDOVENDA (NUMEROPEDIDOVENDA);

/* References. */
alter table PARCELASPAGASBAIXA add constraint FK_PARCELASPAGAS_DEVOLUCAOVENDA foreign key (FK_DEVOLUCAOVENDA) references DEVOLUCAOVENDA (PK);
alter table PARCPAGARRECEBER add constraint FK_PARCPAGARREC_DEFINICAOPARCEL foreign key (FK_DEFINICAOPARCELASPEDIDO) references DEFINICAOPARCELASPEDIDO (PK);
alter table PEDIDOSPORMOVTOCAIXA add constraint FK_PEDIDOSPORMOVTOC_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEB_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK);
alter table COMPOSICAOFORMACAOPRECO add constraint FK_COMPOSICAOFORM_FORMACAOPRECO foreign key (FK_FORMACAOPRECO) references FORMACAOPRECO (PK) on delete cascade;
alter table COMPOSICAOFORMACAOPRECO add constraint FK_COMPOSICAOFORMA_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table COMPOSICAOFORMACAOPRECO add constraint FK_COMPOSICAOFORM_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table COMPOSICAOITEMORCAMENTO add constraint FK_COMPOSICAOIT_COMPOSICAOITEMO foreign key (FK_COMPOSICAOITEMORCAMENTO) references COMPOSICAOITEMORCAMENTO (PK) on delete cascade;
alter table COMPOSICAOITEMORCAMENTO add constraint FK_COMPOSICAOIT_CUSTOITEMORCAME foreign key (FK_CUSTOITEMORCAMENTO) references CUSTOITEMORCAMENTO (PK) on delete cascade;
alter table COMPOSICAOITEMORCAMENTO add constraint FK_COMPOSICAOITEMO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table COMPOSICAOITEMORCAMENTO add constraint FK_COMPOSICAOITEM_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table COTAVENDA add constraint FK_COTAVENDA_VENDEDORES foreign key (FK_VENDEDORES) references VENDEDOR (PK) on delete cascade;
alter table CUSTOITEMORCAMENTO add constraint FK_CUSTOITEMORCA_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK) on delete cascade;
alter table DEFINICAOPAGTOORCAMENTO add constraint FK_DEFINICAOPAGTOORCA_ORCAMENTO foreign key (FK_ORCAMENTO) references ORCAMENTO (PK) on delete cascade;
alter table DEFINICAOPAGTOORCAMENTO add constraint FK_DEFINICAOPAG_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table DEFINICAOPARCELASPEDIDO add constraint FK_DEFINICAOPAR_DEFINICAOTITULO foreign key (FK_DEFINICAOTITULOPEDIDO) references DEFINICAOTITULOPEDIDO (PK) on delete cascade;
alter table DEFINICAOPARCELASPEDIDO add constraint FK_DEFINICAOPAR_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table DEFINICAOTITULOPEDIDO add constraint FK_DEFINICAOTIT_CLASSFINANCEIRA foreign key (FK_CLASSFINANCEIRA) references CLASSFINANCEIRA (PK);
alter table DEFINICAOTITULOPEDIDO add constraint FK_DEFINICAOTIT_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table DEFINICAOTITULOPEDIDO add constraint FK_DEFINICAOTITULOP_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK) on delete cascade;
alter table DEFINICAOTITULOPEDIDO add constraint FK_DEFINICAOTIT_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table DESMEMBROITENSORCAMENTO add constraint FK_DESMEMBROITENSO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table DESMEMBROITENSORCAMENTO add constraint FK_DESMEMBROITEN_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK) on delete cascade;
alter table DESMEMBROITENSPEDVENDA add constraint FK_DESMEMBROITENSP_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table DESMEMBROITENSPEDVENDA add constraint FK_DESMEMBROITE_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table DEVOLUCAOVENDA add constraint FK_DEVOLUCAOVENDA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table DEVOLUCAOVENDA add constraint FK_DEVOLUCAOVENDA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table DEVOLUCAOVENDA add constraint FK_DEVOLUCAOVENDA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table ENTREGAPEDIDOVENDA add constraint FK_ENTREGAPEDID_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table ENTREGAPEDIDOVENDA add constraint FK_ENTREGAPEDID_VENDEDORPEDIDOV foreign key (FK_VENDEDORPEDIDOVENDA) references VENDEDORPEDIDOVENDA (PK);
alter table ENTREGAPEDVENDAREALIZADO add constraint FK_ENTREGAPEDVE_DESMEMBROITENSP foreign key (FK_DESMEMBROITENSPEDVENDA) references DESMEMBROITENSPEDVENDA (PK);
alter table ENTREGAPEDVENDAREALIZADO add constraint FK_ENTREGAPEDVE_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK);
alter table FASESCOMPOSICAOITEMORCAMENTO add constraint FK_FASESCOMPOSI_COMPOSICAOITENS foreign key (FK_COMPOSICAOITENSORCAMENTO) references COMPOSICAOITEMORCAMENTO (PK) on delete cascade;
alter table FASESCOMPOSICAOITEMORCAMENTO add constraint FK_FASESCOMPOSI_CUSTOITEMORCAME foreign key (FK_CUSTOITEMORCAMENTO) references CUSTOITEMORCAMENTO (PK) on delete cascade;
alter table FASESCOMPOSICAOITEMORCAMENTO add constraint FK_FASESCOMPOSICA_FASESPRODUCAO foreign key (FK_FASESPRODUCAO) references FASESPRODUCAO (PK);
alter table FASESCOMPOSICAOITENSORCAMENTO add constraint FK_FASESCOMPOSI_COMPOSICAOITEMO foreign key (FK_COMPOSICAOITEMORCAMENTO) references COMPOSICAOITEMORCAMENTO (PK) on delete cascade;
alter table FASESCOMPOSICAOITENSORCAMENTO add constraint FK_FASESCOMPOSI_CUSTOITEMORCAM2 foreign key (FK_CUSTOITEMORCAMENTO) references CUSTOITEMORCAMENTO (PK) on delete cascade;
alter table FASESCOMPOSICAOITENSORCAMENTO add constraint FK_FASESCOMPOSICA_FASESPRODUCA2 foreign key (FK_FASESPRODUCAO) references FASESPRODUCAO (PK);
alter table FASESFORMACAOPRECO add constraint FK_FASESFORMACAOP_FASESPRODUCAO foreign key (FK_FASESPRODUCAO) references FASESPRODUCAO (PK);
alter table FASESFORMACAOPRECO add constraint FK_FASESFORMACAOP_FORMACAOPRECO foreign key (FK_FORMACAOPRECO) references FORMACAOPRECO (PK) on delete cascade;
alter table FORMACAOPRECO add constraint FK_FORMACAOPRECO_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK);
alter table FORMACAOPRECO add constraint FK_FORMACAOPRECO_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK);
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESNFDE_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESNF_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK) on delete cascade;
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESNF_NATUREZAFISCAL foreign key (FK_NATUREZAFISCAL) references NATUREZAFISCAL (PK);
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIACOFINS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_SITUACAOTRIBUT3 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_SITUACAOTRIBUT4 foreign key (FK_SITUACAOTRIBUTARIAPIS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table ITENSDEVOLUCAOVENDA add constraint FK_ITENSDEVOLUCA_DEVOLUCAOVENDA foreign key (FK_DEVOLUCAOVENDA) references DEVOLUCAOVENDA (PK) on delete cascade;
alter table ITENSDEVOLUCAOVENDA add constraint FK_ITENSDEVOLUCAOV_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSDEVOLUCAOVENDA add constraint FK_ITENSDEVOLUCAO_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSORCAMENTO add constraint FK_ITENSORCAMENTO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSORCAMENTO add constraint FK_ITENSORCAMENTO_ORCAMENTO foreign key (FK_ORCAMENTO) references ORCAMENTO (PK) on delete cascade;
alter table ITENSORCAMENTO add constraint FK_ITENSORCAMEN_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table ITENSORCAMENTO add constraint FK_ITENSORCAMEN_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table ITENSORCAMENTO add constraint FK_ITENSORCAMENTO_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSORCAMITENSPEDVENDA add constraint FK_ITENSORCAMITE_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK);
alter table ITENSORCAMITENSPEDVENDA add constraint FK_ITENSORCAMIT_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table ITENSPEDIDOVENDA add constraint FK_ITENSPEDIDOVEN_GRADEPRODUTOS foreign key (FK_GRADEPRODUTOS) references GRADEPRODUTO (PK);
alter table ITENSPEDIDOVENDA add constraint FK_ITENSPEDIDOVE_NATUREZAFISCAL foreign key (FK_NATUREZAFISCAL) references NATUREZAFISCAL (PK);
alter table ITENSPEDIDOVENDA add constraint FK_ITENSPEDIDOVENDA_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK) on delete cascade;
alter table ITENSPEDIDOVENDA add constraint FK_ITENSPEDIDOV_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table ITENSPEDIDOVENDA add constraint FK_ITENSPEDIDOV_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table ITENSPEDIDOVENDA add constraint FK_ITENSPEDIDOVEN_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSPEDIDOVENDAPORGRADE add constraint FK_ITENSPEDIDOV_ATRIBUTOSTIPOGR foreign key (FK_ATRIBUTOSTIPOGRADE) references ATRIBUTOSTIPOSGRADE (PK);
alter table ITENSPEDIDOVENDAPORGRADE add constraint FK_ITENSPEDIDOV_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table ITENSVENDEDORPEDIDO add constraint FK_ITENSVENDEDO_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK);
alter table ITENSVENDEDORPEDIDO add constraint FK_ITENSVENDEDO_VENDEDORPEDIDOV foreign key (FK_VENDEDORPEDIDOVENDA) references VENDEDORPEDIDOVENDA (PK) on delete cascade;
alter table MD_COMPOSICAOFORMACAOPRECO add constraint FK_MD_COMPOSICAOFORMAC_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_COMPOSICAOFORMACAOPRECO add constraint FK_MD_COMPOSICA_COMPOSICAOFORMA foreign key (FK_COMPOSICAOFORMACAOPRECO) references COMPOSICAOFORMACAOPRECO (PK) on delete cascade;
alter table MD_COMPOSICAOITENSORCAMENTO add constraint FK_MD_COMPOSICAOITENSO_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_COMPOSICAOITENSORCAMENTO add constraint FK_MD_COMPOSICA_COMPOSICAOITENS foreign key (FK_COMPOSICAOITENSORCAMENTO) references COMPOSICAOITEMORCAMENTO (PK) on delete cascade;
alter table MD_CUSTOITEMORCAMENTO add constraint FK_MD_CUSTOITEMORCAMEN_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_CUSTOITEMORCAMENTO add constraint FK_MD_CUSTOITEM_CUSTOITEMORCAME foreign key (FK_CUSTOITEMORCAMENTO) references CUSTOITEMORCAMENTO (PK) on delete cascade;
alter table MD_ITENSORCAMENTO add constraint FK_MD_ITENSORCAMENTO_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_ITENSORCAMENTO add constraint FK_MD_ITENSORCAM_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK) on delete cascade;
alter table MD_ITENSPEDIDOVENDA add constraint FK_MD_ITENSPEDIDOVENDA_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_ITENSPEDIDOVENDA add constraint FK_MD_ITENSPEDI_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table MD_PEDIDOVENDA add constraint FK_MD_PEDIDOVENDA_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK) on delete cascade;
alter table NOTASPEDIDOVENDA add constraint FK_NOTASPEDIDOVENDA_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_ENTIDADESTRANSP foreign key (FK_ENTIDADESTRANSPORTADORA) references ENTIDADES (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_MARCAS foreign key (FK_MARCAS) references MARCAS (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_MOTIVOCANCELAME foreign key (FK_MOTIVOCANCELAMENTOVENDA) references MOTIVOCANCELAMENTOVENDA (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_SITUACAOORCAMEN foreign key (FK_SITUACAOORCAMENTO) references SITUACAOORCAMENTO (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_TABELAPRECO foreign key (FK_TABELAPRECO) references TABELAPRECOVENDA (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_TIPOORCAMENTO foreign key (FK_TIPOORCAMENTO) references TIPOORCAMENTO (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table ORCAMENTO add constraint FK_ORCAMENTO_VENDEDORES foreign key (FK_VENDEDORES) references VENDEDOR (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_ENTIDADESTRANSP foreign key (FK_ENTIDADESTRANSPORTADORA) references ENTIDADES (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_INTEGRADORMARKE foreign key (FK_INTEGRADORMARKETPLACE) references INTEGRADORMARKETPLACE (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_MARCAS foreign key (FK_MARCAS) references MARCAS (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_MOTIVOCANCELAME foreign key (FK_MOTIVOCANCELAMENTOVENDA) references MOTIVOCANCELAMENTOVENDA (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_ORCAMENTO foreign key (FK_ORCAMENTO) references ORCAMENTO (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_SITUACAOPEDIDO foreign key (FK_SITUACAOPEDIDO) references SITUACAOPEDIDO (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_TABELAPRECO foreign key (FK_TABELAPRECO) references TABELAPRECOVENDA (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_TIPOCALCULOICMS foreign key (FK_TIPOCALCULOICMS) references TIPOCALCULOICMS (PK);
alter table PEDIDOVENDA add constraint FK_PEDIDOVENDA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table SOLICITACAOORCAMENTO add constraint FK_SOLICITACAOO_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table SOLICITACAOORCAMENTO add constraint FK_SOLICITACAOORCAMENT_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table SOLICITACAOORCAMENTO add constraint FK_SOLICITACAOORCAMEN_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table SOLICITACAOORCAMENTO add constraint FK_SOLICITACAOORCAMENT_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table TIPOORCAMENTO add constraint FK_TIPOORCAMENTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TIPOORCAMENTO add constraint FK_TIPOORCAMENTO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table VENDEDORPEDIDOVENDA add constraint FK_VENDEDORPEDIDOVE_PEDIDOVENDA foreign key (FK_PEDIDOVENDA) references PEDIDOVENDA (PK) on delete cascade;
alter table VENDEDORPEDIDOVENDA add constraint FK_VENDEDORPEDIDOVENDA_VENDEDOR foreign key (FK_VENDEDOR) references VENDEDOR (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_TIPOCOMISSAO foreign key (FK_TIPOCOMISSAO) references TIPOCOMISSAO (PK);

/* Rows of the code tables. */
/* SITUACAOORCAMENTO: 1 and 2 open (2 that of a new quotation), 3 cancelled, 4 and 5 partly and wholly turned into orders. */
insert into SITUACAOORCAMENTO (PK, DESCRICAO) values (1, 'Em Aberto');
insert into SITUACAOORCAMENTO (PK, DESCRICAO) values (2, 'Em Aberto');
insert into SITUACAOORCAMENTO (PK, DESCRICAO) values (3, 'Cancelado');
insert into SITUACAOORCAMENTO (PK, DESCRICAO) values (4, 'Pedido Parcial');
insert into SITUACAOORCAMENTO (PK, DESCRICAO) values (5, 'Pedido Gerado');
/* SITUACAOPEDIDO: The situations of sales and purchase orders. */
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (1, 1, 'Em Aberto');
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (2, 2, 'A Expedir');
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (3, 3, 'Cancelado');
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (4, 4, 'Reservado');
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (5, 5, 'Faturado');
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (6, 6, 'Faturado Parcial');
insert into SITUACAOPEDIDO (PK, CODIGO, DESCRICAO) values (7, 7, 'Recebido');
