/* The cash register's procedures: whether two companies belong to one
   company group, and a customer's credit from sales returns. */
set term ^ ;

/* "S" when both companies exist and share a company group (a company and
   itself count as one group); "N" otherwise, also for a company without
   group or a key not found. */
create or alter procedure PROC_EMPRESASDOMESMOGRUPO (
  IFK_EMPRESAS integer,
  IFK_EMPRESASOUTRA integer)
returns (
  CRESULT varchar(1))
as
begin
  CRESULT = 'N';
  if (exists(select 1 from EMPRESAS E where E.PK = :IFK_EMPRESAS)
      and exists(select 1 from EMPRESAS O where O.PK = :IFK_EMPRESASOUTRA)) then
  begin
    if (IFK_EMPRESAS = IFK_EMPRESASOUTRA) then
      CRESULT = 'S';
    else if (exists(select 1 from EMPRESAS E join EMPRESAS O on O.FK_GRUPOEMPRESAS = E.FK_GRUPOEMPRESAS
                    where E.PK = :IFK_EMPRESAS and O.PK = :IFK_EMPRESASOUTRA)) then
      CRESULT = 'S';
  end
  suspend;
end^

/* Type "C": the balance of the entity's sales returns of the company that
   are not cancelled and dated on or before the date; 0 when none, and for
   any other type. */
create or alter procedure P_SALDOCREDITOSENTIDADES (
  DDATA date,
  IPK integer,
  IFK_ENTIDADES integer,
  IFK_EMPRESAS integer,
  STIPO varchar(1))
returns (
  NSALDO numeric(18,6))
as
begin
  NSALDO = 0;
  if (STIPO = 'C') then
    select coalesce(sum(D.SALDO), 0)
    from DEVOLUCAOVENDA D
    where D.FK_ENTIDADES = :IFK_ENTIDADES
      and D.FK_EMPRESAS = :IFK_EMPRESAS
      and coalesce(D.CANCELADO, 'N') <> 'S'
      and D.DATA <= :DDATA
    into :NSALDO;
  suspend;
end^

set term ; ^
