/* Inventory counts on the stock engine: the products of a stock to count
   with their book figures at a date, the movements that bring a variant to
   the counted quantity and value, the serial numbers in each stock, and the
   keys of serial numbers and of their movement rows. The rules are in
   MOTOR-ESTOQUE.md ("Inventory counts"); each is repeated beside its code. */

create sequence G_NUMEROSERIEPRODUTO;

set term ^ ;

/* The new generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from NUMEROSERIEPRODUTO into :MAIOR;
  execute statement 'alter sequence G_NUMEROSERIEPRODUTO restart with ' || MAIOR;
end^

create trigger T_NUMEROSERIEPRODUTO for NUMEROSERIEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_NUMEROSERIEPRODUTO;
end^

/* A serial movement row without company or variant takes them from its
   stock movement. */
create trigger T_MOVTONUMEROSERIEPRODUTO_LCTO for MOVTONUMEROSERIEPRODUTO active before insert or update position 1
as
declare variable EMPRESA integer;
declare variable GRADE integer;
begin
  if (new.FK_LANCAMENTOESTOQUE is not null and (new.FK_EMPRESAS is null or new.FK_GRADEPRODUTO is null)) then
  begin
    select FK_EMPRESAS, FK_GRADEPRODUTOS from LANCAMENTOESTOQUE where PK = new.FK_LANCAMENTOESTOQUE
    into :EMPRESA, :GRADE;
    new.FK_EMPRESAS = coalesce(new.FK_EMPRESAS, EMPRESA);
    new.FK_GRADEPRODUTO = coalesce(new.FK_GRADEPRODUTO, GRADE);
  end
end^

set term ; ^

/* The serial numbers in each stock: a serial number is in the stock its
   latest serial movement entered, the latest by its stock movement's date,
   order for the balance (an inventory movement last of its day), key and
   the row's key. The stock movement of a row is the one it names, else
   that of the invoice item it names; a row whose movement is gone (an
   invoice that no longer posts) counts for nothing. The stock is that of
   the movement's entry posting of the variant, with its third party. */
create or alter view V_NUMEROSERIEESTOQUE (FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS,
                                           FK_NUMEROSERIEPRODUTO) as
with MOVIMENTOS as (
  select N.PK, N.FK_NUMEROSERIEPRODUTO, L.PK as LANCAMENTO, L.FK_GRADEPRODUTOS, L.DATALANCAMENTO,
         iif(L.INVENTARIO = 'S', 2, 1) as ORDEM
  from MOVTONUMEROSERIEPRODUTO N
  join LANCAMENTOESTOQUE L on L.PK = N.FK_LANCAMENTOESTOQUE
  union all
  select N.PK, N.FK_NUMEROSERIEPRODUTO, L.PK, L.FK_GRADEPRODUTOS, L.DATALANCAMENTO, iif(L.INVENTARIO = 'S', 2, 1)
  from MOVTONUMEROSERIEPRODUTO N
  join LANCAMENTOESTOQUE L on L.FK_ITENSNOTAFISCALSAIDA = N.FK_ITENSNOTAFISCALSAIDA
  where N.FK_LANCAMENTOESTOQUE is null
  union all
  select N.PK, N.FK_NUMEROSERIEPRODUTO, L.PK, L.FK_GRADEPRODUTOS, L.DATALANCAMENTO, iif(L.INVENTARIO = 'S', 2, 1)
  from MOVTONUMEROSERIEPRODUTO N
  join LANCAMENTOESTOQUE L on L.FK_ITENSNOTAENTRADA = N.FK_ITENSNOTAENTRADA
  where N.FK_LANCAMENTOESTOQUE is null and N.FK_ITENSNOTAFISCALSAIDA is null
),
ULTIMOS as (
  select FK_NUMEROSERIEPRODUTO, LANCAMENTO, FK_GRADEPRODUTOS,
         row_number() over (partition by FK_NUMEROSERIEPRODUTO
                            order by DATALANCAMENTO desc, ORDEM desc, LANCAMENTO desc, PK desc) as POSICAO
  from MOVIMENTOS
  where FK_NUMEROSERIEPRODUTO is not null
)
select distinct M.FK_EMPRESAS, M.FK_ESTOQUE, M.FK_GRADEPRODUTO, M.FK_ENTIDADESTERCEIROS, U.FK_NUMEROSERIEPRODUTO
from ULTIMOS U
join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = U.LANCAMENTO and M.FK_GRADEPRODUTO = U.FK_GRADEPRODUTOS
  and M.TIPOENTRADASAIDA = 'E' and M.QUANTIDADE > 0
