/* Contracts with their items, objects, history and occurrences; rentals
   with their items, objects and billing periods; maintenance quotations
   and orders with their items and history, and the products under
   maintenance; service pre-invoices and one-off services; delivery
   schedules with their deliveries, items and volumes.

   Conventions as in 010-empresas-entidades.sql. Amounts, quantities and
   rates are exact decimals of the scale the modules give them. */

create table CONTRATOS (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESFIADOR integer,
  FK_MOEDACOBRANCA integer,
  FK_MOEDAREAJUSTE integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_USUARIOS integer,
  CODIGO integer,
  DATAINICIO date,
  DATATERMINO date,
  DATAULTIMACOBRANCA date,
  DESCRICAO varchar(100),
  DIAVENCIMENTO smallint,
  FORMACOBRANCA varchar(1),
  MESREFERENCIACOBRANCA varchar(1),
  OBSERVACAO varchar(8000),
  QTDEMESESCOBRANCA smallint,
  QTDEMESESREAJUSTE smallint,
  constraint PK_CONTRATOS primary key (PK)
);

create table ENTREGAS (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_NOTAFISCALSAIDA integer,
  FK_PROGRAMACAOENTREGA integer,
  BAIRRO varchar(20),
  CEP varchar(9),
  CIDADE varchar(20),
  COMPLEMENTOENDERECO varchar(20),
  ENDERECO varchar(40),
  NUMEROENDERECO varchar(6),
  OBSERVACAO varchar(300),
  UF varchar(2),
  constraint PK_ENTREGAS primary key (PK)
);

create table GRUPOOBJETOSLOCACAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(100),
  constraint PK_GRUPOOBJETOSLOCACAO primary key (PK)
);

create table HISTORICOITEMCONTRATO (
  PK integer not null,
  FK_ITENSCONTRATO integer,
  FK_TIPOHISTITEMCONTRATO integer,
  FK_USUARIOS integer,
  DATA date,
  DATAALTERACAO date,
  HORAALTERACAO time,
  OBSERVACAO varchar(100),
  VALOR numeric(18,2),
  constraint PK_HISTORICOITEMCONTRATO primary key (PK)
);

create table HISTORICOORCAMENTOMANUTENCAO (
  PK integer not null,
  FK_ORCAMENTOMANUTENCAO integer,
  FK_SITUACAOORCAMENTOMANUTENCAO integer,
  FK_USUARIOS integer,
  DATA date,
  HORA time,
  constraint PK_HISTORICOORCAMENTOMANUTENCAO primary key (PK)
);

create table HISTORICOPEDIDOMANUTENCAO (
  PK integer not null,
  FK_PEDIDOMANUTENCAO integer,
  FK_SITUACAOPEDIDOMANUTENCAO integer,
  FK_USUARIOS integer,
  DATA date,
  HORA time,
  constraint PK_HISTORICOPEDIDOMANUTENCAO primary key (PK)
);

create table ITENSCONTRATO (
  PK integer not null,
  FK_CONTRATOS integer,
  FK_GRADEPRODUTO integer,
  DESCRICAO varchar(2048),
  QUANTIDADE numeric(18,6),
  REAJUSTA varchar(1),
  constraint PK_ITENSCONTRATO primary key (PK)
);

create table ITENSENTREGA (
  PK integer not null,
  FK_ENTREGAPEDIDOVENDA integer,
  FK_ENTREGAS integer,
  QUANTIDADE numeric(18,4),
  constraint PK_ITENSENTREGA primary key (PK)
);

create table ITENSLOCACAO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_LOCACAO integer,
  DESCRICAO varchar(500),
  QUANTIDADE numeric(18,6),
  VALORUNITARIO numeric(18,6),
  VLRUNITREMESSARETORNO numeric(18,2),
  constraint PK_ITENSLOCACAO primary key (PK)
);

create table ITENSNOTASITENSLOCACAO (
  PK integer not null,
  FK_ITENSLOCACAO integer,
  FK_ITENSNOTAREMESSA integer,
  FK_ITENSNOTARETORNOCLIENTE integer,
  FK_ITENSNOTARETORNOPROPRIA integer,
  constraint PK_ITENSNOTASITENSLOCACAO primary key (PK)
);

