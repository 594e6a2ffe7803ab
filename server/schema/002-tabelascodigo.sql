/* The code tables: fixed codes the database is delivered with and that the
   modules only read: the codes the system's routines name, and the public
   lists that some of the tables follow. */

/* The 27 states with their IBGE codes; the key is the IBGE code.
   Source: IBGE, compiled by Kelvin S. do Prado (MIT License, Copyright (c) 2016). */
create table ESTADOS (
  PK integer not null,
  CODIGOIBGE integer,
  DESCRICAO varchar(20),
  SIGLAESTADOS varchar(3),
  constraint PK_ESTADOS primary key (PK),
  constraint UK_ESTADOS_CODIGOIBGE unique (CODIGOIBGE),
  constraint UK_ESTADOS_SIGLA unique (SIGLAESTADOS)
);
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (11, 11, 'Rondônia', 'RO');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (12, 12, 'Acre', 'AC');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (13, 13, 'Amazonas', 'AM');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (14, 14, 'Roraima', 'RR');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (15, 15, 'Pará', 'PA');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (16, 16, 'Amapá', 'AP');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (17, 17, 'Tocantins', 'TO');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (21, 21, 'Maranhão', 'MA');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (22, 22, 'Piauí', 'PI');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (23, 23, 'Ceará', 'CE');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (24, 24, 'Rio Grande do Norte', 'RN');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (25, 25, 'Paraíba', 'PB');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (26, 26, 'Pernambuco', 'PE');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (27, 27, 'Alagoas', 'AL');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (28, 28, 'Sergipe', 'SE');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (29, 29, 'Bahia', 'BA');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (31, 31, 'Minas Gerais', 'MG');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (32, 32, 'Espírito Santo', 'ES');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (33, 33, 'Rio de Janeiro', 'RJ');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (35, 35, 'São Paulo', 'SP');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (41, 41, 'Paraná', 'PR');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (42, 42, 'Santa Catarina', 'SC');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (43, 43, 'Rio Grande do Sul', 'RS');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (50, 50, 'Mato Grosso do Sul', 'MS');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (51, 51, 'Mato Grosso', 'MT');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (52, 52, 'Goiás', 'GO');
insert into ESTADOS (PK, CODIGOIBGE, DESCRICAO, SIGLAESTADOS) values (53, 53, 'Distrito Federal', 'DF');

create table ESTADOCIVIL (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_ESTADOCIVIL primary key (PK),
  constraint UK_ESTADOCIVIL unique (CODIGO)
);

/* Education levels of the employees' annual report (RAIS). */
create table GRAUINSTRUCAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(60),
  constraint PK_GRAUINSTRUCAO primary key (PK),
  constraint UK_GRAUINSTRUCAO unique (CODIGO)
);
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Analfabeto');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (2, 2, 'Até o 5º ano incompleto do ensino fundamental');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (3, 3, '5º ano completo do ensino fundamental');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (4, 4, 'Do 6º ao 9º ano incompleto do ensino fundamental');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (5, 5, 'Ensino fundamental completo');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (6, 6, 'Ensino médio incompleto');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (7, 7, 'Ensino médio completo');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (8, 8, 'Educação superior incompleta');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (9, 9, 'Educação superior completa');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (10, 10, 'Mestrado completo');
insert into GRAUINSTRUCAO (PK, CODIGO, DESCRICAO) values (11, 11, 'Doutorado completo');

/* Nationalities of the employees' annual report (RAIS); 10 is the default of a new employee. */
create table NACIONALIDADE (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_NACIONALIDADE primary key (PK),
  constraint UK_NACIONALIDADE unique (CODIGO)
);
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (10, 10, 'Brasileira');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (20, 20, 'Naturalizado brasileiro');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (21, 21, 'Argentina');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (22, 22, 'Boliviana');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (23, 23, 'Chilena');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (24, 24, 'Paraguaia');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (25, 25, 'Uruguaia');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (30, 30, 'Alemã');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (31, 31, 'Belga');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (32, 32, 'Britânica');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (34, 34, 'Canadense');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (35, 35, 'Espanhola');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (36, 36, 'Norte-americana');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (37, 37, 'Francesa');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (38, 38, 'Suíça');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (39, 39, 'Italiana');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (41, 41, 'Japonesa');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (42, 42, 'Chinesa');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (43, 43, 'Coreana');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (45, 45, 'Portuguesa');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (48, 48, 'Outras latino-americanas');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (49, 49, 'Outras asiáticas');
insert into NACIONALIDADE (PK, CODIGO, DESCRICAO) values (50, 50, 'Outras nacionalidades');

create table PARENTESCO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_PARENTESCO primary key (PK),
  constraint UK_PARENTESCO unique (CODIGO)
);

/* 1 is the situation of a new entity. */
create table SITUACAOENTIDADES (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_SITUACAOENTIDADES primary key (PK),
  constraint UK_SITUACAOENTIDADES unique (CODIGO)
);
insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (1, 1, 'Ativo');

/* 1 is the status of a new CRM event. */
create table STATUSEVENTOCRM (
  PK integer not null,
  DESCRICAO varchar(60),
  constraint PK_STATUSEVENTOCRM primary key (PK)
);
insert into STATUSEVENTOCRM (PK, DESCRICAO) values (1, 'A Executar');
insert into STATUSEVENTOCRM (PK, DESCRICAO) values (2, 'Em Execução');
insert into STATUSEVENTOCRM (PK, DESCRICAO) values (3, 'Executado');
insert into STATUSEVENTOCRM (PK, DESCRICAO) values (4, 'Cancelado');

