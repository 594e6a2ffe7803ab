/* The ICMS of a product for an operation between a company and an entity,
   the rule that every procedure needing a product's ICMS calls. */

set term ^ ;

/* PROC_ESTADOSOPERACAO: the states an operation goes between. An exit (the
   operation's TIPO not 'E') goes from the company's state to the entity's,
   an entry the other way (SENTRADA 'S'). The entity's state is that of its
   first address (by key) of type 1 or 2, as the entity's addresses are read
   for a document; an entity without one, or no entity, is taken as inside
   the company's state. An entity abroad (FK_PAISES other than 1) has no
   state: SEXTERIOR 'S' and both states null. */
create or alter procedure PROC_ESTADOSOPERACAO (
  IPKEMPRESA integer,
  IPKOPNOTAFISCAL integer,
  IPKENTIDADE integer)
returns (
  IESTADOORIGEM integer,
  IESTADODESTINO integer,
  SEXTERIOR varchar(1),
  SENTRADA varchar(1))
as
declare variable ESTADOEMPRESA integer;
declare variable ESTADOENTIDADE integer;
declare variable PAIS integer;
begin
  SENTRADA = 'N';
  select case when TIPO = 'E' then 'S' else 'N' end from OPNOTAFISCAL where PK = :IPKOPNOTAFISCAL into :SENTRADA;
  select FK_ESTADOS from EMPRESAS where PK = :IPKEMPRESA into :ESTADOEMPRESA;
  select FK_PAISES from ENTIDADES where PK = :IPKENTIDADE into :PAIS;
  SEXTERIOR = case when coalesce(PAIS, 1) = 1 then 'N' else 'S' end;
  if (SEXTERIOR = 'N') then
  begin
    select first 1 FK_ESTADOS from ENTIDADESENDERECOS
    where FK_ENTIDADES = :IPKENTIDADE and FK_TIPOENDERECOS in (1, 2)
    order by PK
    into :ESTADOENTIDADE;
    ESTADOENTIDADE = coalesce(ESTADOENTIDADE, ESTADOEMPRESA);
    if (SENTRADA = 'S') then
    begin
      IESTADOORIGEM = ESTADOENTIDADE;
      IESTADODESTINO = ESTADOEMPRESA;
    end
    else
    begin
      IESTADOORIGEM = ESTADOEMPRESA;
      IESTADODESTINO = ESTADOENTIDADE;
    end
  end
  suspend;
end^

/* PROC_LINHAICMSPRODUTO: the key of the SITUACAOTRIBUTARIAICMSPORESTADO line
   of the grid item's NCM for the pair of states with the product's CEST,
   else of the one without CEST (the first by key); null without a line or
   without states. */
create or alter procedure PROC_LINHAICMSPRODUTO (
  IPKGRADEPRODUTO integer,
  IESTADOORIGEM integer,
  IESTADODESTINO integer)
returns (
  IPKLINHA integer)
as
declare variable NCM integer;
declare variable CEST varchar(9);
begin
  select P.FK_CLASSIFICACAOFISCALIPI, nullif(trim(P.CEST), '')
  from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS
  where G.PK = :IPKGRADEPRODUTO
  into :NCM, :CEST;
  select first 1 PK from SITUACAOTRIBUTARIAICMSPORESTADO
  where FK_CLASSIFICACAOFISCALIPI = :NCM
    and FK_ESTADOSORIGEM = :IESTADOORIGEM and FK_ESTADOSDESTINO = :IESTADODESTINO
    and (nullif(trim(CEST), '') is null or trim(CEST) = :CEST)
  order by case when nullif(trim(CEST), '') is null then 1 else 0 end, PK
  into :IPKLINHA;
  suspend;
end^

/* P_SITTRIBUTICMSPORESTADO: the ICMS of the grid item IPKGRADEPRODUTO when
   the company IPKEMPRESA deals with the entity IPKENTIDADE under the
   operation IPKOPNOTAFISCAL.
   - States: those of PROC_ESTADOSOPERACAO. An entity abroad has no
     destination state: no line, the product's own values, ST rate 0.
   - Line: that of PROC_LINHAICMSPRODUTO for the pair of states. It
     replaces the product's situation (kept when the line has none),
     reduction (REDUCAOICMSINTERNA), IVA and ST reduction.
   - Own-operation rate: inside the state the product's ALIQUOTAICMS;
     between states the ALIQUOTASICMSPORESTADO rate of the pair.
   - ST rate: the destination's internal rate (its ALIQUOTASICMSPORESTADO
     row with origin and destination equal).
   - IVA of a line: IVAIMPORTADOS for a product of foreign origin (codes 1,
     2, 6, 7), else IVASIMPLESNACIONAL for a company taxed by the Simples
     Nacional, else IVASUBSTTRIB; without a line the product's
     MARGEMSUBSTRIBUTARIA.
   - A value left empty answers 0; an unknown grid item answers no row. */
create or alter procedure P_SITTRIBUTICMSPORESTADO (
  IPKEMPRESA integer,
  IPKOPNOTAFISCAL integer,
  IPKENTIDADE integer,
  IPKGRADEPRODUTO integer)
returns (
  NALIQUOTAICMS numeric(9,4),
  NREDUCAOICMS numeric(9,4),
  ISITUACAOTRIBUTARIAICMS integer,
  NIVASUBSTTRIB numeric(9,4),
  NREDUCAOICMSST numeric(9,4),
  NALIQUOTAICMSST numeric(9,4))
