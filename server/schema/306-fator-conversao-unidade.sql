/* CONVERSAOUNIDADEMEDIDA.FATOR with eight decimals: the column was made
   without a scale, so every fractional factor was lost. The server cannot
   add a scale to a column in place; the factor moves to a new column while
   P_CONVERTEUNIDADEESTOQUE, which reads it, is emptied, and the procedure
   is then made again as it was. */

set term ^ ;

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
begin
  exit;
end^

set term ; ^

alter table CONVERSAOUNIDADEMEDIDA add FATORDECIMAIS numeric(18,8);
update CONVERSAOUNIDADEMEDIDA set FATORDECIMAIS = FATOR;
alter table CONVERSAOUNIDADEMEDIDA drop FATOR;
alter table CONVERSAOUNIDADEMEDIDA alter FATORDECIMAIS to FATOR;

set term ^ ;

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

set term ; ^
