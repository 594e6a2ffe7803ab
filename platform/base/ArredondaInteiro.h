#pragma once
#include <cmath>

// The nearest whole number, ties to even, as std::nearbyint in the default
// rounding mode, without the call: below 2^52 adding and taking 2^52 back
// leaves no fraction.
inline double ArredondaParaInteiro(double Valor) {
  constexpr double Deslocamento = 0x1p52;
  if (!(std::fabs(Valor) < Deslocamento)) return Valor;
  return Valor >= 0 ? (Valor + Deslocamento) - Deslocamento : (Valor - Deslocamento) + Deslocamento;
}