as
declare variable ORIGEM integer;
declare variable ALIQUOTAPRODUTO numeric(9,4);
declare variable SIMPLES varchar(1);
declare variable EXTERIOR varchar(1);
declare variable ESTADOORIGEM integer;
declare variable ESTADODESTINO integer;
declare variable LINHA integer;
declare variable SITUACAOLINHA integer;
declare variable IVAIMPORTADOS numeric(9,4);
declare variable IVASIMPLES numeric(9,4);
declare variable IVA numeric(9,4);
begin
  select O.CODIGO, P.ALIQUOTAICMS,
         P.FK_SITUACAOTRIBUTARIAICMS, P.REDUCAOICMS, P.MARGEMSUBSTRIBUTARIA, P.REDUCAOICMSST
  from GRADEPRODUTO G
  join PRODUTOS P on P.PK = G.FK_PRODUTOS
  left join ORIGEMMERCADORIA O on O.PK = P.FK_ORIGEMMERCADORIA
  where G.PK = :IPKGRADEPRODUTO
  into :ORIGEM, :ALIQUOTAPRODUTO,
       :ISITUACAOTRIBUTARIAICMS, :NREDUCAOICMS, :NIVASUBSTTRIB, :NREDUCAOICMSST;
  if (row_count = 0) then
    exit;

  select SIMPLESNACIONAL from EMPRESAS where PK = :IPKEMPRESA into :SIMPLES;
  select IESTADOORIGEM, IESTADODESTINO, SEXTERIOR
  from PROC_ESTADOSOPERACAO(:IPKEMPRESA, :IPKOPNOTAFISCAL, :IPKENTIDADE)
  into :ESTADOORIGEM, :ESTADODESTINO, :EXTERIOR;

  NALIQUOTAICMS = ALIQUOTAPRODUTO;
  NALIQUOTAICMSST = 0;
  if (EXTERIOR = 'N') then
  begin
    select IPKLINHA from PROC_LINHAICMSPRODUTO(:IPKGRADEPRODUTO, :ESTADOORIGEM, :ESTADODESTINO) into :LINHA;
    select FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMSINTERNA, REDUCAOICMSST, IVAIMPORTADOS, IVASIMPLESNACIONAL, IVASUBSTTRIB
    from SITUACAOTRIBUTARIAICMSPORESTADO where PK = :LINHA
    into :SITUACAOLINHA, :NREDUCAOICMS, :NREDUCAOICMSST, :IVAIMPORTADOS, :IVASIMPLES, :IVA;
    if (LINHA is not null) then
    begin
      ISITUACAOTRIBUTARIAICMS = coalesce(SITUACAOLINHA, ISITUACAOTRIBUTARIAICMS);
      if (ORIGEM in (1, 2, 6, 7)) then
        NIVASUBSTTRIB = IVAIMPORTADOS;
      else if (SIMPLES = 'S') then
        NIVASUBSTTRIB = IVASIMPLES;
      else
        NIVASUBSTTRIB = IVA;
    end

    if (ESTADOORIGEM is distinct from ESTADODESTINO) then
    begin
      NALIQUOTAICMS = null;
      select first 1 ALIQUOTA from ALIQUOTASICMSPORESTADO
      where FK_ESTADOORIGEM = :ESTADOORIGEM and FK_ESTADODESTINO = :ESTADODESTINO
      order by PK
      into :NALIQUOTAICMS;
    end
    select first 1 ALIQUOTA from ALIQUOTASICMSPORESTADO
    where FK_ESTADOORIGEM = :ESTADODESTINO and FK_ESTADODESTINO = :ESTADODESTINO
    order by PK
    into :NALIQUOTAICMSST;
  end

  NALIQUOTAICMS = coalesce(NALIQUOTAICMS, 0);
  NREDUCAOICMS = coalesce(NREDUCAOICMS, 0);
  NIVASUBSTTRIB = coalesce(NIVASUBSTTRIB, 0);
  NREDUCAOICMSST = coalesce(NREDUCAOICMSST, 0);
  NALIQUOTAICMSST = coalesce(NALIQUOTAICMSST, 0);
  suspend;
end^

/* PROC_ALIQUOTAICMSOPERACAO: the own-operation rate of P_SITTRIBUTICMSPORESTADO
   for the operation of the OPNOTAPRODUTO row FK_OPNOTAPRODUTO; no row when
   that row or the grid item is unknown. */
create or alter procedure PROC_ALIQUOTAICMSOPERACAO (
  FK_EMPRESAS integer,
  FK_OPNOTAPRODUTO integer,
  FK_CLIFOR integer,
  FK_GRADEPRODUTO integer)
returns (
  NRESULT numeric(18,6))
as
declare variable OPERACAO integer;
begin
  select FK_OPNOTAFISCAL from OPNOTAPRODUTO where PK = :FK_OPNOTAPRODUTO into :OPERACAO;
  if (row_count = 0) then
    exit;
  for select NALIQUOTAICMS from P_SITTRIBUTICMSPORESTADO(:FK_EMPRESAS, :OPERACAO, :FK_CLIFOR, :FK_GRADEPRODUTO)
      into :NRESULT do
    suspend;
end^

set term ; ^
