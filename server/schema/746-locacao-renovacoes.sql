/* The rentals' renewal statuses and chain: the statuses a new rental and
   the user's choice take beside the renewed one's, and the rental with
   every rental its renewals link it to; the rental form whose right opens
   the rental module. */

insert into STATUSRENOVACAO (PK, DESCRICAO)
  select 1, 'Indefinido' from RDB$DATABASE where not exists (select 1 from STATUSRENOVACAO where PK = 1);
insert into STATUSRENOVACAO (PK, DESCRICAO)
  select 2, 'Sem Renovação' from RDB$DATABASE where not exists (select 1 from STATUSRENOVACAO where PK = 2);

set term ^ ;

/* P_LOCACAOCOMRENOVACOES: the rental IPKLOCACAO and the rentals linked to it
   through FK_ORIGEMRENOVACAO in both directions: from the first rental of
   its chain (climbing the origins) every rental that renews one of the
   chain, each once, of the rental's company, by start then key, with the
   renewal status's description. A chain that loops back is walked once. No
   row for a rental that does not exist. */
create or alter procedure P_LOCACAOCOMRENOVACOES (
  IPKLOCACAO integer)
returns (
  PK integer,
  FK_LOCACAORENOVADA integer,
  FK_STATUSRENOVACAO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  CODIGO integer,
  CONTATO varchar(30),
  DATAINICIO date,
  DATATERMINO date,
  OBSERVACAO varchar(8192) character set WIN1252,
  SSTATUSRENOVACAO varchar(20))
as
declare variable RAIZ integer;
declare variable ACIMA integer;
declare variable EMPRESA integer;
declare variable PASSOS integer = 0;
begin
  select FK_EMPRESAS from LOCACAO where PK = :IPKLOCACAO into :EMPRESA;
  if (row_count = 0) then
    exit;
  RAIZ = IPKLOCACAO;
  while (PASSOS < 1000) do
  begin
    ACIMA = null;
    select O.PK from LOCACAO L join LOCACAO O on O.PK = L.FK_ORIGEMRENOVACAO
      where L.PK = :RAIZ into :ACIMA;
    if (ACIMA is null or ACIMA = IPKLOCACAO) then
      leave;
    RAIZ = ACIMA;
    PASSOS = PASSOS + 1;
  end
  for with recursive C (PK, NIVEL) as (
        select PK, 0 from LOCACAO where PK = :RAIZ
        union all
        select L.PK, C.NIVEL + 1 from LOCACAO L join C on L.FK_ORIGEMRENOVACAO = C.PK
          where C.NIVEL < 1000 and L.PK <> :RAIZ)
      select L.PK, L.FK_LOCACAORENOVADA, L.FK_STATUSRENOVACAO, L.FK_EMPRESAS, L.FK_ENTIDADES, L.CODIGO, L.CONTATO,
        L.DATAINICIO, L.DATATERMINO, L.OBSERVACAO, S.DESCRICAO
      from LOCACAO L
        left outer join STATUSRENOVACAO S on S.PK = L.FK_STATUSRENOVACAO
      where L.PK in (select PK from C) and L.FK_EMPRESAS is not distinct from :EMPRESA
      order by L.DATAINICIO, L.PK
      into :PK, :FK_LOCACAORENOVADA, :FK_STATUSRENOVACAO, :FK_EMPRESAS, :FK_ENTIDADES, :CODIGO, :CONTATO,
        :DATAINICIO, :DATATERMINO, :OBSERVACAO, :SSTATUSRENOVACAO do
    suspend;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Locação', 'CadLocacao' from FORMS;
