/*
 * Turns reals and decimal text into whole units of 1/10000 and back, and does arithmetic on them.
 * Products and sums are formed in 128 bits, where two 64-bit operands cannot overflow, then
 * narrowed by a check that raises EOverflow. Percentages, products, quotients and the text output
 * share one division that rounds half away from zero.
 */
#include "platform/base/Currency.h"

#include <charconv>
#include <cmath>

#include "platform/base/Erros.h"
#include "platform/base/Numero.h"

namespace {

[[noreturn]] void Estoura() { throw EOverflow("Valor fora do limite de moeda."); }

int64_t Verifica(__int128 Valor) {
  if (Valor > INT64_MAX || Valor < INT64_MIN) Estoura();
  return static_cast<int64_t>(Valor);
}

// Numerador / Denominador rounded half away from zero.
__int128 DivideArredondando(__int128 Numerador, __int128 Denominador) {
  if (Denominador < 0) Numerador = -Numerador, Denominador = -Denominador;
  const __int128 Magnitude = Numerador < 0 ? -Numerador : Numerador;
  const __int128 Quociente = (Magnitude + Denominador / 2) / Denominador;
  return Numerador < 0 ? -Quociente : Quociente;
}

}  // namespace

// The 18 significant digits of the value rounded half away from zero at the
// fourth decimal, in integers; a value that may not fit, or is no number,
// goes through its text and raises there.
Currency Currency::DeReal(long double Valor) {
  if (!std::isfinite(Valor) || std::fabs(Valor) >= 1e14L) return DeTexto(TextoDecimal(Valor, 4));
  if (Valor == 0) return Currency();
  // A value that a double holds has the same digits as that double.
  const long double Magnitude = std::fabs(Valor);
  const double Duplo = static_cast<double>(Magnitude);
  // A whole number of units (2.5, 3, 0.125): the product by 10000 is exact.
  if (Duplo == Magnitude && Duplo < 1e12) {
    const double Escalado = Duplo * 10000.0;
    // The fma gives the error of the product without rounding. 1.65 * 10000 comes out as 16500
    // although the double lies slightly below 1.65, so it is refused here and goes on to the
    // digits.
    if (Escalado == std::trunc(Escalado) && std::fma(Duplo, 10000.0, -Escalado) == 0) {
      const int64_t Com = static_cast<int64_t>(Escalado);
      return DeUnidades(Valor < 0 ? -Com : Com);
    }
  }
  char Texto[64];
  const auto Fim = (Duplo == Magnitude ? std::to_chars(Texto, Texto + sizeof Texto, Duplo,
                                                       std::chars_format::scientific, 17)
                                       : std::to_chars(Texto, Texto + sizeof Texto, Magnitude,
                                                       std::chars_format::scientific, 17))
                       .ptr;
  // "d.ddddddddddddddddde+XX": the digits as an integer, times 10^(Expoente - 17).
  uint64_t Digitos = static_cast<uint64_t>(Texto[0] - '0');
  for (const char* C = Texto + 2; C < Texto + 19; ++C) Digitos = Digitos * 10 + (*C - '0');
  int Expoente = 0;
  // The exponent is read after its sign, at position 20, because from_chars does not accept a "+".
  std::from_chars(Texto + 21, Fim, Expoente);
  if (Texto[20] == '-') Expoente = -Expoente;
  // Units of 1/10000: the digits times 10^(Expoente - 13).
  const int Corte = 13 - Expoente;
  uint64_t Unidades;
  // Expoente can reach 14 when a value just under 1e14 rounds up to it in 18 digits; Corte is then
  // -1 and the units 10^18, which still fit.
  if (Corte <= 0) {
    Unidades = Digitos;
    for (int I = Corte; I < 0; ++I) Unidades *= 10;
  } else if (Corte > 19) {
    // 10^20 would overflow the 64-bit divisor, and 18 digits divided by it are far below half a
    // unit.
    Unidades = 0;
  } else {
    uint64_t Divisor = 1;
    for (int I = 0; I < Corte; ++I) Divisor *= 10;
    // For 1.65 the digits are 164999999999999991 and Corte is 13: the quotient is 16499 and the
    // remainder, 9999999999991, passes half the divisor, giving 16500.
    Unidades = Digitos / Divisor + (Digitos % Divisor >= Divisor / 2 ? 1 : 0);
  }
  const int64_t Com = static_cast<int64_t>(Unidades);
  return DeUnidades(Valor < 0 ? -Com : Com);
}