create table ITENSORCAMENTOMANUTENCAO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_ORCAMENTOMANUTENCAO integer,
  FK_UNIDADEMEDIDA integer,
  APROVADO varchar(1),
  CODIGOITEM integer,
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_ITENSORCAMENTOMANUTENCAO primary key (PK)
);

create table ITENSPEDIDOMANUTENCAO (
  PK integer not null,
  FK_GRADEPRODUTO integer,
  FK_PEDIDOMANUTENCAO integer,
  FK_UNIDADEMEDIDA integer,
  CODIGOITEM integer,
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_ITENSPEDIDOMANUTENCAO primary key (PK)
);

create table ITENSPRENOTA (
  PK integer not null,
  FK_GRADEPRODUTOS integer,
  FK_ITENSCONTRATO integer, -- open
  FK_PRENOTA integer,
  CODIGOITEM integer,
  DESCRICAOPRODUTO varchar(2048),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_ITENSPRENOTA primary key (PK)
);

create table LOCACAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESTRANSPORTADORA integer,
  FK_LOCACAORENOVADA integer,
  FK_ORIGEMRENOVACAO integer,
  FK_STATUSRENOVACAO integer,
  CODIGO integer,
  CONTATO varchar(30),
  DATAINICIO date,
  DATATERMINO date,
  OBSERVACAO varchar(8192) character set WIN1252,
  OBSERVACAONOTAFISCAL varchar(8192) character set WIN1252,
  constraint PK_LOCACAO primary key (PK)
);

create table MD_CONTRATOS (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_CONTRATOS integer,
  CARACTER varchar(8192) character set WIN1252,
  DATA date,
  NUMERICO numeric(18,6),
  constraint PK_MD_CONTRATOS primary key (PK)
);

create table OBJETOSCONTRATO (
  PK integer not null,
  FK_CONTRATOS integer,
  FK_OBJETOSLOCACAO integer,
  constraint PK_OBJETOSCONTRATO primary key (PK)
);

create table OBJETOSLOCACAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_GRUPOOBJETOLOCACAO integer,
  ATIVO varchar(1),
  CODIGO varchar(20),
  DESCRICAO varchar(100),
  constraint PK_OBJETOSLOCACAO primary key (PK)
);

create table OCORRENCIASITEMCONTRATO (
  PK integer not null,
  FK_ITENSCONTRATO integer,
  FK_TIPOOCOCRRENCIAITENSCONTRATO integer,
  FK_USUARIOS integer,
  DATAALTERACAO date,
  DATAINICIO date,
  DATATERMINO date,
  HORAALTERACAO time,
  PERCENTUALDESCONTO numeric(18,2),
  VALORDESCONTO numeric(18,2),
  constraint PK_OCORRENCIASITEMCONTRATO primary key (PK)
);

create table ORCAMENTOMANUTENCAO (
  PK integer not null,
  FK_EMPRESAS integer,
  CODIGO integer,
  DATA date,
  DATAENTRADA date,
  DATAVALIDADE date,
  PERCENTUALDESCONTO numeric(9,2),
  QUANTIDADEDIASENTREGA integer,
  VALORDESCONTO numeric(18,2),
  VALORLIQUIDO numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_ORCAMENTOMANUTENCAO primary key (PK)
);

create table PEDIDOMANUTENCAO (
  PK integer not null,
  FK_EMPRESAS integer,
  CODIGO integer,
  DATA date,
  PERCENTUALDESCONTO numeric(9,2),
  PREVISAOENTREGA date,
  VALORDESCONTO numeric(18,2),
  VALORLIQUIDO numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_PEDIDOMANUTENCAO primary key (PK)
);

create table PERIODOCOBRANCA (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_LOCACAO integer,
  FK_NOTAFISCALSAIDA integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  DATAFINAL date,
  DATAINICIAL date,
  MOTIVOISENCAO varchar(200),
  NAOCOBRADO varchar(1),
  constraint PK_PERIODOCOBRANCA primary key (PK)
);

