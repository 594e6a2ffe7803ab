/* PROC_TELEFONEENTIDADE: an entity's phone of a type. At most one row: the
   entity's first phone (by key) of ITIPOTELEFONE, else its first of
   ITIPOALTERNATIVO; no row when it has neither. */

set term ^ ;

create or alter procedure PROC_TELEFONEENTIDADE (
  IPKENTIDADE integer,
  ITIPOTELEFONE integer,
  ITIPOALTERNATIVO integer)
returns (
  CTELEFONE varchar(15),
  CRAMAL varchar(6))
as
begin
  select first 1 T.TELEFONE, T.RAMAL from ENTIDADESTELEFONE T
  where T.FK_ENTIDADES = :IPKENTIDADE and T.FK_TIPOTELEFONE = :ITIPOTELEFONE
  order by T.PK
  into :CTELEFONE, :CRAMAL;
  if (row_count = 0 and ITIPOALTERNATIVO is not null) then
    select first 1 T.TELEFONE, T.RAMAL from ENTIDADESTELEFONE T
    where T.FK_ENTIDADES = :IPKENTIDADE and T.FK_TIPOTELEFONE = :ITIPOALTERNATIVO
    order by T.PK
    into :CTELEFONE, :CRAMAL;
  if (row_count > 0) then
    suspend;
end^

set term ; ^
