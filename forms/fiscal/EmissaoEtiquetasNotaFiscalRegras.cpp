/*
 * Pure arithmetic for label counts and starting values, with no data access or shared state.
 */
#include "forms/fiscal/EmissaoEtiquetasNotaFiscalRegras.h"

#include <algorithm>
#include <cmath>

int EtiquetasAoMarcarItem(long double Quantidade, bool PelaQuantidade) {
  if (!PelaQuantidade) return 1;
  // 3.7 gives 3 labels; 0.4 floors to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::floor(Quantidade)));
}

namespace {

long double Restante(long double Item, long double Lancado) { return Lancado >= Item ? 0 : Item - Lancado; }

}  // namespace

TValoresEtiqueta NovaEtiquetaItem(const TValoresEtiqueta& Item, const TValoresEtiqueta& Lancado, bool PelaQuantidade) {
  const long double Quantidade = Restante(Item.Quantidade, Lancado.Quantidade);
  // With 5 in the item and 3 already on labels, the new one gets 1 by quantity, otherwise 2.
  return {.Quantidade = PelaQuantidade && Quantidade > 0 ? 1 : Quantidade,
          .PesoBruto = Restante(Item.PesoBruto, Lancado.PesoBruto),
          .PesoLiquido = Restante(Item.PesoLiquido, Lancado.PesoLiquido)};
}
