/* Boletos and the settlement of receivables: the keys of the rows written
   without one, the boleto statuses refused and cancelled, the boleto and
   installment statuses, the portfolio's boleto counter, the billing address
   of an entity, the card administrator's rate, and the open value, status
   and return credits that each settled installment keeps. */

/* Boleto history and links, settled installments, cheque history and card
   transfers come without a key: each takes the next of its table. */
create sequence G_HISTORICOBOLETO;
create sequence G_BOLETOPARCPAGARRECEBER;
create sequence G_PARCELASPAGASBAIXA;
create sequence G_HISTORICOCHEQUE;
create sequence G_PARCELASCONTROLECARTAO;

create exception E_SALDODEVOLUCAOVENDA 'Saldo da devolução de venda insuficiente para a baixa.';

insert into STATUSBOLETO (PK, CODIGO, DESCRICAO) values (4, 4, 'Rejeitado');
insert into STATUSBOLETO (PK, CODIGO, DESCRICAO) values (5, 5, 'Cancelado');

/* The history row that a settled installment wrote goes with it. */
alter table HISTORICOPARCPAGARRECEBER add FK_PARCELASPAGASBAIXA integer;
alter table HISTORICOPARCPAGARRECEBER add constraint FK_HISTPARCPAGREC_PARCPAGASBX
  foreign key (FK_PARCELASPAGASBAIXA) references PARCELASPAGASBAIXA (PK) on delete cascade;
create index IX_HISTPARCPAGREC_PARCELA on HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER);
create index IX_BOLETOPARCPAGREC_PARCELA on BOLETOPARCPAGARRECEBER (FK_PARCPAGARRECEBER);

set term ^ ;

/* The rows already there keep their keys: each sequence starts past them. */
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) from HISTORICOBOLETO into :ULTIMO;
  ULTIMO = gen_id(G_HISTORICOBOLETO, :ULTIMO);
  select coalesce(max(PK), 0) from BOLETOPARCPAGARRECEBER into :ULTIMO;
  ULTIMO = gen_id(G_BOLETOPARCPAGARRECEBER, :ULTIMO);
  select coalesce(max(PK), 0) from PARCELASPAGASBAIXA into :ULTIMO;
  ULTIMO = gen_id(G_PARCELASPAGASBAIXA, :ULTIMO);
  select coalesce(max(PK), 0) from HISTORICOCHEQUE into :ULTIMO;
  ULTIMO = gen_id(G_HISTORICOCHEQUE, :ULTIMO);
  select coalesce(max(PK), 0) from PARCELASCONTROLECARTAO into :ULTIMO;
  ULTIMO = gen_id(G_PARCELASCONTROLECARTAO, :ULTIMO);
end^

create trigger TBI_HISTORICOBOLETO for HISTORICOBOLETO
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_HISTORICOBOLETO, 1);
end^

create trigger TBI_BOLETOPARCPAGARRECEBER for BOLETOPARCPAGARRECEBER
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_BOLETOPARCPAGARRECEBER, 1);
end^

create trigger TBI_PARCELASPAGASBAIXA for PARCELASPAGASBAIXA
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_PARCELASPAGASBAIXA, 1);
end^

create trigger TBI_HISTORICOCHEQUE for HISTORICOCHEQUE
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_HISTORICOCHEQUE, 1);
end^

create trigger TBI_PARCELASCONTROLECARTAO for PARCELASCONTROLECARTAO
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_PARCELASCONTROLECARTAO, 1);
end^

/* The status of a boleto: that of its latest history row (the latest date;
   on one date the highest key); null without history. */
create or alter procedure P_STATUSBOLETO (
  IPKBOLETO integer)
returns (
  FK_STATUS integer)
as
begin
  FK_STATUS = null;
  select first 1 FK_STATUSBOLETO from HISTORICOBOLETO
    where FK_BOLETOS = :IPKBOLETO
    order by DATA desc nulls last, PK desc
    into :FK_STATUS;
  suspend;
end^