where U.POSICAO = 1;

set term ^ ;

/* The variants to count: those of the company's (or its group's) products
   with CONTROLAESTOQUE "S", not of type 10 (services), selected by
   SPRODUTOSATIVOS ("S" product and variant active, "N" either inactive,
   "T" all), the code's prefix SCODIGOFAMILIA, brand, type and group (each
   unless 0 or empty); zero balances too, ordered by the variant's code.
   The third-party stock's selection adds SSOMENTECOMMOVTO. */
create or alter procedure P_INVENTARIOVARIANTES (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_MARCAS integer,
  IFK_TIPOPRODUTO integer,
  IFK_GRUPO integer,
  SCODIGOFAMILIA varchar(60),
  SPRODUTOSATIVOS varchar(1))
returns (
  PK integer,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  REFERENCIA varchar(20),
  FK_UNIDADEESTOQUE integer,
  CODIGOUNIDADE varchar(6),
  CONTROLALOTEPRODUTO varchar(1),
  CONTROLANUMEROSERIE varchar(1))
as
declare variable GRUPO integer;
begin
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS and FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS
  into :GRUPO;
  for select G.PK, G.CODIGOPRODUTO, coalesce(G.DESCRICAO, P.DESCRICAO), coalesce(G.REFERENCIA, P.REFERENCIA),
             P.FK_UNIDADEESTOQUE, U.CODIGOUNIDADE, coalesce(P.CONTROLALOTEPRODUTO, 'N'),
             coalesce(P.CONTROLANUMEROSERIE, 'N')
      from PRODUTOS P
      join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
      left join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
      where (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPO)
        and P.CONTROLAESTOQUE = 'S' and P.FK_TIPOPRODUTO is distinct from 10
        and (:SPRODUTOSATIVOS = 'T'
             or :SPRODUTOSATIVOS = 'S' and P.ATIVO = 'S' and coalesce(G.ATIVO, 'S') = 'S'
             or :SPRODUTOSATIVOS = 'N' and (P.ATIVO is distinct from 'S' or coalesce(G.ATIVO, 'S') <> 'S'))
        and P.CODIGOPRODUTO starting with coalesce(:SCODIGOFAMILIA, '')
        and (coalesce(:IFK_MARCAS, 0) = 0 or P.FK_MARCAS = :IFK_MARCAS)
        and (coalesce(:IFK_TIPOPRODUTO, 0) = 0 or P.FK_TIPOPRODUTO = :IFK_TIPOPRODUTO)
        and (coalesce(:IFK_GRUPO, 0) = 0
             or exists(select 1 from GRUPOPORPRODUTO GP where GP.FK_PRODUTOS = P.PK and GP.FK_GRUPOPRODUTOS = :IFK_GRUPO))
      order by G.CODIGOPRODUTO, G.PK
      into :PK, :CODIGOPRODUTO, :DESCRICAO, :REFERENCIA, :FK_UNIDADEESTOQUE, :CODIGOUNIDADE, :CONTROLALOTEPRODUTO,
           :CONTROLANUMEROSERIE do
    suspend;
end^

/* The stock IFK_ESTOQUE of the company or its group, refused otherwise;
   true when it holds other parties' goods or own goods held by others
   (types 2 and 3). */
create or alter procedure P_INVENTARIOESTOQUE (
  IFK_ESTOQUE integer,
  IFK_EMPRESAS integer)
returns (
  BTERCEIROS boolean)
