/*
 * Works out a maintenance document's amounts, rounding the total and the discount to 2 decimals
 * before subtracting, so the three printed figures agree.
 */
#include "regras/servicos/TotaisManutencao.h"

TDecimal TotalItemManutencao(const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  return TDecimal::Produto(Quantidade.ComEscala(4), ValorUnitario.ComEscala(4), 2);
}

TTotaisManutencao TotaisManutencao(const std::vector<TDecimal>& TotaisItens, const TDecimal& Percentual,
                                   const TDecimal& DescontoDigitado) {
  TDecimal Total(0, 2);
  for (const TDecimal& T : TotaisItens) Total += T;
  Total = Total.ComEscala(2);
  // A percentage other than zero overrides the typed discount: 10 on 200.00 gives 20.00, leaving
  // 180.00.
  const TDecimal Desconto =
      Percentual.EhZero() ? DescontoDigitado.ComEscala(2) : TDecimal::Percentual(Percentual, Total, 2);
  return {Total, Desconto, (Total - Desconto).ComEscala(2)};
}

TDecimal QuantidadeAgrupadaManutencao(const TDecimal& Entrada) {
  return Entrada > TDecimal(1, 0) ? Entrada : TDecimal(1, 0);
}