/* The boleto status of an installment: the status of its latest boleto (the
   highest boleto key among its links); 0 when it has none, or when that
   boleto has no history. */
create or alter procedure P_STATUSBOLETOPARCELA (
  IPKPARCELA integer)
returns (
  FK_STATUS integer)
as
declare variable BOLETO integer;
begin
  BOLETO = null;
  select max(FK_BOLETOS) from BOLETOPARCPAGARRECEBER where FK_PARCPAGARRECEBER = :IPKPARCELA into :BOLETO;
  FK_STATUS = 0;
  if (BOLETO is not null) then
    select coalesce(FK_STATUS, 0) from P_STATUSBOLETO(:BOLETO) into :FK_STATUS;
  suspend;
end^

/* The portfolio's next boleto number: its NUMEROULTIMOBOLETO raised by one
   (from 0 when empty) and answered; a portfolio that does not exist answers
   no row. A concurrent draw holds the row until it commits: the caller's
   transaction waits for it (wait), and the update conflict that follows is
   met by drawing again over the number it committed, so that both draws
   succeed with different numbers. */
create or alter procedure P_PROXNUMBOLETO (
  IPKCARTEIRASCONTACORRENTE integer)
returns (
  IRESULT integer)
as
declare variable FEITO smallint = 0;
begin
  while (FEITO = 0) do
  begin
    IRESULT = null;
    update CARTEIRASCONTACORRENTE set NUMEROULTIMOBOLETO = coalesce(NUMEROULTIMOBOLETO, 0) + 1
      where PK = :IPKCARTEIRASCONTACORRENTE
      returning NUMEROULTIMOBOLETO into :IRESULT;
    FEITO = 1;
    when gdscode update_conflict, gdscode lock_conflict, gdscode deadlock do
      FEITO = 0;
  end
  if (IRESULT is not null) then
    suspend;
end^

/* An entity's billing address: its address of kind 3 (billing), else of
   kind 2, else of kind 1, else its first by key; each text cut to the
   length answered, with the state's abbreviation. No address: no row. */
create or alter procedure PROC_ENDERECOCOBRANCAENTIDADE (
  IFK_ENTIDADES integer)
returns (
  ENDERECO varchar(40),
  NUMERO varchar(6),
  COMPLEMENTO varchar(20),
  BAIRRO varchar(20),
  CEP varchar(9),
  CIDADE varchar(20),
  SIGLAESTADO varchar(3))
as
begin
  for select first 1 substring(E.ENDERECO from 1 for 40), substring(E.NUMERO from 1 for 6),
        substring(E.COMPLEMENTO from 1 for 20), substring(E.BAIRRO from 1 for 20), substring(E.CEP from 1 for 9),
        substring(E.CIDADE from 1 for 20), substring(S.SIGLAESTADOS from 1 for 3)
      from ENTIDADESENDERECOS E
        left outer join ESTADOS S on S.PK = E.FK_ESTADOS
      where E.FK_ENTIDADES = :IFK_ENTIDADES
      order by case E.FK_TIPOENDERECOS when 3 then 1 when 2 then 2 when 1 then 3 else 4 end, E.PK
      into :ENDERECO, :NUMERO, :COMPLEMENTO, :BAIRRO, :CEP, :CIDADE, :SIGLAESTADO
  do
    suspend;
end^

/* The administrator's rate for a sale in that many installments: each row
   "up to n" applies to sales of up to n installments, so the row with the
   smallest number not below the one asked; past every row, the largest
   row's rate; an administrator without rows, 0. */
create or alter procedure P_TAXAADMCARTAOCREDITO (
  IPKADMCARTAOCREDITO integer,
  INUMEROPARCELAS integer)
returns (
  NPERCTAXACREDITO numeric(9,4))
