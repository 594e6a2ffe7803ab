/* Stock postings and their batches; batches and serial numbers with their
   movements and the balance of each batch in each stock place; inventory
   closings; material requisitions; production orders with their
   compositions, phases, tools, schedules, postings, consumption, stops,
   rejects, residues, costs, external phases and quality control.

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table APONTAMENTOPRODUCAO (
  PK integer not null,
  FK_FASESORDEMPRODUCAO integer,
  FK_PROGRAMACAOPRODUCAO integer,
  FK_USUARIOS integer,
  DATAINICIO date,
  DATATERMINO date,
  HORAINICIO time,
  HORATERMINO time,
  OBSERVACAO varchar(200),
  QUANTIDADEPRODUZIDA numeric(18,6),
  constraint PK_APONTAMENTOPRODUCAO primary key (PK)
);

create table APROPCLASSFINANCEIRAPRODUCAO (
  PK integer not null,
  FK_CLASSFINANCEIRA integer,
  FK_EMPRESAS integer,
  FK_PRODUTOS integer,
  DATA date,
  VALOR numeric(18,6),
  constraint PK_APROPCLASSFINANCEIRAPRODUCAO primary key (PK)
);

create table COMPOSICAOORDEMPRODUCAO (
  PK integer not null,
  FK_FASESORDEMPRODUCAO integer,
  FK_GRADEPRODUTO integer,
  FK_ORDEMPRODUCAO integer,
  FK_UNIDADEMEDIDA integer,
  CODIGOITEM integer,
  DESCRICAOPRODUTO varchar(2048),
  OBSERVACAO varchar(200),
  QUANTIDADE numeric(18,6),
  constraint PK_COMPOSICAOORDEMPRODUCAO primary key (PK)
);

create table CONTROLEQUALIDADE (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_ORDEMPRODUCAO integer,
  FK_STATUSCONTROLEQUALIDADE integer,
  DATA date,
  OBSERVACAO varchar(1024),
  constraint PK_CONTROLEQUALIDADE primary key (PK)
);

create table CONTROLEREQUISICAO (
  PK integer not null,
  FK_ITENSREQUISICAO integer,
  FK_OPFISICAESTOQUE integer,
  FK_SITUACAOREQUISICAO integer,
  DATA date,
  QUANTIDADE numeric(18,6),
  constraint PK_CONTROLEREQUISICAO primary key (PK)
);

create table CUSTOPRODUCAOPRODUTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_PRODUTOS integer,
  FK_USUARIOS integer,
  CUSTODIRETOFASE numeric(18,6),
  CUSTOINDIRETO numeric(18,6),
  CUSTOMO numeric(18,6),
  CUSTOMP numeric(18,6),
  DATA date,
  DATAATUALIZACAO date,
  HORAATUALIZACAO time,
  OUTRASDESPESAS numeric(18,6),
  QUANTIDADEPRODUZIDA numeric(18,6),
  TOTALSEGUNDOSAPONTADOS integer,
  constraint PK_CUSTOPRODUCAOPRODUTO primary key (PK)
);

create table FASESORDEMPRODUCAO (
  PK integer not null,
  FK_FASESPRODUCAO integer,
  FK_ORDEMPRODUCAO integer,
  FK_STATUSFASEPRODUCAO integer,
  CODIGO integer,
  CUSTOHORA numeric(18,6),
  FASEEXTERNA varchar(1),
  FATORCONVERSAO numeric(18,6),
  OBSERVACAO varchar(200),
  PROCEDIMENTO varchar(200),
  PRODUCAOHORA numeric(18,6),
  QUANTIDADE numeric(18,6), -- open: a quantity
  QUANTIDADELOTESPRODUCAO numeric(18,6), -- open: a quantity
  QUANTIDADEOPERACOES integer,
  TEMPOSETUP time,
  constraint PK_FASESORDEMPRODUCAO primary key (PK)
);

create table FECHAMENTOINVENTARIO (
  PK integer not null,
  FK_EMPRESAS integer,
  DATA date,
  OBSERVACAO varchar(100),
  constraint PK_FECHAMENTOINVENTARIO primary key (PK)
);

create table FERRAMENTASORDEMPRODUCAO (
  PK integer not null,
  FK_FASESORDEMPRODUCAO integer,
  FK_FERRAMENTAS integer,
  FK_ORDEMPRODUCAO integer,
  OBSERVACAO varchar(1024),
  constraint PK_FERRAMENTASORDEMPRODUCAO primary key (PK)
);

create table INSUMOSCONSUMIDOS (
  PK integer not null,
  FK_FASESORDEMPRODUCAO integer,
  FK_GRADEPRODUTO integer,
  FK_ITENSNOTAENTRADA integer,
  FK_PROGRAMACAOPRODUCAO integer, -- open
  AJUSTE varchar(1),
  DATA date,
  ENTRADASAIDA varchar(1),
  PRECOCUSTO numeric(18,6),
  QUANTIDADE numeric(18,6),
  constraint PK_INSUMOSCONSUMIDOS primary key (PK)
);

create table ITENSREQUISICAO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_PRIORIDADEREQUISICAO integer,
  FK_REQUISICAO integer,
  CODIGOITEM integer,
  QUANTIDADE numeric(18,6),
  QUANTIDADEAENTREGAR numeric(18,6),
  QUANTIDADEAPROVADA numeric(18,6),
  QUANTIDADEREPROVADA numeric(18,6),
  constraint PK_ITENSREQUISICAO primary key (PK)
);

create table LANCAMENTOESTOQUE (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_CONTROLEREQUISICAO integer, -- open
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_GRADEPRODUTOS integer,
  FK_INSUMOSCONSUMIDOS integer,
  FK_ITENSCUPOMFISCAL integer,
  FK_ITENSDEVOLUCAOVENDA integer,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_ITENSPEDIDOMANUTENCAO integer,
  FK_ITENSREQUISICAO integer,
  FK_LOTELANCAMENTOESTOQUE integer,
  FK_OPFISICAESTOQUE integer,
  FK_RESIDUOSPRODUCAO integer, -- open
  FK_UNIDADEMEDIDA integer,
  FK_VALORIZACAOESTOQUE integer,
  DATALANCAMENTO date,
  DOCUMENTO varchar(15),
  INVENTARIO varchar(1),
  LANCAMENTO integer,
  OBSERVACAO varchar(60),
  QUANTIDADE numeric(18,6),
  VALORCOFINS numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORDESPIMPORTACAO numeric(18,2),
  VALORDESPTRANSP numeric(18,2),
  VALORICMS numeric(18,2),
  VALORICMSST numeric(18,2),
  VALORIMPIMPORTACAO numeric(18,2),
  VALORIPI numeric(18,2),
  VALORPIS numeric(18,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_LANCAMENTOESTOQUE primary key (PK)
);

create table LOTELANCAMENTOSESTOQUE (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_OPFISICAESTOQUE integer,
  FK_TABELAPRECOVENDA integer,
  FK_UNIDADEMEDIDA integer,
  CODIGO integer,
  DATALANCAMENTO date,
  DOCUMENTO varchar(15),
  OBSERVACAO varchar(60),
  PERCACRESCIMOPRECO numeric(9,2),
  PERCDESCONTOPRECO numeric(9,2),
  USAPRECOCUSTOENTRADA varchar(1),
  constraint PK_LOTELANCAMENTOSESTOQUE primary key (PK)
);

create table LOTEPRODUTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer,
  CODIGOAGREGACAO varchar(20),
  FABRICACAO date,
  NUMERO varchar(30),
  OBSERVACAO varchar(200),
  SALDO numeric(18,6),
  VALIDADE date,
  constraint PK_LOTEPRODUTO primary key (PK)
);

create table MEDIDASCONTROLEQUALIDADE (
  PK integer not null,
  FK_CONTROLEQUALIDADE integer,
  FK_MEDIDAS integer,
  MAXIMOENCONTRADO numeric(18,3),
  MINIMOENCONTRADO numeric(18,3),
  constraint PK_MEDIDASCONTROLEQUALIDADE primary key (PK)
);

create table MOTIVOPARADAPRODUCAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(100),
  constraint PK_MOTIVOPARADAPRODUCAO primary key (PK)
);

create table MOTIVOREFUGO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(100),
  constraint PK_MOTIVOREFUGO primary key (PK)
);

create table MOVIMENTOESTOQUE (
  PK integer not null,
  FK_EMPRESAS integer, -- open
  FK_ENTIDADESTERCEIROS integer, -- open
  FK_ESTOQUE integer, -- open
  FK_GRADEPRODUTO integer, -- open
  FK_LANCAMENTOESTOQUE integer, -- open
  DATALANCAMENTO date,
  ORDEMPARASALDO smallint,
  PRECOMEDIO numeric(18,6),
  QUANTIDADE numeric(18,6),
  SALDOATUAL numeric(18,6),
  TIPOENTRADASAIDA varchar(1),
  VALORTOTALESTOQUE numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_MOVIMENTOESTOQUE primary key (PK)
);

create table MOVTOLOTEPRODUTO (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_ESTOQUE integer,
  FK_INSUMOSCONSUMIDOS integer,
  FK_ITENSCUPOMFISCAL integer, -- open
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_ITENSPEDIDOMANUTENCAO integer,
  FK_LANCAMENTOESTOQUE integer,
  FK_LOTEPRODUTO integer,
  ENTRADASAIDA varchar(1),
  ORDEMLANCAMENTO smallint,
  QUANTIDADE numeric(18,6),
  constraint PK_MOVTOLOTEPRODUTO primary key (PK)
);

create table MOVTONUMEROSERIEPRODUTO (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer,
  FK_INSUMOSCONSUMIDOS integer,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_ITENSORCAMENTO integer,
  FK_ITENSPEDIDOMANUTENCAO integer,
  FK_ITENSPEDIDOVENDA integer,
  FK_LANCAMENTOESTOQUE integer,
  FK_NUMEROSERIEPRODUTO integer,
  ENTRADASAIDA varchar(1), -- open: E/S, as MOVTOLOTEPRODUTO's
  constraint PK_MOVTONUMEROSERIEPRODUTO primary key (PK)
);

create table NUMEROSERIEPRODUTO (
  PK integer not null,
  FK_EMPRESAS integer, -- open
  FK_GRADEPRODUTO integer,
  FK_ITENSNOTAENTRADA integer, -- open
  FK_ITENSNOTAFISCALSAIDA integer, -- open
  ATIVO varchar(1),
  IDENTIFICADOR varchar(100),
  NUMEROSERIE varchar(50),
  OBSERVACAO varchar(1024),
  constraint PK_NUMEROSERIEPRODUTO primary key (PK)
);

create table ORDEMPRODUCAO (
  PK integer not null,
  FK_COMPOSICAOORDEMPRODUCAO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADESTERCERIZADA integer,
  FK_GRADEPRODUTO integer,
  FK_STATUSORDEMPRODUCAO integer,
  CODIGO integer,
  DATAEMISSAO date,
  DATAINICIO date,
  DATALIMITEPRODUCAO date,
  DATATERMINO date,
  DESCRICAOPRODUTO varchar(2048),
  MATERIAPRIMACLIENTE varchar(1),
  OBSERVACAO varchar(200),
  PRODUCAOINTERNA varchar(1),
  QUANTIDADE numeric(18,6),
  constraint PK_ORDEMPRODUCAO primary key (PK)
);

create table ORIGEMPRODUCAO (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_ENTREGAPEDIDOVENDA integer,
  FK_ITENSNOTAENTRADA integer,
  FK_ORDEMPRODUCAO integer,
  OBSERVACAO varchar(200),
  QUANTIDADE numeric(18,6),
  constraint PK_ORIGEMPRODUCAO primary key (PK)
);

create table OUTRASDESPESASPRODUCAO (
  PK integer not null,
  FK_FASESORDEMPRODUCAO integer,
  DATA date,
  DESCRICAO varchar(240),
  DOCUMENTO varchar(20),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_OUTRASDESPESASPRODUCAO primary key (PK)
);

create table PARADAPRODUCAO (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_MOTIVOPARADAPRODUCAO integer,
  TEMPO time,
  constraint PK_PARADAPRODUCAO primary key (PK)
);

create table PEDIDOFASEEXTERNA (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_FASESORDEMPRODUCAO integer,
  FK_GRADEPRODUTO integer,
  FK_ITENSNOTAFISCALSAIDA integer, -- open
  FK_USUARIOS integer,
  CODIGO integer,
  CONTATO varchar(40),
  DATAEMISSAO date,
  DATAENTREGA date,
  OBSERVACAO varchar(8192) character set WIN1252,
  PESO numeric(18,3), -- open: as PESOBRUTO
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  QUANTIDADE double precision,
  VALORFRETE numeric(18,2),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO double precision,
  VOLUMES integer,
  constraint PK_PEDIDOFASEEXTERNA primary key (PK)
);

create table PRODUTOSESTOQUETERCEIROS (
  FK_EMPRESAS integer, -- open
  FK_ENTIDADES integer, -- open
  FK_ESTOQUE integer, -- open
  FK_GRADEPRODUTO integer -- open
);

create table PROGRAMACAOPRODUCAO (
  PK integer not null,
  FK_FASESORDEMPRODUCAO integer,
  CODIGO integer,
  DATAPREVISTA date,
  FUNCIONARIOSDEFINIDOS varchar(1), -- open: S/N
  INSUMOSDISPONIVEIS varchar(1), -- open: S/N
  MAQUINASDEFINIDAS varchar(1), -- open: S/N
  PREVISAOTERMINO date,
  QUANTIDADEPREVISTA numeric(18,6),
  constraint PK_PROGRAMACAOPRODUCAO primary key (PK)
);

create table REFUGOPRODUCAO (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_MOTIVOREFUGO integer,
  QUANTIDADE numeric(18,6),
  constraint PK_REFUGOPRODUCAO primary key (PK)
);

create table REQUISICAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_FUNCIONARIOS integer,
  FK_USUARIOAPROVACAO integer,
  FK_USUARIOS integer,
  CODIGO integer,
  DATAAPROVACAO date,
  DATAEMISSAO date,
  OBSERVACAO varchar(8192) character set WIN1252,
  constraint PK_REQUISICAO primary key (PK)
);

create table RESIDUOSPRODUCAO (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_GRADEPRODUTO integer,
  QUANTIDADE numeric(18,6),
  constraint PK_RESIDUOSPRODUCAO primary key (PK)
);

create table SITUACAOREQUISICAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(40),
  constraint PK_SITUACAOREQUISICAO primary key (PK)
);

create table STATUSCONTROLEQUALIDADE (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_STATUSCONTROLEQUALIDADE primary key (PK)
);

create table STATUSFASEPRODUCAO (
  PK integer not null,
  DESCRICAO varchar(20),
  constraint PK_STATUSFASEPRODUCAO primary key (PK)
);

create table STATUSORDEMPRODUCAO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_STATUSORDEMPRODUCAO primary key (PK)
);

create table TIPOSAIDAPRODUTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOSAIDAPRODUTO primary key (PK)
);

/* The balance of each batch in each stock place: its entries less its
   exits. A batch without movements in a place has no row there. */
