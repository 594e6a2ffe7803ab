/* Purchase requisitions, supplier quotations with their items and terms,
   purchase orders with their items and deliveries, and incoming invoices
   with their items.

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table COTACAO (
  PK integer not null,
  FK_CENTROCUSTO integer, -- open
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer, -- open
  FK_UNIDADEMEDIDA integer, -- open
  FK_USUARIOS integer,
  CODIGO integer,
  DATAEMISSAO date,
  DATALIMITE date,
  DESCRICAOPRODUTO varchar(2048),
  OBSERVACAO varchar(8192) character set WIN1252,
  QUANTIDADE numeric(18,6),
  constraint PK_COTACAO primary key (PK)
);

create table DEFINICAOPAGTOCOTACAO (
  PK integer not null,
  FK_FORNECEDORCOTACAO integer,
  FK_SOLICITACAOORCAMENTO integer, -- open
  NUMEROPARCELA integer,
  QTDEDIAS integer,
  VALOR numeric(18,2),
  constraint PK_DEFINICAOPAGTOCOTACAO primary key (PK)
);

create table ENTREGAPEDCOMPRAREALIZADO (
  PK integer not null,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSPEDIDOCOMPRA integer,
  DATAENTREGA date,
  QUANTIDADEENTREGUE numeric(18,6),
  constraint PK_ENTREGAPEDCOMPRAREALIZADO primary key (PK)
);

create table ENTREGAPEDIDOCOMPRA (
  PK integer not null,
  FK_ITENSPEDIDOCOMPRA integer,
  CODIGOENTREGA smallint,
  DATAPREVISTA date,
  QUANTIDADEPREVISTA numeric(18,6),
  SALDOAENTREGAR numeric(18,6),
  constraint PK_ENTREGAPEDIDOCOMPRA primary key (PK)
);

create table FORNECEDORCOTACAO (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_COTACAO integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_SITUACAOFORNECEDORCOTACAO integer,
  FK_SOLICITACAOORCAMENTO integer,
  ALIQUOTAIPI numeric(9,2),
  CONTATO varchar(50),
  DATAVALIDADE date,
  NUMEROORCAMENTO varchar(20),
  NUMEROPARCELAS integer,
  OBSERVACAO varchar(8192) character set WIN1252,
  QUANTIDADE numeric(18,6),
  QUANTIDADEAPROVADA numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_FORNECEDORCOTACAO primary key (PK)
);

create table ITENSCOTACAO (
  PK integer not null,
  FK_COTACAO integer,
  FK_GRADEPRODUTO integer,
  FK_USUARIOAPROVACAO integer,
  CODIGOITEM integer,
  DATAAPROVACAO date,
  DESCRICAOPRODUTO varchar(2048),
  OBSERVACAO varchar(8192) character set WIN1252,
  QUANTIDADE numeric(18,6),
  constraint PK_ITENSCOTACAO primary key (PK)
);

create table ITENSDEVOLVIDOSNFENTRADA (
  PK integer not null,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTASAIDA integer,
  QUANTIDADE numeric(18,6),
  constraint PK_ITENSDEVOLVIDOSNFENTRADA primary key (PK)
);

create table ITENSFORNECEDORCOTACAO (
  PK integer not null,
  FK_FORNECEDORCOTACAO integer,
  FK_ITENSCOTACAO integer,
  FK_STATUSCOTACAO integer,
  ALIQUOTAIPI numeric(9,2),
  OBSERVACAO varchar(8192) character set WIN1252,
  QUANTIDADE numeric(18,6),
  QUANTIDADEAPROVADA numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_ITENSFORNECEDORCOTACAO primary key (PK)
);

create table ITENSNOTAENTRADA (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_ENQUADRAMENTOIPI integer,
  FK_GRADEPRODUTO integer,
  FK_NATUREZAFISCAL integer,
  FK_NOTAFISCALENTRADA integer,
  FK_ORDEMPRODUCAO integer,
  FK_ORIGEMMERCADORIA integer,
  FK_SITUACAOTRIBUTARIACOFINS integer,
  FK_SITUACAOTRIBUTARIAICMS integer,
  FK_SITUACAOTRIBUTARIAIPI integer,
  FK_SITUACAOTRIBUTARIAPIS integer,
  FK_UNIDADEMEDIDA integer,
  FK_UNIDADETRIBUTAVEL integer,
  ALIQUOTACOFINS numeric(9,2),
  ALIQUOTAICMS numeric(9,2),
  ALIQUOTAICMSSUBSTTRIB numeric(18,2),
  ALIQUOTAIPI numeric(9,2),
  ALIQUOTAPIS numeric(9,2),
  BASECOFINS numeric(18,2),
  BASEFCPST numeric(18,2),
  BASEFCPSTANTERIOR numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSTANTERIOR numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEIPI numeric(18,2),
  BASEPIS numeric(18,2),
  CLASSIFICACAOIPI varchar(10),
  CODIGOPRODUTO varchar(60),
  CODITEM smallint,
  DESCONTOPROPORCIONAL numeric(18,2),
  DESCRICAOPRODUTO varchar(2048),
  DESPACESSORIAPROPORCIONAL numeric(18,2),
  FRETEPROPORCIONAL numeric(18,2),
  INFORMACOESADICIONAIS varchar(500),
  IVASUBSTTRIB numeric(9,2),
  PEDIDOFORNECEDOR varchar(20),
  PERCCONTEUDOIMPORTACAO numeric(9,2),
  PERCENTUALDESCONTO numeric(18,4),
  PERCFCPST numeric(9,2),
  PERCFCPSTANTERIOR numeric(9,2),
  PERCICMSSTANTERIOR numeric(9,2),
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  QUANTIDADEESTOQUE numeric(18,6),
  QUANTIDADEITEM numeric(18,6),
  QUANTIDADETRIBUTAVEL numeric(18,6),
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSSUBSTTRIB numeric(18,2),
  SEGUROPROPORCIONAL numeric(18,2),
  VALORCOFINS numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORFCPSTANTERIOR numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSSTANTERIOR numeric(18,2),
  VALORICMSSUBSTITUTO numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIPI numeric(18,2),
  VALORPIS numeric(18,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  VALORUNITARIOTRIBUTAVEL numeric(18,6),
  constraint PK_ITENSNOTAENTRADA primary key (PK)
);

create table ITENSPEDIDOCOMPRA (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_COMPOSICAOITEMORCAMENTO integer,
  FK_GRADEPRODUTOS integer,
  FK_ITENSFORNECEDORCOTACAO integer,
  FK_NATUREZAFISCAL integer,
  FK_ORDEMPRODUCAO integer,
  FK_PEDIDOCOMPRA integer,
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
  CODIGOITEM smallint,
  DESCONTOPROPORCIONAL numeric(18,2),
  DESCRICAOPRODUTO varchar(2048),
  DESPACESSORIAPROPORCIONAL numeric(18,2),
  FRETEPROPORCIONAL numeric(18,2),
  IVASUBSTTRIB numeric(9,2),
  PERCENTUALDESCONTO numeric(18,4),
  PERCFCPST numeric(9,2),
  PESOBRUTO numeric(18,3),
  QUANTIDADE numeric(18,6),
  REDUCAOICMS numeric(9,2),
  REDUCAOICMSSUBSTTRIB numeric(18,2),
  SEGUROPROPORCIONAL numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIPI numeric(18,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  VALORUNITARIOBRUTO numeric(18,6),
  constraint PK_ITENSPEDIDOCOMPRA primary key (PK)
);

create table NOTAFISCALENTRADA (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESESTOQUETERC integer,
  FK_ENTIDADETRANSPORTADORA integer,
  FK_FINALIDADEEMISSAONF integer,
  FK_NFORIGEMNFCOMPLEMENTAR integer,
  FK_OPNOTAFISCAL integer,
  FK_TIPOCALCULOICMS integer,
  FK_TIPOFRETE integer,
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBTRIBUT numeric(18,2),
  BASEIPI numeric(18,2),
  CHAVENFE varchar(54),
  CODIGONOTA integer,
  DATAEMISSAO date,
  DATALANCAMENTO date,
  DATARECEBIMENTONFE date,
  ESPECIE varchar(5),
  ESPECIEVOLUME varchar(60),
  FORMAEMISSAONFE smallint,
  FRETESEGURODESPACESSBASEIPI varchar(1),
  HORARECEBIMENTONFE time,
  INIBELCTOESTOQUE varchar(1), -- open: S/N, as NOTAFISCALSAIDA's
  MARCAVOLUME varchar(60),
  MENSAGEM varchar(8192) character set WIN1252,
  MODELONOTAFISCAL varchar(2),
  NUMEROVOLUME varchar(60),
  OBSERVACAODESCONTO varchar(50),
  PEDIDOFORNECEDOR varchar(20),
  PERCDESCONTO numeric(18,4),
  PROTOCOLOCANCNFE varchar(50),
  PROTOCOLONFE varchar(50),
  SERIENOTA varchar(5),
  STATUSNOTA varchar(1),
  SUBSTTRIBPORTOTAIS varchar(1),
  TOTALICMS numeric(18,2),
  TOTALIPI numeric(18,2),
  TOTALPESOBRUTO numeric(18,3),
  TOTALPESOLIQUIDO numeric(18,3),
  TOTALVOLUMES integer,
  VALORCOFINSMERCADORIAS numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORDESPACESSORIA numeric(18,2),
  VALORFCPST numeric(18,2),
  VALORFRETE numeric(18,2),
  VALORICMSSIMPLES numeric(18,2),
  VALORICMSSUBTRIBUT numeric(18,2),
  VALORINSS numeric(18,2),
  VALORIR numeric(18,2),
  VALORISS numeric(18,2),
  VALORMERCADORIAS numeric(18,2),
  VALOROUTROSIMPSERV numeric(18,2),
  VALORPISMERCADORIAS numeric(18,2),
  VALORRETIDOIR numeric(18,2),
  VALORSEGURO numeric(18,2),
  VALORSERVICO numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_NOTAFISCALENTRADA primary key (PK)
);

create table NOTASPEDIDOCOMPRA (
  PK integer not null,
  FK_NOTAFISCALENTRADA integer,
  FK_PEDIDOCOMPRA integer,
  CREDITOUTILIZADO numeric(18,2),
  constraint PK_NOTASPEDIDOCOMPRA primary key (PK)
);

create table PEDIDOCOMPRA (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_CLASSFINANCEIRA integer, -- open
  FK_CONDICAOPAGAMENTO integer, -- open
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_OPNOTAFISCAL integer,
  FK_SITUACAOPEDIDO integer,
  FK_TIPOCALCULOICMS integer,
  FK_TIPOFRETE integer,
  FK_USUARIOS integer,
  BASEFCPST numeric(18,2),
  BASEICMS numeric(18,2),
  BASEICMSSUBSTTRIB numeric(18,2),
  BASEIPI numeric(18,2),
  CODIGOPEDIDO integer,
  CONTATO varchar(40),
  DATAEMISSAO date,
  DATAENTREGA date,
  DESCONTOPERCENTUAL numeric(18,4),
  DESCONTOVALOR numeric(18,2),
  ENCARGOFINANCEIRO numeric(9,2), -- open: a rate
  FRETESEGURODESPACESSBASEIPI varchar(1),
  MENSAGEM varchar(8192) character set WIN1252,
  NUMEROORCAMENTO varchar(20), -- open: as FORNECEDORCOTACAO.NUMEROORCAMENTO
  PEDIDOFORNECEDOR varchar(20),
  PESOBRUTO numeric(18,3),
  SUBSTTRIBPORTOTAIS varchar(1),
  TOTALBRUTO numeric(18,2),
  TOTALICMS numeric(18,2),
  TOTALIPI numeric(18,2),
  TOTALLIQUIDO numeric(18,2),
  VALORABATIMENTOS numeric(18,2), -- open: an amount
  VALORDESPACESSORIA numeric(18,2),
  VALORENCARGOFINAN numeric(18,2), -- open: an amount
  VALORFCPST numeric(18,2),
  VALORFRETE numeric(18,2),
  VALORICMSSUBSTTRIB numeric(18,2),
  VALORIR numeric(18,2),
  VALOROUTROSIMPSERV numeric(18,2),
  VALORPAGAR numeric(18,2), -- open: an amount
  VALORSEGURO numeric(18,2),
  constraint PK_PEDIDOCOMPRA primary key (PK)
);

create table PRAZOENTREGACOTACAO (
  PK integer not null,
  FK_FORNECEDORCOTACAO integer,
  CODIGOENTREGA smallint,
  PRAZOEMDIAS smallint,
  QUANTIDADEPREVISTA numeric(18,6),
  constraint PK_PRAZOENTREGACOTACAO primary key (PK)
);

create table PRIORIDADEREQUISICAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(40),
  constraint PK_PRIORIDADEREQUISICAO primary key (PK)
);

create table REQUISICAOCOMPRA (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer,
  FK_ITENSCOTACAO integer,
  FK_ITENSPEDIDOCOMPRA integer,
  FK_USUARIOS integer,
  CODIGO integer,
  DATA date,
  DATALIMITE date,
  DESCRICAOPRODUTO varchar(2048),
  OBSERVACAO varchar(8192) character set WIN1252,
  QUANTIDADE numeric(18,6),
  constraint PK_REQUISICAOCOMPRA primary key (PK)
);

create table SITUACAOCOTACAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_SITUACAOCOTACAO primary key (PK)
);

create table SITUACAOFORNECEDORCOTACAO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_SITUACAOFORNECEDORCOTACAO primary key (PK)
);

create table STATUSCOTACAO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_STATUSCOTACAO primary key (PK)
);

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_NOTAFISCALEN_FINALIDADEEMISS on NOTAFISCALENTRADA (FK_FINALIDADEEMISSAONF);
create index IX_COTACAO_CODIGO on COTACAO (CODIGO);
create index IX_NOTAFISCALENTRADA_CODIGONOTA on NOTAFISCALENTRADA (CODIGONOTA);
create index IX_NOTAFISCALENTRADA_CHAVENFE on NOTAFISCALENTRADA (CHAVENFE);
create index IX_PEDIDOCOMPRA_CODIGOPEDIDO on PEDIDOCOMPRA (CODIGOPEDIDO);

/* References. */
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_NOTAFISCALENTRA foreign key (FK_NOTAFISCALENTRADA) references NOTAFISCALENTRADA (PK) on delete cascade;
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECE_PEDIDOCOMPRA foreign key (FK_PEDIDOCOMPRA) references PEDIDOCOMPRA (PK);
alter table DEFINICAOTITULOPEDIDO add constraint FK_DEFINICAOTITULO_PEDIDOCOMPRA foreign key (FK_PEDIDOCOMPRA) references PEDIDOCOMPRA (PK) on delete cascade;
alter table INFORMACOESNFDEVOLUCAO add constraint FK_INFORMACOESN_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table ITENSORCAMENTO add constraint FK_ITENSORCAMEN_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table DISTRIBUICAODFE add constraint FK_DISTRIBUICAO_NOTAFISCALENTRA foreign key (FK_NOTAFISCALENTRADA) references NOTAFISCALENTRADA (PK);
alter table ITENSDEVOLVIDOSNFSAIDA add constraint FK_ITENSDEVOLVI_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table COTACAO add constraint FK_COTACAO_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table COTACAO add constraint FK_COTACAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table COTACAO add constraint FK_COTACAO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table COTACAO add constraint FK_COTACAO_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table COTACAO add constraint FK_COTACAO_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table DEFINICAOPAGTOCOTACAO add constraint FK_DEFINICAOPAG_FORNECEDORCOTAC foreign key (FK_FORNECEDORCOTACAO) references FORNECEDORCOTACAO (PK) on delete cascade;
alter table DEFINICAOPAGTOCOTACAO add constraint FK_DEFINICAOPAG_SOLICITACAOORCA foreign key (FK_SOLICITACAOORCAMENTO) references SOLICITACAOORCAMENTO (PK) on delete cascade;
alter table ENTREGAPEDCOMPRAREALIZADO add constraint FK_ENTREGAPEDCO_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK) on delete cascade;
alter table ENTREGAPEDCOMPRAREALIZADO add constraint FK_ENTREGAPEDCO_ITENSPEDIDOCOMP foreign key (FK_ITENSPEDIDOCOMPRA) references ITENSPEDIDOCOMPRA (PK);
alter table ENTREGAPEDIDOCOMPRA add constraint FK_ENTREGAPEDID_ITENSPEDIDOCOMP foreign key (FK_ITENSPEDIDOCOMPRA) references ITENSPEDIDOCOMPRA (PK) on delete cascade;
alter table FORNECEDORCOTACAO add constraint FK_FORNECEDORCO_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table FORNECEDORCOTACAO add constraint FK_FORNECEDORCOTACAO_COTACAO foreign key (FK_COTACAO) references COTACAO (PK) on delete cascade;
alter table FORNECEDORCOTACAO add constraint FK_FORNECEDORCOTACAO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table FORNECEDORCOTACAO add constraint FK_FORNECEDORCO_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table FORNECEDORCOTACAO add constraint FK_FORNECEDORCO_SITUACAOFORNECE foreign key (FK_SITUACAOFORNECEDORCOTACAO) references SITUACAOFORNECEDORCOTACAO (PK);
/* An answer leaves a deleted request and stays with its quotation. */
alter table FORNECEDORCOTACAO add constraint FK_FORNECEDORCO_SOLICITACAOORCA foreign key (FK_SOLICITACAOORCAMENTO) references SOLICITACAOORCAMENTO (PK) on delete set null;
alter table ITENSCOTACAO add constraint FK_ITENSCOTACAO_COTACAO foreign key (FK_COTACAO) references COTACAO (PK) on delete cascade;
alter table ITENSCOTACAO add constraint FK_ITENSCOTACAO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSCOTACAO add constraint FK_ITENSCOTACAO_USUARIOAPROVACA foreign key (FK_USUARIOAPROVACAO) references USUARIOS (PK);
alter table ITENSDEVOLVIDOSNFENTRADA add constraint FK_ITENSDEVOLVI_ITENSNOTAENTRA2 foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK) on delete cascade;
alter table ITENSDEVOLVIDOSNFENTRADA add constraint FK_ITENSDEVOLVID_ITENSNOTASAID2 foreign key (FK_ITENSNOTASAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table ITENSFORNECEDORCOTACAO add constraint FK_ITENSFORNECE_FORNECEDORCOTAC foreign key (FK_FORNECEDORCOTACAO) references FORNECEDORCOTACAO (PK) on delete cascade;
alter table ITENSFORNECEDORCOTACAO add constraint FK_ITENSFORNECEDOR_ITENSCOTACAO foreign key (FK_ITENSCOTACAO) references ITENSCOTACAO (PK) on delete cascade;
alter table ITENSFORNECEDORCOTACAO add constraint FK_ITENSFORNECEDO_STATUSCOTACAO foreign key (FK_STATUSCOTACAO) references STATUSCOTACAO (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENTRADA_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_ENQUADRAMENTOIP foreign key (FK_ENQUADRAMENTOIPI) references ENQUADRAMENTOIPI (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENTRAD_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENTR_NATUREZAFISCAL foreign key (FK_NATUREZAFISCAL) references NATUREZAFISCAL (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_NOTAFISCALENTRA foreign key (FK_NOTAFISCALENTRADA) references NOTAFISCALENTRADA (PK) on delete cascade;
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_ORIGEMMERCADORI foreign key (FK_ORIGEMMERCADORIA) references ORIGEMMERCADORIA (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIACOFINS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_SITUACAOTRIBUT3 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_SITUACAOTRIBUT4 foreign key (FK_SITUACAOTRIBUTARIAPIS) references SITUACAOTRIBUTARIAPISCOFINS (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENTRA_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENT_UNIDADETRIBUTAV foreign key (FK_UNIDADETRIBUTAVEL) references UNIDADEMEDIDA (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOCOMPR_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOC_COMPOSICAOITEMO foreign key (FK_COMPOSICAOITEMORCAMENTO) references COMPOSICAOITEMORCAMENTO (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOCOM_GRADEPRODUTOS foreign key (FK_GRADEPRODUTOS) references GRADEPRODUTO (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOC_ITENSFORNECEDOR foreign key (FK_ITENSFORNECEDORCOTACAO) references ITENSFORNECEDORCOTACAO (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOCO_NATUREZAFISCAL foreign key (FK_NATUREZAFISCAL) references NATUREZAFISCAL (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOCOMP_PEDIDOCOMPRA foreign key (FK_PEDIDOCOMPRA) references PEDIDOCOMPRA (PK) on delete cascade;
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOC_SITUACAOTRIBUTA foreign key (FK_SITUACAOTRIBUTARIAICMS) references SITUACAOTRIBUTARIAICMS (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOC_SITUACAOTRIBUT2 foreign key (FK_SITUACAOTRIBUTARIAIPI) references SITUACAOTRIBUTARIAIPI (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOCOM_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALENTRAD_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALENTRADA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALENTRADA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALEN_ENTIDADESESTOQU foreign key (FK_ENTIDADESESTOQUETERC) references ENTIDADES (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALEN_ENTIDADETRANSPO foreign key (FK_ENTIDADETRANSPORTADORA) references ENTIDADES (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALEN_NFORIGEMNFCOMPL foreign key (FK_NFORIGEMNFCOMPLEMENTAR) references NOTAFISCALENTRADA (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALENTRA_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALEN_TIPOCALCULOICMS foreign key (FK_TIPOCALCULOICMS) references TIPOCALCULOICMS (PK);
alter table NOTAFISCALENTRADA add constraint FK_NOTAFISCALENTRADA_TIPOFRETE foreign key (FK_TIPOFRETE) references TIPOFRETE (PK);
alter table NOTASPEDIDOCOMPRA add constraint FK_NOTASPEDIDOC_NOTAFISCALENTRA foreign key (FK_NOTAFISCALENTRADA) references NOTAFISCALENTRADA (PK) on delete cascade;
alter table NOTASPEDIDOCOMPRA add constraint FK_NOTASPEDIDOCOMP_PEDIDOCOMPRA foreign key (FK_PEDIDOCOMPRA) references PEDIDOCOMPRA (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_CLASSFINANCEIRA foreign key (FK_CLASSFINANCEIRA) references CLASSFINANCEIRA (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_SITUACAOPEDIDO foreign key (FK_SITUACAOPEDIDO) references SITUACAOPEDIDO (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_TIPOCALCULOICMS foreign key (FK_TIPOCALCULOICMS) references TIPOCALCULOICMS (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_TIPOFRETE foreign key (FK_TIPOFRETE) references TIPOFRETE (PK);
alter table PEDIDOCOMPRA add constraint FK_PEDIDOCOMPRA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table PRAZOENTREGACOTACAO add constraint FK_PRAZOENTREGA_FORNECEDORCOTAC foreign key (FK_FORNECEDORCOTACAO) references FORNECEDORCOTACAO (PK) on delete cascade;
alter table REQUISICAOCOMPRA add constraint FK_REQUISICAOCOMPRA_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table REQUISICAOCOMPRA add constraint FK_REQUISICAOCOMPRA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table REQUISICAOCOMPRA add constraint FK_REQUISICAOCOMPR_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
/* A requisition whose quotation or order item is deleted is free again. */
alter table REQUISICAOCOMPRA add constraint FK_REQUISICAOCOMPR_ITENSCOTACAO foreign key (FK_ITENSCOTACAO) references ITENSCOTACAO (PK) on delete set null;
alter table REQUISICAOCOMPRA add constraint FK_REQUISICAOCO_ITENSPEDIDOCOMP foreign key (FK_ITENSPEDIDOCOMPRA) references ITENSPEDIDOCOMPRA (PK) on delete set null;
alter table REQUISICAOCOMPRA add constraint FK_REQUISICAOCOMPRA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);

/* Rows of the code tables. */
/* SITUACAOFORNECEDORCOTACAO: 1 is the situation of an answer that waits. */
insert into SITUACAOFORNECEDORCOTACAO (PK, DESCRICAO) values (1, 'Aguardando');
/* STATUSCOTACAO: The situations of a supplier's offer for a quotation item. */
insert into STATUSCOTACAO (PK, DESCRICAO) values (1, 'Em aberto');
insert into STATUSCOTACAO (PK, DESCRICAO) values (2, 'Aguardando Orçamento');
insert into STATUSCOTACAO (PK, DESCRICAO) values (3, 'Cotado');
insert into STATUSCOTACAO (PK, DESCRICAO) values (4, 'Não Cotado');
insert into STATUSCOTACAO (PK, DESCRICAO) values (5, 'Aprovado');
insert into STATUSCOTACAO (PK, DESCRICAO) values (6, 'Não Aprovado');
