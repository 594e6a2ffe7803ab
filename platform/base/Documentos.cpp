#include "platform/base/Documentos.h"

#include <cassert>

std::string SoDigitos(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if (C >= '0' && C <= '9') R += C;
  return R;
}

int DigitoPis(std::string_view Digitos) {
  assert(Digitos.size() >= 10);
  constexpr int Pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int Soma = 0;
  for (size_t I = 0; I < 10; ++I) Soma += (Digitos[I] - '0') * Pesos[I];
  const int Resto = Soma % 11;
  return Resto < 2 ? 0 : 11 - Resto;
}

std::string FormataPis(std::string_view Pis) {
  std::string D = SoDigitos(Pis);
  if (D.size() < 11) D.insert(0, 11 - D.size(), '0');
  return D.substr(0, 3) + "." + D.substr(3, 5) + "." + D.substr(8, 2) + "-" + D.substr(10, 1);
}