Currency Currency::DeTexto(std::string_view Texto) {
  const std::optional<TPartesDecimais> Partes = SeparaTextoDecimal(Texto);
  if (!Partes) throw EConvertError("'" + std::string(Texto) + "' não é um valor monetário válido");
  __int128 Valor = 0;
  for (char C : Partes->Inteira) {
    Valor = Valor * 10 + (C - '0');
    // Checked at each digit so that a long text cannot overflow even the 128 bits; the four
    // decimals added later still fit, and Verifica has the last word.
    if (Valor > INT64_MAX) Estoura();
  }
  int Casas = 0;
  bool Sobe = false;
  for (char C : Partes->Fracao) {
    if (Casas < 4) {
      Valor = Valor * 10 + (C - '0');
    } else if (Casas == 4) {
      // Only the fifth decimal decides the rounding: "1.23456" gives 12345, then 12346. The sign
      // is applied afterwards, so negatives also round away from zero.
      Sobe = C >= '5';
    }
    ++Casas;
  }
  for (; Casas < 4; ++Casas) Valor *= 10;
  if (Sobe) ++Valor;
  return DeUnidades(Verifica(Partes->Negativo ? -Valor : Valor));
}

Currency Currency::Percentual(Currency Taxa, Currency Valor, int Decimais) {
  Decimais = Decimais < 0 ? 0 : Decimais > 4 ? 4 : Decimais;
  // The product of the units is in 1/10^10 of the result.
  __int128 Divisor = 1;
  for (int I = Decimais; I < 10; ++I) Divisor *= 10;
  // For 10 % of 1.2345 at two decimals, 100000 * 12345 / 10^8 is 12.345, rounded to 12; the loop
  // below brings it back to 1200 units, or 0.12.
  __int128 Resultado = DivideArredondando(static_cast<__int128>(Taxa.FValor) * Valor.FValor, Divisor);
  for (int I = Decimais; I < 4; ++I) Resultado *= 10;
  return DeUnidades(Verifica(Resultado));
}

std::string Currency::ParaTexto(int Decimais) const {
  if (Decimais < 0) Decimais = 0;
  if (Decimais > 4) Decimais = 4;
  __int128 Divisor = 1;
  for (int I = Decimais; I < 4; ++I) Divisor *= 10;
  const __int128 Arredondado = DivideArredondando(FValor, Divisor);
  const __int128 Magnitude = Arredondado < 0 ? -Arredondado : Arredondado;
  __int128 Potencia = 1;
  for (int I = 0; I < Decimais; ++I) Potencia *= 10;
  std::string Texto = std::to_string(static_cast<uint64_t>(Magnitude / Potencia));
  if (Decimais > 0) {
    std::string Fracao = std::to_string(static_cast<uint64_t>(Magnitude % Potencia));
    // The zeros lost by the integer are put back: 1.05 at two decimals leaves a remainder of 5,
    // written "05".
    Texto += "." + std::string(Decimais - Fracao.size(), '0') + Fracao;
  }
  // The sign comes from the rounded value, so -0.0040 at two decimals is "0.00", while -0.5 keeps
  // its sign although its whole part is zero.
  return Arredondado < 0 ? "-" + Texto : Texto;
}

Currency Currency::operator-() const { return DeUnidades(Verifica(-static_cast<__int128>(FValor))); }

Currency& Currency::operator+=(Currency Outro) {
  FValor = Verifica(static_cast<__int128>(FValor) + Outro.FValor);
  return *this;
}

Currency& Currency::operator-=(Currency Outro) {
  FValor = Verifica(static_cast<__int128>(FValor) - Outro.FValor);
  return *this;
}

Currency& Currency::operator*=(Currency Outro) {
  FValor = Verifica(DivideArredondando(static_cast<__int128>(FValor) * Outro.FValor, Escala));
  return *this;
}

Currency& Currency::operator/=(Currency Outro) {
  if (Outro.FValor == 0) throw EOverflow("Divisão por zero.");
  // Scaled before dividing to keep the four decimals: 1 / 3 is 10000 * 10000 / 30000, or 3333
  // units. If Verifica raises, FValor is unchanged.
  FValor = Verifica(DivideArredondando(static_cast<__int128>(FValor) * Escala, Outro.FValor));
  return *this;
}
