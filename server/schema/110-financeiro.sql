/* Payable and receivable titles with their installments, settlements and
   apportionments; boletos and their history; banks, agencies, accounts and
   portfolios; payment terms and ways of payment; financial
   classifications, areas and cost centres with their apportionments; cash
   desks with their movements, cheques and card controls.

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table ADMCARTAOCREDITO (
  PK integer not null,
  FK_CONTACORRENTE integer,
  FK_CREDENCIADORACARTAO integer,
  FK_EMPRESAS integer,
  FK_ESTADOS integer,
  FK_GRUPOEMPRESAS integer,
  APELIDO varchar(10),
  BAIRRO varchar(25),
  CARTAOCREDITO varchar(1),
  CARTAODEBITO varchar(1),
  CEP varchar(9),
  CIDADE varchar(25),
  CODADMCARTAO integer,
  CODIGOIDENTIFICACAO varchar(30),
  CONTACONTABIL varchar(20), -- open: as ESTOQUE.CONTACONTABIL
  CONTADESPADMINISTRADORA varchar(20), -- open: an accounting account
  ENDERECO varchar(40),
  NOME varchar(40),
  PERCTAXADEBITO numeric(9,2),
  QTDEDIASCREDITO smallint,
  QTDEDIASDEBITO smallint,
  TELEFONE varchar(40),
  constraint PK_ADMCARTAOCREDITO primary key (PK)
);

create table AGENCIAS (
  PK integer not null, -- open
  FK_BANCOS integer, -- open
  CODIGOAGENCIA varchar(10), -- open: as ENTIDADESCONTACORRENTE.AGENCIA
  DIGITOVERIFICADOR varchar(2), -- open
  NOMEAGENCIA varchar(60), -- open
  constraint PK_AGENCIAS primary key (PK)
);

create table APROPRIACAOAREAS (
  PK integer not null,
  FK_AREAS integer,
  FK_EMPRESAS integer,
  FK_MOVTOCONTACORRENTE integer, -- open
  FK_PARCELASPAGASBAIXA integer, -- open
  FK_TITULOPAGARRECEBER integer,
  DATA date,
  DEBITOCREDITO varchar(1),
  DESCRICAOHISTORICO varchar(120),
  PERCENTUAL double precision,
  VALOR numeric(18,2),
  constraint PK_APROPRIACAOAREAS primary key (PK)
);

create table APROPRIACAOCENTROCUSTO (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_EMPRESAS integer,
  FK_MOVTOCONTACORRENTE integer, -- open
  FK_PARCELASPAGASBAIXA integer, -- open
  FK_TITULOPAGARRECEBER integer,
  DATA date,
  DEBITOCREDITO varchar(1),
  DESCRICAOHISTORICO varchar(120),
  PERCENTUAL double precision,
  VALOR numeric(18,2),
  constraint PK_APROPRIACAOCENTROCUSTO primary key (PK)
);

create table APROPRIACAOCLASSFINANCEIRA (
  PK integer not null,
  FK_CLASSFINANCEIRA integer,
  FK_EMPRESAS integer,
  FK_MOVTOCONTACORRENTE integer, -- open
  FK_PARCELASPAGASBAIXA integer, -- open
  FK_TITULOPAGARRECEBER integer,
  DATA date,
  DEBITOCREDITO varchar(1),
  DESCRICAOHISTORICO varchar(120),
  PERCENTUAL double precision,
  VALOR numeric(18,2),
  constraint PK_APROPRIACAOCLASSFINANCEIRA primary key (PK)
);

create table AREAS (
  PK integer not null,
  FK_AREASEMPRESA integer,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_NIVELAREAS integer,
  ATIVO varchar(1),
  CODIGO integer,
  DESCRICAO varchar(50),
  DESCRITIVO varchar(2048),
  RESPONSAVEL varchar(50),
  constraint PK_AREAS primary key (PK)
);

create table BAIXAPAGARRECEBER (
  PK integer not null,
  FK_CONTACORRENTE integer,
  FK_EMPRESAS integer,
  FK_HISTORICOS integer, -- open
  FK_LOTEBOLETOS integer, -- open
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_USUARIO integer,
  DATABAIXA date,
  DESCRICAOHISTORICO varchar(120),
  DOCUMENTOBAIXA varchar(20), -- open: as PARCPAGARRECEBER.DOCUMENTOPARCELA
  GERAMOVTOBANCO varchar(1), -- open: S/N
  NUMEROBAIXA integer, -- open: a number (G_NUMERORECEBIMENTOCAIXA gives those of the cash desk)
  OBSERVACAO varchar(120),
  PAGARRECEBER varchar(1),
  SUPRIMEINSERTMVTOBANCO varchar(1),
  VALORPAGOBAIXA numeric(18,2),
  constraint PK_BAIXAPAGARRECEBER primary key (PK)
);

create table BANCOS (
  PK integer not null,
  FK_CONFIGURACAOCHEQUE integer,
  ATIVO varchar(1),
  CODIGOBANCO integer,
  DESCRICAO varchar(50),
  HOMEPAGE varchar(40),
  LOGOBOLETO blob, -- open: an image
  NOMEREDUZIDO varchar(20),
  constraint PK_BANCOS primary key (PK)
);

create table BENEFICIARIOCONTACORRENTE (
  PK integer not null, -- open
  BAIRRO varchar(20),
  CEP varchar(9),
  CIDADE varchar(20),
  CNPJ varchar(18),
  COMPLEMENTO varchar(20),
  ENDERECO varchar(40),
  NOME varchar(60),
  NUMERO varchar(6),
  UF varchar(2),
  constraint PK_BENEFICIARIOCONTACORRENTE primary key (PK)
);

create table BOLETOPARCPAGARRECEBER (
  PK integer not null,
  FK_BOLETOS integer,
  FK_PARCPAGARRECEBER integer,
  constraint PK_BOLETOPARCPAGARRECEBER primary key (PK)
);

create table BOLETOS (
  PK integer not null,
  FK_CARTEIRASCONTACORRENTE integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_INSTRUCOESCNAB1 integer,
  FK_INSTRUCOESCNAB2 integer,
  FK_INSTRUCOESCNAB3 integer,
  FK_INSTRUCOESCNAB4 integer,
  DATACREDITO date,
  DATAMORA date,
  DATAMULTA date,
  DATARECEBIMENTO date,
  DIGITOVERIFICADOR varchar(1),
  EMISSAO date,
  INSTRUCOESADICIONAIS varchar(300),
  LIMITEDESCONTO date,
  NOSSONUMERO varchar(11),
  NUMERODOCUMENTO varchar(25),
  PERCDESCONTO numeric(9,2),
  PERCMORA numeric(9,2),
  PERCMULTA numeric(9,2),
  VALOR numeric(18,2),
  VALORABATIMENTO numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORDESCONTOCONCEDIDO numeric(18,2),
  VALORDESPESACOBRANCA numeric(18,2),
  VALORJUROSRECEBIDO numeric(18,2),
  VALORMORARECEBIDO numeric(18,2),
  VALORNOMINAL numeric(18,2),
  VENCIMENTO date,
  constraint PK_BOLETOS primary key (PK)
);

create table CAIXA (
  PK integer not null,
  FK_EMPRESAS integer,
  ASSINATURAAC varchar(344),
  CODIGO integer,
  CODIGOATIVACAOSAT varchar(32),
  DESCRICAO varchar(20),
  NUMEROCAIXASAT integer,
  NUMEROSERIESAT varchar(12),
  SALDODINHEIRO numeric(18,2), -- open: an amount
  VERSAOLAYOUTSAT varchar(4),
  constraint PK_CAIXA primary key (PK)
);

create table CARTEIRASCONTACORRENTE (
  PK integer not null,
  FK_CONTACORRENTE integer,
  FK_INSTRUCOESCNAB1 integer, -- open
  FK_INSTRUCOESCNAB2 integer, -- open
  FK_INSTRUCOESCNAB3 integer, -- open
  FK_INSTRUCOESCNAB4 integer, -- open
  CODIGO integer,
  DIASPARAPROTESTO integer,
  FORMAEMISSAOBOLETO varchar(1), -- open: a one-letter kind
  GERANUMEROBOLETO varchar(1), -- open: S/N
  MENSAGEMBOLETO varchar(200),
  NUMEROULTIMOBOLETO bigint, -- open: a boleto's number, up to 11 digits as BOLETOS.NOSSONUMERO
  constraint PK_CARTEIRASCONTACORRENTE primary key (PK)
);

create table CENTROCUSTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_GRUPOEMPRESAS integer,
  ATIVO varchar(1),
  CODIGOCENTROCUSTO integer,
  DESCRICAO varchar(50),
  LOCALIZACAO varchar(100),
  constraint PK_CENTROCUSTO primary key (PK)
);

create table CLASSFINANCEIRA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  ATIVO varchar(1),
  CODIGOCLASSIFICACAO varchar(9),
  CUSTOINDIRETOPRODUCAO varchar(1),
  DESCRICAO varchar(50),
  RECEITADESPESA varchar(1),
  TITULOGRUPO varchar(1), -- open: S/N
  constraint PK_CLASSFINANCEIRA primary key (PK)
);

create table CONDICAOPAGAMENTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  ICMSST1APARCELA varchar(1),
  IPI1APARCELA varchar(1),
  NUMEROPARCELAS integer,
  PARCELAMENTO varchar(400),
  PERCENTUALDESCONTO numeric(9,2),
  UTILIZATITULOSPAGAR varchar(1),
  UTILIZATITULOSRECEBER varchar(1),
  constraint PK_CONDICAOPAGAMENTO primary key (PK)
);

create table CONTACORRENTE (
  PK integer not null,
  FK_AGENCIAS integer, -- open
  FK_BENEFICIARIOCONTACORRENTE integer, -- open
  FK_EMPRESAS integer, -- open
  CONTACORRENTE varchar(20),
  DIGITOVERIFICADOR varchar(2), -- open
  IDENTIFICACAOEMPRESA varchar(20), -- open: the beneficiary code and agreement at the bank
  constraint PK_CONTACORRENTE primary key (PK)
);

create table CONTROLECARTAO (
  PK integer not null,
  FK_ADMCARTAOCREDITO integer,
  FK_BAIXAPAGARRECEBER integer,
  FK_EMPRESAS integer,
  APROVACAO varchar(15),
  CARTAODEBITOCREDITO varchar(1),
  CODIGO integer,
  DATALANCAMENTO date,
  EMCAIXA varchar(1),
  NUMEROPARCELAS smallint,
  PARCPELAADMINISTRADORA varchar(1),
  TAXAADMINISTRATIVA numeric(9,2),
  VALORVENDA numeric(18,2),
  constraint PK_CONTROLECARTAO primary key (PK)
);

create table CONTROLECHEQUE (
  PK integer not null,
  FK_BAIXAPAGARRECEBER integer,
  FK_BANCOS integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_HISTORICOS integer,
  AGENCIA varchar(20),
  CHEQUE varchar(20),
  CONTA varchar(20),
  DATAEMISSAO date,
  DATAPARADEPOSITO date,
  DESCRICAOHISTORICO varchar(40),
  EMITENTE varchar(40),
  LANCAMENTO integer,
  NUMEROCONTROLE integer, -- open
  VALOR numeric(18,2),
  constraint PK_CONTROLECHEQUE primary key (PK)
);

create table HISTORICOBOLETO (
  PK integer not null,
  FK_BOLETOS integer,
  FK_LOTEBOLETOS integer,
  FK_STATUSBOLETO integer,
  DATA date,
  OBSERVACAO varchar(200),
  constraint PK_HISTORICOBOLETO primary key (PK)
);

create table HISTORICOCHEQUE (
  PK integer not null,
  FK_CONTACORRENTEDEPOSITO integer,
  FK_CONTROLECHEQUE integer,
  FK_STATUSCHEQUE integer,
  DATAOCORRENCIA date,
  OBSERVACAO varchar(8192) character set WIN1252,
  constraint PK_HISTORICOCHEQUE primary key (PK)
);

create table HISTORICOPARCPAGARRECEBER (
  FK_PARCPAGARRECEBER integer, -- open
  FK_STATUSPARCPAGARRECEBER integer, -- open
  DATA date -- open
);

create table INSTRUCOESCNAB (
  PK integer not null, -- open
  DESCRICAO varchar(100),
  constraint PK_INSTRUCOESCNAB primary key (PK)
);

create table LOTEBOLETOS (
  PK integer not null,
  CODIGO integer,
  constraint PK_LOTEBOLETOS primary key (PK)
);

create table LOTEMOVIMENTOCAIXA (
  PK integer not null,
  FK_CAIXA integer,
  FK_EMPRESAS integer,
  FK_USUARIOS integer,
  CODIGOLOTE integer, -- open
  constraint PK_LOTEMOVIMENTOCAIXA primary key (PK)
);

create table MOVIMENTOCAIXA (
  PK integer not null,
  FK_BAIXAPAGARRECEBER integer,
  FK_LOTEMOVIMENTOCAIXA integer,
  FK_MOVIMENTOCAIXA integer,
  FK_TIPOMOVIMENTO integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_USUARIOLIBERACAO integer,
  DATA date,
  DESCRICAOHISTORICO varchar(60),
  HORA time,
  VALOR numeric(18,2),
  constraint PK_MOVIMENTOCAIXA primary key (PK)
);

create table NIVELAREAS (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_NIVELAREAS primary key (PK)
);

create table ORDEMPAGAMENTO (
  PK integer not null,
  FK_EMPRESAS integer, -- open
  CODIGO integer,
  constraint PK_ORDEMPAGAMENTO primary key (PK)
);

create table PARCELASADMCARTAOCREDITO (
  PK integer not null,
  FK_ADMCARTAOCREDITO integer,
  NUMEROPARCELAS integer,
  PERCTAXACREDITO numeric(9,2),
  constraint PK_PARCELASADMCARTAOCREDITO primary key (PK)
);

create table PARCELASCONTROLECARTAO (
  PK integer not null,
  FK_CONTROLECARTAO integer,
  DATAREPASSE date,
  NUMEROPARCELA smallint,
  VALOREMABERTO numeric(18,2),
  VALORPARCELA numeric(18,2),
  VALORRECEBER numeric(18,2),
  constraint PK_PARCELASCONTROLECARTAO primary key (PK)
);

create table PARCELASPAGASBAIXA (
  PK integer not null,
  FK_BAIXAPAGARRECEBER integer,
  FK_DEVOLUCAOVENDA integer,
  FK_ENTIDADES integer,
  FK_PARCELAPAGARRECEBER integer,
  BAIXATOTAL varchar(1),
  PERCENTUALDESCONTO numeric(9,2),
  PERCENTUALJUROS numeric(9,2),
  PERCENTUALMORA numeric(9,2),
  VALORABATIMENTOS numeric(18,2),
  VALORBAIXA numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORJUROS numeric(18,2),
  VALORMORA numeric(18,2),
  VALORPARCELA numeric(18,2),
  VALORPARCELAPAGO numeric(18,2),
  constraint PK_PARCELASPAGASBAIXA primary key (PK)
);

create table PARCPAGARRECEBER (
  PK integer not null,
  FK_BANCOS integer,
  FK_CONTACORRENTE integer,
  FK_DEFINICAOPARCELASPEDIDO integer, -- open
  FK_TIPOCOBRANCA integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_TITULOPAGARRECEBER integer,
  APROVADO varchar(1),
  CODIGODEBARRAS varchar(48), -- open: a bar code or its typed line
  CODIGOPAGAMENTO varchar(10), -- open: a tax payment code
  DATAPRAZODESCONTO date,
  DATAPRAZOMULTA date,
  DATAPREVISAO date,
  DATAVENCIMENTO date,
  DOCUMENTOPARCELA varchar(20),
  IDENTIFICADORPAGAMENTO varchar(30), -- open
  NUMERODAPARCELA integer,
  NUMERODOCUMENTO varchar(20),
  OBSERVACAO varchar(240),
  PERCENTUALDESCONTO numeric(9,2),
  PERCENTUALJUROS numeric(9,2),
  PERCENTUALMULTA numeric(9,2),
  VALORABATIMENTO numeric(18,2),
  VALOREMABERTOPARCELA numeric(18,2),
  VALORPARCELA numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_PARCPAGARRECEBER primary key (PK)
);

create table PEDIDOSPORMOVTOCAIXA (
  PK integer not null,
  FK_MOVIMENTOCAIXA integer,
  FK_PEDIDOVENDA integer,
  NUMERORECEBIMENTO integer,
  constraint PK_PEDIDOSPORMOVTOCAIXA primary key (PK)
);

create table PERCENTUALRATEIOCENTROCUSTO (
  PK integer not null,
  FK_CENTROCUSTO integer,
  FK_RATEIOCENTROCUSTO integer,
  PERCENTUAL double precision,
  constraint PK_PERCENTUALRATEIOCENTROCUSTO primary key (PK)
);

create table PERCRATEIOAREASEMPRESA (
  PK integer not null,
  FK_AREASEMPRESA integer,
  FK_RATEIOAREASEMPRESA integer,
  PERCENTUALRATEIO double precision,
  constraint PK_PERCRATEIOAREASEMPRESA primary key (PK)
);

create table RATEIOAREASEMPRESA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_RATEIOAREASEMPRESA primary key (PK)
);

create table RATEIOCENTROCUSTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_RATEIOCENTROCUSTO primary key (PK)
);

create table STATUSBOLETO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_STATUSBOLETO primary key (PK)
);

create table STATUSPARCPAGARRECEBER (
  PK integer not null, -- open
  DESCRICAO varchar(40),
  constraint PK_STATUSPARCPAGARRECEBER primary key (PK)
);

create table TIPODOCUMENTO (
  PK integer not null,
  CODIGO varchar(3),
  constraint PK_TIPODOCUMENTO primary key (PK)
);

create table TIPOMOVIMENTOCAIXA (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOMOVIMENTOCAIXA primary key (PK)
);

create table TIPOPAGAMENTORECEBIMENTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  USANABAIXAPAGAR varchar(1),
  USANABAIXARECEBER varchar(1),
  USANOCAIXA varchar(1),
  USANOCONTASPAGAR varchar(1),
  USANOCONTASRECEBER varchar(1),
  constraint PK_TIPOPAGAMENTORECEBIMENTO primary key (PK)
);

create table TITULOPAGARRECEBER (
  PK integer not null,
  FK_APURACAOCOMISSOES integer, -- open
  FK_APURACAOREEMBOLSOS integer, -- open
  FK_BANCOS integer, -- open
  FK_CARTEIRASCONTACORRENTE integer,
  FK_CONDICAOPAGAMENTO integer,
  FK_CONTACORRENTE integer,
  FK_CONTRATOS integer, -- open
  FK_CUPOMFISCAL integer, -- open
  FK_DESPESASFIXAS integer, -- open
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESREEMBOLSO integer, -- open
  FK_HISTORICOS integer,
  FK_MOEDAS integer,
  FK_NOTAEMPENHO integer, -- open
  FK_NOTAFISCALENTRADA integer,
  FK_NOTAFISCALSAIDA integer,
  FK_PEDIDOCOMPRA integer, -- open
  FK_PEDIDOVENDA integer,
  FK_PRENOTA integer,
  FK_RATEIOAREASEMPRESA integer,
  FK_RATEIOCENTROCUSTO integer,
  FK_TIPOCOBRANCA integer, -- open
  FK_TIPODOCUMENTO integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_TITULOPAI integer, -- open
  DATAEMISSAO date,
  DATALANCAMENTO date,
  DESCRICAOHISTORICO varchar(120),
  DESPESAFIXACONFIRMADA varchar(1), -- open: S/N
  DOCUMENTO varchar(15),
  LCTOSIMPLIFICADO varchar(1), -- open: S/N
  OBSERVACAO varchar(240), -- open: as PARCPAGARRECEBER.OBSERVACAO
  PAGARRECEBER varchar(1),
  PERCENTUALDESCONTO numeric(9,2), -- open: as PARCPAGARRECEBER's
  PERCENTUALJUROS numeric(9,2), -- open: as PARCPAGARRECEBER's
  QUANTIDADEPARCELAS integer,
  VALORCREDITO numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORORIGINAL numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_TITULOPAGARRECEBER primary key (PK)
);

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_ADMCARTAOCRE_CREDENCIADORACA on ADMCARTAOCREDITO (FK_CREDENCIADORACARTAO);
create index IX_APROPRIACAOA_MOVTOCONTACORRE on APROPRIACAOAREAS (FK_MOVTOCONTACORRENTE);
create index IX_APROPRIACAOC_MOVTOCONTACORRE on APROPRIACAOCENTROCUSTO (FK_MOVTOCONTACORRENTE);
create index IX_APROPRIACAOC_MOVTOCONTACORR2 on APROPRIACAOCLASSFINANCEIRA (FK_MOVTOCONTACORRENTE);
create index IX_BANCOS_CONFIGURACAOCHE on BANCOS (FK_CONFIGURACAOCHEQUE);
create index IX_HISTORICOCHEQUE_STATUSCHEQUE on HISTORICOCHEQUE (FK_STATUSCHEQUE);
create index IX_PARCPAGARRECEBE_TIPOCOBRANCA on PARCPAGARRECEBER (FK_TIPOCOBRANCA);
create index IX_TITULOPAGARR_APURACAOCOMISSO on TITULOPAGARRECEBER (FK_APURACAOCOMISSOES);
create index IX_TITULOPAGARR_APURACAOREEMBOL on TITULOPAGARRECEBER (FK_APURACAOREEMBOLSOS);
create index IX_TITULOPAGARREC_DESPESASFIXAS on TITULOPAGARRECEBER (FK_DESPESASFIXAS);
create index IX_TITULOPAGARRECEB_NOTAEMPENHO on TITULOPAGARRECEBER (FK_NOTAEMPENHO);
create index IX_TITULOPAGARRECE_TIPOCOBRANCA on TITULOPAGARRECEBER (FK_TIPOCOBRANCA);
create index IX_BOLETOS_NOSSONUMERO on BOLETOS (NOSSONUMERO);
create index IX_PARCPAGARREC_DOCUMENTOPARCEL on PARCPAGARRECEBER (DOCUMENTOPARCELA);
create index IX_TITULOPAGARRECEBER_DOCUMENTO on TITULOPAGARRECEBER (DOCUMENTO);

/* References. */
alter table ADMCARTAOCREDITO add constraint FK_ADMCARTAOCREDI_CONTACORRENTE foreign key (FK_CONTACORRENTE) references CONTACORRENTE (PK);
alter table ADMCARTAOCREDITO add constraint FK_ADMCARTAOCREDITO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ADMCARTAOCREDITO add constraint FK_ADMCARTAOCREDITO_ESTADOS foreign key (FK_ESTADOS) references ESTADOS (PK);
alter table ADMCARTAOCREDITO add constraint FK_ADMCARTAOCREDI_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table AGENCIAS add constraint FK_AGENCIAS_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table APROPRIACAOAREAS add constraint FK_APROPRIACAOAREAS_AREAS foreign key (FK_AREAS) references AREAS (PK);
alter table APROPRIACAOAREAS add constraint FK_APROPRIACAOAREAS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table APROPRIACAOAREAS add constraint FK_APROPRIACAOA_PARCELASPAGASBA foreign key (FK_PARCELASPAGASBAIXA) references PARCELASPAGASBAIXA (PK);
alter table APROPRIACAOAREAS add constraint FK_APROPRIACAOA_TITULOPAGARRECE foreign key (FK_TITULOPAGARRECEBER) references TITULOPAGARRECEBER (PK) on delete cascade;
alter table APROPRIACAOCENTROCUSTO add constraint FK_APROPRIACAOCENTR_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table APROPRIACAOCENTROCUSTO add constraint FK_APROPRIACAOCENTROCU_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table APROPRIACAOCENTROCUSTO add constraint FK_APROPRIACAOC_PARCELASPAGASBA foreign key (FK_PARCELASPAGASBAIXA) references PARCELASPAGASBAIXA (PK);
alter table APROPRIACAOCENTROCUSTO add constraint FK_APROPRIACAOC_TITULOPAGARRECE foreign key (FK_TITULOPAGARRECEBER) references TITULOPAGARRECEBER (PK) on delete cascade;
alter table APROPRIACAOCLASSFINANCEIRA add constraint FK_APROPRIACAOC_CLASSFINANCEIRA foreign key (FK_CLASSFINANCEIRA) references CLASSFINANCEIRA (PK);
alter table APROPRIACAOCLASSFINANCEIRA add constraint FK_APROPRIACAOCLASSFIN_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table APROPRIACAOCLASSFINANCEIRA add constraint FK_APROPRIACAOC_PARCELASPAGASB2 foreign key (FK_PARCELASPAGASBAIXA) references PARCELASPAGASBAIXA (PK);
alter table APROPRIACAOCLASSFINANCEIRA add constraint FK_APROPRIACAOC_TITULOPAGARREC2 foreign key (FK_TITULOPAGARRECEBER) references TITULOPAGARRECEBER (PK) on delete cascade;
alter table AREAS add constraint FK_AREAS_AREASEMPRESA foreign key (FK_AREASEMPRESA) references AREAS (PK);
alter table AREAS add constraint FK_AREAS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table AREAS add constraint FK_AREAS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table AREAS add constraint FK_AREAS_NIVELAREAS foreign key (FK_NIVELAREAS) references NIVELAREAS (PK);
alter table BAIXAPAGARRECEBER add constraint FK_BAIXAPAGARRECE_CONTACORRENTE foreign key (FK_CONTACORRENTE) references CONTACORRENTE (PK);
alter table BAIXAPAGARRECEBER add constraint FK_BAIXAPAGARRECEBER_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table BAIXAPAGARRECEBER add constraint FK_BAIXAPAGARRECEBER_HISTORICOS foreign key (FK_HISTORICOS) references HISTORICO (PK);
alter table BAIXAPAGARRECEBER add constraint FK_BAIXAPAGARRECEBE_LOTEBOLETOS foreign key (FK_LOTEBOLETOS) references LOTEBOLETOS (PK);
alter table BAIXAPAGARRECEBER add constraint FK_BAIXAPAGARRE_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table BAIXAPAGARRECEBER add constraint FK_BAIXAPAGARRECEBER_USUARIO foreign key (FK_USUARIO) references USUARIOS (PK);
alter table BOLETOPARCPAGARRECEBER add constraint FK_BOLETOPARCPAGARRECEB_BOLETOS foreign key (FK_BOLETOS) references BOLETOS (PK) on delete cascade;
alter table BOLETOPARCPAGARRECEBER add constraint FK_BOLETOPARCPA_PARCPAGARRECEBE foreign key (FK_PARCPAGARRECEBER) references PARCPAGARRECEBER (PK);
alter table BOLETOS add constraint FK_BOLETOS_CARTEIRASCONTAC foreign key (FK_CARTEIRASCONTACORRENTE) references CARTEIRASCONTACORRENTE (PK);
alter table BOLETOS add constraint FK_BOLETOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table BOLETOS add constraint FK_BOLETOS_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table BOLETOS add constraint FK_BOLETOS_INSTRUCOESCNAB1 foreign key (FK_INSTRUCOESCNAB1) references INSTRUCOESCNAB (PK);
alter table BOLETOS add constraint FK_BOLETOS_INSTRUCOESCNAB2 foreign key (FK_INSTRUCOESCNAB2) references INSTRUCOESCNAB (PK);
alter table BOLETOS add constraint FK_BOLETOS_INSTRUCOESCNAB3 foreign key (FK_INSTRUCOESCNAB3) references INSTRUCOESCNAB (PK);
alter table BOLETOS add constraint FK_BOLETOS_INSTRUCOESCNAB4 foreign key (FK_INSTRUCOESCNAB4) references INSTRUCOESCNAB (PK);
alter table CAIXA add constraint FK_CAIXA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCONTA_CONTACORRENTE foreign key (FK_CONTACORRENTE) references CONTACORRENTE (PK);
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCON_INSTRUCOESCNAB1 foreign key (FK_INSTRUCOESCNAB1) references INSTRUCOESCNAB (PK);
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCON_INSTRUCOESCNAB2 foreign key (FK_INSTRUCOESCNAB2) references INSTRUCOESCNAB (PK);
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCON_INSTRUCOESCNAB3 foreign key (FK_INSTRUCOESCNAB3) references INSTRUCOESCNAB (PK);
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCON_INSTRUCOESCNAB4 foreign key (FK_INSTRUCOESCNAB4) references INSTRUCOESCNAB (PK);
alter table CENTROCUSTO add constraint FK_CENTROCUSTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CENTROCUSTO add constraint FK_CENTROCUSTO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table CENTROCUSTO add constraint FK_CENTROCUSTO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table CLASSFINANCEIRA add constraint FK_CLASSFINANCEIRA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CLASSFINANCEIRA add constraint FK_CLASSFINANCEIR_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table CONDICAOPAGAMENTO add constraint FK_CONDICAOPAGAMENTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CONDICAOPAGAMENTO add constraint FK_CONDICAOPAGAME_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table CONDICAOPAGAMENTO add constraint FK_CONDICAOPAGA_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table CONTACORRENTE add constraint FK_CONTACORRENTE_AGENCIAS foreign key (FK_AGENCIAS) references AGENCIAS (PK);
alter table CONTACORRENTE add constraint FK_CONTACORRENT_BENEFICIARIOCON foreign key (FK_BENEFICIARIOCONTACORRENTE) references BENEFICIARIOCONTACORRENTE (PK);
alter table CONTACORRENTE add constraint FK_CONTACORRENTE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CONTROLECARTAO add constraint FK_CONTROLECART_ADMCARTAOCREDIT foreign key (FK_ADMCARTAOCREDITO) references ADMCARTAOCREDITO (PK);
alter table CONTROLECARTAO add constraint FK_CONTROLECART_BAIXAPAGARRECEB foreign key (FK_BAIXAPAGARRECEBER) references BAIXAPAGARRECEBER (PK) on delete cascade;
alter table CONTROLECARTAO add constraint FK_CONTROLECARTAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CONTROLECHEQUE add constraint FK_CONTROLECHEQ_BAIXAPAGARRECEB foreign key (FK_BAIXAPAGARRECEBER) references BAIXAPAGARRECEBER (PK) on delete cascade;
alter table CONTROLECHEQUE add constraint FK_CONTROLECHEQUE_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table CONTROLECHEQUE add constraint FK_CONTROLECHEQUE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CONTROLECHEQUE add constraint FK_CONTROLECHEQUE_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table CONTROLECHEQUE add constraint FK_CONTROLECHEQUE_HISTORICOS foreign key (FK_HISTORICOS) references HISTORICO (PK);
alter table HISTORICOBOLETO add constraint FK_HISTORICOBOLETO_BOLETOS foreign key (FK_BOLETOS) references BOLETOS (PK) on delete cascade;
alter table HISTORICOBOLETO add constraint FK_HISTORICOBOLETO_LOTEBOLETOS foreign key (FK_LOTEBOLETOS) references LOTEBOLETOS (PK);
alter table HISTORICOBOLETO add constraint FK_HISTORICOBOLETO_STATUSBOLETO foreign key (FK_STATUSBOLETO) references STATUSBOLETO (PK);
alter table HISTORICOCHEQUE add constraint FK_HISTORICOCHE_CONTACORRENTEDE foreign key (FK_CONTACORRENTEDEPOSITO) references CONTACORRENTE (PK);
alter table HISTORICOCHEQUE add constraint FK_HISTORICOCHEQ_CONTROLECHEQUE foreign key (FK_CONTROLECHEQUE) references CONTROLECHEQUE (PK) on delete cascade;
alter table HISTORICOPARCPAGARRECEBER add constraint FK_HISTORICOPAR_PARCPAGARRECEBE foreign key (FK_PARCPAGARRECEBER) references PARCPAGARRECEBER (PK) on delete cascade;
alter table HISTORICOPARCPAGARRECEBER add constraint FK_HISTORICOPAR_STATUSPARCPAGAR foreign key (FK_STATUSPARCPAGARRECEBER) references STATUSPARCPAGARRECEBER (PK);
alter table LOTEMOVIMENTOCAIXA add constraint FK_LOTEMOVIMENTOCAIXA_CAIXA foreign key (FK_CAIXA) references CAIXA (PK);
alter table LOTEMOVIMENTOCAIXA add constraint FK_LOTEMOVIMENTOCAIXA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table LOTEMOVIMENTOCAIXA add constraint FK_LOTEMOVIMENTOCAIXA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table MOVIMENTOCAIXA add constraint FK_MOVIMENTOCAI_BAIXAPAGARRECEB foreign key (FK_BAIXAPAGARRECEBER) references BAIXAPAGARRECEBER (PK);
alter table MOVIMENTOCAIXA add constraint FK_MOVIMENTOCAI_LOTEMOVIMENTOCA foreign key (FK_LOTEMOVIMENTOCAIXA) references LOTEMOVIMENTOCAIXA (PK) on delete cascade;
alter table MOVIMENTOCAIXA add constraint FK_MOVIMENTOCAIX_MOVIMENTOCAIXA foreign key (FK_MOVIMENTOCAIXA) references MOVIMENTOCAIXA (PK);
alter table MOVIMENTOCAIXA add constraint FK_MOVIMENTOCAIXA_TIPOMOVIMENTO foreign key (FK_TIPOMOVIMENTO) references TIPOMOVIMENTOCAIXA (PK);
alter table MOVIMENTOCAIXA add constraint FK_MOVIMENTOCAI_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table MOVIMENTOCAIXA add constraint FK_MOVIMENTOCAI_USUARIOLIBERACA foreign key (FK_USUARIOLIBERACAO) references USUARIOS (PK);
alter table NIVELAREAS add constraint FK_NIVELAREAS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table NIVELAREAS add constraint FK_NIVELAREAS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table ORDEMPAGAMENTO add constraint FK_ORDEMPAGAMENTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PARCELASADMCARTAOCREDITO add constraint FK_PARCELASADMC_ADMCARTAOCREDIT foreign key (FK_ADMCARTAOCREDITO) references ADMCARTAOCREDITO (PK) on delete cascade;
alter table PARCELASCONTROLECARTAO add constraint FK_PARCELASCONTR_CONTROLECARTAO foreign key (FK_CONTROLECARTAO) references CONTROLECARTAO (PK) on delete cascade;
alter table PARCELASPAGASBAIXA add constraint FK_PARCELASPAGA_BAIXAPAGARRECEB foreign key (FK_BAIXAPAGARRECEBER) references BAIXAPAGARRECEBER (PK) on delete cascade;
alter table PARCELASPAGASBAIXA add constraint FK_PARCELASPAGASBAIXA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PARCELASPAGASBAIXA add constraint FK_PARCELASPAGA_PARCELAPAGARREC foreign key (FK_PARCELAPAGARRECEBER) references PARCPAGARRECEBER (PK);
alter table PARCPAGARRECEBER add constraint FK_PARCPAGARRECEBER_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table PARCPAGARRECEBER add constraint FK_PARCPAGARRECEB_CONTACORRENTE foreign key (FK_CONTACORRENTE) references CONTACORRENTE (PK);
alter table PARCPAGARRECEBER add constraint FK_PARCPAGARREC_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table PARCPAGARRECEBER add constraint FK_PARCPAGARREC_TITULOPAGARRECE foreign key (FK_TITULOPAGARRECEBER) references TITULOPAGARRECEBER (PK) on delete cascade;
alter table PEDIDOSPORMOVTOCAIXA add constraint FK_PEDIDOSPORMOV_MOVIMENTOCAIXA foreign key (FK_MOVIMENTOCAIXA) references MOVIMENTOCAIXA (PK) on delete cascade;
alter table PERCENTUALRATEIOCENTROCUSTO add constraint FK_PERCENTUALRATEIO_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table PERCENTUALRATEIOCENTROCUSTO add constraint FK_PERCENTUALRA_RATEIOCENTROCUS foreign key (FK_RATEIOCENTROCUSTO) references RATEIOCENTROCUSTO (PK) on delete cascade;
alter table PERCRATEIOAREASEMPRESA add constraint FK_PERCRATEIOAREAS_AREASEMPRESA foreign key (FK_AREASEMPRESA) references AREAS (PK);
alter table PERCRATEIOAREASEMPRESA add constraint FK_PERCRATEIOAR_RATEIOAREASEMPR foreign key (FK_RATEIOAREASEMPRESA) references RATEIOAREASEMPRESA (PK) on delete cascade;
alter table RATEIOAREASEMPRESA add constraint FK_RATEIOAREASEMPRESA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table RATEIOAREASEMPRESA add constraint FK_RATEIOAREASEMP_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table RATEIOCENTROCUSTO add constraint FK_RATEIOCENTROCUSTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table RATEIOCENTROCUSTO add constraint FK_RATEIOCENTROCU_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_CARTEIRASCONTAC foreign key (FK_CARTEIRASCONTACORRENTE) references CARTEIRASCONTACORRENTE (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARREC_CONTACORRENTE foreign key (FK_CONTACORRENTE) references CONTACORRENTE (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_ENTIDADESREEMBO foreign key (FK_ENTIDADESREEMBOLSO) references ENTIDADES (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBE_HISTORICOS foreign key (FK_HISTORICOS) references HISTORICO (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_MOEDAS foreign key (FK_MOEDAS) references MOEDAS (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_RATEIOAREASEMPR foreign key (FK_RATEIOAREASEMPRESA) references RATEIOAREASEMPRESA (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_RATEIOCENTROCUS foreign key (FK_RATEIOCENTROCUSTO) references RATEIOCENTROCUSTO (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARREC_TIPODOCUMENTO foreign key (FK_TIPODOCUMENTO) references TIPODOCUMENTO (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARR_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_TITULOPAI foreign key (FK_TITULOPAI) references TITULOPAGARRECEBER (PK);
alter table CLIENTES add constraint FK_CLIENTES_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table ENTIDADESCONTACORRENTE add constraint FK_ENTIDADESCONTACORRENT_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_AREAS foreign key (FK_AREAS) references AREAS (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_BANCOS foreign key (FK_BANCOS) references BANCOS (PK);
alter table CONFIGURACAOFATURAMENTO add constraint FK_CONFIGURACAO_CARTEIRACONTACO foreign key (FK_CARTEIRACONTACORRENTE) references CARTEIRASCONTACORRENTE (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_CONTACORRENTESA foreign key (FK_CONTACORRENTESANGRIA) references CONTACORRENTE (PK);
alter table CONFIGURACAOLOJA add constraint FK_CONFIGURACAO_RATEIOAREASEMPR foreign key (FK_RATEIOAREASEMPRESACAIXA) references RATEIOAREASEMPRESA (PK);
alter table CONTACONTABILANALITICA add constraint FK_CONTACONTABI_ADMCARTAOCREDIT foreign key (FK_ADMCARTAOCREDITO) references ADMCARTAOCREDITO (PK);
alter table CONTACONTABILANALITICA add constraint FK_CONTACONTABILA_CONTACORRENTE foreign key (FK_CONTACORRENTE) references CONTACORRENTE (PK);
alter table HISTORICO add constraint FK_HISTORICO_AREASEMPRESA foreign key (FK_AREASEMPRESA) references AREAS (PK);
alter table HISTORICO add constraint FK_HISTORICO_CENTROCUSTO foreign key (FK_CENTROCUSTO) references CENTROCUSTO (PK);
alter table HISTORICO add constraint FK_HISTORICO_CLASSFINANCEIRA foreign key (FK_CLASSFINANCEIRA) references CLASSFINANCEIRA (PK);
alter table HISTORICO add constraint FK_HISTORICO_RATEIOAREASEMPR foreign key (FK_RATEIOAREASEMPRESA) references RATEIOAREASEMPRESA (PK);
alter table HISTORICO add constraint FK_HISTORICO_RATEIOCENTROCUS foreign key (FK_RATEIOCENTROCUSTO) references RATEIOCENTROCUSTO (PK);
alter table SERIENOTA add constraint FK_SERIENOTA_TIPODOCUMENTO foreign key (FK_TIPODOCUMENTO) references TIPODOCUMENTO (PK);
alter table OPERADORPORTIPOMOVIMENTO add constraint FK_OPERADORPORTIP_TIPOMOVIMENTO foreign key (FK_TIPOMOVIMENTO) references TIPOMOVIMENTOCAIXA (PK);

/* Rows of the code tables. */
/* STATUSBOLETO: The situations of a boleto. */
insert into STATUSBOLETO (PK, CODIGO, DESCRICAO) values (1, 1, 'Boleto Gerado');
insert into STATUSBOLETO (PK, CODIGO, DESCRICAO) values (2, 2, 'Arquivo Gerado');
insert into STATUSBOLETO (PK, CODIGO, DESCRICAO) values (3, 3, 'Entrada Confirmada');
/* STATUSPARCPAGARRECEBER: The situations of an installment. */
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (1, 'Em Aberto');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (2, 'Descontado');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (3, 'Retornado de Desconto');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (4, 'Em Cobrança');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (5, 'Retornado de Cobrança');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (6, 'Protestado');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (7, 'Renegociado');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (8, 'Cancelado');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (9, 'Perdido');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (10, 'Baixado Parcialmente');
insert into STATUSPARCPAGARRECEBER (PK, DESCRICAO) values (11, 'Baixado');
/* TIPOMOVIMENTOCAIXA: The movements of a cash desk; 1 opens a batch and 7 closes it. */
insert into TIPOMOVIMENTOCAIXA (PK, CODIGO, DESCRICAO) values (1, 1, 'Abertura');
insert into TIPOMOVIMENTOCAIXA (PK, CODIGO, DESCRICAO) values (2, 2, 'Recebimento');
insert into TIPOMOVIMENTOCAIXA (PK, CODIGO, DESCRICAO) values (3, 3, 'Sangria');
insert into TIPOMOVIMENTOCAIXA (PK, CODIGO, DESCRICAO) values (4, 4, 'Reforço');
insert into TIPOMOVIMENTOCAIXA (PK, CODIGO, DESCRICAO) values (5, 5, 'Outras Entradas');
insert into TIPOMOVIMENTOCAIXA (PK, CODIGO, DESCRICAO) values (7, 7, 'Fechamento');
/* TIPOPAGAMENTORECEBIMENTO: The ways of payment the routines name. */
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (1, 1, 'Dinheiro', 'S', 'S', 'S', 'S', 'S');
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (2, 2, 'Cheque', 'S', 'S', 'S', 'S', 'S');
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (3, 3, 'Cartão de Crédito', 'S', 'S', 'S', 'S', 'S');
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (4, 4, 'Cartão de Débito', 'S', 'S', 'S', 'S', 'S');
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (5, 5, 'Depósito em Conta', 'S', 'S', 'N', 'S', 'S');
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (6, 6, 'Boleto', 'N', 'N', 'N', 'S', 'S');
insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANABAIXAPAGAR, USANABAIXARECEBER, USANOCAIXA, USANOCONTASPAGAR, USANOCONTASRECEBER) values (11, 11, 'Crédito', 'S', 'S', 'S', 'S', 'S');