create table PRENOTA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_NOTAFISCALSAIDA integer, -- open
  FK_OPNOTAFISCAL integer,
  CANCELADO varchar(1),
  CODIGO integer,
  DATA date,
  PERCENTUALDESCONTO numeric(9,2),
  PERCENTUALISS numeric(9,2),
  SERVICONOMUNICIPIO varchar(1),
  VALORCOFINS numeric(18,2),
  VALORCSLL numeric(18,2),
  VALORDESCONTO numeric(18,2),
  VALORINSS numeric(18,2),
  VALORIR numeric(18,2),
  VALORISS numeric(18,2),
  VALOROUTROSIMP numeric(18,2),
  VALORPIS numeric(18,2),
  VALORSERVICO numeric(18,2),
  VALORTOTAL numeric(18,2),
  constraint PK_PRENOTA primary key (PK)
);

create table PRODUTOSEMMANUTENCAO (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_GRADEPRODUTO integer,
  FK_ITENSNOTAENTRADA integer,
  FK_ITENSNOTAFISCALSAIDA integer,
  FK_NFEENTRADA integer,
  FK_NFSENTRADA integer,
  FK_NFSREMESSA integer,
  FK_NFSSERVICO integer,
  FK_NFSVENDA integer,
  FK_ORCAMENTOMANUTENCAO integer,
  FK_PEDIDOMANUTENCAO integer,
  FK_VENDEDOR integer,
  CONTATO varchar(40),
  CONTROLEPATRIMONIAL varchar(20),
  DESCRICAOPRODUTO varchar(240),
  GARANTIA varchar(1),
  LAUDOTECNICO varchar(8192) character set WIN1252,
  LOCALFISICO varchar(50),
  NUMERODESERIE varchar(50),
  OBSERVACAO varchar(8192) character set WIN1252,
  PRAZOGARANTIA varchar(50),
  PROBLEMAALEGADO varchar(8192) character set WIN1252,
  constraint PK_PRODUTOSEMMANUTENCAO primary key (PK)
);

create table PROGRAMACAOENTREGA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_VEICULOS integer,
  CODIGO integer,
  DATA date,
  DATASAIDA date,
  HORASAIDA time,
  MOTORISTA varchar(40),
  constraint PK_PROGRAMACAOENTREGA primary key (PK)
);

create table SERVICOSAVULSOS (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_GRADEPRODUTO integer,
  FK_ITENSPRENOTA integer,
  CODIGO integer,
  DATALANCAMENTO date,
  DATAREFERENCIA date,
  DESCRICAO varchar(2048),
  QUANTIDADE numeric(18,6),
  VALORTOTAL numeric(18,2),
  VALORUNITARIO numeric(18,6),
  constraint PK_SERVICOSAVULSOS primary key (PK)
);

create table SITUACAOORCAMENTOMANUTENCAO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_SITUACAOORCAMENTOMANUTENCAO primary key (PK)
);

create table SITUACAOPEDIDOMANUTENCAO (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_SITUACAOPEDIDOMANUTENCAO primary key (PK)
);

create table STATUSRENOVACAO (
  PK integer not null,
  DESCRICAO varchar(20),
  constraint PK_STATUSRENOVACAO primary key (PK)
);

create table TIPOEMBALAGEM (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(30),
  constraint PK_TIPOEMBALAGEM primary key (PK)
);

create table TIPOHISTITEMCONTRATO (
  PK integer not null,
  DESCRICAO varchar(30),
  constraint PK_TIPOHISTITEMCONTRATO primary key (PK)
);

create table TIPOOCORRENCIAITENSCONTRATO (
  PK integer not null, -- open
  DESCRICAO varchar(50),
  constraint PK_TIPOOCORRENCIAITENSCONTRATO primary key (PK)
);

create table TIPORETORNOATENDIMENTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPORETORNOATENDIMENTO primary key (PK)
);