as
begin
  select coalesce(S.FK_TIPOESTOQUE, 1) in (2, 3) from ESTOQUE S join EMPRESAS E on E.PK = :IFK_EMPRESAS
  where S.PK = :IFK_ESTOQUE and (S.FK_EMPRESAS = E.PK or S.FK_GRUPOEMPRESAS = E.FK_GRUPOEMPRESAS)
  into :BTERCEIROS;
  if (BTERCEIROS is null) then
    exception E_ESTOQUEDOCUMENTO 'Estoque não encontrado nesta empresa.';
  suspend;
end^

/* The variants to count in the stock IFK_ESTOQUE of the company, with the
   balance, average price and stock value of P_SALDOESTOQUEPRODUTO at the
   date DLANCAMENTO (the inventory movements of that date included); none
   while no stock is chosen (0). */
create or alter procedure PROC_PRODUTOSINVENTARIO (
  IFK_ESTOQUE integer,
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_MARCAS integer,
  IFK_TIPOPRODUTO integer,
  IFK_GRUPO integer,
  DLANCAMENTO date,
  SCODIGOFAMILIA varchar(60),
  SPRODUTOSATIVOS varchar(1))
returns (
  PK integer,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  REFERENCIA varchar(20),
  FK_UNIDADEESTOQUE integer,
  CODIGOUNIDADE varchar(6),
  SALDOATUAL numeric(18,6),
  PRECOMEDIO numeric(18,6),
  VALORTOTALESTOQUE numeric(18,2),
  CONTROLALOTEPRODUTO varchar(1),
  CONTROLANUMEROSERIE varchar(1))
as
declare variable TERCEIROS boolean;
begin
  if (coalesce(IFK_ESTOQUE, 0) = 0) then
    exit;
  select BTERCEIROS from P_INVENTARIOESTOQUE(:IFK_ESTOQUE, :IFK_EMPRESAS) into :TERCEIROS;
  for select PK, CODIGOPRODUTO, DESCRICAO, REFERENCIA, FK_UNIDADEESTOQUE, CODIGOUNIDADE, CONTROLALOTEPRODUTO,
             CONTROLANUMEROSERIE
      from P_INVENTARIOVARIANTES(:IFK_EMPRESAS, :IFK_GRUPOEMPRESAS, :IFK_MARCAS, :IFK_TIPOPRODUTO, :IFK_GRUPO,
                                 :SCODIGOFAMILIA, :SPRODUTOSATIVOS)
      into :PK, :CODIGOPRODUTO, :DESCRICAO, :REFERENCIA, :FK_UNIDADEESTOQUE, :CODIGOUNIDADE, :CONTROLALOTEPRODUTO,
           :CONTROLANUMEROSERIE do
  begin
    select NSALDOATUALFISICO, NPRECOMEDIO, NVALORTOTALESTOQUE
    from P_SALDOESTOQUEPRODUTO(:IFK_ESTOQUE, :IFK_EMPRESAS, :PK, :DLANCAMENTO, 'N', 'N')
    into :SALDOATUAL, :PRECOMEDIO, :VALORTOTALESTOQUE;
    suspend;
  end
end^

/* The same for one entity IFK_ENTIDADES (required) in a stock of type 2 or
   3, with the entity's balance (P_SALDOESTOQUEPRODUTOTERCEIROS); with
   SSOMENTECOMMOVTO "S" only the variants with a posting there with that
   entity up to the date. */
create or alter procedure PROC_PRODUTOSINVENTARIOTERC (
  IFK_ESTOQUE integer,
  IFK_ENTIDADES integer,
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_MARCAS integer,
  IFK_TIPOPRODUTO integer,
  IFK_GRUPO integer,
  DLANCAMENTO date,
  SCODIGOFAMILIA varchar(60),
  SPRODUTOSATIVOS varchar(1),
  SSOMENTECOMMOVTO varchar(1))