as
begin
  NPERCTAXACREDITO = null;
  select first 1 PERCTAXACREDITO from PARCELASADMCARTAOCREDITO
    where FK_ADMCARTAOCREDITO = :IPKADMCARTAOCREDITO and NUMEROPARCELAS >= :INUMEROPARCELAS
    order by NUMEROPARCELAS, PK
    into :NPERCTAXACREDITO;
  if (NPERCTAXACREDITO is null) then
    select first 1 PERCTAXACREDITO from PARCELASADMCARTAOCREDITO
      where FK_ADMCARTAOCREDITO = :IPKADMCARTAOCREDITO
      order by NUMEROPARCELAS desc, PK desc
      into :NPERCTAXACREDITO;
  NPERCTAXACREDITO = coalesce(NPERCTAXACREDITO, 0);
  suspend;
end^

/* An installment's open value after its settlements: VALORTOTAL less the
   sum of VALORPARCELAPAGO of its settled rows, never below 0. */
create or alter procedure P_ATUALIZAABERTOPARCELA (
  IPKPARCELA integer)
returns (
  NABERTO numeric(18,2))
as
begin
  NABERTO = 0;
  select maxvalue(coalesce(P.VALORTOTAL, 0) - coalesce((select sum(B.VALORPARCELAPAGO) from PARCELASPAGASBAIXA B
           where B.FK_PARCELAPAGARRECEBER = P.PK), 0), 0)
    from PARCPAGARRECEBER P where P.PK = :IPKPARCELA
    into :NABERTO;
  update PARCPAGARRECEBER set VALOREMABERTOPARCELA = :NABERTO where PK = :IPKPARCELA;
end^

/* A settled installment, as it is written:
   - the installment's open value follows (P_ATUALIZAABERTOPARCELA);
   - a history row of the installment, dated the settlement's DATABAIXA and
     tied to the row, of status 11 (settled) when the open value reached 0
     and 10 (partly settled) otherwise; the row's deletion takes it (the
     foreign key cascades), and the current status is then again that of the
     latest row left (PROC_STATUSATUALPARCTITULO);
   - a row that names a sales return lowers the return's SALDO by its
     VALORBAIXA and gives it back when deleted; a balance that would go
     below 0 refuses the row.
   An update counts as the old row's deletion and the new row's insertion. */
create trigger TAIUD_PARCELASPAGASBAIXA for PARCELASPAGASBAIXA
active after insert or update or delete position 0
as
declare variable ABERTO numeric(18,2);
declare variable DATABAIXA date;
declare variable SALDO numeric(18,2);
begin
  if (updating or deleting) then
  begin
    if (updating) then
      delete from HISTORICOPARCPAGARRECEBER where FK_PARCELASPAGASBAIXA = old.PK;
    if (old.FK_DEVOLUCAOVENDA is not null) then
      update DEVOLUCAOVENDA set SALDO = coalesce(SALDO, 0) + coalesce(old.VALORBAIXA, 0)
        where PK = old.FK_DEVOLUCAOVENDA;
    execute procedure P_ATUALIZAABERTOPARCELA(old.FK_PARCELAPAGARRECEBER) returning_values :ABERTO;
  end
  if (inserting or updating) then
  begin
    if (new.FK_DEVOLUCAOVENDA is not null) then
    begin
      SALDO = null;
      select SALDO from DEVOLUCAOVENDA where PK = new.FK_DEVOLUCAOVENDA into :SALDO;
      if (coalesce(SALDO, 0) < coalesce(new.VALORBAIXA, 0)) then
        exception E_SALDODEVOLUCAOVENDA;
      update DEVOLUCAOVENDA set SALDO = coalesce(SALDO, 0) - coalesce(new.VALORBAIXA, 0)
        where PK = new.FK_DEVOLUCAOVENDA;
    end
    execute procedure P_ATUALIZAABERTOPARCELA(new.FK_PARCELAPAGARRECEBER) returning_values :ABERTO;
    select DATABAIXA from BAIXAPAGARRECEBER where PK = new.FK_BAIXAPAGARRECEBER into :DATABAIXA;
    insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA, FK_PARCELASPAGASBAIXA)
      values (new.FK_PARCELAPAGARRECEBER, iif(:ABERTO = 0, 11, 10), coalesce(:DATABAIXA, current_date), new.PK);
  end
end^

set term ; ^
