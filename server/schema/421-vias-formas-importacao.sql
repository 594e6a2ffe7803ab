/* The import declaration's transport routes and forms of import, keyed by
   the code the NF-e carries (FK_VIATRANSPORTE, FK_FORMAIMPORTACAO). */
create table VIATRANSPORTE (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(60),
  constraint PK_VIATRANSPORTE primary key (PK)
);
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (1, 1, 'Marítima');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (2, 2, 'Fluvial');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (3, 3, 'Lacustre');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (4, 4, 'Aérea');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (5, 5, 'Postal');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (6, 6, 'Ferroviária');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (7, 7, 'Rodoviária');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (8, 8, 'Conduto / Rede de Transmissão');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (9, 9, 'Meios Próprios');
insert into VIATRANSPORTE (PK, CODIGO, DESCRICAO) values (10, 10, 'Entrada / Saída Ficta');

create table FORMAIMPORTACAO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(60),
  constraint PK_FORMAIMPORTACAO primary key (PK)
);
insert into FORMAIMPORTACAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Importação por conta própria');
insert into FORMAIMPORTACAO (PK, CODIGO, DESCRICAO) values (2, 2, 'Importação por conta e ordem');
insert into FORMAIMPORTACAO (PK, CODIGO, DESCRICAO) values (3, 3, 'Importação por encomenda');
