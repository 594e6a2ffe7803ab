#include "regras/producao/PedidoFaseExterna.h"

#include <algorithm>

namespace PedidoFaseExterna {

TDecimal Peso(const TDecimal& Quantidade, const TDecimal& PesoUnitarioKg) {
  return TDecimal::Produto(Quantidade, PesoUnitarioKg, 3);
}

TDecimal ValorTotal(const TDecimal& PesoLiquido, const TDecimal& ValorUnitario, const TDecimal& ValorFrete) {
  // The product kept exact (unit prices of up to 6 decimals) so that the sum
  // is rounded once, at a scale whose units hold large totals.
  const int Exata = std::min(9, PesoLiquido.Escala() + ValorUnitario.Escala());
  return (TDecimal::Produto(PesoLiquido, ValorUnitario, Exata) + ValorFrete).ComEscala(2);
}

}  // namespace PedidoFaseExterna
