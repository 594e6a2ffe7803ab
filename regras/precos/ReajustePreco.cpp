#include "regras/precos/ReajustePreco.h"

#include <algorithm>

namespace {

// Dividendo − Divisor × trunc(Dividendo / Divisor), exact; 0 when either is 0.
TDecimal RestoDivisaoDecimal(const TDecimal& Divisor, const TDecimal& Dividendo) {
  if (Divisor.EhZero() || Dividendo.EhZero()) return {};
  const int Escala = std::max(Divisor.Escala(), Dividendo.Escala());
  const TDecimal A = Dividendo.ComEscala(Escala), B = Divisor.ComEscala(Escala);
  return TDecimal(A.Unidades() % B.Unidades(), Escala);
}

}  // namespace

TDecimal AjusteArredondamento(const TDecimal& Valor, const TDecimal& Passo, int Casas) {
  const TDecimal Resto = RestoDivisaoDecimal(Passo, Valor).ComEscala(Casas);
  if (Resto.EhZero()) return {};
  return Passo - Resto;
}

TDecimal ValorReajustado(const TDecimal& Preco, const TDecimal& Percentual, const TDecimal& Passo,
                         const TDecimal& Deducao, int Casas) {
  const TDecimal Reajustado = Preco + TDecimal::Percentual(Percentual, Preco, Casas);
  return Reajustado + AjusteArredondamento(Reajustado, Passo, Casas) - Deducao;
}
