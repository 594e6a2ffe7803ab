/* Inventory closing dates close the stock: a company whose inventory has
   been reported expects that period's balances never to move again. A
   movement of a company (and the lot and serial rows of a movement) dated
   on or before its latest closing date is neither inserted, changed nor
   deleted, and the reprocessing and recalculation tools start after that
   date. The purge of old movements, which keeps every balance by writing
   opening postings, is not refused. The rules are in MOTOR-ESTOQUE.md
   ("Closing dates"). */

create sequence G_FECHAMENTOINVENTARIO;

create index IX_FECHAMENTOINVENTARIO_DATA on FECHAMENTOINVENTARIO (FK_EMPRESAS, DATA);

create exception E_ESTOQUEFECHADO 'Estoque fechado em @1: movimentação não permitida nesta data.';

set term ^ ;

/* The new generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from FECHAMENTOINVENTARIO into :MAIOR;
  execute statement 'alter sequence G_FECHAMENTOINVENTARIO restart with ' || MAIOR;
end^

create trigger T_FECHAMENTOINVENTARIO for FECHAMENTOINVENTARIO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_FECHAMENTOINVENTARIO;
end^

/* The company's latest closing date; null when it has none. */
create or alter function F_FECHAMENTOESTOQUE (
  IFK_EMPRESAS integer)
returns date
as
begin
  return (select max(DATA) from FECHAMENTOINVENTARIO where FK_EMPRESAS = :IFK_EMPRESAS);
end^

/* DINICIAL, or the day after the company's latest closing when that is
   later: where the tools of the company start. */
create or alter function F_INICIOESTOQUEABERTO (
  IFK_EMPRESAS integer,
  DINICIAL date)
returns date
as
declare variable FECHAMENTO date;
begin
  FECHAMENTO = F_FECHAMENTOESTOQUE(IFK_EMPRESAS);
  if (FECHAMENTO is not null and (DINICIAL is null or DINICIAL <= FECHAMENTO)) then
    return FECHAMENTO + 1;
  return DINICIAL;
end^

/* Refuses a movement of the company dated on or before its latest closing
   date, with that date as dd/mm/yyyy; not while the purge of old movements
   runs (ESTOQUE_SEMPOSTAGEM "S"). */
create or alter procedure P_CONFEREFECHAMENTOESTOQUE (
  IFK_EMPRESAS integer,
  DLANCAMENTO date)
as
declare variable FECHAMENTO date;
begin
  if (IFK_EMPRESAS is null or DLANCAMENTO is null
      or rdb$get_context('USER_TRANSACTION', 'ESTOQUE_SEMPOSTAGEM') = 'S') then
    exit;
  FECHAMENTO = F_FECHAMENTOESTOQUE(IFK_EMPRESAS);
  if (DLANCAMENTO <= FECHAMENTO) then
    exception E_ESTOQUEFECHADO using (lpad(extract(day from FECHAMENTO), 2, '0') || '/' ||
                                      lpad(extract(month from FECHAMENTO), 2, '0') || '/' ||
                                      extract(year from FECHAMENTO));
end^

create trigger T_LANCAMENTOESTOQUE_FECHAMENTO for LANCAMENTOESTOQUE active before insert or update or delete position 0
as
begin
  if (not inserting) then
    execute procedure P_CONFEREFECHAMENTOESTOQUE(old.FK_EMPRESAS, old.DATALANCAMENTO);
  if (not deleting) then
    execute procedure P_CONFEREFECHAMENTOESTOQUE(new.FK_EMPRESAS, new.DATALANCAMENTO);
end^

/* The company and date of a lot or serial row's movement, checked. */
create or alter procedure P_CONFEREFECHAMENTOLANCAMENTO (
  IPKLANCAMENTO integer)
as
declare variable EMPRESA integer;
declare variable DATA date;
begin
  if (IPKLANCAMENTO is null) then
    exit;
  select FK_EMPRESAS, DATALANCAMENTO from LANCAMENTOESTOQUE where PK = :IPKLANCAMENTO into :EMPRESA, :DATA;
  execute procedure P_CONFEREFECHAMENTOESTOQUE(:EMPRESA, :DATA);
end^

create trigger T_MOVTOLOTEPRODUTO_FECHAMENTO for MOVTOLOTEPRODUTO active before insert or update or delete position 5
as
begin
  if (not inserting) then
    execute procedure P_CONFEREFECHAMENTOLANCAMENTO(old.FK_LANCAMENTOESTOQUE);
  if (not deleting) then
    execute procedure P_CONFEREFECHAMENTOLANCAMENTO(new.FK_LANCAMENTOESTOQUE);
end^

create trigger T_MOVTONUMEROSERIE_FECHAMENTO for MOVTONUMEROSERIEPRODUTO active before insert or update or delete
  position 5
