/* The batch tools of the order workflow: the customers' block by days late
   and by credit, the renumbering of a company's sales orders, purchase
   orders and quotations, the purges of cancelled orders and of old
   quotations, and an entity's internet address of a type. */

/* The two kinds of block this file writes; an entity whose kind is above 1
   is blocked (the order and quotation forms refuse it). */
insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (91, 91, 'Títulos em atraso');
insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (92, 92, 'Limite de crédito excedido');

set term ^ ;

/* As of DATABLOQUEIO, the customers of the company or of its group that are
   not blocked yet (kind null or 1) and that have, in the company's
   receivables, an installment still open (status 1, 2, 3, 4, 5, 6 or 10,
   something of it open) whose due date is before DATABLOQUEIO by DIASATRASO
   days or more (PORDIASATRASO "S"), or open installments summing more than
   VALORLIMITECREDITO (PORLIMITECREDITO "S"), get the block of their cause
   (days late first), the date and a remark naming it. One row per customer
   blocked: its key. */
create or alter procedure PROC_BLOQUEIODECLIENTES (
  FK_EMPRESAS integer,
  DATABLOQUEIO date,
  PORLIMITECREDITO varchar(1),
  PORDIASATRASO varchar(1),
  VALORLIMITECREDITO numeric(18,2),
  DIASATRASO integer)
returns (
  IRESULT integer)
as
declare variable GRUPO integer;
declare variable ATRASO varchar(1);
declare variable ABERTO numeric(18,2);
declare variable TIPO integer;
declare variable OBSERVACAO varchar(200);
begin
  if (PORDIASATRASO is distinct from 'S' and PORLIMITECREDITO is distinct from 'S') then
    exit;
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :FK_EMPRESAS into :GRUPO;
  for select E.PK from ENTIDADES E
      where E.CLIENTE = 'S' and coalesce(E.FK_TIPOBLOQUEIO, 1) = 1
        and (E.FK_EMPRESAS = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :GRUPO)
      order by E.PK
      into :IRESULT do
  begin
    ATRASO = 'N';
    ABERTO = 0;
    select iif(max(iif(P.DATAVENCIMENTO < :DATABLOQUEIO
                       and P.DATAVENCIMENTO <= :DATABLOQUEIO - coalesce(:DIASATRASO, 0), 1, 0)) = 1, 'S', 'N'),
           coalesce(sum(P.VALOREMABERTOPARCELA), 0)
      from TITULOPAGARRECEBER T
        join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
        join PROC_STATUSATUALPARCTITULO(P.PK) ST on 1 = 1
      where T.FK_ENTIDADES = :IRESULT and T.FK_EMPRESAS = :FK_EMPRESAS and T.PAGARRECEBER = 'R'
        and ST.FK_STATUS in (1, 2, 3, 4, 5, 6, 10) and coalesce(P.VALOREMABERTOPARCELA, 0) > 0
      into :ATRASO, :ABERTO;
    TIPO = null;
    if (PORDIASATRASO = 'S' and ATRASO = 'S') then
    begin
      TIPO = 91;
      OBSERVACAO = 'Títulos em atraso há ' || coalesce(DIASATRASO, 0) || ' dias ou mais.';
    end
    else if (PORLIMITECREDITO = 'S' and ABERTO > coalesce(VALORLIMITECREDITO, 0)) then
    begin
      TIPO = 92;
      OBSERVACAO = 'Títulos em aberto acima de ' || coalesce(VALORLIMITECREDITO, 0) || '.';
    end
    if (TIPO is not null) then
    begin
      update ENTIDADES set FK_TIPOBLOQUEIO = :TIPO, DATABLOQUEIO = :DATABLOQUEIO, OBSERVACAOBLOQUEIO = :OBSERVACAO
        where PK = :IRESULT;
      suspend;
    end
  end
end^

/* Moves the counter of a numbering kind's scope for the company to NUMERO,
   where the kind's numbering is sequential. */
