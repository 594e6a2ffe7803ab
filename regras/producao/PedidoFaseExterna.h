#pragma once
// The weights and total of an outsourced phase order: each weight the
// quantity times the product's weight per unit in kg, at the weight columns'
// 3 decimals; the total the net weight times the unit price plus the
// freight, at the money column's 2 decimals. Each rounded once, half up.
#include "platform/base/Decimal.h"

namespace PedidoFaseExterna {

TDecimal Peso(const TDecimal& Quantidade, const TDecimal& PesoUnitarioKg);
TDecimal ValorTotal(const TDecimal& PesoLiquido, const TDecimal& ValorUnitario, const TDecimal& ValorFrete);

}  // namespace PedidoFaseExterna
