/* The production figures the cost queries and the monthly production cost
   read.

   | procedure                    | answers                                  |
   |------------------------------|------------------------------------------|
   | P_HORASAPONTADASPRODUCAO     | the posted seconds of an order, a phase  |
   |                              | or one posting, and the same as hh:mm:ss |
   | P_ULTIMAFASEPRODUCAO         | the order's phase of highest CODIGO      |
   | P_QTDEPRODUZIDAOP            | the quantity posted on that phase        |
   | P_ARVORECOMPOSICAOOP         | the components of an order and of its    |
   |                              | sub-orders, depth first                  |
   | PROC_VALORESAPROPCLASSFINAN  | the debits and credits apportioned to a  |
   |                              | financial classification in a period     |

   Posted time of a posting: the whole seconds from DATAINICIO HORAINICIO
   to DATATERMINO HORATERMINO (an empty time is 00:00), less the sum of its
   stoppage times (PARADAPRODUCAO.TEMPO), never below 0; a posting without
   a start or an end date counts 0. */

create exception E_CUSTOPRODUCAO 'Opção não disponível no custo de produção.';

set term ^ ;

/* The posted seconds of the order's postings (IPKORDEMPRODUCAO), else of
   the phase's (IPKFASE), else of the one posting (IPKAPONTAMENTO): the
   first non-zero argument chooses; all 0 answer 0. TTOTALHORAS the same
   as "hh:mm:ss", the hours in two digits at least. */
create or alter procedure P_HORASAPONTADASPRODUCAO (
  IPKORDEMPRODUCAO integer,
  IPKFASE integer,
  IPKAPONTAMENTO integer)
returns (
  ITOTALSEGUNDOS integer,
  TTOTALHORAS varchar(10))
as
declare variable SEGUNDOS bigint;
declare variable TOTAL bigint;
begin
  TOTAL = 0;
  for select
        iif(A.DATAINICIO is null or A.DATATERMINO is null, 0,
            datediff(day from A.DATAINICIO to A.DATATERMINO) * 86400
            + coalesce((select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS(A.HORATERMINO)), 0)
            - coalesce((select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS(A.HORAINICIO)), 0)
            - coalesce((select sum(S.ISEGUNDOS) from PARADAPRODUCAO P
                          cross join PROC_KV_HORATOSEGUNDOS(P.TEMPO) S
                        where P.FK_APONTAMENTOPRODUCAO = A.PK), 0))
      from APONTAMENTOPRODUCAO A
        join FASESORDEMPRODUCAO F on F.PK = A.FK_FASESORDEMPRODUCAO
      where (coalesce(:IPKORDEMPRODUCAO, 0) <> 0 and F.FK_ORDEMPRODUCAO = :IPKORDEMPRODUCAO)
         or (coalesce(:IPKORDEMPRODUCAO, 0) = 0 and coalesce(:IPKFASE, 0) <> 0
             and A.FK_FASESORDEMPRODUCAO = :IPKFASE)
         or (coalesce(:IPKORDEMPRODUCAO, 0) = 0 and coalesce(:IPKFASE, 0) = 0
             and coalesce(:IPKAPONTAMENTO, 0) <> 0 and A.PK = :IPKAPONTAMENTO)
      into :SEGUNDOS do
    if (SEGUNDOS > 0) then
      TOTAL = TOTAL + SEGUNDOS;
  ITOTALSEGUNDOS = TOTAL;
  select THORA from PROC_KV_SEGUNDOSTOHORA(:ITOTALSEGUNDOS) into :TTOTALHORAS;
  suspend;
end^

/* The order's phase of highest CODIGO (of highest key among equal codes);
   no row for an order without phases. */
create or alter procedure P_ULTIMAFASEPRODUCAO (
  IPKORDEMPRODUCAO integer)
returns (
  IPKULTIMAFASE integer)
as
begin
  for select first 1 PK from FASESORDEMPRODUCAO
      where FK_ORDEMPRODUCAO = :IPKORDEMPRODUCAO
      order by CODIGO desc nulls last, PK desc
      into :IPKULTIMAFASE do
    suspend;
end^

