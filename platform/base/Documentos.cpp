#include "platform/base/Documentos.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "platform/base/Algarismos.h"

std::string SoDigitos(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if (C >= '0' && C <= '9') R += C;
  return R;
}

std::string SomenteDigitos(std::string_view Texto) { return SoDigitos(Texto); }

bool VerificaSomenteDigitos(std::string_view Texto) {
  // Eight bytes at a time.
  const auto Digitos = [](uint64_t Oito) { return PalavraDeDigitos(Oito); };
  const auto Digito = [](char C) { return C >= '0' && C <= '9'; };
  const size_t N = Texto.size();
  if (N < 8) return N > 0 && std::all_of(Texto.begin(), Texto.end(), Digito);
  uint64_t Oito;
  for (size_t Pos = 0; Pos + 8 <= N; Pos += 8) {
    std::memcpy(&Oito, Texto.data() + Pos, 8);
    if (!Digitos(Oito)) return false;
  }
  // The last eight bytes, which may overlap those already read.
  std::memcpy(&Oito, Texto.data() + N - 8, 8);
  return Digitos(Oito);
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