create table VOLUMESENTREGA (
  PK integer not null,
  FK_ENTREGAS integer,
  FK_TIPOEMBALAGEM integer,
  MARCA varchar(30),
  NUMERO varchar(30),
  PESOBRUTO numeric(18,3),
  PESOLIQUIDO numeric(18,3),
  QUANTIDADE integer,
  constraint PK_VOLUMESENTREGA primary key (PK)
);

/* Indexes: codes users search by, and FK_ columns that name no table. */
create index IX_CONTRATOS_CODIGO on CONTRATOS (CODIGO);
create index IX_LOCACAO_CODIGO on LOCACAO (CODIGO);
create index IX_PRENOTA_CODIGO on PRENOTA (CODIGO);

/* References. */
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_CONTRATOS foreign key (FK_CONTRATOS) references CONTRATOS (PK);
alter table TITULOPAGARRECEBER add constraint FK_TITULOPAGARRECEBER_PRENOTA foreign key (FK_PRENOTA) references PRENOTA (PK) on delete cascade;
alter table ITENSNOTAFISCALSAIDA add constraint FK_ITENSNOTAFISCA_ITENSCONTRATO foreign key (FK_ITENSCONTRATO) references ITENSCONTRATO (PK);
alter table LANCAMENTOESTOQUE add constraint FK_LANCAMENTOES_ITENSPEDIDOMANU foreign key (FK_ITENSPEDIDOMANUTENCAO) references ITENSPEDIDOMANUTENCAO (PK);
alter table MOVTOLOTEPRODUTO add constraint FK_MOVTOLOTEPRO_ITENSPEDIDOMANU foreign key (FK_ITENSPEDIDOMANUTENCAO) references ITENSPEDIDOMANUTENCAO (PK) on delete cascade;
alter table MOVTONUMEROSERIEPRODUTO add constraint FK_MOVTONUMEROS_ITENSPEDIDOMANU foreign key (FK_ITENSPEDIDOMANUTENCAO) references ITENSPEDIDOMANUTENCAO (PK) on delete cascade;
alter table CONTRATOS add constraint FK_CONTRATOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table CONTRATOS add constraint FK_CONTRATOS_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table CONTRATOS add constraint FK_CONTRATOS_ENTIDADESFIADOR foreign key (FK_ENTIDADESFIADOR) references ENTIDADES (PK);
alter table CONTRATOS add constraint FK_CONTRATOS_MOEDACOBRANCA foreign key (FK_MOEDACOBRANCA) references MOEDAS (PK);
alter table CONTRATOS add constraint FK_CONTRATOS_MOEDAREAJUSTE foreign key (FK_MOEDAREAJUSTE) references MOEDAS (PK);
alter table CONTRATOS add constraint FK_CONTRATOS_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table CONTRATOS add constraint FK_CONTRATOS_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table ENTREGAS add constraint FK_ENTREGAS_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table ENTREGAS add constraint FK_ENTREGAS_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table ENTREGAS add constraint FK_ENTREGAS_PROGRAMACAOENTR foreign key (FK_PROGRAMACAOENTREGA) references PROGRAMACAOENTREGA (PK) on delete cascade;
alter table GRUPOOBJETOSLOCACAO add constraint FK_GRUPOOBJETOSLOCACAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table GRUPOOBJETOSLOCACAO add constraint FK_GRUPOOBJETOSLO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table HISTORICOITEMCONTRATO add constraint FK_HISTORICOITEMC_ITENSCONTRATO foreign key (FK_ITENSCONTRATO) references ITENSCONTRATO (PK) on delete cascade;
alter table HISTORICOITEMCONTRATO add constraint FK_HISTORICOITE_TIPOHISTITEMCON foreign key (FK_TIPOHISTITEMCONTRATO) references TIPOHISTITEMCONTRATO (PK);
alter table HISTORICOITEMCONTRATO add constraint FK_HISTORICOITEMCONTRA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table HISTORICOORCAMENTOMANUTENCAO add constraint FK_HISTORICOORC_ORCAMENTOMANUTE foreign key (FK_ORCAMENTOMANUTENCAO) references ORCAMENTOMANUTENCAO (PK) on delete cascade;
alter table HISTORICOORCAMENTOMANUTENCAO add constraint FK_HISTORICOORC_SITUACAOORCAMEN foreign key (FK_SITUACAOORCAMENTOMANUTENCAO) references SITUACAOORCAMENTOMANUTENCAO (PK);
alter table HISTORICOORCAMENTOMANUTENCAO add constraint FK_HISTORICOORCAMENTOM_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table HISTORICOPEDIDOMANUTENCAO add constraint FK_HISTORICOPED_PEDIDOMANUTENCA foreign key (FK_PEDIDOMANUTENCAO) references PEDIDOMANUTENCAO (PK) on delete cascade;
alter table HISTORICOPEDIDOMANUTENCAO add constraint FK_HISTORICOPED_SITUACAOPEDIDOM foreign key (FK_SITUACAOPEDIDOMANUTENCAO) references SITUACAOPEDIDOMANUTENCAO (PK);
alter table HISTORICOPEDIDOMANUTENCAO add constraint FK_HISTORICOPEDIDOMANU_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table ITENSCONTRATO add constraint FK_ITENSCONTRATO_CONTRATOS foreign key (FK_CONTRATOS) references CONTRATOS (PK) on delete cascade;
alter table ITENSCONTRATO add constraint FK_ITENSCONTRATO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSENTREGA add constraint FK_ITENSENTREGA_ENTREGAPEDIDOVE foreign key (FK_ENTREGAPEDIDOVENDA) references ENTREGAPEDIDOVENDA (PK);
alter table ITENSENTREGA add constraint FK_ITENSENTREGA_ENTREGAS foreign key (FK_ENTREGAS) references ENTREGAS (PK) on delete cascade;
alter table ITENSLOCACAO add constraint FK_ITENSLOCACAO_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSLOCACAO add constraint FK_ITENSLOCACAO_LOCACAO foreign key (FK_LOCACAO) references LOCACAO (PK) on delete cascade;
alter table ITENSNOTASITENSLOCACAO add constraint FK_ITENSNOTASITENS_ITENSLOCACAO foreign key (FK_ITENSLOCACAO) references ITENSLOCACAO (PK) on delete cascade;
alter table ITENSNOTASITENSLOCACAO add constraint FK_ITENSNOTASIT_ITENSNOTAREMESS foreign key (FK_ITENSNOTAREMESSA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table ITENSNOTASITENSLOCACAO add constraint FK_ITENSNOTASIT_ITENSNOTARETORN foreign key (FK_ITENSNOTARETORNOCLIENTE) references ITENSNOTAENTRADA (PK) on delete cascade;
alter table ITENSNOTASITENSLOCACAO add constraint FK_ITENSNOTASIT_ITENSNOTARETOR2 foreign key (FK_ITENSNOTARETORNOPROPRIA) references ITENSNOTAFISCALSAIDA (PK) on delete cascade;
alter table ITENSORCAMENTOMANUTENCAO add constraint FK_ITENSORCAMENTOM_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSORCAMENTOMANUTENCAO add constraint FK_ITENSORCAMEN_ORCAMENTOMANUTE foreign key (FK_ORCAMENTOMANUTENCAO) references ORCAMENTOMANUTENCAO (PK) on delete cascade;
alter table ITENSORCAMENTOMANUTENCAO add constraint FK_ITENSORCAMENTO_UNIDADEMEDID2 foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSPEDIDOMANUTENCAO add constraint FK_ITENSPEDIDOMANU_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table ITENSPEDIDOMANUTENCAO add constraint FK_ITENSPEDIDOM_PEDIDOMANUTENCA foreign key (FK_PEDIDOMANUTENCAO) references PEDIDOMANUTENCAO (PK) on delete cascade;
alter table ITENSPEDIDOMANUTENCAO add constraint FK_ITENSPEDIDOMAN_UNIDADEMEDIDA foreign key (FK_UNIDADEMEDIDA) references UNIDADEMEDIDA (PK);
alter table ITENSPRENOTA add constraint FK_ITENSPRENOTA_GRADEPRODUTOS foreign key (FK_GRADEPRODUTOS) references GRADEPRODUTO (PK);
alter table ITENSPRENOTA add constraint FK_ITENSPRENOTA_ITENSCONTRATO foreign key (FK_ITENSCONTRATO) references ITENSCONTRATO (PK);
alter table ITENSPRENOTA add constraint FK_ITENSPRENOTA_PRENOTA foreign key (FK_PRENOTA) references PRENOTA (PK) on delete cascade;
alter table LOCACAO add constraint FK_LOCACAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table LOCACAO add constraint FK_LOCACAO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table LOCACAO add constraint FK_LOCACAO_ENTIDADESTRANSP foreign key (FK_ENTIDADESTRANSPORTADORA) references ENTIDADES (PK);
alter table LOCACAO add constraint FK_LOCACAO_LOCACAORENOVADA foreign key (FK_LOCACAORENOVADA) references LOCACAO (PK);
alter table LOCACAO add constraint FK_LOCACAO_ORIGEMRENOVACAO foreign key (FK_ORIGEMRENOVACAO) references LOCACAO (PK);
alter table LOCACAO add constraint FK_LOCACAO_STATUSRENOVACAO foreign key (FK_STATUSRENOVACAO) references STATUSRENOVACAO (PK);
alter table MD_CONTRATOS add constraint FK_MD_CONTRATOS_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK);
alter table MD_CONTRATOS add constraint FK_MD_CONTRATOS_CONTRATOS foreign key (FK_CONTRATOS) references CONTRATOS (PK) on delete cascade;
alter table OBJETOSCONTRATO add constraint FK_OBJETOSCONTRATO_CONTRATOS foreign key (FK_CONTRATOS) references CONTRATOS (PK) on delete cascade;
alter table OBJETOSCONTRATO add constraint FK_OBJETOSCONTRA_OBJETOSLOCACAO foreign key (FK_OBJETOSLOCACAO) references OBJETOSLOCACAO (PK);
alter table OBJETOSLOCACAO add constraint FK_OBJETOSLOCACAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table OBJETOSLOCACAO add constraint FK_OBJETOSLOCACAO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table OBJETOSLOCACAO add constraint FK_OBJETOSLOCAC_GRUPOOBJETOLOCA foreign key (FK_GRUPOOBJETOLOCACAO) references GRUPOOBJETOSLOCACAO (PK);
alter table OCORRENCIASITEMCONTRATO add constraint FK_OCORRENCIASITE_ITENSCONTRATO foreign key (FK_ITENSCONTRATO) references ITENSCONTRATO (PK) on delete cascade;
alter table OCORRENCIASITEMCONTRATO add constraint FK_OCORRENCIASI_TIPOOCOCRRENCIA foreign key (FK_TIPOOCOCRRENCIAITENSCONTRATO) references TIPOOCORRENCIAITENSCONTRATO (PK);
alter table OCORRENCIASITEMCONTRATO add constraint FK_OCORRENCIASITEMCONT_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table ORCAMENTOMANUTENCAO add constraint FK_ORCAMENTOMANUTENCAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PEDIDOMANUTENCAO add constraint FK_PEDIDOMANUTENCAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PERIODOCOBRANCA add constraint FK_PERIODOCOBRA_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table PERIODOCOBRANCA add constraint FK_PERIODOCOBRANCA_LOCACAO foreign key (FK_LOCACAO) references LOCACAO (PK) on delete cascade;
alter table PERIODOCOBRANCA add constraint FK_PERIODOCOBRA_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table PERIODOCOBRANCA add constraint FK_PERIODOCOBRA_TIPOPAGAMENTORE foreign key (FK_TIPOPAGAMENTORECEBIMENTO) references TIPOPAGAMENTORECEBIMENTO (PK);
alter table PRENOTA add constraint FK_PRENOTA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PRENOTA add constraint FK_PRENOTA_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PRENOTA add constraint FK_PRENOTA_NOTAFISCALSAIDA foreign key (FK_NOTAFISCALSAIDA) references NOTAFISCALSAIDA (PK);
alter table PRENOTA add constraint FK_PRENOTA_OPNOTAFISCAL foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMA_CONDICAOPAGAMEN foreign key (FK_CONDICAOPAGAMENTO) references CONDICAOPAGAMENTO (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTENC_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMA_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUT_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMA_ITENSNOTAENTRAD foreign key (FK_ITENSNOTAENTRADA) references ITENSNOTAENTRADA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMA_ITENSNOTAFISCAL foreign key (FK_ITENSNOTAFISCALSAIDA) references ITENSNOTAFISCALSAIDA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTEN_NFEENTRADA foreign key (FK_NFEENTRADA) references NOTAFISCALENTRADA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTEN_NFSENTRADA foreign key (FK_NFSENTRADA) references NOTAFISCALSAIDA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTEN_NFSREMESSA foreign key (FK_NFSREMESSA) references NOTAFISCALSAIDA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTEN_NFSSERVICO foreign key (FK_NFSSERVICO) references NOTAFISCALSAIDA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTENCA_NFSVENDA foreign key (FK_NFSVENDA) references NOTAFISCALSAIDA (PK);
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMA_ORCAMENTOMANUTE foreign key (FK_ORCAMENTOMANUTENCAO) references ORCAMENTOMANUTENCAO (PK) on delete cascade;
/* A product under maintenance stays with its quotation when its order is deleted. */
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMA_PEDIDOMANUTENCA foreign key (FK_PEDIDOMANUTENCAO) references PEDIDOMANUTENCAO (PK) on delete set null;
alter table PRODUTOSEMMANUTENCAO add constraint FK_PRODUTOSEMMANUTENCA_VENDEDOR foreign key (FK_VENDEDOR) references VENDEDOR (PK);
alter table PROGRAMACAOENTREGA add constraint FK_PROGRAMACAOENTREGA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PROGRAMACAOENTREGA add constraint FK_PROGRAMACAOENTREGA_VEICULOS foreign key (FK_VEICULOS) references VEICULOS (PK);
alter table SERVICOSAVULSOS add constraint FK_SERVICOSAVULSOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table SERVICOSAVULSOS add constraint FK_SERVICOSAVULSOS_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table SERVICOSAVULSOS add constraint FK_SERVICOSAVULSOS_GRADEPRODUTO foreign key (FK_GRADEPRODUTO) references GRADEPRODUTO (PK);
alter table SERVICOSAVULSOS add constraint FK_SERVICOSAVULSOS_ITENSPRENOTA foreign key (FK_ITENSPRENOTA) references ITENSPRENOTA (PK);
alter table VOLUMESENTREGA add constraint FK_VOLUMESENTREGA_ENTREGAS foreign key (FK_ENTREGAS) references ENTREGAS (PK) on delete cascade;
alter table VOLUMESENTREGA add constraint FK_VOLUMESENTREGA_TIPOEMBALAGEM foreign key (FK_TIPOEMBALAGEM) references TIPOEMBALAGEM (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOC_TIPORETORNOATEN foreign key (FK_TIPORETORNOATENDIMENTO) references TIPORETORNOATENDIMENTO (PK);

/* Rows of the code tables. */
/* SITUACAOPEDIDOMANUTENCAO: The situations of a maintenance order. */
insert into SITUACAOPEDIDOMANUTENCAO (PK, DESCRICAO) values (1, 'Em Aberto');
insert into SITUACAOPEDIDOMANUTENCAO (PK, DESCRICAO) values (2, 'Em Manutenção');
insert into SITUACAOPEDIDOMANUTENCAO (PK, DESCRICAO) values (3, 'Manutenção Concluída');
insert into SITUACAOPEDIDOMANUTENCAO (PK, DESCRICAO) values (5, 'Cancelada');
/* STATUSRENOVACAO: 3 is the situation of a renewed rental. */
insert into STATUSRENOVACAO (PK, DESCRICAO) values (3, 'Renovado');
