/* When the charging of a customer's installments starts, by the keys the
   installment rules read (any other key is the date itself, as key 1):
   the customers' keys outside them become 1, which starts the same day,
   and the customers' column gets its foreign key. */

create table INICIOCOBRANCA (
  PK integer not null,
  DESCRICAO varchar(40),
  constraint PK_INICIOCOBRANCA primary key (PK)
);

insert into INICIOCOBRANCA (PK, DESCRICAO) values (1, 'Data de Emissão');
insert into INICIOCOBRANCA (PK, DESCRICAO) values (2, 'Próxima Segunda-feira');
insert into INICIOCOBRANCA (PK, DESCRICAO) values (3, 'Próximo Decêndio');
insert into INICIOCOBRANCA (PK, DESCRICAO) values (4, 'Próxima Quinzena');
insert into INICIOCOBRANCA (PK, DESCRICAO) values (5, 'Próximo Mês');

update CLIENTES set FK_INICIOCOBRANCA = 1 where FK_INICIOCOBRANCA is null or FK_INICIOCOBRANCA not between 1 and 5;

alter table CLIENTES add constraint FK_CLIENTES_INICIOCOBRANCA foreign key (FK_INICIOCOBRANCA) references INICIOCOBRANCA (PK);
