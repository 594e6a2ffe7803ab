/* P_KV_PROPORCAO, which scales a quotation item's values, the header's
   shares and the installments to what an order takes, counts its operands
   in millionths without overflowing (any numeric(18,6)) and multiplies and
   divides through F_MULTIPLICADIVIDE, so values and quantities in the
   millions are scaled exactly; name, arguments and answer unchanged. */

set term ^ ;

/* NVALOR x NPARTE / NTODO rounded once, half away from zero, at ICASAS (0 to
   6) decimals, exactly; 0 when NTODO is 0 or a value is missing. The
   fraction is reduced by the greatest common divisors of the whole with the
   part and with the value, and the rounding step with the value, so only an
   answer beyond numeric(18,6), or a whole that in those lowest terms times
   the rounding step exceeds 64 bits (a value with more decimals than
   ICASAS over a whole of hundreds of millions with millionths), raises. */
create or alter procedure P_KV_PROPORCAO (
  NVALOR numeric(18,6),
  NPARTE numeric(18,6),
  NTODO numeric(18,6),
  ICASAS integer)
returns (
  NRESULTADO numeric(18,6))
as
declare variable V bigint;
declare variable P bigint;
declare variable T bigint;
declare variable G bigint;
declare variable PASSO bigint = 1;
declare variable ESCALA bigint;
declare variable I integer;
begin
  NRESULTADO = 0;
  if (NVALOR is null or NPARTE is null or coalesce(NTODO, 0) = 0) then
  begin
    suspend;
    exit;
  end
  V = F_INTEIRODECIMAIS(trunc(NVALOR), NVALOR - trunc(NVALOR), 6);
  P = F_INTEIRODECIMAIS(trunc(NPARTE), NPARTE - trunc(NPARTE), 6);
  T = F_INTEIRODECIMAIS(trunc(NTODO), NTODO - trunc(NTODO), 6);
  I = ICASAS;
  while (I < 6) do
  begin
    PASSO = PASSO * 10;
    I = I + 1;
  end
  ESCALA = PASSO;
  G = F_MAXIMODIVISOR(P, T);
  P = P / G;
  T = T / G;
  G = F_MAXIMODIVISOR(V, T);
  V = V / G;
  T = T / G;
  G = F_MAXIMODIVISOR(V, PASSO);
  V = V / G;
  PASSO = PASSO / G;
  NRESULTADO = F_MULTIPLICADIVIDE(V, P, T * PASSO) * 0.000001 * ESCALA;
  suspend;
end^

set term ; ^