create table TIPOAFASTAMENTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(30),
  constraint PK_TIPOAFASTAMENTO primary key (PK),
  constraint UK_TIPOAFASTAMENTO unique (CODIGO)
);

/* 1 is the block type of a new entity. */
create table TIPOBLOQUEIOENTIDADES (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOBLOQUEIOENTIDADES primary key (PK),
  constraint UK_TIPOBLOQUEIOENTIDADES unique (CODIGO)
);
insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (1, 1, 'Sem bloqueio');

/* The numbered registrations: 6 sales orders, 7 invoices (by series), 76 RPS (by series). */
create table TIPOCADASTRO (
  PK integer not null,
  DESCRICAO varchar(40),
  UTILIZAEMPRESA varchar(1),
  UTILIZAGRUPOEMPRESA varchar(1),
  constraint PK_TIPOCADASTRO primary key (PK)
);
insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA) values (6, 'Pedido de Venda', 'S', 'N');
insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA) values (7, 'Nota Fiscal', 'S', 'N');
insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA) values (76, 'RPS', 'S', 'N');

/* The ICMS base of each calculation type. */
create table TIPOCALCULOICMS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(100),
  constraint PK_TIPOCALCULOICMS primary key (PK),
  constraint UK_TIPOCALCULOICMS unique (CODIGO)
);
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (1, 1, 'Mercadorias + frete, seguro e despesas + IPI');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (2, 2, 'Mercadorias + frete, seguro e despesas');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (3, 3, 'Mercadorias + IPI');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (4, 4, 'Mercadorias');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (5, 5, 'Mercadorias - desconto');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (6, 6, 'Mercadorias + frete, seguro e despesas + IPI - desconto');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (7, 7, 'Mercadorias + frete, seguro e despesas - desconto');
insert into TIPOCALCULOICMS (PK, CODIGO, DESCRICAO) values (8, 8, 'ICMS incluído na base (mercadorias + frete, seguro e despesas + IPI)');

/* 1 is the concept of a supplier read from an invoice file, 2 that of a new customer. */
create table TIPOCONCEITOENTIDADES (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOCONCEITOENTIDADES primary key (PK),
  constraint UK_TIPOCONCEITOENTIDADES unique (CODIGO)
);
insert into TIPOCONCEITOENTIDADES (PK, CODIGO, DESCRICAO) values (1, 1, 'Conceito 1');
insert into TIPOCONCEITOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Conceito 2');

create table TIPOENDERECO (
  PK integer not null,
  CODIGOTIPOENDERECO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOENDERECO primary key (PK),
  constraint UK_TIPOENDERECO unique (CODIGOTIPOENDERECO)
);
insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (1, 1, 'Residencial');
insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (2, 2, 'Comercial');
insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (3, 3, 'Cobrança');
insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (4, 4, 'Entrega');
insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (5, 5, 'Retirada');
insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (6, 6, 'Serviço');

create table TIPOENDERECOINTERNET (
  PK integer not null,
  CODIGO varchar(18),
  DESCRICAO varchar(20),
  constraint PK_TIPOENDERECOINTERNET primary key (PK),
  constraint UK_TIPOENDERECOINTERNET unique (CODIGO)
);
insert into TIPOENDERECOINTERNET (PK, CODIGO, DESCRICAO) values (1, '1', 'E-mail');
insert into TIPOENDERECOINTERNET (PK, CODIGO, DESCRICAO) values (2, '2', 'Site');

create table TIPOESTABELECIMENTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOESTABELECIMENTO primary key (PK),
  constraint UK_TIPOESTABELECIMENTO unique (CODIGO)
);

create table TIPOOCORRENCIAFUNCIONARIO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(30),
  constraint PK_TIPOOCORRENCIAFUNCIONARIO primary key (PK),
  constraint UK_TIPOOCORRENCIAFUNCIONARIO unique (CODIGO)
);

/* Salary types of the employees' annual report (RAIS); 1 is the default of a new employee. */
create table TIPOSALARIO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOSALARIO primary key (PK),
  constraint UK_TIPOSALARIO unique (CODIGO)
);
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (1, 1, 'Mensal');
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (2, 2, 'Quinzenal');
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (3, 3, 'Semanal');
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (4, 4, 'Diário');
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (5, 5, 'Horário');
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (6, 6, 'Tarefa');
insert into TIPOSALARIO (PK, CODIGO, DESCRICAO) values (7, 7, 'Outros');

create table TIPOTELEFONE (
  PK integer not null,
  CODIGOTIPOTELEFONE integer,
  DESCRICAO varchar(11),
  constraint PK_TIPOTELEFONE primary key (PK),
  constraint UK_TIPOTELEFONE unique (CODIGOTIPOTELEFONE)
);
insert into TIPOTELEFONE (PK, CODIGOTIPOTELEFONE, DESCRICAO) values (1, 1, 'Residencial');
insert into TIPOTELEFONE (PK, CODIGOTIPOTELEFONE, DESCRICAO) values (2, 2, 'Comercial');
insert into TIPOTELEFONE (PK, CODIGOTIPOTELEFONE, DESCRICAO) values (3, 3, 'Fax');
insert into TIPOTELEFONE (PK, CODIGOTIPOTELEFONE, DESCRICAO) values (4, 4, 'Celular');
