/* A customer's credit position in a company: the rows that hold his credit
   (receivable installments still open, orders without a title, pending
   cheques), read both by the credit query and by the procedure that answers
   the available credit, so the two agree. */

set term ^ ;

/* The customer's receivable installments of the company whose current
   status is 1 open, 2 discounted, 3 back from discount, 4 in collection,
   5 back from collection, 6 protested or 10 partly settled. EMATRASO "S"
   when due before the company's billing date (today without one). */
create or alter procedure PROC_PARCELASLIMITECREDITO (
  IPKENTIDADE integer,
  IPKEMPRESA integer)
returns (
  FK_ENTIDADES integer,
  DATAEMISSAO date,
  VALOREMABERTOPARCELA numeric(18,2),
  DATAVENCIMENTO date,
  DOCUMENTOPARCELA varchar(20),
  CODIGOTIPODOCUMENTO varchar(3),
  STATUSATUAL varchar(40),
  EMATRASO varchar(1))
as
declare variable FATURAMENTO date;
begin
  select first 1 DATAFATURAMENTO from CONFIGURACAOLOJA where FK_EMPRESAS = :IPKEMPRESA into :FATURAMENTO;
  FATURAMENTO = coalesce(FATURAMENTO, current_date);
  for select T.FK_ENTIDADES, T.DATAEMISSAO, P.VALOREMABERTOPARCELA, P.DATAVENCIMENTO, P.DOCUMENTOPARCELA,
        D.CODIGO, S.DESCRICAO, iif(P.DATAVENCIMENTO < :FATURAMENTO, 'S', 'N')
      from TITULOPAGARRECEBER T
        join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
        join PROC_STATUSATUALPARCTITULO(P.PK) ST on 1 = 1
        left join STATUSPARCPAGARRECEBER S on S.PK = ST.FK_STATUS
        left join TIPODOCUMENTO D on D.PK = T.FK_TIPODOCUMENTO
      where T.FK_ENTIDADES = :IPKENTIDADE and T.FK_EMPRESAS = :IPKEMPRESA and T.PAGARRECEBER = 'R'
        and ST.FK_STATUS in (1, 2, 3, 4, 5, 6, 10)
      order by P.DATAVENCIMENTO, P.PK
      into :FK_ENTIDADES, :DATAEMISSAO, :VALOREMABERTOPARCELA, :DATAVENCIMENTO, :DOCUMENTOPARCELA,
        :CODIGOTIPODOCUMENTO, :STATUSATUAL, :EMATRASO
  do
    suspend;
end^

/* The customer's orders of the company in the situations 1, 2, 4 and 6
   that no title points to yet. */
create or alter procedure PROC_PEDIDOSLIMITECREDITO (
  IPKENTIDADE integer,
  IPKEMPRESA integer)
returns (
  PK integer,
  FK_ENTIDADES integer,
  DATAEMISSAO date,
  NUMEROPEDIDOVENDA integer,
  NUMEROPEDIDOCLIENTE varchar(20),
  TOTALLIQUIDO numeric(18,2),
  SITUACAOPEDIDO varchar(20))
as
begin
  for select P.PK, P.FK_ENTIDADES, P.DATAEMISSAO, P.NUMEROPEDIDOVENDA, P.NUMEROPEDIDOCLIENTE, P.TOTALLIQUIDO,
        S.DESCRICAO
      from PEDIDOVENDA P
        left join SITUACAOPEDIDO S on S.PK = P.FK_SITUACAOPEDIDO
      where P.FK_ENTIDADES = :IPKENTIDADE and P.FK_EMPRESAS = :IPKEMPRESA
        and P.FK_SITUACAOPEDIDO in (1, 2, 4, 6)
        and not exists(select 1 from TITULOPAGARRECEBER T where T.FK_PEDIDOVENDA = P.PK)
      order by P.DATAEMISSAO, P.NUMEROPEDIDOVENDA
      into :PK, :FK_ENTIDADES, :DATAEMISSAO, :NUMEROPEDIDOVENDA, :NUMEROPEDIDOCLIENTE, :TOTALLIQUIDO,
        :SITUACAOPEDIDO
  do
    suspend;
end^

/* The customer's cheques of the company whose current status is none of
   4 discounted in advance, 6 passed on, 16 cleared, 17 sold, 18 received
   otherwise and 19 lost. */
create or alter procedure PROC_CHEQUESLIMITECREDITO (
  IPKENTIDADE integer,
  IPKEMPRESA integer)
