/* Users, groups and systems with their form, component, routine and layout
   rights; per-form defaults, lookups, images, holidays, printer types and
   drivers, dynamic tables and the numbering counters.

   Conventions as in 010-empresas-entidades.sql. The rights rows of a user
   or group go with the user or group, and with what they grant. A user's
   password is kept as a salted hash; a user is found by name without regard
   to letter case, so two users cannot share a name in that sense. */

create table COMPONENTES (
  PK integer not null,
  NOMEEXTERNO varchar(100), -- open
  NOMEINTERNO varchar(100), -- open: the component's name on its form
  constraint PK_COMPONENTES primary key (PK)
);

create table COMPONENTESGRUPO (
  PK integer not null,
  FK_COMPONENTES integer,
  FK_FORMSGRUPO integer,
  HABILITADO varchar(1),
  VISIVEL varchar(1),
  constraint PK_COMPONENTESGRUPO primary key (PK)
);

create table COMPONENTESUSUARIOS (
  PK integer not null,
  FK_COMPONENTES integer,
  FK_FORMSUSUARIO integer,
  HABILITADO varchar(1),
  VISIVEL varchar(1),
  constraint PK_COMPONENTESUSUARIOS primary key (PK)
);

create table CONFIGURACAOPADRAOFORMS (
  PK integer not null,
  FK_FORMS integer,
  CONFIGURACAOPADRAO varchar(10000) character set WIN1252,
  GRIDFORM varchar(10000) character set WIN1252,
  GRIDLIBPESQUISA varchar(10000) character set WIN1252,
  constraint PK_CONFIGURACAOPADRAOFORMS primary key (PK)
);

create table DRIVERIMPRESSORA (
  PK integer not null,
  DESCRICAO varchar(60),
  constraint PK_DRIVERIMPRESSORA primary key (PK)
);

create table FERIADOS (
  PK integer not null,
  FK_ESTADOS integer,
  ANO integer,
  CODIGOMUNICIPIO integer,
  DESCRICAO varchar(50),
  DIAMES varchar(7),
  FERIADOFIXO varchar(1),
  MUNICIPIO varchar(60), -- open: the municipality's name
  TIPOFERIADO varchar(1),
  constraint PK_FERIADOS primary key (PK)
);

create table FORMS (
  PK integer not null,
  FK_SISTEMAS integer, -- open
  FLAGCADASTRO varchar(1),
  NOMEEXTERNO varchar(100), -- open
  NOMEINTERNO varchar(100), -- open: the form's name
  constraint PK_FORMS primary key (PK)
);

create table FORMSGRUPO (
  PK integer not null,
  FK_FORMS integer,
  FK_GRUPOSSISTEMA integer,
  ACESSO varchar(1),
  ALTERA varchar(1),
  CONSULTA varchar(1), -- open: S/N
  EXCLUE varchar(1),
  IMPRIME varchar(1),
  INCLUE varchar(1),
  constraint PK_FORMSGRUPO primary key (PK)
);

create table FORMSUSUARIO (
  PK integer not null,
  FK_FORMS integer,
  FK_USUARIOSPORSISTEMA integer,
  ACESSO varchar(1),
  ALTERA varchar(1),
  CONSULTA varchar(1), -- open: S/N
  EXCLUE varchar(1),
  IMPRIME varchar(1),
  INCLUE varchar(1),
  constraint PK_FORMSUSUARIO primary key (PK)
);

create table GRUPOS (
  PK integer not null,
  CODIGO integer,
  NOME varchar(20),
  constraint PK_GRUPOS primary key (PK)
);

create table GRUPOSSISTEMA (
  PK integer not null,
  FK_GRUPOS integer,
  FK_SISTEMAS integer,
  ACESSO varchar(1),
  constraint PK_GRUPOSSISTEMA primary key (PK)
);

create table IMAGENS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  IMAGEM blob,
  constraint PK_IMAGENS primary key (PK)
);

create table KV_SEQUENCIA (
  FK_EMPRESAS integer not null, -- open
  FK_TIPOCADASTRO integer not null, -- open
  DIFERENCIADOR integer not null, -- open: the key that tells counters of one kind apart (a series)
  SEQUENCIA bigint, -- open: read as a large integer
  constraint PK_KV_SEQUENCIA primary key (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR)
);

create table LAYOUTSGRUPO (
  PK integer not null,
  FK_GRUPOS integer,
  FK_LAYOUTSCUSTOMIZADOS integer,
  ACESSO varchar(1),
  constraint PK_LAYOUTSGRUPO primary key (PK)
);

