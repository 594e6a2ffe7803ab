#pragma once
// The progress board of open production orders without a window: a phase
// cell's net production in whole units, and each phase's balance, its
// produced and scrap percentages and the hours left at its hourly rate.
#include <cstdint>
#include <string>

#include "platform/base/Decimal.h"

namespace ProducaoPorFase {

// The produced and the scrap quantities each cut to whole units, then subtracted.
int64_t ProducaoLiquida(const TDecimal& Produzida, const TDecimal& Refugo);
// What the phase has left: its quantity less the produced plus the scrap,
// not below 0.
TDecimal SaldoAProduzir(const TDecimal& QuantidadeFase, const TDecimal& Produzida, const TDecimal& Refugo);
// (produced - scrap) over the phase's quantity, in percent at 2 decimals; 0
// without a quantity.
TDecimal PercentualProduzido(const TDecimal& Produzida, const TDecimal& Refugo, const TDecimal& QuantidadeFase);
// The scrap over the produced quantity, in percent at 2 decimals; 0 unless both are above 0.
TDecimal PercentualRefugo(const TDecimal& Refugo, const TDecimal& Produzida);
// The balance at the hourly rate as "hh:mm" (whole seconds, at least two
// digits of hours), right-aligned in 7 characters; "  00:00" without a
// rate or a balance, or for a phase finished or cancelled (status 4 or 5).
std::string HorasParaTermino(const TDecimal& Saldo, const TDecimal& ProducaoHora, int StatusFase);

}  // namespace ProducaoPorFase
