/* Unit conversion into the stock unit, the Simples Nacional rates of a
   company, and the CEST codes that fit an NCM. */

set term ^ ;

/* P_CONVERTEUNIDADEESTOQUE: a quantity and unit value in the unit
   IPKUNIDADEORIGEM converted into the stock unit of the grid item's
   product; no row for an unknown grid item.
   - Factor: 1 in the stock unit itself; else the product's
     CONVERSAOUNIDADEPRODUTO row for that unit (stock quantity = quantity
     times FATOR for 'M', divided by FATOR for 'D'); else the
     CONVERSAOUNIDADEMEDIDA row between that unit and the stock unit (a
     larger unit, FK_UNIDADEACRESCIDA, holds FATOR of the reduced one), in
     either direction; else 1.
   - The unit value keeps the line's total (quantity times value); the
     weights are the product's per-stock-unit weights times the converted
     quantity; six decimals. */
create or alter procedure P_CONVERTEUNIDADEESTOQUE (
  IPKUNIDADEORIGEM integer,
  IPKGRADEPRODUTO integer,
  NQUANTIDADE numeric(18,6),
  NVALORUNITARIO numeric(18,6))
returns (
  NQUANTIDADECONVERTIDA numeric(18,6),
  NVALORUNITARIOCONVERTIDO numeric(18,6),
  NPESOLIQUIDO numeric(18,6),
  NPESOBRUTO numeric(18,6))
as
declare variable PRODUTO integer;
declare variable UNIDADEESTOQUE integer;
declare variable PESOLIQUIDO numeric(18,3);
declare variable PESOBRUTO numeric(18,3);
declare variable FATOR double precision;
declare variable TOTAL numeric(18,6);
declare variable OPERACAO varchar(1);
declare variable ACRESCIDA integer;
begin
  select P.PK, P.FK_UNIDADEESTOQUE, P.PESOLIQUIDOKG, P.PESOBRUTOKG
  from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS
  where G.PK = :IPKGRADEPRODUTO
  into :PRODUTO, :UNIDADEESTOQUE, :PESOLIQUIDO, :PESOBRUTO;
  if (row_count = 0) then
    exit;

  if (IPKUNIDADEORIGEM is distinct from UNIDADEESTOQUE) then
  begin
    select first 1 FATOR, MULTIPLICACAODIVISAO from CONVERSAOUNIDADEPRODUTO
    where FK_PRODUTOS = :PRODUTO and FK_UNIDADEMEDIDA = :IPKUNIDADEORIGEM and FATOR <> 0
    order by PK
    into :FATOR, :OPERACAO;
    if (FATOR is null) then
    begin
      select first 1 FATOR, FK_UNIDADEACRESCIDA from CONVERSAOUNIDADEMEDIDA
      where FATOR <> 0
        and ((FK_UNIDADEACRESCIDA = :IPKUNIDADEORIGEM and FK_UNIDADEREDUZIDA = :UNIDADEESTOQUE)
             or (FK_UNIDADEREDUZIDA = :IPKUNIDADEORIGEM and FK_UNIDADEACRESCIDA = :UNIDADEESTOQUE))
      order by PK
      into :FATOR, :ACRESCIDA;
      OPERACAO = case when ACRESCIDA = IPKUNIDADEORIGEM then 'M' else 'D' end;
    end
  end

  if (FATOR is null) then
    NQUANTIDADECONVERTIDA = NQUANTIDADE;
  else if (OPERACAO = 'D') then
    NQUANTIDADECONVERTIDA = cast(NQUANTIDADE as double precision) / FATOR;
  else
    NQUANTIDADECONVERTIDA = cast(NQUANTIDADE as double precision) * FATOR;
  TOTAL = NQUANTIDADE * NVALORUNITARIO;
  if (NQUANTIDADECONVERTIDA = 0) then
    NVALORUNITARIOCONVERTIDO = NVALORUNITARIO;
  else
    NVALORUNITARIOCONVERTIDO = cast(TOTAL as double precision) / NQUANTIDADECONVERTIDA;
  NPESOLIQUIDO = coalesce(PESOLIQUIDO, 0) * NQUANTIDADECONVERTIDA;
  NPESOBRUTO = coalesce(PESOBRUTO, 0) * NQUANTIDADECONVERTIDA;
  suspend;
end^

/* P_ALIQUOTASSIMPLES: the company's ALIQUOTASSIMPLES row with the latest
   date on or before DDATA (then the highest key); none gives no row. */
create or alter procedure P_ALIQUOTASSIMPLES (
  IFK_EMPRESAS integer,
  DDATA date)
returns (
  ALIQTOTALSERVICOS numeric(9,4),
  ALIQTOTALFABRICACAO numeric(9,4),
  ALIQTOTALREVENDA numeric(9,4),
  ALIQUOTAICMS numeric(9,4))
as
begin
  for select first 1 ALIQTOTALSERVICOS, ALIQTOTALFABRICACAO, ALIQTOTALREVENDA, ALIQUOTAICMS
      from ALIQUOTASSIMPLES
      where FK_EMPRESAS = :IFK_EMPRESAS and DATA <= :DDATA
      order by DATA desc, PK desc
      into :ALIQTOTALSERVICOS, :ALIQTOTALFABRICACAO, :ALIQTOTALREVENDA, :ALIQUOTAICMS do
    suspend;
end^

/* P_BUSCACEST: the CEST rows that fit the NCM SNCM, by CEST code. A row
   fits when any of the codes its NCM text covers (the text split at every
   character other than a digit or a dot, each code read as its digits)
   begins the NCM's digits. */
create or alter procedure P_BUSCACEST (
  SNCM varchar(10))
returns (
  IPKCEST integer,
  SCODIGOCEST varchar(9),
  SDESCRICAOCEST varchar(500))
as
declare variable DIGITOS varchar(10) = '';
declare variable TEXTO varchar(250);
declare variable CODIGO varchar(250);
declare variable C char(1);
declare variable I integer;
declare variable CABE smallint;
begin
  I = 1;
  while (I <= char_length(coalesce(SNCM, ''))) do
  begin
    C = substring(SNCM from I for 1);
    if (C between '0' and '9') then
      DIGITOS = DIGITOS || C;
    I = I + 1;
  end
  if (DIGITOS = '') then
    exit;

  for select PK, CODIGO, substring(DESCRICAO from 1 for 500), coalesce(NCM, '') from CEST
      order by CODIGO, PK
      into :IPKCEST, :SCODIGOCEST, :SDESCRICAOCEST, :TEXTO do
  begin
    CABE = 0;
    CODIGO = '';
    I = 1;
    while (CABE = 0 and I <= char_length(TEXTO) + 1) do
    begin
      C = substring(TEXTO from I for 1);
      if (I <= char_length(TEXTO) and C between '0' and '9') then
        CODIGO = CODIGO || C;
      else if (I > char_length(TEXTO) or C <> '.') then
      begin
        if (CODIGO <> '' and DIGITOS starting with CODIGO) then
          CABE = 1;
        CODIGO = '';
      end
      I = I + 1;
    end
    if (CABE = 1) then
      suspend;
  end
end^

set term ; ^