create table LAYOUTSUSUARIO (
  PK integer not null,
  FK_LAYOUTSCUSTOMIZADOS integer,
  FK_USUARIOS integer,
  ACESSO varchar(1),
  constraint PK_LAYOUTSUSUARIO primary key (PK)
);

create table LOOKUPS (
  PK integer not null,
  MINIMOSELECT smallint,
  NOMECADASTRO varchar(30),
  constraint PK_LOOKUPS primary key (PK)
);

create table OPERADORPORTIPOMOVIMENTO (
  PK integer not null,
  FK_TIPOMOVIMENTO integer,
  FK_USUARIOS integer,
  constraint PK_OPERADORPORTIPOMOVIMENTO primary key (PK)
);

create table ROTINAS (
  PK integer not null,
  NOMEEXTERNO varchar(100), -- open
  NOMEINTERNO varchar(100), -- added: the routine's name in the program; read by the rights procedure
  constraint PK_ROTINAS primary key (PK)
);

create table ROTINASGRUPO (
  PK integer not null,
  FK_GRUPOSSISTEMA integer,
  FK_ROTINAS integer,
  ACESSO varchar(1),
  constraint PK_ROTINASGRUPO primary key (PK)
);

create table ROTINASUSUARIO (
  PK integer not null,
  FK_ROTINAS integer,
  FK_USUARIOSPORSISTEMA integer,
  ACESSO varchar(1),
  constraint PK_ROTINASUSUARIO primary key (PK)
);

create table SISTEMAS (
  PK integer not null,
  SISTEMA varchar(60), -- open
  constraint PK_SISTEMAS primary key (PK)
);

create table TABELASDINAMICAS (
  PK integer not null, -- open
  EMUSO varchar(1), -- open: S/N
  NOMEEXTERNO varchar(60), -- open
  NOMEINTERNO varchar(60), -- open: a table name
  constraint PK_TABELASDINAMICAS primary key (PK)
);

create table TIPOIMAGEM (
  PK integer not null,
  DESCRICAO varchar(20),
  constraint PK_TIPOIMAGEM primary key (PK)
);

create table TIPOIMPRESSORA (
  PK integer not null,
  FK_DRIVERIMPRESSORA integer,
  AVANCOESQUERDA smallint,
  CODIGO integer,
  COMANDOCORTE varchar(100),
  NOME varchar(60),
  constraint PK_TIPOIMPRESSORA primary key (PK)
);

create table USUARIOS (
  PK integer not null,
  CODIGOUSUARIO integer,
  EMAIL varchar(50),
  NOME varchar(20),
  RAMAL varchar(6),
  SENHA varchar(200), -- the salted hash of the password, never the password
  SUPERVISORGERAL varchar(1),
  constraint PK_USUARIOS primary key (PK)
);

/* Users log in by name, which they type in upper case. */
create unique index UK_USUARIOS_NOME on USUARIOS computed by (upper(trim(NOME)));

create table USUARIOSPOREMPRESA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_USUARIOS integer,
  constraint PK_USUARIOSPOREMPRESA primary key (PK)
);

create table USUARIOSPORGRUPO (
  PK integer not null,
  FK_GRUPO integer,
  FK_USUARIOS integer,
  constraint PK_USUARIOSPORGRUPO primary key (PK)
);

create table USUARIOSPORSISTEMA (
  PK integer not null,
  FK_SISTEMA integer,
  FK_USUARIOS integer,
  ACESSO varchar(1),
  SUPERVISORSISTEMA varchar(1),
  constraint PK_USUARIOSPORSISTEMA primary key (PK)
);