/* The sum of QUANTIDADEPRODUZIDA of the postings of the order's last phase,
   the quantity its postings enter into stock; 0 when none. */
create or alter procedure P_QTDEPRODUZIDAOP (
  IPKORDEMPRODUCAO integer)
returns (
  NQUANTIDADEPRODUZIDA numeric(18,6))
as
begin
  select coalesce(sum(A.QUANTIDADEPRODUZIDA), 0) from APONTAMENTOPRODUCAO A
  where A.FK_FASESORDEMPRODUCAO = (select IPKULTIMAFASE from P_ULTIMAFASEPRODUCAO(:IPKORDEMPRODUCAO))
  into :NQUANTIDADEPRODUZIDA;
  suspend;
end^

/* One branch of the composition tree: the components of the order
   IPKORDEMPRODUCAO (in CODIGOITEM order), each followed by the branch of
   each sub-order made for it. SCAMINHO holds the orders above (";1;7;"),
   which are not visited again; INIVEL counts the levels, 32 at most. */
create or alter procedure P_ARVORECOMPOSICAOOP_RAMO (
  IPKORDEMPRODUCAO integer,
  INIVEL integer,
  SCAMINHO varchar(1000))
returns (
  IPKOP integer,
  NQUANTIDADE numeric(18,6),
  SDESCRICAOPRODUTO varchar(500),
  SCODIGOPRODUTO varchar(60),
  IPKSUBOP integer,
  ICODIGOSUBOP integer,
  SSTATUSOP varchar(30))
as
begin
  if (false) then
    suspend;
end^

create or alter procedure P_ARVORECOMPOSICAOOP_RAMO (
  IPKORDEMPRODUCAO integer,
  INIVEL integer,
  SCAMINHO varchar(1000))
returns (
  IPKOP integer,
  NQUANTIDADE numeric(18,6),
  SDESCRICAOPRODUTO varchar(500),
  SCODIGOPRODUTO varchar(60),
  IPKSUBOP integer,
  ICODIGOSUBOP integer,
  SSTATUSOP varchar(30))
as
declare variable CAMINHO varchar(1000);
declare variable QTDE numeric(18,6);
declare variable DESCRICAO varchar(500);
declare variable CODIGO varchar(60);
declare variable SUBOP integer;
declare variable CODIGOSUBOP integer;
declare variable STATUS varchar(30);
begin
  if (INIVEL > 32 or SCAMINHO like '%;' || IPKORDEMPRODUCAO || ';%') then
    exit;
  CAMINHO = SCAMINHO || IPKORDEMPRODUCAO || ';';
  for select cast(C.QUANTIDADE * O.QUANTIDADE as numeric(18,6)), G.DESCRICAO, G.CODIGOPRODUTO,
             coalesce(S.PK, 0), coalesce(S.CODIGO, 0), coalesce(T.DESCRICAO, '')
      from COMPOSICAOORDEMPRODUCAO C
        join ORDEMPRODUCAO O on O.PK = C.FK_ORDEMPRODUCAO
        left join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO
        left join ORDEMPRODUCAO S on S.FK_COMPOSICAOORDEMPRODUCAO = C.PK
        left join STATUSORDEMPRODUCAO T on T.PK = S.FK_STATUSORDEMPRODUCAO
      where C.FK_ORDEMPRODUCAO = :IPKORDEMPRODUCAO
      order by C.CODIGOITEM, C.PK, S.PK
      into :QTDE, :DESCRICAO, :CODIGO, :SUBOP, :CODIGOSUBOP, :STATUS do
  begin
    IPKOP = IPKORDEMPRODUCAO;
    NQUANTIDADE = QTDE;
    SDESCRICAOPRODUTO = DESCRICAO;
    SCODIGOPRODUTO = CODIGO;
    IPKSUBOP = SUBOP;
    ICODIGOSUBOP = CODIGOSUBOP;
    SSTATUSOP = STATUS;
    suspend;
    if (SUBOP <> 0) then
      for select IPKOP, NQUANTIDADE, SDESCRICAOPRODUTO, SCODIGOPRODUTO, IPKSUBOP, ICODIGOSUBOP, SSTATUSOP
          from P_ARVORECOMPOSICAOOP_RAMO(:SUBOP, :INIVEL + 1, :CAMINHO)
          into :IPKOP, :NQUANTIDADE, :SDESCRICAOPRODUTO, :SCODIGOPRODUTO, :IPKSUBOP, :ICODIGOSUBOP,
               :SSTATUSOP do
        suspend;
  end
