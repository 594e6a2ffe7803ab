/* Stock and prices available for sale, by grid item, by search and by
   customer. */

set term ^ ;

/* PROC_SALDOVENDAGRADEPRODUTO: the physical balance today of the grid item
   IFK_GRADEPRODUTO in the stocks with DISPONIVELVENDAS 'S' of the company
   IFK_EMPRESA or of its group, with SCONSOLIDAGRUPO 'S' also those of the
   group's companies (each stock's balance by P_SALDOESTOQUEPRODUTO for the
   company or the group). */
create or alter procedure PROC_SALDOVENDAGRADEPRODUTO (
  IFK_EMPRESA integer,
  IFK_GRADEPRODUTO integer,
  SCONSOLIDAGRUPO varchar(1))
returns (
  NSALDO numeric(18,6))
as
declare variable GRUPO integer;
declare variable ESTOQUE integer;
declare variable SALDO numeric(18,6);
begin
  NSALDO = 0;
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESA into :GRUPO;
  for select S.PK from ESTOQUE S
      left join EMPRESAS E on E.PK = S.FK_EMPRESAS
      where S.DISPONIVELVENDAS = 'S'
        and (S.FK_EMPRESAS = :IFK_EMPRESA or S.FK_GRUPOEMPRESAS = :GRUPO
             or (:SCONSOLIDAGRUPO = 'S' and E.FK_GRUPOEMPRESAS = :GRUPO))
      into :ESTOQUE do
  begin
    select NSALDOATUALFISICO
    from P_SALDOESTOQUEPRODUTO(:ESTOQUE, :IFK_EMPRESA, :IFK_GRADEPRODUTO, current_date, 'N', :SCONSOLIDAGRUPO)
    into :SALDO;
    NSALDO = NSALDO + SALDO;
  end
  suspend;
end^

/* PROC_PRECODISPONIVELVENDA: the price today of the grid item for the
   customer IFK_CLIENTE (null for none) by P_PRECOVENDAPRODUTO in the table
   IFK_TABELAPRECOVENDA, else (0 or null) in the customer's table, else in
   the company's FK_TABELAPRECOVENDA1, then FK_TABELAPRECOVENDA2 of its sales
   settings; 0 when no table is found. */
create or alter procedure PROC_PRECODISPONIVELVENDA (
  IFK_EMPRESA integer,
  IFK_GRADEPRODUTO integer,
  IFK_TABELAPRECOVENDA integer,
  IFK_CLIENTE integer)
returns (
  NPRECO numeric(18,6))
as
declare variable TABELA integer;
begin
  TABELA = nullif(IFK_TABELAPRECOVENDA, 0);
  if (TABELA is null) then
    select nullif(FK_TABELAPRECOVENDA, 0) from ENTIDADES where PK = :IFK_CLIENTE into :TABELA;
  if (TABELA is null) then
    select first 1 coalesce(nullif(FK_TABELAPRECOVENDA1, 0), nullif(FK_TABELAPRECOVENDA2, 0))
    from CONFIGURACAOVENDAS where FK_EMPRESAS = :IFK_EMPRESA order by PK
    into :TABELA;
  NPRECO = 0;
  if (TABELA is not null) then
    select PRECOPRODUTO from P_PRECOVENDAPRODUTO(:IFK_EMPRESA, :IFK_GRADEPRODUTO, :TABELA, :IFK_CLIENTE, current_date)
    into :NPRECO;
  suspend;
end^

/* PROC_SALDODISPONIVELVENDASGRADE: per active grid item (ATIVO not 'N') of
   the product IFK_PRODUTOS, by code: its balance for sale by
   PROC_SALDOVENDAGRADEPRODUTO, less PROC_ESTOQUEEMPENHADO when SEMPENHADO
   is 'S'; its code, barcode, reduced description, and as PRECODEFAULT its
   price by PROC_PRECODISPONIVELVENDA with no customer. */
create or alter procedure PROC_SALDODISPONIVELVENDASGRADE (
  IFK_EMPRESA integer,
  IFK_PRODUTOS integer,
  IFK_TABELAPRECOVENDA integer,
  SEMPENHADO varchar(1),
  SCONSOLIDAGRUPO varchar(1))
returns (
  IPK_GRADEPRODUTO integer,
  SALDODISPONIVELVENDAS numeric(18,6),
  CODIGOPRODUTO varchar(60),
  CODIGOBARRA varchar(14),
  DESCRICAOALTERNATIVA varchar(500),
  PRECODEFAULT numeric(18,6))