/* References. */
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOCLIENTE_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table EMPRESAS add constraint FK_EMPRESAS_IMAGENS foreign key (FK_IMAGENS) references IMAGENS (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK);
alter table CONFIGURACAOECF add constraint FK_CONFIGURACAOE_IMAGENSLOGOSAT foreign key (FK_IMAGENSLOGOSAT) references IMAGENS (PK);
alter table COMPONENTESGRUPO add constraint FK_COMPONENTESGRUPO_COMPONENTES foreign key (FK_COMPONENTES) references COMPONENTES (PK) on delete cascade;
alter table COMPONENTESGRUPO add constraint FK_COMPONENTESGRUPO_FORMSGRUPO foreign key (FK_FORMSGRUPO) references FORMSGRUPO (PK) on delete cascade;
alter table COMPONENTESUSUARIOS add constraint FK_COMPONENTESUSUAR_COMPONENTES foreign key (FK_COMPONENTES) references COMPONENTES (PK) on delete cascade;
alter table COMPONENTESUSUARIOS add constraint FK_COMPONENTESUSUA_FORMSUSUARIO foreign key (FK_FORMSUSUARIO) references FORMSUSUARIO (PK) on delete cascade;
alter table CONFIGURACAOPADRAOFORMS add constraint FK_CONFIGURACAOPADRAOFORM_FORMS foreign key (FK_FORMS) references FORMS (PK) on delete cascade;
alter table FERIADOS add constraint FK_FERIADOS_ESTADOS foreign key (FK_ESTADOS) references ESTADOS (PK);
alter table FORMS add constraint FK_FORMS_SISTEMAS foreign key (FK_SISTEMAS) references SISTEMAS (PK);
alter table FORMSGRUPO add constraint FK_FORMSGRUPO_FORMS foreign key (FK_FORMS) references FORMS (PK) on delete cascade;
alter table FORMSGRUPO add constraint FK_FORMSGRUPO_GRUPOSSISTEMA foreign key (FK_GRUPOSSISTEMA) references GRUPOSSISTEMA (PK) on delete cascade;
alter table FORMSUSUARIO add constraint FK_FORMSUSUARIO_FORMS foreign key (FK_FORMS) references FORMS (PK) on delete cascade;
alter table FORMSUSUARIO add constraint FK_FORMSUSUARIO_USUARIOSPORSIST foreign key (FK_USUARIOSPORSISTEMA) references USUARIOSPORSISTEMA (PK) on delete cascade;
alter table GRUPOSSISTEMA add constraint FK_GRUPOSSISTEMA_GRUPOS foreign key (FK_GRUPOS) references GRUPOS (PK) on delete cascade;
alter table GRUPOSSISTEMA add constraint FK_GRUPOSSISTEMA_SISTEMAS foreign key (FK_SISTEMAS) references SISTEMAS (PK) on delete cascade;
alter table KV_SEQUENCIA add constraint FK_KV_SEQUENCIA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table KV_SEQUENCIA add constraint FK_KV_SEQUENCIA_TIPOCADASTRO foreign key (FK_TIPOCADASTRO) references TIPOCADASTRO (PK);
alter table LAYOUTSGRUPO add constraint FK_LAYOUTSGRUPO_GRUPOS foreign key (FK_GRUPOS) references GRUPOS (PK) on delete cascade;
alter table LAYOUTSUSUARIO add constraint FK_LAYOUTSUSUARIO_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK) on delete cascade;
alter table OPERADORPORTIPOMOVIMENTO add constraint FK_OPERADORPORTIPOMOVI_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK) on delete cascade;
alter table ROTINASGRUPO add constraint FK_ROTINASGRUPO_GRUPOSSISTEMA foreign key (FK_GRUPOSSISTEMA) references GRUPOSSISTEMA (PK) on delete cascade;
alter table ROTINASGRUPO add constraint FK_ROTINASGRUPO_ROTINAS foreign key (FK_ROTINAS) references ROTINAS (PK) on delete cascade;
alter table ROTINASUSUARIO add constraint FK_ROTINASUSUARIO_ROTINAS foreign key (FK_ROTINAS) references ROTINAS (PK) on delete cascade;
alter table ROTINASUSUARIO add constraint FK_ROTINASUSUAR_USUARIOSPORSIST foreign key (FK_USUARIOSPORSISTEMA) references USUARIOSPORSISTEMA (PK) on delete cascade;
alter table TIPOIMPRESSORA add constraint FK_TIPOIMPRESSO_DRIVERIMPRESSOR foreign key (FK_DRIVERIMPRESSORA) references DRIVERIMPRESSORA (PK);
alter table USUARIOSPOREMPRESA add constraint FK_USUARIOSPOREMPRESA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK) on delete cascade;
alter table USUARIOSPOREMPRESA add constraint FK_USUARIOSPOREMPRESA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK) on delete cascade;
alter table USUARIOSPORGRUPO add constraint FK_USUARIOSPORGRUPO_GRUPO foreign key (FK_GRUPO) references GRUPOS (PK) on delete cascade;
alter table USUARIOSPORGRUPO add constraint FK_USUARIOSPORGRUPO_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK) on delete cascade;
alter table USUARIOSPORSISTEMA add constraint FK_USUARIOSPORSISTEMA_SISTEMA foreign key (FK_SISTEMA) references SISTEMAS (PK) on delete cascade;
alter table USUARIOSPORSISTEMA add constraint FK_USUARIOSPORSISTEMA_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK) on delete cascade;