create or alter procedure P_AJUSTANUMERACAO (
  IFK_TIPOCADASTRO integer,
  IFK_EMPRESAS integer,
  INUMERO integer)
as
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  execute procedure P_NUMERACAOAUTOMATICA(:IFK_TIPOCADASTRO, :IFK_EMPRESAS, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  update KV_SEQUENCIA set SEQUENCIA = :INUMERO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :IFK_TIPOCADASTRO
      and DIFERENCIADOR = :DIFERENCIADOR;
end^

/* The company's sales orders numbered 1, 2, 3... in the order of their
   current number (orders without one last), ties by key; the numbering's
   counter then holds the highest. */
create or alter procedure PROC_RENUMERAPEDIDOSVENDA (
  IFK_EMPRESAS integer)
as
declare variable PK integer;
declare variable N integer = 0;
begin
  for select PK from PEDIDOVENDA where FK_EMPRESAS = :IFK_EMPRESAS
      order by NUMEROPEDIDOVENDA nulls last, PK
      into :PK do
  begin
    N = N + 1;
    update PEDIDOVENDA set NUMEROPEDIDOVENDA = :N where PK = :PK;
  end
  execute procedure P_AJUSTANUMERACAO(6, :IFK_EMPRESAS, :N);
end^

/* The same for the company's purchase orders (CODIGOPEDIDO). */
create or alter procedure PROC_RENUMERAPEDIDOSCOMPRA (
  IFK_EMPRESAS integer)
as
declare variable PK integer;
declare variable N integer = 0;
declare variable TIPO integer;
begin
  for select PK from PEDIDOCOMPRA where FK_EMPRESAS = :IFK_EMPRESAS
      order by CODIGOPEDIDO nulls last, PK
      into :PK do
  begin
    N = N + 1;
    update PEDIDOCOMPRA set CODIGOPEDIDO = :N where PK = :PK;
  end
  select FK_TIPOCADASTRO from NUMERACAOAUTOMATICA where TABELA = 'PEDIDOCOMPRA' into :TIPO;
  execute procedure P_AJUSTANUMERACAO(:TIPO, :IFK_EMPRESAS, :N);
end^

/* The same for the company's quotations (CODIGO). */
create or alter procedure PROC_RENUMERAORCAMENTOS (
  FK_EMPRESAS integer)
as
declare variable PK integer;
declare variable N integer = 0;
begin
  for select PK from ORCAMENTO where FK_EMPRESAS = :FK_EMPRESAS
      order by CODIGO nulls last, PK
      into :PK do
  begin
    N = N + 1;
    update ORCAMENTO set CODIGO = :N where PK = :PK;
  end
  execute procedure P_AJUSTANUMERACAO(135, :FK_EMPRESAS, :N);
end^

/* The company's cancelled sales orders (situation 3) issued up to
   DATALIMITE are deleted with their dependent rows (items, sellers, payment
   plan, their receivable titles); one still linked to an invoice, to a
   realised delivery, to a cash movement or with a title that has moved is
   kept. Then, with CRENUMERA "S", the company's orders are renumbered. */
create or alter procedure PROC_ELIMINAPEDIDOSCANCELADOS (
  FK_EMPRESAS integer,
  DATALIMITE date,
  CRENUMERA varchar(1))
as
declare variable PK integer;
begin
  for select P.PK from PEDIDOVENDA P
      where P.FK_EMPRESAS = :FK_EMPRESAS and P.FK_SITUACAOPEDIDO = 3 and P.DATAEMISSAO <= :DATALIMITE
        and not exists(select 1 from NOTASPEDIDOVENDA N where N.FK_PEDIDOVENDA = P.PK)
        and not exists(select 1 from PEDIDOSPORMOVTOCAIXA M where M.FK_PEDIDOVENDA = P.PK)
        and not exists(select 1 from ITENSPEDIDOVENDA I
                         join ENTREGAPEDVENDAREALIZADO E on E.FK_ITENSPEDIDOVENDA = I.PK
                       where I.FK_PEDIDOVENDA = P.PK)
        and not exists(select 1 from ITENSPEDIDOVENDA I
                         join DESMEMBROITENSPEDVENDA D on D.FK_ITENSPEDIDOVENDA = I.PK
                         join ENTREGAPEDVENDAREALIZADO E on E.FK_DESMEMBROITENSPEDVENDA = D.PK
                       where I.FK_PEDIDOVENDA = P.PK)
        and (select SRESULT from P_TITULOSPEDIDOMOVIMENTADOS(P.PK)) = 'N'
      order by P.PK
      into :PK do
    delete from PEDIDOVENDA where PK = :PK;
  if (CRENUMERA = 'S') then
    execute procedure PROC_RENUMERAPEDIDOSVENDA(:FK_EMPRESAS);
end^

/* The company's quotations issued up to DATALIMITE are deleted when open
   (situations 1, 2) and CEMABERTO is "S", cancelled (3) and CCANCELADO is
   "S", or turned into orders (4, 5) and CCOMPEDIDO is "S", with their items
   and payment plans; the orders made from them let go of them (the order
   and item links cleared). One whose order is linked to an invoice is
   kept. Then, with CRENUMERA "S", the company's quotations are renumbered. */
create or alter procedure PROC_ELIMINAORCAMENTOS (
  FK_EMPRESAS integer,
  DATALIMITE date,
  CEMABERTO varchar(1),
  CCANCELADO varchar(1),
  CCOMPEDIDO varchar(1),
  CRENUMERA varchar(1))
as
declare variable PK integer;
begin
  for select O.PK from ORCAMENTO O
      where O.FK_EMPRESAS = :FK_EMPRESAS and O.DATAEMISSAO <= :DATALIMITE
        and ((:CEMABERTO = 'S' and O.FK_SITUACAOORCAMENTO in (1, 2))
          or (:CCANCELADO = 'S' and O.FK_SITUACAOORCAMENTO = 3)
          or (:CCOMPEDIDO = 'S' and O.FK_SITUACAOORCAMENTO in (4, 5)))
        and not exists(select 1 from PEDIDOVENDA P join NOTASPEDIDOVENDA N on N.FK_PEDIDOVENDA = P.PK
                       where P.FK_ORCAMENTO = O.PK)
      order by O.PK
      into :PK do
  begin
    update PEDIDOVENDA set FK_ORCAMENTO = null where FK_ORCAMENTO = :PK;
    delete from ITENSORCAMITENSPEDVENDA
      where FK_ITENSORCAMENTO in (select I.PK from ITENSORCAMENTO I where I.FK_ORCAMENTO = :PK);
    delete from ORCAMENTO where PK = :PK;
  end
  if (CRENUMERA = 'S') then
    execute procedure PROC_RENUMERAORCAMENTOS(:FK_EMPRESAS);
end^

/* An entity's internet address of a type. At most one row: the entity's
   first address (by key) of ITIPOENDERECOINTERNET, else its first of
   ITIPOALTERNATIVO (0: none); no row when it has neither. */
create or alter procedure PROC_ENDINTERNETENTIDADE (
  IPKENTIDADE integer,
  ITIPOENDERECOINTERNET integer,
  ITIPOALTERNATIVO integer)
returns (
  CENDINTERNET varchar(200))
as
begin
  select first 1 I.ENDERECOINTERNET from ENTIDADESINTERNET I
  where I.FK_ENTIDADES = :IPKENTIDADE and I.FK_TIPOENDERECOINTERNET = :ITIPOENDERECOINTERNET
  order by I.PK
  into :CENDINTERNET;
  if (row_count = 0 and coalesce(ITIPOALTERNATIVO, 0) <> 0) then
    select first 1 I.ENDERECOINTERNET from ENTIDADESINTERNET I
    where I.FK_ENTIDADES = :IPKENTIDADE and I.FK_TIPOENDERECOINTERNET = :ITIPOALTERNATIVO
    order by I.PK
    into :CENDINTERNET;
  if (row_count > 0) then
    suspend;
end^

set term ; ^
