/* Keys the database gives: an outsourced phase order (codes unique within
   the company), a product's monthly production cost row and its
   apportionment rows by financial classification. A cost row's
   DATAATUALIZACAO and HORAATUALIZACAO are the moment of its last update, or
   of its insert when it brings none. */

alter table PEDIDOFASEEXTERNA add constraint UK_PEDIDOFASEEXTERNA_CODIGO unique (FK_EMPRESAS, CODIGO);

create sequence G_PEDIDOFASEEXTERNA;
create sequence G_CUSTOPRODUCAOPRODUTO;
create sequence G_APROPCLASSFINANCEIRAPRODUCAO;

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_PEDIDOFASEEXTERNA', 'G_CUSTOPRODUCAOPRODUTO', 'G_APROPCLASSFINANCEIRAPRODUCAO')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_PEDIDOFASEEXTERNA for PEDIDOFASEEXTERNA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_PEDIDOFASEEXTERNA;
end^

create trigger T_CUSTOPRODUCAOPRODUTO for CUSTOPRODUCAOPRODUTO active before insert or update position 0
as
begin
  if (inserting and new.PK is null) then
    new.PK = next value for G_CUSTOPRODUCAOPRODUTO;
  if (updating or new.DATAATUALIZACAO is null) then
  begin
    new.DATAATUALIZACAO = current_date;
    new.HORAATUALIZACAO = cast(current_time as time);
  end
end^

create trigger T_APROPCLASSFINANCEIRAPRODUCAO for APROPCLASSFINANCEIRAPRODUCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_APROPCLASSFINANCEIRAPRODUCAO;
end^

set term ; ^
