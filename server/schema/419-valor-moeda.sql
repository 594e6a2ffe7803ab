/* The rate of a currency on a date: its latest value dated up to that day;
   no row when it has none by then. */

set term ^ ;

create or alter procedure P_VALORMOEDA (
  IPKMOEDA integer,
  DDATA date)
returns (
  NVALOR numeric(18,6))
as
begin
  select first 1 VALOR from VALORESMOEDA
   where FK_MOEDAS = :IPKMOEDA and DATA <= :DDATA
   order by DATA desc, PK desc
    into :NVALOR;
  if (row_count > 0) then
    suspend;
end^

set term ; ^
