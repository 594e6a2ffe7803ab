/* User-defined fields: the kinds of a field, the purposes with the table of
   values each fills, keys for the value rows that the client appends without
   one, and the copy of a parent definition with its dependents. */

create table TIPOCAMPO (
  PK integer not null,
  DESCRICAO varchar(20),
  constraint PK_TIPOCAMPO primary key (PK)
);

insert into TIPOCAMPO (PK, DESCRICAO) values (1, 'Texto');
insert into TIPOCAMPO (PK, DESCRICAO) values (2, 'Número');
insert into TIPOCAMPO (PK, DESCRICAO) values (3, 'Data');

alter table FINALIDADECAMPOSMD add CODIGO integer;
alter table FINALIDADECAMPOSMD add DESCRICAO varchar(50);
alter table FINALIDADECAMPOSMD add FK_TIPOLOOP integer;
alter table FINALIDADECAMPOSMD add constraint FK_FINALIDADECAMPOSMD_TIPOLOOP foreign key (FK_TIPOLOOP) references TIPOLOOP (PK);

update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)
  values (2, 2, 'Cálculo de Quantidade da Composição', 'MD_COMPOSICAOFORMACAOPRECO', 'COMPOSICAOFORMACAOPRECO',
          'FK_COMPOSICAOFORMACAOPRECO') matching (PK);
update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)
  values (3, 3, 'Ferramentas', 'MD_FERRAMENTAS', 'FERRAMENTAS', 'FK_FERRAMENTAS') matching (PK);
update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)
  values (4, 4, 'Contratos', 'MD_CONTRATOS', 'CONTRATOS', 'FK_CONTRATOS') matching (PK);
update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)
  values (5, 5, 'Produtos', 'MD_PRODUTOS', 'PRODUTOS', 'FK_PRODUTOS') matching (PK);
update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)
  values (6, 6, 'Itens do Orçamento', 'MD_ITENSORCAMENTO', 'ITENSORCAMENTO', 'FK_ITENSORCAMENTO') matching (PK);
update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)
  values (7, 7, 'Itens do Pedido de Venda', 'MD_ITENSPEDIDOVENDA', 'ITENSPEDIDOVENDA', 'FK_ITENSPEDIDOVENDA')
  matching (PK);

create sequence G_MD_COMPOSICAOFORMACAOPRECO;
create sequence G_MD_COMPOSICAOITENSORCAMENTO;
create sequence G_MD_CONTRATOS;
create sequence G_MD_CUSTOITEMORCAMENTO;
create sequence G_MD_FERRAMENTAS;
create sequence G_MD_ITENSORCAMENTO;
create sequence G_MD_ITENSPEDIDOVENDA;
create sequence G_MD_PRODUTOS;

set term ^ ;

create trigger T_MD_COMPOSICAOFORMACAOPRECO for MD_COMPOSICAOFORMACAOPRECO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_COMPOSICAOFORMACAOPRECO;
end^

create trigger T_MD_COMPOSICAOITENSORCAMENTO for MD_COMPOSICAOITENSORCAMENTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_COMPOSICAOITENSORCAMENTO;
end^

create trigger T_MD_CONTRATOS for MD_CONTRATOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_CONTRATOS;
end^

create trigger T_MD_CUSTOITEMORCAMENTO for MD_CUSTOITEMORCAMENTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_CUSTOITEMORCAMENTO;
end^

create trigger T_MD_FERRAMENTAS for MD_FERRAMENTAS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_FERRAMENTAS;
end^

create trigger T_MD_ITENSORCAMENTO for MD_ITENSORCAMENTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_ITENSORCAMENTO;
end^

create trigger T_MD_ITENSPEDIDOVENDA for MD_ITENSPEDIDOVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_ITENSPEDIDOVENDA;
end^

create trigger T_MD_PRODUTOS for MD_PRODUTOS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_PRODUTOS;
end^

/* A copy of the parent definition, with a new code after the highest of
   its purpose, and a copy of each of its dependents pointing to the copy;
   answers the copy's key, none when the parent does not exist. */
create or alter procedure P_DUPLICACAMPOSMDPAI (
  IPKCAMPOPAI integer)
returns (
  INOVAPK integer)
as
declare variable IFINALIDADE integer;
declare variable ICODIGO integer;
begin
  if (not exists(select 1 from CAMPOSMD where PK = :IPKCAMPOPAI)) then
    exit;
  select FK_FINALIDADECAMPOSMD from CAMPOSMD where PK = :IPKCAMPOPAI into :IFINALIDADE;
  select coalesce(max(CODIGO), 0) from CAMPOSMD where FK_FINALIDADECAMPOSMD is not distinct from :IFINALIDADE
    into :ICODIGO;
  INOVAPK = next value for G_CAMPOSMD;
  insert into CAMPOSMD (PK, FK_CAMPOSMD, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, CAMPO, CODIGO, CRIA, DESCRICAO,
      EDITA, ESQUERDA, FORMULA, LABEL, NOMECAMPO, OBRIGATORIO, PICTURE, TABORDER, TAMANHO, TAMANHOCARACTER,
      TIPOCAMPO, TOPO)
    select :INOVAPK, FK_CAMPOSMD, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, CAMPO, :ICODIGO + 1, CRIA, DESCRICAO,
      EDITA, ESQUERDA, FORMULA, LABEL, NOMECAMPO, OBRIGATORIO, PICTURE, TABORDER, TAMANHO, TAMANHOCARACTER,
      TIPOCAMPO, TOPO
    from CAMPOSMD where PK = :IPKCAMPOPAI;
  insert into CAMPOSMD (PK, FK_CAMPOSMD, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, CAMPO, CODIGO, CRIA, DESCRICAO,
      EDITA, ESQUERDA, FORMULA, LABEL, NOMECAMPO, OBRIGATORIO, PICTURE, TABORDER, TAMANHO, TAMANHOCARACTER,
      TIPOCAMPO, TOPO)
    select next value for G_CAMPOSMD, :INOVAPK, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, CAMPO, CODIGO, CRIA, DESCRICAO,
      EDITA, ESQUERDA, FORMULA, LABEL, NOMECAMPO, OBRIGATORIO, PICTURE, TABORDER, TAMANHO, TAMANHOCARACTER,
      TIPOCAMPO, TOPO
    from CAMPOSMD where FK_CAMPOSMD = :IPKCAMPOPAI;
  suspend;
end^

set term ; ^
