/* The entity lists and the commercial references' list: the references
   that list prints, and the selections' rows for the users' rights. */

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
