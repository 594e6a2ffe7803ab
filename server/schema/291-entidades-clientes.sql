/* The entity record: keys for the detail rows the customer registration
   sends without one, and the address of an entity by type.

   PROC_ENDERECOENTIDADE (entity, address type, position): at most one row,
   the entity's address of that type at that position among them in key
   order (1 the first; every caller passes 1). ENDERECOCOMPLETO joins the
   street, the number after a comma and the complement after a dash, cut at
   80 characters. No row when the entity has no such address. */

create sequence G_ENTIDADESENDERECOS;
create sequence G_ENTIDADESTELEFONE;
create sequence G_ENTIDADESINTERNET;
create sequence G_ENTIDADESCONTATO;
create sequence G_COMPLEMENTOENTIDADES;
create sequence G_VENDEDORCLIENTE;
create sequence G_DOCUMENTOSENTIDADE;
create sequence G_ENTIDADESCONTACORRENTE;
create sequence G_CONTACONTABILANALITICA;

set term ^ ;

create trigger T_ENTIDADESENDERECOS_PK for ENTIDADESENDERECOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTIDADESENDERECOS;
end^

create trigger T_ENTIDADESTELEFONE_PK for ENTIDADESTELEFONE active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTIDADESTELEFONE;
end^

create trigger T_ENTIDADESINTERNET_PK for ENTIDADESINTERNET active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTIDADESINTERNET;
end^

create trigger T_ENTIDADESCONTATO_PK for ENTIDADESCONTATO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTIDADESCONTATO;
end^

create trigger T_COMPLEMENTOENTIDADES_PK for COMPLEMENTOENTIDADES active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_COMPLEMENTOENTIDADES;
end^

create trigger T_VENDEDORCLIENTE_PK for VENDEDORCLIENTE active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VENDEDORCLIENTE;
end^

create trigger T_CLIENTES_PK for CLIENTES active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_CLIENTES;
end^

create trigger T_DOCUMENTOSENTIDADE_PK for DOCUMENTOSENTIDADE active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DOCUMENTOSENTIDADE;
end^

create trigger T_ENTIDADESCONTACORRENTE_PK for ENTIDADESCONTACORRENTE active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTIDADESCONTACORRENTE;
end^

create trigger T_CONTACONTABILANALITICA_PK for CONTACONTABILANALITICA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_CONTACONTABILANALITICA;
end^

create or alter procedure PROC_ENDERECOENTIDADE (
  IPKENTIDADE integer,
  ITIPOENDERECO integer,
  IPOSICAO integer)
returns (
  ENDERECO varchar(40),
  ENDERECOCOMPLETO varchar(80),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  CEP varchar(9),
  SIGLAESTADO varchar(20),
  FK_ESTADOS integer,
  CODIGOMUNICIPIO integer,
  NUMERO varchar(6),
  COMPLEMENTO varchar(20))
as
begin
  if (IPOSICAO >= 1) then
    for select first 1 skip (:IPOSICAO - 1)
          A.ENDERECO, A.BAIRRO, A.CIDADE, A.CEP, E.SIGLAESTADOS, A.FK_ESTADOS, A.CODIGOMUNICIPIO, A.NUMERO,
          A.COMPLEMENTO
        from ENTIDADESENDERECOS A
          left outer join ESTADOS E on E.PK = A.FK_ESTADOS
        where A.FK_ENTIDADES = :IPKENTIDADE and A.FK_TIPOENDERECOS = :ITIPOENDERECO
        order by A.PK
        into :ENDERECO, :BAIRRO, :CIDADE, :CEP, :SIGLAESTADO, :FK_ESTADOS, :CODIGOMUNICIPIO, :NUMERO,
          :COMPLEMENTO do
    begin
      ENDERECOCOMPLETO = left(trim(coalesce(ENDERECO, ''))
        || iif(trim(coalesce(NUMERO, '')) = '', '', ', ' || trim(NUMERO))
        || iif(trim(coalesce(COMPLEMENTO, '')) = '', '', ' - ' || trim(COMPLEMENTO)), 80);
      suspend;
    end
end^

set term ; ^
