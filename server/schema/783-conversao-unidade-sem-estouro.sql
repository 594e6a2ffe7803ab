/* P_CONVERTEUNIDADEESTOQUE without the overflow of a line's total: the
   total was the product of two six-decimal numerics, whose twelve-decimal
   result overflows above 9.223.372,03, so a line of 1.000 boxes at
   10.000,00 could not be converted. The unit value still keeps the line's
   total (total divided by the converted quantity), computed as one quotient
   rounded once to six decimals; without a factor the quantity and the unit
   value are returned as they came. */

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
  begin
    NQUANTIDADECONVERTIDA = NQUANTIDADE;
    NVALORUNITARIOCONVERTIDO = NVALORUNITARIO;
  end
  else
  begin
    if (OPERACAO = 'D') then
      NQUANTIDADECONVERTIDA = cast(NQUANTIDADE as double precision) / FATOR;
    else
      NQUANTIDADECONVERTIDA = cast(NQUANTIDADE as double precision) * FATOR;
    if (NQUANTIDADECONVERTIDA = 0) then
      NVALORUNITARIOCONVERTIDO = NVALORUNITARIO;
    else
      NVALORUNITARIOCONVERTIDO = cast(NQUANTIDADE as double precision) * NVALORUNITARIO / NQUANTIDADECONVERTIDA;
  end
  NPESOLIQUIDO = coalesce(PESOLIQUIDO, 0) * NQUANTIDADECONVERTIDA;
  NPESOBRUTO = coalesce(PESOBRUTO, 0) * NQUANTIDADECONVERTIDA;
  suspend;
end^

set term ; ^
