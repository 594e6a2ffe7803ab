/* The grid items priced in a sale table, and the price of a barcode. */

set term ^ ;

/* PROC_PRODPORTABELAPRECO: the grid items of the company IFK_EMPRESAS's
   scope (the product's company or its group) priced in the table IFK_TABELA.
   - One row per grid item whose price by P_PRECOVENDAPRODUTO (the table,
     no customer, the current date) is above 0; PK the grid item,
     FK_PRODUTOS its product, CODIGOPRODUTO and DESCRICAO the grid item's.
   - Inactive grid items or products only when SINCLUIINATIVOS is 'S'.
   - SCODIGOFAMILIA: the grid item's code begins with it (empty: any).
   - Kinds: commercialised products (FK_TIPOPRODUTO 1 or 5) when
     SCOMERCIALIZADOS is 'S', services (10) when SSERVICO is 'S'.
   - IFK_GRUPOPRODUTOS, IFK_FORNECEDOR, IFK_MARCA, each unless 0: the
     product is in that group, supplied by that entity, of that brand.
   - Ordered by the grid item's code. */
create or alter procedure PROC_PRODPORTABELAPRECO (
  IFK_EMPRESAS integer,
  IFK_TABELA integer,
  SCODIGOFAMILIA varchar(60),
  IFK_GRUPOPRODUTOS integer,
  IFK_FORNECEDOR integer,
  IFK_MARCA integer,
  SINCLUIINATIVOS varchar(1),
  SCOMERCIALIZADOS varchar(1),
  SSERVICO varchar(1))
returns (
  PK integer,
  FK_PRODUTOS integer,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  PRECOPRODUTO numeric(18,6),
  DATAATUALIZACAO date,
  PERCOMISSAO numeric(18,4))
as
declare variable GRUPOEMPRESAS integer;
begin
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS into :GRUPOEMPRESAS;
  for select G.PK, G.FK_PRODUTOS, G.CODIGOPRODUTO, G.DESCRICAO
      from GRADEPRODUTO G
      join PRODUTOS P on P.PK = G.FK_PRODUTOS
      where (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPOEMPRESAS)
        and (:SINCLUIINATIVOS = 'S' or (G.ATIVO = 'S' and P.ATIVO = 'S'))
        and G.CODIGOPRODUTO starting with coalesce(:SCODIGOFAMILIA, '')
        and ((:SCOMERCIALIZADOS = 'S' and P.FK_TIPOPRODUTO in (1, 5))
          or (:SSERVICO = 'S' and P.FK_TIPOPRODUTO = 10))
        and (coalesce(:IFK_GRUPOPRODUTOS, 0) = 0 or exists(select 1 from GRUPOPORPRODUTO GP
             where GP.FK_PRODUTOS = P.PK and GP.FK_GRUPOPRODUTOS = :IFK_GRUPOPRODUTOS))
        and (coalesce(:IFK_FORNECEDOR, 0) = 0 or exists(select 1 from FORNECEDORPRODUTO FP
             where FP.FK_PRODUTOS = P.PK and FP.FK_ENTIDADES = :IFK_FORNECEDOR))
        and (coalesce(:IFK_MARCA, 0) = 0 or P.FK_MARCAS = :IFK_MARCA)
      order by G.CODIGOPRODUTO, G.PK
      into :PK, :FK_PRODUTOS, :CODIGOPRODUTO, :DESCRICAO
  do
  begin
    select PRECOPRODUTO, DATAATUALIZACAO, PERCCOMISSAO
    from P_PRECOVENDAPRODUTO(:IFK_EMPRESAS, :PK, :IFK_TABELA, null, current_date)
    into :PRECOPRODUTO, :DATAATUALIZACAO, :PERCOMISSAO;
    if (PRECOPRODUTO > 0) then
      suspend;
  end
end^

/* P_BUSCAPRECOVENDA: the grid item of the company IPKEMPRESA's scope whose
   barcode is NCODIGO (the lowest key when several), with its price today
   by P_PRECOVENDAPRODUTO in the table FK_TABELAPRECOVENDA1 of the company's
   sales settings (no customer) and its description; no row when no grid
   item has that barcode. */
create or alter procedure P_BUSCAPRECOVENDA (
  IPKEMPRESA integer,
  NCODIGO numeric(18,0))
returns (
  NPRECO numeric(18,6),
  SDESCRICAO varchar(500))
as
declare variable GRUPOEMPRESAS integer;
declare variable GRADE integer;
declare variable TABELA integer;
begin
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IPKEMPRESA into :GRUPOEMPRESAS;
  select first 1 G.PK, G.DESCRICAO
  from GRADEPRODUTO G
  join PRODUTOS P on P.PK = G.FK_PRODUTOS
  where G.CODIGOBARRA = :NCODIGO
    and (P.FK_EMPRESAS = :IPKEMPRESA or P.FK_GRUPOEMPRESAS = :GRUPOEMPRESAS)
  order by G.PK
  into :GRADE, :SDESCRICAO;
  if (GRADE is null) then
    exit;
  select first 1 FK_TABELAPRECOVENDA1 from CONFIGURACAOVENDAS where FK_EMPRESAS = :IPKEMPRESA order by PK
  into :TABELA;
  select PRECOPRODUTO from P_PRECOVENDAPRODUTO(:IPKEMPRESA, :GRADE, :TABELA, null, current_date) into :NPRECO;
  suspend;
end^

set term ; ^