create view V_SALDOLOTEPRODUTO (FK_ESTOQUE, FK_LOTEPRODUTO, SALDO) as
select FK_ESTOQUE, FK_LOTEPRODUTO,
  cast(sum(case ENTRADASAIDA when 'E' then QUANTIDADE when 'S' then -QUANTIDADE else 0 end) as numeric(18,6))
from MOVTOLOTEPRODUTO
where FK_ESTOQUE is not null and FK_LOTEPRODUTO is not null
group by FK_ESTOQUE, FK_LOTEPRODUTO;

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_LOTEPRODUTO_NUMERO on LOTEPRODUTO (NUMERO);
create index IX_NUMEROSERIEPRODU_NUMEROSERIE on NUMEROSERIEPRODUTO (NUMEROSERIE);
create index IX_ORDEMPRODUCAO_CODIGO on ORDEMPRODUCAO (CODIGO);

/* References. */
alter table ENTREGAPEDIDOVENDA add constraint FK_ENTREGAPEDID_TIPOSAIDAPRODUT foreign key (FK_TIPOSAIDAPRODUTO) references TIPOSAIDAPRODUTO (PK);
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFIS_PEDIDOFASEEXTER foreign key (FK_PEDIDOFASEEXTERNA) references PEDIDOFASEEXTERNA (PK);
alter table ITENSNOTAENTRADA add constraint FK_ITENSNOTAENTRA_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK);
alter table ITENSPEDIDOCOMPRA add constraint FK_ITENSPEDIDOCOM_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK);
alter table APONTAMENTOPRODUCAO add constraint FK_APONTAMENTOP_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK) on delete cascade;
alter table APONTAMENTOPRODUCAO add constraint FK_APONTAMENTOP_PROGRAMACAOPROD foreign key (FK_PROGRAMACAOPRODUCAO) references PROGRAMACAOPRODUCAO (PK);
alter table APONTAMENTOPRODUCAO add constraint FK_APONTAMENTOPRODUCAO_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table APROPCLASSFINANCEIRAPRODUCAO add constraint FK_APROPCLASSFI_CLASSFINANCEIRA foreign key (FK_CLASSFINANCEIRA) references CLASSFINANCEIRA (PK);
alter table APROPCLASSFINANCEIRAPRODUCAO add constraint FK_APROPCLASSFINANCEIR_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table APROPCLASSFINANCEIRAPRODUCAO add constraint FK_APROPCLASSFINANCEIR_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK);
alter table COMPOSICAOORDEMPRODUCAO add constraint FK_COMPOSICAOOR_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK);
alter table COMPOSICAOORDEMPRODUCAO add constraint FK_COMPOSICAOORDEM_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table COMPOSICAOORDEMPRODUCAO add constraint FK_COMPOSICAOORDE_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK) on delete cascade;
alter table COMPOSICAOORDEMPRODUCAO add constraint FK_COMPOSICAOORDE_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table CONTROLEQUALIDADE add constraint FK_CONTROLEQUALIDA_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK);
alter table CONTROLEQUALIDADE add constraint FK_CONTROLEQUALID_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK) on delete cascade;
alter table CONTROLEQUALIDADE add constraint FK_CONTROLEQUAL_STATUSCONTROLEQ foreign key (FK_STATUSCONTROLEQUALIDADE) references STATUSCONTROLEQUALIDADE (PK);
alter table CONTROLEREQUISICAO add constraint FK_CONTROLEREQU_ITENSREQUISICAO foreign key (FK_ITENSREQUISICAO) references ITENSREQUISICAO (PK);
alter table CONTROLEREQUISICAO add constraint FK_CONTROLEREQU_OPFISICAESTOQUE foreign key (FK_OPFISICAESTOQUE) references OPFISICAESTOQUE (PK);
alter table CONTROLEREQUISICAO add constraint FK_CONTROLEREQU_SITUACAOREQUISI foreign key (FK_SITUACAOREQUISICAO) references SITUACAOREQUISICAO (PK);
alter table CUSTOPRODUCAOPRODUTO add constraint FK_CUSTOPRODUCAOPRODUT_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CUSTOPRODUCAOPRODUTO add constraint FK_CUSTOPRODUCAOPRODUT_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK);
alter table CUSTOPRODUCAOPRODUTO add constraint FK_CUSTOPRODUCAOPRODUT_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table FASESORDEMPRODUCAO add constraint FK_FASESORDEMPROD_FASESPRODUCAO foreign key (FK_FASESPRODUCAO) references FASESPRODUCAO (PK);
alter table FASESORDEMPRODUCAO add constraint FK_FASESORDEMPROD_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK) on delete cascade;
alter table FASESORDEMPRODUCAO add constraint FK_FASESORDEMPR_STATUSFASEPRODU foreign key (FK_STATUSFASEPRODUCAO) references STATUSFASEPRODUCAO (PK);
alter table FECHAMENTOINVENTARIO add constraint FK_FECHAMENTOINVENTARI_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table FERRAMENTASORDEMPRODUCAO add constraint FK_FERRAMENTASO_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK);
alter table FERRAMENTASORDEMPRODUCAO add constraint FK_FERRAMENTASORDEM_FERRAMENTAS foreign key (FK_FERRAMENTAS) references FERRAMENTAS (PK);
alter table FERRAMENTASORDEMPRODUCAO add constraint FK_FERRAMENTASORD_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK) on delete cascade;
alter table INSUMOSCONSUMIDOS add constraint FK_INSUMOSCONSU_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK) on delete cascade;
alter table INSUMOSCONSUMIDOS add constraint FK_INSUMOSCONSUMID_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table INSUMOSCONSUMIDOS add constraint FK_INSUMOSCONSU_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table INSUMOSCONSUMIDOS add constraint FK_INSUMOSCONSU_PROGRAMACAOPROD foreign key (FK_PROGRAMACAOPRODUCAO) references PROGRAMACAOPRODUCAO (PK);
alter table ITENSREQUISICAO add constraint FK_ITENSREQUISICAO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSREQUISICAO add constraint FK_ITENSREQUISI_PRIORIDADEREQUI foreign key (FK_PRIORIDADEREQUISICAO) references PRIORIDADEREQUISICAO (PK);
alter table ITENSREQUISICAO add constraint FK_ITENSREQUISICAO_REQUISICAO foreign key (FK_REQUISICAO) references REQUISICAO (PK) on delete cascade;
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_CONTROLEREQUISI foreign key (FK_CONTROLEREQUISICAO) references CONTROLEREQUISICAO (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOESTOQUE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOESTOQUE_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOESTO_GRADEPRODUTOS foreign key (FK_GRADEPRODUTOS) references GRADEPRODUTO (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_INSUMOSCONSUMID foreign key (FK_INSUMOSCONSUMIDOS) references INSUMOSCONSUMIDOS (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_ITENSCUPOMFISCA foreign key (FK_ITENSCUPOMFISCAL) references ITENSCUPOMFISCAL (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_ITENSDEVOLUCAOV foreign key (FK_ITENSDEVOLUCAOVENDA) references ITENSDEVOLUCAOVENDA (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_ITENSREQUISICAO foreign key (FK_ITENSREQUISICAO) references ITENSREQUISICAO (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_LOTELANCAMENTOE foreign key (FK_LOTELANCAMENTOESTOQUE) references LOTELANCAMENTOSESTOQUE (PK) on delete cascade;
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_OPFISICAESTOQUE foreign key (FK_OPFISICAESTOQUE) references OPFISICAESTOQUE (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_RESIDUOSPRODUCA foreign key (FK_RESIDUOSPRODUCAO) references RESIDUOSPRODUCAO (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOESTO_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_VALORIZACAOESTO foreign key (FK_VALORIZACAOESTOQUE) references VALORIZACAOESTOQUE (PK) on delete cascade;
alter table LOTELANCAMENTOSESTOQUE add constraint FK_LOTELANCAMENTOSESTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table LOTELANCAMENTOSESTOQUE add constraint FK_LOTELANCAMEN_OPFISICAESTOQUE foreign key (FK_OPFISICAESTOQUE) references OPFISICAESTOQUE (PK);
alter table LOTELANCAMENTOSESTOQUE add constraint FK_LOTELANCAMEN_TABELAPRECOVEND foreign key (FK_TABELAPRECOVENDA) references TABELAPRECOVENDA (PK);
alter table LOTELANCAMENTOSESTOQUE add constraint FK_LOTELANCAMENTO_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table LOTEPRODUTO add constraint FK_LOTEPRODUTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table LOTEPRODUTO add constraint FK_LOTEPRODUTO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table MEDIDASCONTROLEQUALIDADE add constraint FK_MEDIDASCONTR_CONTROLEQUALIDA foreign key (FK_CONTROLEQUALIDADE) references CONTROLEQUALIDADE (PK) on delete cascade;
alter table MEDIDASCONTROLEQUALIDADE add constraint FK_MEDIDASCONTROLEQUALI_MEDIDAS foreign key (FK_MEDIDAS) references MEDIDAS (PK);
alter table MOVIMENTOESTOQUE add constraint FK_MOVIMENTOESTOQUE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table MOVIMENTOESTOQUE add constraint FK_MOVIMENTOEST_ENTIDADESTERCEI foreign key (FK_ENTIDADESTERCEIROS) references ENTIDADES (PK);
alter table MOVIMENTOESTOQUE add constraint FK_MOVIMENTOESTOQUE_ESTOQUE foreign key (FK_ESTOQUE) references ESTOQUE (PK);
alter table MOVIMENTOESTOQUE add constraint FK_MOVIMENTOESTOQU_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table MOVIMENTOESTOQUE add constraint FK_MOVIMENTOEST_LANCAMENTOESTOQ foreign key (FK_LANCAMENTOESTOQUE) references LANCAMENTOESTOQUE (PK) on delete cascade;
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK) on delete cascade;
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRODUTO_ESTOQUE foreign key (FK_ESTOQUE) references ESTOQUE (PK);
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_INSUMOSCONSUMID foreign key (FK_INSUMOSCONSUMIDOS) references INSUMOSCONSUMIDOS (PK) on delete cascade;
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_ITENSCUPOMFISCA foreign key (FK_ITENSCUPOMFISCAL) references ITENSCUPOMFISCAL (PK);
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK) on delete cascade;
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_LANCAMENTOESTOQ foreign key (FK_LANCAMENTOESTOQUE) references LANCAMENTOESTOQUE (PK) on delete cascade;
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRODUTO_LOTEPRODUTO foreign key (FK_LOTEPRODUTO) references LOTEPRODUTO (PK);
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROSERIEPRO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROSERI_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_INSUMOSCONSUMID foreign key (FK_INSUMOSCONSUMIDOS) references INSUMOSCONSUMIDOS (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROSE_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO) references ITENSORCAMENTO (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_ITENSPEDIDOVEND foreign key (FK_ITENSPEDIDOVENDA) references ITENSPEDIDOVENDA (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_LANCAMENTOESTOQ foreign key (FK_LANCAMENTOESTOQUE) references LANCAMENTOESTOQUE (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_NUMEROSERIEPROD foreign key (FK_NUMEROSERIEPRODUTO) references NUMEROSERIEPRODUTO (PK);
alter table NUMEROSERIEPRODUTO add constraint FK_NUMEROSERIEPRODUTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table NUMEROSERIEPRODUTO add constraint FK_NUMEROSERIEPROD_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table NUMEROSERIEPRODUTO add constraint FK_NUMEROSERIEP_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table NUMEROSERIEPRODUTO add constraint FK_NUMEROSERIEP_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table ORDEMPRODUCAO add constraint FK_ORDEMPRODUCA_COMPOSICAOORDEM foreign key (FK_COMPOSICAOORDEMPRODUCAO) references COMPOSICAOORDEMPRODUCAO (PK);
alter table ORDEMPRODUCAO add constraint FK_ORDEMPRODUCAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ORDEMPRODUCAO add constraint FK_ORDEMPRODUCA_ENTIDADESTERCER foreign key (FK_ENTIDADESTERCERIZADA) references ENTIDADES (PK);
alter table ORDEMPRODUCAO add constraint FK_ORDEMPRODUCAO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ORDEMPRODUCAO add constraint FK_ORDEMPRODUCA_STATUSORDEMPROD foreign key (FK_STATUSORDEMPRODUCAO) references STATUSORDEMPRODUCAO (PK);
alter table ORIGEMPRODUCAO add constraint FK_ORIGEMPRODUCAO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table ORIGEMPRODUCAO add constraint FK_ORIGEMPRODUC_ENTREGAPEDIDOVE foreign key (FK_ENTREGAPEDIDOVENDA) references ENTREGAPEDIDOVENDA (PK);
alter table ORIGEMPRODUCAO add constraint FK_ORIGEMPRODUC_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table ORIGEMPRODUCAO add constraint FK_ORIGEMPRODUCAO_ORDEMPRODUCAO foreign key (FK_ORDEMPRODUCAO) references ORDEMPRODUCAO (PK) on delete cascade;
alter table OUTRASDESPESASPRODUCAO add constraint FK_OUTRASDESPES_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK) on delete cascade;
alter table PARADAPRODUCAO add constraint FK_PARADAPRODUC_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK) on delete cascade;
alter table PARADAPRODUCAO add constraint FK_PARADAPRODUC_MOTIVOPARADAPRO foreign key (FK_MOTIVOPARADAPRODUCAO) references MOTIVOPARADAPRODUCAO (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEX_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEXTERNA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEXTERNA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEX_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEX_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEXTER_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEX_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table PEDIDOFASEEXTERNA add constraint FK_PEDIDOFASEEXTERNA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table PRODUTOSESTOQUETERCEIROS add constraint FK_PRODUTOSESTOQUETERC_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PRODUTOSESTOQUETERCEIROS add constraint FK_PRODUTOSESTOQUETER_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PRODUTOSESTOQUETERCEIROS add constraint FK_PRODUTOSESTOQUETERCE_ESTOQUE foreign key (FK_ESTOQUE) references ESTOQUE (PK);
alter table PRODUTOSESTOQUETERCEIROS add constraint FK_PRODUTOSESTOQUE_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table PROGRAMACAOPRODUCAO add constraint FK_PROGRAMACAOP_FASESORDEMPRODU foreign key (FK_FASESORDEMPRODUCAO) references FASESORDEMPRODUCAO (PK) on delete cascade;
alter table REFUGOPRODUCAO add constraint FK_REFUGOPRODUC_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK) on delete cascade;
alter table REFUGOPRODUCAO add constraint FK_REFUGOPRODUCAO_MOTIVOREFUGO foreign key (FK_MOTIVOREFUGO) references MOTIVOREFUGO (PK);
alter table REQUISICAO add constraint FK_REQUISICAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table REQUISICAO add constraint FK_REQUISICAO_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK);
alter table REQUISICAO add constraint FK_REQUISICAO_USUARIOAPROVACA foreign key (FK_USUARIOAPROVACAO) references USUARIOS (PK);
alter table REQUISICAO add constraint FK_REQUISICAO_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table RESIDUOSPRODUCAO add constraint FK_RESIDUOSPROD_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK) on delete cascade;
alter table RESIDUOSPRODUCAO add constraint FK_RESIDUOSPRODUCA_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table FUNCIONARIOSAPONTAMENTO add constraint FK_FUNCIONARIOS_APONTAMENTOPROD foreign key (FK_APONTAMENTOPRODUCAO) references APONTAMENTOPRODUCAO (PK) on delete cascade;

/* Rows of the code tables. */
/* SITUACAOREQUISICAO: 1 pending; 4 the situation that takes a stock operation. */
insert into SITUACAOREQUISICAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Pendente');
insert into SITUACAOREQUISICAO (PK, CODIGO, DESCRICAO) values (4, 4, 'Atendida');
/* STATUSFASEPRODUCAO: 1 a new phase, 2 in production, 4 finished. */
insert into STATUSFASEPRODUCAO (PK, DESCRICAO) values (1, 'Em Aberto');
insert into STATUSFASEPRODUCAO (PK, DESCRICAO) values (2, 'Em Produção');
insert into STATUSFASEPRODUCAO (PK, DESCRICAO) values (4, 'Produção Finalizada');
