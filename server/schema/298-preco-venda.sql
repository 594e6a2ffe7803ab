/* The sale price of a grid item in a price table. */

set term ^ ;

/* P_PRECOVENDAPRODUTO: the price of the grid item FK_GRADEPRODUTO in the
   table FK_TABELAPRECOVENDA for the customer FK_CLIENTES (an entity) of the
   company FK_EMPRESAS on the date DDATABASE; always one row.
   - Precedence: the price agreed with the customer for the product in the
     company (PRECOVENDAPORCLIENTE of its CLIENTEPRODUTO row, above 0); the
     product's PRECOPROMOCIONAL (above 0) while DDATABASE lies from
     INICIOPROMOCAO to TERMINOPROMOCAO, both days included; the grid item's
     PRECOVENDAGRADE row when the table updates by grid (ATUALIZAPORGRADE
     'S'); the product's PRECOVENDA row. No price gives 0.
   - DATAATUALIZACAO and PERCCOMISSAO come from the table row found (the
     grid or the product row), whichever price wins.
   - Currency: a table row of a table with FK_MOEDAS holds the value in that
     currency: PRECOPRODUTOMOEDA is it and PRECOPRODUTO is it times the
     currency's value in force at the date (the latest VALORESMOEDA on or
     before it; for a currency with VALORMENSAL 'S' the latest of that
     month up to the date), 0 when the currency has no value. The agreed
     and the promotional prices are in reais: both columns equal. */
create or alter procedure P_PRECOVENDAPRODUTO (
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer,
  FK_TABELAPRECOVENDA integer,
  FK_CLIENTES integer,
  DDATABASE date)
returns (
  PRECOPRODUTO numeric(18,6),
  PRECOPRODUTOMOEDA numeric(18,6),
  DATAATUALIZACAO date,
  PERCCOMISSAO numeric(18,4))
as
declare variable PRODUTO integer;
declare variable PORGRADE varchar(1);
declare variable MOEDA integer;
declare variable MENSAL varchar(1);
declare variable VALORTABELA numeric(18,6);
declare variable ACHOU smallint = 0;
declare variable COTACAO numeric(16,6);
declare variable PRECOFIXO numeric(18,6);
begin
  select FK_PRODUTOS from GRADEPRODUTO where PK = :FK_GRADEPRODUTO into :PRODUTO;
  select T.ATUALIZAPORGRADE, T.FK_MOEDAS, M.VALORMENSAL
  from TABELAPRECOVENDA T
  left join MOEDAS M on M.PK = T.FK_MOEDAS
  where T.PK = :FK_TABELAPRECOVENDA
  into :PORGRADE, :MOEDA, :MENSAL;

  if (PORGRADE = 'S') then
  begin
    select first 1 VALOR, DATAATUALIZACAO, PERCENTUALCOMISSAO from PRECOVENDAGRADE
    where FK_GRADEPRODUTO = :FK_GRADEPRODUTO and FK_TABELAPRECOVENDA = :FK_TABELAPRECOVENDA
    order by PK
    into :VALORTABELA, :DATAATUALIZACAO, :PERCCOMISSAO;
    ACHOU = row_count;
  end
  if (ACHOU = 0) then
    select first 1 VALOR, DATAATUALIZACAO, PERCENTUALCOMISSAO from PRECOVENDA
    where FK_PRODUTOS = :PRODUTO and FK_TABELAPRECOVENDA = :FK_TABELAPRECOVENDA
    order by PK
    into :VALORTABELA, :DATAATUALIZACAO, :PERCCOMISSAO;

  select first 1 V.PRECOVENDA from PRECOVENDAPORCLIENTE V
  join CLIENTEPRODUTO C on C.PK = V.FK_CLIENTEPRODUTO
  where C.FK_ENTIDADES = :FK_CLIENTES and C.FK_PRODUTOS = :PRODUTO and V.FK_EMPRESAS = :FK_EMPRESAS
    and V.PRECOVENDA > 0
  order by V.PK
  into :PRECOFIXO;
  if (PRECOFIXO is null) then
    select PRECOPROMOCIONAL from PRODUTOS
    where PK = :PRODUTO and PRECOPROMOCIONAL > 0 and :DDATABASE between INICIOPROMOCAO and TERMINOPROMOCAO
    into :PRECOFIXO;

  if (PRECOFIXO is not null) then
  begin
    PRECOPRODUTO = PRECOFIXO;
    PRECOPRODUTOMOEDA = PRECOFIXO;
  end
  else
  begin
    PRECOPRODUTOMOEDA = coalesce(VALORTABELA, 0);
    PRECOPRODUTO = PRECOPRODUTOMOEDA;
    if (MOEDA is not null) then
    begin
      select first 1 VALOR from VALORESMOEDA
      where FK_MOEDAS = :MOEDA and DATA <= :DDATABASE
        and (:MENSAL is distinct from 'S'
             or DATA >= dateadd(1 - extract(day from cast(:DDATABASE as date)) day to cast(:DDATABASE as date)))
      order by DATA desc, PK desc
      into :COTACAO;
      PRECOPRODUTO = PRECOPRODUTOMOEDA * coalesce(COTACAO, 0);
    end
  end
  PERCCOMISSAO = coalesce(PERCCOMISSAO, 0);
  suspend;
end^

set term ; ^