returns (
  PK integer,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  REFERENCIA varchar(20),
  FK_UNIDADEESTOQUE integer,
  CODIGOUNIDADE varchar(6),
  SALDOATUAL numeric(18,6),
  PRECOMEDIO numeric(18,6),
  VALORTOTALESTOQUE numeric(18,6),
  CONTROLALOTEPRODUTO varchar(1),
  CONTROLANUMEROSERIE varchar(1))
as
declare variable TERCEIROS boolean;
begin
  if (coalesce(IFK_ESTOQUE, 0) = 0) then
    exit;
  select BTERCEIROS from P_INVENTARIOESTOQUE(:IFK_ESTOQUE, :IFK_EMPRESAS) into :TERCEIROS;
  if (not TERCEIROS) then
    exception E_ESTOQUEDOCUMENTO 'O estoque não é de terceiros.';
  if (coalesce(IFK_ENTIDADES, 0) = 0) then
    exception E_ESTOQUEDOCUMENTO 'Informe a entidade do estoque de terceiros.';
  for select PK, CODIGOPRODUTO, DESCRICAO, REFERENCIA, FK_UNIDADEESTOQUE, CODIGOUNIDADE, CONTROLALOTEPRODUTO,
             CONTROLANUMEROSERIE
      from P_INVENTARIOVARIANTES(:IFK_EMPRESAS, :IFK_GRUPOEMPRESAS, :IFK_MARCAS, :IFK_TIPOPRODUTO, :IFK_GRUPO,
                                 :SCODIGOFAMILIA, :SPRODUTOSATIVOS)
      into :PK, :CODIGOPRODUTO, :DESCRICAO, :REFERENCIA, :FK_UNIDADEESTOQUE, :CODIGOUNIDADE, :CONTROLALOTEPRODUTO,
           :CONTROLANUMEROSERIE do
  begin
    if (SSOMENTECOMMOVTO is distinct from 'S'
        or exists(select 1 from MOVIMENTOESTOQUE
                  where FK_GRADEPRODUTO = :PK and FK_ESTOQUE = :IFK_ESTOQUE and FK_EMPRESAS + 0 = :IFK_EMPRESAS
                    and FK_ENTIDADESTERCEIROS = :IFK_ENTIDADES and DATALANCAMENTO <= :DLANCAMENTO)) then
    begin
      select NSALDOATUAL, NPRECOMEDIO, NVALORTOTALESTOQUE
      from P_SALDOESTOQUEPRODUTOTERCEIROS(:DLANCAMENTO, :PK, :IFK_ENTIDADES, :IFK_ESTOQUE, :IFK_EMPRESAS)
      into :SALDOATUAL, :PRECOMEDIO, :VALORTOTALESTOQUE;
      suspend;
    end
  end
end^

/* The movements of one count, flagged INVENTARIO "S", DOCUMENTO
   "Inventario", OBSERVACAO the observation's first 60 characters, the
   entity when not 0, the company, variant and date:
   - when NQUANTIDADEALANCAR is not 0 and STIPOAJUSTEQTDE is "E" or "S", a
     movement of that quantity in the unit IFK_UNIDADEMEDIDA through the
     entry or the exit operation, value 0 (valued at the average price);
   - then, when NVALORESTOQUEAPURADO is given and differs from the stock
     value at the date after that movement (in the first stock of the entry
     operation; in a stock of type 2 or 3 the entity's), a value-only
     movement of the difference, through the entry operation for an
     increase, the exit operation for a decrease.
   Both operations must belong to the company or its group.
   IPKLCTOESTOQUE: the quantity movement's key, 0 when it made none. */
create or alter procedure P_INSERELCTOINVENTARIO (
  IFK_OPFISICAENTRADA integer,
  IFK_OPFISICASAIDA integer,
  IFK_GRADEPRODUTO integer,
  IFK_UNIDADEMEDIDA integer,
  IFK_EMPRESAS integer,
  IFK_ENTIDADES integer,
  DLANCAMENTO date,
  SOBSERVACAO varchar(8192) character set WIN1252,
  STIPOAJUSTEQTDE varchar(1),
  NQUANTIDADEALANCAR numeric(18,6),
  NVALORESTOQUEAPURADO numeric(18,2))
