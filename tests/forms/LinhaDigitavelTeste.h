#pragma once
// The typed line of a boleto recomputed from its 44-digit barcode, apart from
// the bank layouts: the three free fields' digits by modulo 10, the barcode's
// general digit by modulo 11.
#include <string>

// Modulo 10 of a field of the typed line (weights 2, 1 from the right, the
// digits of each product added).
inline int Modulo10CampoBoleto(const std::string& Digitos) {
  int Soma = 0, Peso = 2;
  for (auto C = Digitos.rbegin(); C != Digitos.rend(); ++C) {
    const int P = (*C - '0') * Peso;
    Soma += P / 10 + P % 10;
    Peso = Peso == 2 ? 1 : 2;
  }
  return (10 - Soma % 10) % 10;
}

// The barcode's general digit: modulo 11 over the other 43 digits (weights
// 2 to 9 from the right), 1 for a result of 0, 10 or 11.
inline int Modulo11GeralBoleto(const std::string& Codigo) {
  const std::string Sem = Codigo.substr(0, 4) + Codigo.substr(5);
  int Soma = 0, Peso = 2;
  for (auto C = Sem.rbegin(); C != Sem.rend(); ++C) {
    Soma += (*C - '0') * Peso;
    Peso = Peso == 9 ? 2 : Peso + 1;
  }
  const int D = 11 - Soma % 11;
  return D == 0 || D == 10 || D == 11 ? 1 : D;
}

// The typed line of a barcode, its 47 digits only.
inline std::string LinhaDigitavelDoCodigo(const std::string& C) {
  const std::string Campo1 = C.substr(0, 4) + C.substr(19, 5), Campo2 = C.substr(24, 10), Campo3 = C.substr(34, 10);
  return Campo1 + std::to_string(Modulo10CampoBoleto(Campo1)) + Campo2 + std::to_string(Modulo10CampoBoleto(Campo2)) +
         Campo3 + std::to_string(Modulo10CampoBoleto(Campo3)) + C.substr(4, 1) + C.substr(5, 14);
}