returns (
  LANCAMENTO integer,
  CODIGOBANCO integer,
  CONTA varchar(20),
  AGENCIA varchar(20),
  CHEQUE varchar(20),
  DATAEMISSAO date,
  DATAPARADEPOSITO date,
  VALOR numeric(18,2))
as
begin
  for select C.LANCAMENTO, B.CODIGOBANCO, C.CONTA, C.AGENCIA, C.CHEQUE, C.DATAEMISSAO, C.DATAPARADEPOSITO,
        C.VALOR
      from CONTROLECHEQUE C
        left join BANCOS B on B.PK = C.FK_BANCOS
      where C.FK_ENTIDADES = :IPKENTIDADE and C.FK_EMPRESAS = :IPKEMPRESA
        and coalesce((select IPKSTATUS from PROC_STATUSATUALCHEQUE(C.PK)), 0) not in (4, 6, 16, 17, 18, 19)
      order by C.DATAPARADEPOSITO, C.LANCAMENTO
      into :LANCAMENTO, :CODIGOBANCO, :CONTA, :AGENCIA, :CHEQUE, :DATAEMISSAO, :DATAPARADEPOSITO, :VALOR
  do
    suspend;
end^

/* The available credit: the registration's limit (none: 0) less the
   installments, orders and cheques above. Always one row. */
create or alter procedure PROC_LIMITECREDITOCLIENTE (
  IPKENTIDADE integer,
  IPKEMPRESA integer)
returns (
  NRESULT numeric(18,6))
as
declare variable PARCELAS numeric(18,2);
declare variable PEDIDOS numeric(18,2);
declare variable CHEQUES numeric(18,2);
begin
  select coalesce(LIMITECREDITO, 0) from ENTIDADES where PK = :IPKENTIDADE into :NRESULT;
  NRESULT = coalesce(NRESULT, 0);
  select coalesce(sum(VALOREMABERTOPARCELA), 0) from PROC_PARCELASLIMITECREDITO(:IPKENTIDADE, :IPKEMPRESA)
    into :PARCELAS;
  select coalesce(sum(TOTALLIQUIDO), 0) from PROC_PEDIDOSLIMITECREDITO(:IPKENTIDADE, :IPKEMPRESA) into :PEDIDOS;
  select coalesce(sum(VALOR), 0) from PROC_CHEQUESLIMITECREDITO(:IPKENTIDADE, :IPKEMPRESA) into :CHEQUES;
  NRESULT = NRESULT - PARCELAS - PEDIDOS - CHEQUES;
  suspend;
end^

/* The factor of a unit against the stock unit of a grid product: what one
   of that unit is in stock units, by the product's own conversion or the
   general one between the two units (the rule of the stock conversion,
   which answers it for a quantity of 1); 1 without any. */
create or alter procedure P_FATORCONVERSAOUNIDADEMEDIDA (
  IPKUNIDADEMEDIDA integer,
  IPKUNIDADEESTOQUE integer,
  IPKGRADEPRODUTO integer)
returns (
  NFATOR numeric(18,6))
as
begin
  NFATOR = null;
  if (IPKUNIDADEMEDIDA is distinct from IPKUNIDADEESTOQUE) then
    select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:IPKUNIDADEMEDIDA, :IPKGRADEPRODUTO, 1, 0)
      into :NFATOR;
  NFATOR = coalesce(NFATOR, 1);
  suspend;
end^

/* "S" when the product may be used under the operation: it has a row of
   that operation among its operations, or none at all; else "N". */
create or alter procedure PROC_EXISTEOPERACAOPRODUTO (
  IFK_PRODUTOS integer,
  IFK_OPNOTAFISCAL integer)
returns (
  CRESULT varchar(1))
as
begin
  CRESULT = 'N';
  if (exists(select 1 from OPNOTAPRODUTO where FK_PRODUTOS = :IFK_PRODUTOS and FK_OPNOTAFISCAL = :IFK_OPNOTAFISCAL)
      or not exists(select 1 from OPNOTAPRODUTO where FK_PRODUTOS = :IFK_PRODUTOS)) then
    CRESULT = 'S';
  suspend;
end^

set term ; ^

/* The return-invoice lines stored without a key take one. */
create sequence G_INFORMACOESNFDEVOLUCAO;

set term ^ ;
create trigger T_INFORMACOESNFDEVOLUCAO_PK for INFORMACOESNFDEVOLUCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_INFORMACOESNFDEVOLUCAO;
end^
set term ; ^
