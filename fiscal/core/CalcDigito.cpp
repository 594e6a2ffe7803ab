#include "fiscal/core/CalcDigito.h"

#include <algorithm>

#include "platform/base/Texto.h"

void TVEZuCalcDigito::ReiniciaParametros() {
  PesoInicial = 2;
  PesoFinal = 9;
  PesoAtual = 0;
  Formula = fcModulo11;
}

namespace {

// 18 weighs as 1 + 8: the sum of the first two digits of the product.
int Dobra(int Produto) {
  if (Produto <= 9) return Produto;
  const std::string Texto = std::to_string(Produto);
  return (Texto[0] - '0') + (Texto[1] - '0');
}

}  // namespace

void TVEZuCalcDigito::Calcula() {
  Soma = 0;
  Resto = 0;
  Digito = 0;

  const bool Crescente = PesoFinal >= PesoInicial;
  int Peso = PesoInicial;
  if (PesoInicial <= PesoAtual && PesoAtual <= PesoFinal) Peso = PesoAtual;

  // Each character, from the last, weighs one position; a non-digit counts 0.
  const auto Soma1 = [&](char32_t C) {
    const int Valor = (C >= U'0' && C <= U'9') ? static_cast<int>(C - U'0') : 0;
    int Produto = Valor * Peso;
    if (Formula == fcModulo10) Produto = Dobra(Produto);
    Soma += Produto;

    if (Crescente) {
      if (++Peso > PesoFinal) Peso = PesoInicial;
    } else {
      if (--Peso < PesoFinal) Peso = PesoInicial;
    }
  };
  if (std::all_of(Numero.begin(), Numero.end(),
                  [](char C) { return static_cast<unsigned char>(C) < 0x80; })) {
    for (auto C = Numero.rbegin(); C != Numero.rend(); ++C) Soma1(static_cast<unsigned char>(*C));
  } else {
    const std::u32string Caracteres = Utf8::ParaUtf32(Numero);
    for (auto C = Caracteres.rbegin(); C != Caracteres.rend(); ++C) Soma1(*C);
  }

  switch (Formula) {
    case fcModulo11:
    case fcModulo11Pis:
      Resto = Soma % 11;
      Digito = Resto <= 1 ? 0 : 11 - Resto;
      break;
    case fcModulo10:
      Resto = Soma % 10;
      Digito = Resto == 0 ? 0 : 10 - Resto;
      break;
  }
}

std::string CalculaDigitoModulo11(std::string_view Numero, int PesoInicial, int PesoFinal) {
  TVEZuCalcDigito Calculadora;
  Calculadora.Numero = Numero;
  Calculadora.PesoInicial = PesoInicial;
  Calculadora.PesoFinal = PesoFinal;
  Calculadora.Calcula();
  return std::to_string(Calculadora.Digito);
}
