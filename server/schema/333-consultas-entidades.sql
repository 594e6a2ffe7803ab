/* The entity lists and the commercial references' list: the references
   that list prints, and the selections' rows for the users' rights; the
   chart of accounts the customers' accounting rows refer to. */

create table REFERENCIACOMERCIAL (
  PK integer not null,
  CODREFERENCIA integer not null,
  NOME varchar(60),
  constraint PK_REFERENCIACOMERCIAL primary key (PK)
);

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Impressão de Entidades', 'SelConsultaEntidades' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Consulta Referencia Comercial', 'SelConsultaReferencia' from FORMS;

/* The company's chart of accounts, whose analytic accounts the entities'
   accounting rows name by code; a synthetic account takes no entries. */
create table PLANOCONTASCONTABIL (
  PK integer not null,
  FK_EMPRESAS integer not null,
  CODIGOCONTA varchar(20) not null,
  CODIGOREDUZIDO integer,
  DESCRICAO varchar(60),
  SINTETICO varchar(1),
  constraint PK_PLANOCONTASCONTABIL primary key (PK)
);

alter table PLANOCONTASCONTABIL add constraint FK_PLANOCONTASCONTABIL_EMPRESAS foreign key (FK_EMPRESAS)
  references EMPRESAS (PK) on delete cascade;