as
begin
  if (not inserting) then
    execute procedure P_CONFEREFECHAMENTOLANCAMENTO(old.FK_LANCAMENTOESTOQUE);
  if (not deleting) then
    execute procedure P_CONFEREFECHAMENTOLANCAMENTO(new.FK_LANCAMENTOESTOQUE);
end^

/* P_RECALCULAPERIODOESTOQUE: the running figures of every key of the
   company IFK_EMPRESAS with a posting dated from DINICIAL on (from the day
   after its latest closing when that is later), recomputed from that date;
   IRESULT the postings recomputed. A reprocessing rebuilds its movements
   with ESTOQUE_SEMRECALCULO "S" and then calls it once. */
create or alter procedure P_RECALCULAPERIODOESTOQUE (
  IFK_EMPRESAS integer,
  DINICIAL date)
returns (
  IRESULT integer)
as
declare variable ESTOQUE integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable N integer;
begin
  IRESULT = 0;
  DINICIAL = F_INICIOESTOQUEABERTO(IFK_EMPRESAS, DINICIAL);
  for select distinct FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS from MOVIMENTOESTOQUE
      where FK_EMPRESAS = :IFK_EMPRESAS and DATALANCAMENTO >= :DINICIAL and FK_GRADEPRODUTO is not null
      into :ESTOQUE, :GRADE, :TERCEIRO do
  begin
    execute procedure P_RECALCULAFIGURASESTOQUE(:IFK_EMPRESAS, :ESTOQUE, :GRADE, :TERCEIRO, :DINICIAL)
      returning_values :N;
    IRESULT = IRESULT + N;
  end
  suspend;
end^

/* P_REPROCESSAMOVIMENTOSESTOQUE: the postings of a set of the company's
   movements dated after its latest closing rebuilt: with IPKLOTE empty every
   movement dated from DINICIAL to DFINAL; with IPKLOTE 0 those of the
   batches dated in the period; else those of the batch IPKLOTE. The
   movements are rebuilt without recomputing (ESTOQUE_SEMRECALCULO), then
   every key of the company from the earliest date among the old and new
   postings (P_RECALCULAPERIODOESTOQUE). IRESULT: the movements
   reprocessed. */
create or alter procedure P_REPROCESSAMOVIMENTOSESTOQUE (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKLOTE integer)
returns (
  IRESULT integer)
as
declare variable PK integer;
declare variable DATA date;
declare variable ANTIGA date;
declare variable INICIO date;
declare variable ABERTO date;
declare variable N integer;
begin
  IRESULT = 0;
  ABERTO = coalesce(F_INICIOESTOQUEABERTO(IFK_EMPRESAS, null), date '0001-01-01');
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', 'S');
  for select L.PK, L.DATALANCAMENTO from LANCAMENTOESTOQUE L
      left join LOTELANCAMENTOSESTOQUE B on B.PK = L.FK_LOTELANCAMENTOESTOQUE
      where ((:IPKLOTE is null and L.FK_EMPRESAS = :IFK_EMPRESAS and L.DATALANCAMENTO between :DINICIAL and :DFINAL)
             or (:IPKLOTE = 0 and B.FK_EMPRESAS = :IFK_EMPRESAS and B.DATALANCAMENTO between :DINICIAL and :DFINAL)
             or (:IPKLOTE <> 0 and B.FK_EMPRESAS = :IFK_EMPRESAS and B.PK = :IPKLOTE))
        and L.DATALANCAMENTO >= :ABERTO
      into :PK, :DATA do
  begin
    ANTIGA = null;
    select min(DATALANCAMENTO) from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE = :PK into :ANTIGA;
    execute procedure P_POSTALANCAMENTOESTOQUE(:PK);
    if (ANTIGA is not null and (INICIO is null or ANTIGA < INICIO)) then
      INICIO = ANTIGA;
    if (DATA is not null and (INICIO is null or DATA < INICIO)) then
      INICIO = DATA;
    IRESULT = IRESULT + 1;
  end
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null);
  if (INICIO is not null) then
    select IRESULT from P_RECALCULAPERIODOESTOQUE(:IFK_EMPRESAS, :INICIO) into :N;
  suspend;
  when any do
  begin
    rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null);
    exception;
  end
end^

/* P_RECALCULOSALDOESTOQUE: the running figures of the postings in the
   stock IFK_ESTOQUE recomputed from DDATAINICIAL (for each company from
   the day after its latest closing when that is later), of the variant
   IFK_GRADEPRODUTO or of every one (0), of the company IFK_EMPRESAS or,
   when it is 0, of every company of the group IFK_GRUPOEMPRESAS. The entry
   and exit operations, when given, must post first into that stock
   (E_VALORINVALIDO otherwise); the recomputation itself needs no
   movement. IRESULT: the postings recomputed. */
