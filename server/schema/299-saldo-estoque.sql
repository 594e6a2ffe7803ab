/* Stock balances read from the postings MOVIMENTOESTOQUE. */

set term ^ ;

/* PROC_ESTOQUEEMPENHADO: the quantity of the grid item committed to sales:
   the quantities of its items in the sales orders in situation 4
   ("Reservado") of the company, or with SCONSOLIDAGRUPO 'S' of every
   company of its group. */
create or alter procedure PROC_ESTOQUEEMPENHADO (
  IFK_EMPRESAS integer,
  IFK_GRADEPRODUTO integer,
  SCONSOLIDAGRUPO varchar(1))
returns (
  NQUANTIDADE numeric(18,6))
as
begin
  select coalesce(sum(I.QUANTIDADE), 0) from ITENSPEDIDOVENDA I
  join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA
  join EMPRESAS E on E.PK = P.FK_EMPRESAS
  where I.FK_GRADEPRODUTOS = :IFK_GRADEPRODUTO and P.FK_SITUACAOPEDIDO = 4
    and (E.PK = :IFK_EMPRESAS
         or (:SCONSOLIDAGRUPO = 'S'
             and E.FK_GRUPOEMPRESAS = (select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS)))
  into :NQUANTIDADE;
  suspend;
end^

/* P_SALDOESTOQUEPRODUTO: the balance of the grid item FK_GRADEPRODUTO in the
   stock FK_ESTOQUE (every stock when 0) up to the date DATALANCAMENTO (no
   limit when null); always one row.
   - Companies: FK_EMPRESAS, or with CONSOLIDAGRUPO 'S' every company of its
     group.
   - Physical balance: the entries (TIPOENTRADASAIDA 'E') less the exits of
     the postings.
   - Average price and total value: those of the last posting (by date,
     ORDEMPARASALDO, key); 0 without postings.
   - Balance including commitments: with EMPENHADO 'S' the physical balance
     less PROC_ESTOQUEEMPENHADO, else the physical balance. */
create or alter procedure P_SALDOESTOQUEPRODUTO (
  FK_ESTOQUE integer,
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer,
  DATALANCAMENTO date,
  EMPENHADO varchar(1),
  CONSOLIDAGRUPO varchar(1))
returns (
  NSALDOATUALFISICO numeric(18,6),
  NPRECOMEDIO numeric(18,6),
  NVALORTOTALESTOQUE numeric(18,6),
  NSALDOINCLUINDOEMPENHO numeric(18,6))
as
declare variable GRUPO integer;
declare variable EMPENHO numeric(18,6) = 0;
begin
  if (CONSOLIDAGRUPO = 'S') then
    select FK_GRUPOEMPRESAS from EMPRESAS where PK = :FK_EMPRESAS into :GRUPO;

  select coalesce(sum(case when M.TIPOENTRADASAIDA = 'E' then M.QUANTIDADE else -M.QUANTIDADE end), 0)
  from MOVIMENTOESTOQUE M
  join EMPRESAS E on E.PK = M.FK_EMPRESAS
  where M.FK_GRADEPRODUTO = :FK_GRADEPRODUTO
    and (E.PK = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :GRUPO)
    and (coalesce(:FK_ESTOQUE, 0) = 0 or M.FK_ESTOQUE = :FK_ESTOQUE)
    and (:DATALANCAMENTO is null or M.DATALANCAMENTO <= :DATALANCAMENTO)
  into :NSALDOATUALFISICO;

  select first 1 M.PRECOMEDIO, M.VALORTOTALESTOQUE
  from MOVIMENTOESTOQUE M
  join EMPRESAS E on E.PK = M.FK_EMPRESAS
  where M.FK_GRADEPRODUTO = :FK_GRADEPRODUTO
    and (E.PK = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :GRUPO)
    and (coalesce(:FK_ESTOQUE, 0) = 0 or M.FK_ESTOQUE = :FK_ESTOQUE)
    and (:DATALANCAMENTO is null or M.DATALANCAMENTO <= :DATALANCAMENTO)
  order by M.DATALANCAMENTO desc, M.ORDEMPARASALDO desc, M.PK desc
  into :NPRECOMEDIO, :NVALORTOTALESTOQUE;
  NPRECOMEDIO = coalesce(NPRECOMEDIO, 0);
  NVALORTOTALESTOQUE = coalesce(NVALORTOTALESTOQUE, 0);

  if (EMPENHADO = 'S') then
    select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:FK_EMPRESAS, :FK_GRADEPRODUTO, :CONSOLIDAGRUPO) into :EMPENHO;
  NSALDOINCLUINDOEMPENHO = NSALDOATUALFISICO - EMPENHO;
  suspend;
end^

/* PROC_SALDODISPONIVELVENDASGRADE: per active grid item (ATIVO not 'N') of
   the product IFK_PRODUTOS, by code: its balance today in the stocks with
   DISPONIVELVENDAS 'S' of the company IFK_EMPRESA or of its group, with
   SCONSOLIDAGRUPO 'S' also those of the group's companies (the physical
   balance of each such stock by P_SALDOESTOQUEPRODUTO for the company or
   the group, less PROC_ESTOQUEEMPENHADO once when SEMPENHADO is 'S'); its code, barcode, reduced description, and as
   PRECODEFAULT its price in the table IFK_TABELAPRECOVENDA by
   P_PRECOVENDAPRODUTO with no customer. */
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
declare variable GRUPO integer;
declare variable ESTOQUE integer;
declare variable SALDO numeric(18,6);
declare variable EMPENHO numeric(18,6);
begin
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESA into :GRUPO;
  for select PK, CODIGOPRODUTO, CODIGOBARRA, DESCRICAOALTERNATIVA from GRADEPRODUTO
      where FK_PRODUTOS = :IFK_PRODUTOS and coalesce(ATIVO, 'S') <> 'N'
      order by CODIGOPRODUTO, PK
      into :IPK_GRADEPRODUTO, :CODIGOPRODUTO, :CODIGOBARRA, :DESCRICAOALTERNATIVA do
  begin
    SALDODISPONIVELVENDAS = 0;
    for select S.PK from ESTOQUE S
        left join EMPRESAS E on E.PK = S.FK_EMPRESAS
        where S.DISPONIVELVENDAS = 'S'
          and (S.FK_EMPRESAS = :IFK_EMPRESA or S.FK_GRUPOEMPRESAS = :GRUPO
               or (:SCONSOLIDAGRUPO = 'S' and E.FK_GRUPOEMPRESAS = :GRUPO))
        into :ESTOQUE do
    begin
      select NSALDOATUALFISICO
      from P_SALDOESTOQUEPRODUTO(:ESTOQUE, :IFK_EMPRESA, :IPK_GRADEPRODUTO, current_date, 'N', :SCONSOLIDAGRUPO)
      into :SALDO;
      SALDODISPONIVELVENDAS = SALDODISPONIVELVENDAS + SALDO;
    end
    if (SEMPENHADO = 'S') then
    begin
      select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESA, :IPK_GRADEPRODUTO, :SCONSOLIDAGRUPO) into :EMPENHO;
      SALDODISPONIVELVENDAS = SALDODISPONIVELVENDAS - EMPENHO;
    end
    PRECODEFAULT = 0;
    select PRECOPRODUTO
    from P_PRECOVENDAPRODUTO(:IFK_EMPRESA, :IPK_GRADEPRODUTO, :IFK_TABELAPRECOVENDA, null, current_date)
    into :PRECODEFAULT;
    suspend;
  end
end^

set term ; ^
