#pragma once
// The amounts of a maintenance order or quotation, without a window: an
// item's total, the document's total, discount and amount to pay, and what
// a repeated product's entry adds to the line it is merged into.
#include <vector>

#include "platform/base/Decimal.h"

// The quantity and the unit value each at 4 decimals, their product rounded half-up to 2.
TDecimal TotalItemManutencao(const TDecimal& Quantidade, const TDecimal& ValorUnitario);

struct TTotaisManutencao {
  TDecimal Total, Desconto, Liquido;
};

// The sum of the item totals; the discount the percentage of it (at 2
// decimals, half-up) when a percentage is set, else the one typed; the
// amount to pay the total less the discount.
TTotaisManutencao TotaisManutencao(const std::vector<TDecimal>& TotaisItens, const TDecimal& Percentual,
                                   const TDecimal& DescontoDigitado);

// The quantity a repeated product's entry adds to its line: the entry's, or 1 when it is not above 1.
TDecimal QuantidadeAgrupadaManutencao(const TDecimal& Entrada);
