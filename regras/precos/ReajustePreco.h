#pragma once
// A sale price readjusted by a percentage, raised to the next multiple of a
// rounding step and less a deduction, in exact decimals at the store's value
// decimals (Casas).
#include "platform/base/Decimal.h"

// The step less the remainder of Valor by the step (rounded to Casas), or 0
// when that remainder is 0 or the step or the value is 0.
TDecimal AjusteArredondamento(const TDecimal& Valor, const TDecimal& Passo, int Casas);

// Preco + its Percentual part rounded to Casas, then AjusteArredondamento by
// Passo, then less Deducao.
TDecimal ValorReajustado(const TDecimal& Preco, const TDecimal& Percentual, const TDecimal& Passo,
                         const TDecimal& Deducao, int Casas);