as
declare variable EMPENHO numeric(18,6);
begin
  for select PK, CODIGOPRODUTO, CODIGOBARRA, DESCRICAOALTERNATIVA from GRADEPRODUTO
      where FK_PRODUTOS = :IFK_PRODUTOS and coalesce(ATIVO, 'S') <> 'N'
      order by CODIGOPRODUTO, PK
      into :IPK_GRADEPRODUTO, :CODIGOPRODUTO, :CODIGOBARRA, :DESCRICAOALTERNATIVA do
  begin
    select NSALDO from PROC_SALDOVENDAGRADEPRODUTO(:IFK_EMPRESA, :IPK_GRADEPRODUTO, :SCONSOLIDAGRUPO)
    into :SALDODISPONIVELVENDAS;
    if (SEMPENHADO = 'S') then
    begin
      select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESA, :IPK_GRADEPRODUTO, :SCONSOLIDAGRUPO) into :EMPENHO;
      SALDODISPONIVELVENDAS = SALDODISPONIVELVENDAS - EMPENHO;
    end
    select NPRECO from PROC_PRECODISPONIVELVENDA(:IFK_EMPRESA, :IPK_GRADEPRODUTO, :IFK_TABELAPRECOVENDA, null)
    into :PRECODEFAULT;
    suspend;
  end
end^

/* P_SALDOPRODUTODISPONIVELVENDA: one row for the grid item IFK_PRODUTO: its
   balance for sale in the company IFK_EMPRESA (the group's companies too
   with SCONSOLIDAESTOQUE 'S'), less its committed stock when SEMPENHADO is
   'S', and its price by PROC_PRECODISPONIVELVENDA with no customer. */
create or alter procedure P_SALDOPRODUTODISPONIVELVENDA (
  IFK_EMPRESA integer,
  IFK_PRODUTO integer,
  IFK_TABELAPRECOVENDA integer,
  SEMPENHADO varchar(1),
  SCONSOLIDAESTOQUE varchar(1))
returns (
  NSALDO numeric(18,6),
  NPRECO numeric(18,6))
as
declare variable EMPENHO numeric(18,6) = 0;
begin
  select NSALDO from PROC_SALDOVENDAGRADEPRODUTO(:IFK_EMPRESA, :IFK_PRODUTO, :SCONSOLIDAESTOQUE) into :NSALDO;
  if (SEMPENHADO = 'S') then
    select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESA, :IFK_PRODUTO, :SCONSOLIDAESTOQUE) into :EMPENHO;
  NSALDO = NSALDO - EMPENHO;
  select NPRECO from PROC_PRECODISPONIVELVENDA(:IFK_EMPRESA, :IFK_PRODUTO, :IFK_TABELAPRECOVENDA, null) into :NPRECO;
  suspend;
end^

/* PROC_PRODUTOSDISPONIVEISVENDA: the active grid items of the products of
   the company IFK_EMPRESAS or of its group IFK_GRUPOEMPRESAS, by
   description; each filter counts unless 0: the brand, a group of the
   product of the group kind, the group of the product. The expression,
   unless empty, is matched by STIPOPESQUISA: 'D' the description contains
   it (case-insensitive), 'C' the code starts with it, 'B' the barcode
   equals its digits, 'R' the reference contains it. Balance for sale and
   committed stock of the company, the price by PROC_PRECODISPONIVELVENDA in
   the table IFK_TABELAPRECOVENDA. */
create or alter procedure PROC_PRODUTOSDISPONIVEISVENDA (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_TABELAPRECOVENDA integer,
  IFK_MARCAS integer,
  IFK_TIPOGRUPOPRODUTOS integer,
  IFK_GRUPOPRODUTOS integer,
  STIPOPESQUISA varchar(1),
  SEXPRESSAOPESQUISA varchar(100))
returns (
  PK integer,
  FK_PRODUTOS integer,
  CODIGOPRODUTO varchar(60),
  CODIGOBARRA varchar(14),
  REFERENCIA varchar(20),
  DESCRICAO varchar(500),
  CODIGOUNIDADE varchar(6),
  SALDODISPONIVELVENDAS numeric(18,6),
  ESTOQUEEMPENHADO numeric(18,6),
  PRECODEFAULT numeric(18,6),
  QTDEEMBALAGEM numeric(18,6))