create or alter procedure P_RECALCULOSALDOESTOQUE (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_ESTOQUE integer,
  IFK_GRADEPRODUTO integer,
  DDATAINICIAL date,
  IFK_OPFISICAENTRADA integer,
  IFK_OPFISICASAIDA integer)
returns (
  IRESULT integer)
as
declare variable EMPRESA integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable N integer;
begin
  if (exists(select 1 from OPFISICAESTOQUE
             where PK in (:IFK_OPFISICAENTRADA, :IFK_OPFISICASAIDA) and FK_ESTOQUELCTO1 is distinct from :IFK_ESTOQUE)) then
    exception E_VALORINVALIDO 'A operação não movimenta o estoque do recálculo.';
  IRESULT = 0;
  for select distinct M.FK_EMPRESAS, M.FK_GRADEPRODUTO, M.FK_ENTIDADESTERCEIROS from MOVIMENTOESTOQUE M
      join EMPRESAS E on E.PK = M.FK_EMPRESAS + 0
      where M.FK_ESTOQUE = :IFK_ESTOQUE and M.DATALANCAMENTO >= :DDATAINICIAL and M.FK_GRADEPRODUTO is not null
        and (coalesce(:IFK_GRADEPRODUTO, 0) = 0 or M.FK_GRADEPRODUTO = :IFK_GRADEPRODUTO)
        and (E.PK = :IFK_EMPRESAS or (coalesce(:IFK_EMPRESAS, 0) = 0 and E.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS))
      into :EMPRESA, :GRADE, :TERCEIRO do
  begin
    execute procedure P_RECALCULAFIGURASESTOQUE(:EMPRESA, :IFK_ESTOQUE, :GRADE, :TERCEIRO,
                                                F_INICIOESTOQUEABERTO(:EMPRESA, :DDATAINICIAL))
      returning_values :N;
    IRESULT = IRESULT + N;
  end
  suspend;
end^

/* The reprocessing of documents: the movements of the company IFK_EMPRESAS's
   documents of the kind dated from DINICIAL to DFINAL (an incoming
   invoice's DATALANCAMENTO, else its DATAEMISSAO), or of the one document
   IPKORIGEM of the company when it is not 0, rebuilt with their postings;
   only the documents dated after the company's latest closing. IRESULT the
   documents reprocessed. */
create or alter procedure P_REPROCESSAESTOQUENFSAIDA (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
declare variable DOCUMENTO integer;
declare variable ABERTO date;
begin
  IRESULT = 0;
  ABERTO = coalesce(F_INICIOESTOQUEABERTO(IFK_EMPRESAS, null), date '0001-01-01');
  for select PK from NOTAFISCALSAIDA
      where FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IPKORIGEM, 0) = 0 and DATAEMISSAO between :DINICIAL and :DFINAL or PK = :IPKORIGEM)
        and DATAEMISSAO >= :ABERTO
      into :DOCUMENTO do
  begin
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('S', :DOCUMENTO, 'S');
    IRESULT = IRESULT + 1;
  end
  suspend;
end^

create or alter procedure P_REPROCESSAESTOQUENFENTRADA (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
declare variable DOCUMENTO integer;
declare variable ABERTO date;
begin
  IRESULT = 0;
  ABERTO = coalesce(F_INICIOESTOQUEABERTO(IFK_EMPRESAS, null), date '0001-01-01');
  for select PK from NOTAFISCALENTRADA
      where FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IPKORIGEM, 0) = 0 and coalesce(DATALANCAMENTO, DATAEMISSAO) between :DINICIAL and :DFINAL
             or PK = :IPKORIGEM)
        and coalesce(DATALANCAMENTO, DATAEMISSAO) >= :ABERTO
      into :DOCUMENTO do
  begin
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('E', :DOCUMENTO, 'S');
    IRESULT = IRESULT + 1;
  end
  suspend;
end^

create or alter procedure P_REPROCESSAESTOQUECUPOM (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
declare variable DOCUMENTO integer;
declare variable ABERTO date;
begin
  IRESULT = 0;
  ABERTO = coalesce(F_INICIOESTOQUEABERTO(IFK_EMPRESAS, null), date '0001-01-01');
  for select PK from CUPOMFISCAL
      where FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IPKORIGEM, 0) = 0 and DATAEMISSAO between :DINICIAL and :DFINAL or PK = :IPKORIGEM)
        and DATAEMISSAO >= :ABERTO
      into :DOCUMENTO do
  begin
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('C', :DOCUMENTO, 'S');
    IRESULT = IRESULT + 1;
  end
  suspend;
end^

set term ; ^

/* The rights rows of the closing dates' and the lot and serial number
   registrations. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Datas de Fechamento de Inventário', 'CadFechamentoInventario' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Lote de Produto', 'CadLoteProduto' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Número Série de Produto', 'CadNumeroSerieProduto' from FORMS;
