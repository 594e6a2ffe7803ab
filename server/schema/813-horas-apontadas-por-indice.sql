/* P_HORASAPONTADASPRODUCAO reads only the postings of the argument that
   chooses (the order's through its phases, the phase's, or the one
   posting), each branch by its key's index, instead of every posting of
   the database on each call. The answers are unchanged. */

set term ^ ;

create or alter procedure P_HORASAPONTADASPRODUCAO (
  IPKORDEMPRODUCAO integer,
  IPKFASE integer,
  IPKAPONTAMENTO integer)
returns (
  ITOTALSEGUNDOS integer,
  TTOTALHORAS varchar(10))
as
declare variable APONTAMENTO integer;
declare variable SEGUNDOS bigint;
declare variable TOTAL bigint;
begin
  TOTAL = 0;
  /* The outer join reads the order's phases first. */
  for select A1.PK from FASESORDEMPRODUCAO F
        left join APONTAMENTOPRODUCAO A1 on A1.FK_FASESORDEMPRODUCAO = F.PK
      where coalesce(:IPKORDEMPRODUCAO, 0) <> 0 and F.FK_ORDEMPRODUCAO = :IPKORDEMPRODUCAO
        and A1.PK is not null
      union all
      select A2.PK from APONTAMENTOPRODUCAO A2
      where coalesce(:IPKORDEMPRODUCAO, 0) = 0 and coalesce(:IPKFASE, 0) <> 0
        and A2.FK_FASESORDEMPRODUCAO = :IPKFASE
      union all
      select A3.PK from APONTAMENTOPRODUCAO A3
      where coalesce(:IPKORDEMPRODUCAO, 0) = 0 and coalesce(:IPKFASE, 0) = 0
        and coalesce(:IPKAPONTAMENTO, 0) <> 0 and A3.PK = :IPKAPONTAMENTO
      into :APONTAMENTO do
  begin
    select iif(A.DATAINICIO is null or A.DATATERMINO is null, 0,
             datediff(day from A.DATAINICIO to A.DATATERMINO) * 86400
             + coalesce((select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS(A.HORATERMINO)), 0)
             - coalesce((select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS(A.HORAINICIO)), 0)
             - coalesce((select sum(S.ISEGUNDOS) from PARADAPRODUCAO P
                           cross join PROC_KV_HORATOSEGUNDOS(P.TEMPO) S
                         where P.FK_APONTAMENTOPRODUCAO = A.PK), 0))
      from APONTAMENTOPRODUCAO A
      where A.PK = :APONTAMENTO
      into :SEGUNDOS;
    if (SEGUNDOS > 0) then
      TOTAL = TOTAL + SEGUNDOS;
  end
  ITOTALSEGUNDOS = TOTAL;
  select THORA from PROC_KV_SEGUNDOSTOHORA(:ITOTALSEGUNDOS) into :TTOTALHORAS;
  suspend;
end^

set term ; ^
