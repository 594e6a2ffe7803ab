/* The products an operation may sell, per company or group: a product with
   rows here is offered only under the operations they name; one without any
   under every operation. */

create table PRODUTOSPOROPNOTA (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_OPNOTAFISCAL integer not null,
  FK_PRODUTOS integer not null,
  constraint PK_PRODUTOSPOROPNOTA primary key (PK)
);

alter table PRODUTOSPOROPNOTA add constraint FK_PRODUTOSPOROPNOTA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table PRODUTOSPOROPNOTA add constraint FK_PRODUTOSPOROPNOTA_GRUPOEMPR foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table PRODUTOSPOROPNOTA add constraint FK_PRODUTOSPOROPNOTA_OPNOTA foreign key (FK_OPNOTAFISCAL) references OPNOTAFISCAL (PK);
alter table PRODUTOSPOROPNOTA add constraint FK_PRODUTOSPOROPNOTA_PRODUTOS foreign key (FK_PRODUTOS) references PRODUTOS (PK);

create index IX_PRODUTOSPOROPNOTA_PRODUTOS on PRODUTOSPOROPNOTA (FK_PRODUTOS, FK_OPNOTAFISCAL);