as
declare variable EXPRESSAO varchar(100);
declare variable DIGITOS varchar(100) = '';
declare variable I integer = 1;
declare variable C varchar(1);
begin
  EXPRESSAO = coalesce(trim(SEXPRESSAOPESQUISA), '');
  if (STIPOPESQUISA = 'B') then
    while (I <= char_length(EXPRESSAO)) do
    begin
      C = substring(EXPRESSAO from I for 1);
      if (C between '0' and '9') then
        DIGITOS = DIGITOS || C;
      I = I + 1;
    end
  for select G.PK, G.FK_PRODUTOS, G.CODIGOPRODUTO, G.CODIGOBARRA, G.REFERENCIA, G.DESCRICAO, U.CODIGOUNIDADE,
             P.QTDEEMBALAGEM
      from GRADEPRODUTO G
      join PRODUTOS P on P.PK = G.FK_PRODUTOS
      left join UNIDADEMEDIDA U on U.PK = coalesce(P.FK_UNIDADESAIDA, P.FK_UNIDADEESTOQUE)
      where coalesce(G.ATIVO, 'S') <> 'N'
        and (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS)
        and (coalesce(:IFK_MARCAS, 0) = 0 or P.FK_MARCAS = :IFK_MARCAS)
        and (coalesce(:IFK_TIPOGRUPOPRODUTOS, 0) = 0
             or exists(select 1 from GRUPOPORPRODUTO GP join GRUPOPRODUTOS GR on GR.PK = GP.FK_GRUPOPRODUTOS
                       where GP.FK_PRODUTOS = P.PK and GR.FK_TIPOSGRUPOPRODUTOS = :IFK_TIPOGRUPOPRODUTOS))
        and (coalesce(:IFK_GRUPOPRODUTOS, 0) = 0
             or exists(select 1 from GRUPOPORPRODUTO GP
                       where GP.FK_PRODUTOS = P.PK and GP.FK_GRUPOPRODUTOS = :IFK_GRUPOPRODUTOS))
        and (:EXPRESSAO = ''
             or (:STIPOPESQUISA = 'D' and G.DESCRICAO containing :EXPRESSAO)
             or (:STIPOPESQUISA = 'C' and G.CODIGOPRODUTO starting with :EXPRESSAO)
             or (:STIPOPESQUISA = 'B' and :DIGITOS <> '' and G.CODIGOBARRA = cast(:DIGITOS as bigint))
             or (:STIPOPESQUISA = 'R' and G.REFERENCIA containing :EXPRESSAO))
      order by G.DESCRICAO, G.PK
      into :PK, :FK_PRODUTOS, :CODIGOPRODUTO, :CODIGOBARRA, :REFERENCIA, :DESCRICAO, :CODIGOUNIDADE,
           :QTDEEMBALAGEM do
  begin
    select NSALDO from PROC_SALDOVENDAGRADEPRODUTO(:IFK_EMPRESAS, :PK, 'N') into :SALDODISPONIVELVENDAS;
    select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESAS, :PK, 'N') into :ESTOQUEEMPENHADO;
    select NPRECO from PROC_PRECODISPONIVELVENDA(:IFK_EMPRESAS, :PK, :IFK_TABELAPRECOVENDA, null) into :PRECODEFAULT;
    suspend;
  end
end^

/* PROC_PRODDISPVENDAPORCLIENTE: the active grid items of the products that
   have the customer's own code (CLIENTEPRODUTO of IFK_ENTIDADES) among the
   products of the company or its group, by the customer's code, then the
   product code; balance for sale and committed stock of the company, or
   with CCONSOLIDAGRUPO 'S' of its group's companies, and the price for the
   customer by PROC_PRECODISPONIVELVENDA in the customer's table. */
create or alter procedure PROC_PRODDISPVENDAPORCLIENTE (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  CCONSOLIDAGRUPO varchar(1),
  IFK_ENTIDADES integer)
returns (
  PK integer,
  FK_PRODUTOS integer,
  CODIGOPRODUTO varchar(60),
  CODIGOPRODUTOCLIENTE varchar(60),
  DESCRICAO varchar(500),
  CODIGOUNIDADE varchar(6),
  SALDODISPONIVELVENDAS numeric(18,6),
  ESTOQUEEMPENHADO numeric(18,6),
  PRECODEFAULT numeric(18,6))
as
begin
  for select G.PK, G.FK_PRODUTOS, G.CODIGOPRODUTO, CP.CODIGOPRODUTOCLIENTE, G.DESCRICAO, U.CODIGOUNIDADE
      from CLIENTEPRODUTO CP
      join PRODUTOS P on P.PK = CP.FK_PRODUTOS
      join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
      left join UNIDADEMEDIDA U on U.PK = coalesce(P.FK_UNIDADESAIDA, P.FK_UNIDADEESTOQUE)
      where CP.FK_ENTIDADES = :IFK_ENTIDADES
        and coalesce(G.ATIVO, 'S') <> 'N'
        and (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS)
      order by CP.CODIGOPRODUTOCLIENTE, G.CODIGOPRODUTO, G.PK
      into :PK, :FK_PRODUTOS, :CODIGOPRODUTO, :CODIGOPRODUTOCLIENTE, :DESCRICAO, :CODIGOUNIDADE do
  begin
    select NSALDO from PROC_SALDOVENDAGRADEPRODUTO(:IFK_EMPRESAS, :PK, :CCONSOLIDAGRUPO) into :SALDODISPONIVELVENDAS;
    select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESAS, :PK, :CCONSOLIDAGRUPO) into :ESTOQUEEMPENHADO;
    select NPRECO from PROC_PRECODISPONIVELVENDA(:IFK_EMPRESAS, :PK, null, :IFK_ENTIDADES) into :PRECODEFAULT;
    suspend;
  end
end^

set term ; ^