returns (
  IPKLCTOESTOQUE integer)
as
declare variable ENTIDADE integer;
declare variable OBSERVACAO varchar(60);
declare variable ESTOQUE integer;
declare variable TERCEIROS boolean;
declare variable VALOR numeric(18,2);
declare variable DIFERENCA numeric(18,2);
begin
  IPKLCTOESTOQUE = 0;
  if (not exists(select 1 from OPFISICAESTOQUE O join EMPRESAS E on E.PK = :IFK_EMPRESAS
                 where O.PK = :IFK_OPFISICAENTRADA
                   and (O.FK_EMPRESAS = E.PK or O.FK_GRUPOEMPRESAS = E.FK_GRUPOEMPRESAS))
      or not exists(select 1 from OPFISICAESTOQUE O join EMPRESAS E on E.PK = :IFK_EMPRESAS
                    where O.PK = :IFK_OPFISICASAIDA
                      and (O.FK_EMPRESAS = E.PK or O.FK_GRUPOEMPRESAS = E.FK_GRUPOEMPRESAS))) then
    exception E_ESTOQUEDOCUMENTO 'Operação de estoque não encontrada nesta empresa.';
  ENTIDADE = nullif(IFK_ENTIDADES, 0);
  OBSERVACAO = substring(SOBSERVACAO from 1 for 60);

  if (coalesce(NQUANTIDADEALANCAR, 0) <> 0 and STIPOAJUSTEQTDE in ('E', 'S')) then
    insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,
      DATALANCAMENTO, DOCUMENTO, OBSERVACAO, INVENTARIO, QUANTIDADE, VALORTOTAL)
    values (:IFK_EMPRESAS, :ENTIDADE, :IFK_GRADEPRODUTO,
      iif(:STIPOAJUSTEQTDE = 'E', :IFK_OPFISICAENTRADA, :IFK_OPFISICASAIDA), nullif(:IFK_UNIDADEMEDIDA, 0),
      :DLANCAMENTO, 'Inventario', :OBSERVACAO, 'S', abs(:NQUANTIDADEALANCAR), 0)
    returning PK into :IPKLCTOESTOQUE;

  if (NVALORESTOQUEAPURADO is not null) then
  begin
    select O.FK_ESTOQUELCTO1, coalesce(S.FK_TIPOESTOQUE, 1) in (2, 3) from OPFISICAESTOQUE O
    left join ESTOQUE S on S.PK = O.FK_ESTOQUELCTO1
    where O.PK = :IFK_OPFISICAENTRADA
    into :ESTOQUE, :TERCEIROS;
    if (TERCEIROS) then
      select NVALORTOTALESTOQUE
      from P_SALDOESTOQUEPRODUTOTERCEIROS(:DLANCAMENTO, :IFK_GRADEPRODUTO, :ENTIDADE, :ESTOQUE, :IFK_EMPRESAS)
      into :VALOR;
    else
      select NVALORTOTALESTOQUE from P_SALDOESTOQUEPRODUTO(:ESTOQUE, :IFK_EMPRESAS, :IFK_GRADEPRODUTO, :DLANCAMENTO, 'N', 'N')
      into :VALOR;
    DIFERENCA = NVALORESTOQUEAPURADO - coalesce(VALOR, 0);
    if (DIFERENCA <> 0) then
      insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,
        DATALANCAMENTO, DOCUMENTO, OBSERVACAO, INVENTARIO, QUANTIDADE, VALORTOTAL)
      values (:IFK_EMPRESAS, :ENTIDADE, :IFK_GRADEPRODUTO,
        iif(:DIFERENCA > 0, :IFK_OPFISICAENTRADA, :IFK_OPFISICASAIDA), nullif(:IFK_UNIDADEMEDIDA, 0),
        :DLANCAMENTO, 'Inventario', :OBSERVACAO, 'S', 0, abs(:DIFERENCA));
  end
  suspend;
end^

set term ; ^