end^

/* The composition tree of an order: its components and, depth first,
   those of every sub-order made for one of them (ORDEMPRODUCAO.
   FK_COMPOSICAOORDEMPRODUCAO). A row per component (per component and
   sub-order when several were made for it): IPKOP the order owning it,
   NQUANTIDADE its quantity times that order's, the variant's code and
   description, the sub-order's key, code and status description (0, 0 and
   "" when none). */
create or alter procedure P_ARVORECOMPOSICAOOP (
  IPKORDEMPRODUCAO integer)
returns (
  IPKOP integer,
  NQUANTIDADE numeric(18,6),
  SDESCRICAOPRODUTO varchar(500),
  SCODIGOPRODUTO varchar(60),
  IPKSUBOP integer,
  ICODIGOSUBOP integer,
  SSTATUSOP varchar(30))
as
begin
  for select IPKOP, NQUANTIDADE, SDESCRICAOPRODUTO, SCODIGOPRODUTO, IPKSUBOP, ICODIGOSUBOP, SSTATUSOP
      from P_ARVORECOMPOSICAOOP_RAMO(:IPKORDEMPRODUCAO, 1, ';')
      into :IPKOP, :NQUANTIDADE, :SDESCRICAOPRODUTO, :SCODIGOPRODUTO, :IPKSUBOP, :ICODIGOSUBOP, :SSTATUSOP do
    suspend;
end^

/* The debits and credits apportioned in the company IFK_EMPRESAS to the
   classifications of the company or of its group IFK_GRUPOEMPRESAS whose
   code is SCODIGOCLASSIFICACAO, dated from DINICIAL to DFINAL: one row.
   STIPO "B" (by accrual date) takes the lines of titles, made when the
   title was recorded; "E" the lines of settlements and bank movements.
   Only the options the production cost passes are served ("S", "S", 0,
   "N"); others are refused. */
create or alter procedure PROC_VALORESAPROPCLASSFINAN (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  SOPCAO1 varchar(1),
  SOPCAO2 varchar(1),
  SCODIGOCLASSIFICACAO varchar(30),
  DINICIAL date,
  DFINAL date,
  STIPO varchar(1),
  IOPCAO3 integer,
  SOPCAO4 varchar(1))
returns (
  NVALORDEBITO numeric(18,6),
  NVALORCREDITO numeric(18,6))
as
begin
  if (SOPCAO1 is distinct from 'S' or SOPCAO2 is distinct from 'S' or IOPCAO3 is distinct from 0
      or SOPCAO4 is distinct from 'N' or STIPO is null or STIPO not in ('B', 'E')) then
    exception E_CUSTOPRODUCAO;
  select coalesce(sum(iif(A.DEBITOCREDITO = 'D', A.VALOR, 0)), 0),
         coalesce(sum(iif(A.DEBITOCREDITO = 'C', A.VALOR, 0)), 0)
  from APROPRIACAOCLASSFINANCEIRA A
    join CLASSFINANCEIRA C on C.PK = A.FK_CLASSFINANCEIRA
  where A.FK_EMPRESAS = :IFK_EMPRESAS
    and (C.FK_EMPRESAS = :IFK_EMPRESAS or (coalesce(:IFK_GRUPOEMPRESAS, 0) <> 0
                                           and C.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS))
    and C.CODIGOCLASSIFICACAO = :SCODIGOCLASSIFICACAO
    and A.DATA between :DINICIAL and :DFINAL
    and iif(A.FK_PARCELASPAGASBAIXA is null and A.FK_MOVTOCONTACORRENTE is null, 'B', 'E') = :STIPO
  into :NVALORDEBITO, :NVALORCREDITO;
  suspend;
end^

set term ; ^
