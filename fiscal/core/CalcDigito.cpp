#include "fiscal/core/CalcDigito.h"

#include <span>

#include "platform/base/CopiaTexto.h"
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

// The characters from the last weighed by the cycle from Peso, a non-digit
// counting 0; the formula and the direction chosen once for the whole text.
template <bool Modulo10, bool Crescente, class TCaracteres>
int SomaPonderada(const TCaracteres& Caracteres, int Peso, int PesoInicial, int PesoFinal) {
  int Soma = 0;
  const auto* const Primeiro = Caracteres.data();
  for (auto* C = Primeiro + Caracteres.size(); C != Primeiro;) {
    const char32_t Algarismo = static_cast<char32_t>(*--C) - U'0';
    const int Valor = Algarismo <= 9 ? static_cast<int>(Algarismo) : 0;
    const int Produto = Valor * Peso;
    Soma += Modulo10 ? Dobra(Produto) : Produto;
    if constexpr (Crescente) {
      if (++Peso > PesoFinal) Peso = PesoInicial;
    } else {
      if (--Peso < PesoFinal) Peso = PesoInicial;
    }
  }
  return Soma;
}

template <class TCaracteres>
int SomaPonderada(const TCaracteres& Caracteres, bool Modulo10, bool Crescente, int Peso,
                  int PesoInicial, int PesoFinal) {
  if (Modulo10)
    return Crescente ? SomaPonderada<true, true>(Caracteres, Peso, PesoInicial, PesoFinal)
                     : SomaPonderada<true, false>(Caracteres, Peso, PesoInicial, PesoFinal);
  return Crescente ? SomaPonderada<false, true>(Caracteres, Peso, PesoInicial, PesoFinal)
                   : SomaPonderada<false, false>(Caracteres, Peso, PesoInicial, PesoFinal);
}

}  // namespace

void TVEZuCalcDigito::Calcula(std::string_view Texto) {
  Soma = 0;
  Resto = 0;
  Digito = 0;

  const bool Crescente = PesoFinal >= PesoInicial;
  int Peso = PesoInicial;
  if (PesoInicial <= PesoAtual && PesoAtual <= PesoFinal) Peso = PesoAtual;

  // Each character, from the last, weighs one position; a non-digit counts 0.
  const bool Modulo10 = Formula == fcModulo10;
  if (TextoAscii(Texto)) {
    const std::span<const unsigned char> Bytes(
        reinterpret_cast<const unsigned char*>(Texto.data()), Texto.size());
    Soma = SomaPonderada(Bytes, Modulo10, Crescente, Peso, PesoInicial, PesoFinal);
  } else {
    Soma = SomaPonderada(Utf8::ParaUtf32(Texto), Modulo10, Crescente, Peso, PesoInicial,
                         PesoFinal);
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
