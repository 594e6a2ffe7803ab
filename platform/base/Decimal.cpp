/*
 * Carries out decimal arithmetic on scaled integers, working in 128 bits and returning to 64 at
 * the end. Products, percentages and ratios form a wide intermediate, Reescala takes it to the
 * requested scale with the rounding, and CabeEm64 raises when the result does not fit. SomaEscalas
 * and ComparaEscalas finish what the inline operators of the class leave over: different scales
 * and overflowing sums. Real numbers come in through decimal text, except for doubles close enough
 * to a whole number of units.
 */
#include "platform/base/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/base/ArredondaInteiro.h"
#include "platform/base/Currency.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"

namespace {

// Stops at 10^38, the largest power of ten a signed 128-bit integer holds.
constexpr auto Potencias10 = [] {
  std::array<__int128, 39> P{1};
  for (size_t I = 1; I < P.size(); ++I) P[I] = P[I - 1] * 10;
  return P;
}();

// The exponent is not checked here: callers must keep it from 0 to 38.
__int128 Potencia10(int Expoente) { return Potencias10[static_cast<size_t>(Expoente)]; }

// Valor x 10^Expoente when it fits in 64 bits.
bool MultiplicaEm64(int64_t& Valor, int Expoente) {
  // Expoente must be at most 18, as 10^19 does not fit the cast. On overflow the wrapped product
  // is still stored in Valor, so callers pass a copy.
  return !__builtin_mul_overflow(Valor, static_cast<int64_t>(Potencia10(Expoente)), &Valor);
}

int64_t CabeEm64(__int128 Valor) {
  if (Valor > INT64_MAX || Valor < INT64_MIN) [[unlikely]]
    TDecimal::ForaDoLimite();
  return static_cast<int64_t>(Valor);
}

// Valor in units of 10^-De taken to units of 10^-Para, rounded half away
// from zero; De and Para up to 38.
[[gnu::noinline]] __int128 ReescalaLarga(__int128 Valor, int De, int Para) {
  if (Para >= De) {
    const __int128 Fator = Potencia10(Para - De);
    // The largest signed 128-bit value over the factor; testing before multiplying matters because
    // signed overflow is undefined.
    const __int128 Limite = (~static_cast<unsigned __int128>(0) >> 1) / Fator;
    if (Valor > Limite || Valor < -Limite) throw EOverflow("Valor fora do limite decimal.");
    return Valor * Fator;
  }
  const __int128 Divisor = Potencia10(De - Para);
  const __int128 Magnitude = Valor < 0 ? -Valor : Valor;
  // The sign is set aside so that both sides round alike: 2675 from 3 to 2 decimals leaves 267 and
  // remainder 5, giving 268, and -2675 gives -268.
  const __int128 Quociente = Magnitude / Divisor + (Magnitude % Divisor >= (Divisor + 1) / 2 ? 1 : 0);
  return Valor < 0 ? -Quociente : Quociente;
}

// Magnitude / 10^Expoente rounded half up, each divisor a constant the
// compiler turns into a multiplication.
template <int Expoente>
uint64_t DivideMetadeAcima(uint64_t Magnitude) {
  // The + 1 leaves the half of an even power as it is, and for 10^0 makes the threshold 1, which
  // the remainder 0 never reaches.
  constexpr auto Divisor = static_cast<uint64_t>(Potencias10[Expoente]);
  return Magnitude / Divisor + (Magnitude % Divisor >= (Divisor + 1) / 2 ? 1 : 0);
}

// Compares Expoente with each index and stops at the match, turning a run-time exponent into a
// compile-time divisor. Without a match the result would be 0, so Expoente must be in the
// sequence.
template <size_t... E>
uint64_t DivideMetadeAcima(uint64_t Magnitude, int Expoente, std::index_sequence<E...>) {
  uint64_t Quociente = 0;
  (void)((static_cast<int>(E) == Expoente && (Quociente = DivideMetadeAcima<static_cast<int>(E)>(Magnitude), true)) ||
         ...);
  return Quociente;
}

// The same, in 64 bits when the value and the power of ten fit there.
inline __int128 Reescala(__int128 Valor, int De, int Para) {
  // A gap above 18 would overflow the 64-bit power when widening and fall outside the 19 divisors
  // when narrowing.
  if (Valor < -INT64_MAX || Valor > INT64_MAX || De - Para > 18 || Para - De > 18) return ReescalaLarga(Valor, De, Para);
  if (Para >= De) return Valor * static_cast<int64_t>(Potencia10(Para - De));  // below 2^126
  const uint64_t Quociente = DivideMetadeAcima(static_cast<uint64_t>(Valor < 0 ? -Valor : Valor), De - Para,
                                               std::make_index_sequence<19>());
  return Valor < 0 ? -static_cast<__int128>(Quociente) : static_cast<__int128>(Quociente);
}

// Hands the scale back so it can be checked inside an expression. It has to run before the scale
// indexes a table or enters an exponent.
int VerificaEscala(int Escala) {
  if (Escala < 0 || Escala > TDecimal::EscalaMaxima) [[unlikely]]
    TDecimal::EscalaInvalida(Escala);
  return Escala;
}

}  // namespace

void TDecimal::EscalaInvalida(int Escala) { throw EOverflow("Escala decimal inválida: " + std::to_string(Escala)); }

void TDecimal::ForaDoLimite() { throw EOverflow("Valor fora do limite decimal."); }

TDecimal TDecimal::DeTexto(std::string_view Texto) {
  const std::optional<TPartesDecimais> Partes = SeparaTextoDecimal(Texto);
  if (!Partes || Partes->Fracao.size() > EscalaMaxima)
    throw EConvertError("'" + std::string(Texto) + "' não é um valor decimal válido");
  __int128 Valor = 0;
  for (const std::string_view Digitos : {Partes->Inteira, Partes->Fracao})
    for (char C : Digitos) {
      // Both parts run into one integer and the fraction's length becomes the scale: "123.45"
      // gives 12345 and 2.
      Valor = Valor * 10 + (C - '0');
      // Tested at each digit, so even a very long text cannot overflow the 128 bits.
      if (Valor > INT64_MAX) throw EOverflow("Valor fora do limite decimal: " + std::string(Texto));
    }
  return TDecimal(static_cast<int64_t>(Partes->Negativo ? -Valor : Valor), static_cast<int>(Partes->Fracao.size()));
}

// Half away from zero rests on the first digit dropped: the text cut at the
// most decimals that fit, a unit more when that digit is 5 or above.
TDecimal TDecimal::DeTextoNoLimite(std::string_view Texto) {
  const std::optional<TPartesDecimais> Partes = SeparaTextoDecimal(Texto);
  if (!Partes || Partes->Fracao.empty()) return DeTexto(Texto);
  const size_t Ponto = Texto.find('.'), Todas = Partes->Fracao.size();
  // Each overflow retries with one decimal less; when even the whole part does not fit, the
  // exception goes on to the caller.
  for (size_t Casas = std::min<size_t>(Todas, EscalaMaxima);; --Casas) {
    try {
      TDecimal Valor = DeTexto(Texto.substr(0, Ponto + 1 + Casas));
      // The digit comes from the full text, so a retry never rounds twice. The added unit may
      // itself overflow and cause one: 9.2233720368547758075 fills the range at 18 decimals, then
      // gives 9.22337203685477581 at 17.
      if (Casas < Todas && Partes->Fracao[Casas] >= '5')
        Valor += TDecimal(Partes->Negativo ? -1 : 1, static_cast<int>(Casas));
      return Valor;
    } catch (const EOverflow&) {
      if (Casas == 0) throw;
    }
  }
}

TDecimal TDecimal::DeCurrency(Currency Valor) { return TDecimal(Valor.Unidades(), 4); }

TDecimal TDecimal::DeReal(long double Valor, int Escala) {
  return DeTexto(TextoDecimal(Valor, VerificaEscala(Escala)));
}

// Scaled by 10^Escala below 2^50, a double within a quarter of a unit of a
// whole number N stands for N: its 18 digits reach at least three decimals
// past Escala, erring by less than 1/1000 of a unit, so they round to N too.
TDecimal TDecimal::DeDuplo(double Valor, int Escala) {
  VerificaEscala(Escala);
  if (Escala <= 15) {
    static constexpr double Potencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double Escalado = Valor * Potencias[Escala];
    // A NaN or an infinity fails this test and goes on to DeReal.
    if (std::fabs(Escalado) < 0x1p50) {
      const double Inteiro = ArredondaParaInteiro(Escalado);
      // 1.1 at scale 2 is about 110 and is taken as 110 units; 2.675 is about 267.5, too far from
      // a whole number, and goes through its text.
      if (std::fabs(Escalado - Inteiro) <= 0.25) return TDecimal(static_cast<int64_t>(Inteiro), Escala);
    }
  }
  return DeReal(Valor, Escala);
}

TDecimal TDecimal::Produto(const TDecimal& A, const TDecimal& B, int Escala) {
  VerificaEscala(Escala);
  // Two 64-bit factors give at most 2^126. 1.25 x 0.30 is 3750 at scale 4, which at scale 2 rounds
  // from 37.5 to 38, or 0.38.
  const __int128 Exato = static_cast<__int128>(A.FUnidades) * B.FUnidades;
  return TDecimal(CabeEm64(Reescala(Exato, A.FEscala + B.FEscala, Escala)), Escala);
}

TDecimal TDecimal::Percentual(const TDecimal& Taxa, const TDecimal& Valor, int Escala) {
  VerificaEscala(Escala);
  const __int128 Exato = static_cast<__int128>(Taxa.FUnidades) * Valor.FUnidades;
  // The 2 extra decimals divide by 100: 18% of 59.90 is 107820 at scale 4, or 10.78. With both
  // scales at 18 the sum is 38, the last power in the table.
  return TDecimal(CabeEm64(Reescala(Exato, Taxa.FEscala + Valor.FEscala + 2, Escala)), Escala);
}

TDecimal TDecimal::Proporcao(const TDecimal& A, const TDecimal& B, const TDecimal& C, int Escala) {
  VerificaEscala(Escala);
  if (C.FUnidades == 0) throw EOverflow("Divisão por zero.");
  // A * B / C in units of 10^-Escala with one decimal more, truncated, then
  // rounded on that decimal.
  const int Expoente = Escala + 1 + C.FEscala - A.FEscala - B.FEscala;
  // For 20 / 3 at scale 2 the exponent is 3: 20000 / 3 is 6666, which rounds to 667, or 6.67. A
  // negative exponent enlarges the divisor instead, so no digit is lost before the division. A
  // numerator that outgrows 128 bits raises EOverflow even if the ratio would fit.
  __int128 Numerador = static_cast<__int128>(A.FUnidades) * B.FUnidades, Denominador = C.FUnidades;
  if (Expoente >= 0)
    Numerador = Reescala(Numerador, 0, Expoente);
  else
    Denominador = Reescala(Denominador, 0, -Expoente);
  return TDecimal(CabeEm64(Reescala(Numerador / Denominador, 1, 0)), Escala);
}

TDecimal TDecimal::Quociente(const TDecimal& A, const TDecimal& B, int Escala) {
  return Proporcao(A, TDecimal(1, 0), B, Escala);
}

TDecimal TDecimal::ComEscala(int Escala) const {
  VerificaEscala(Escala);
  if (Escala == FEscala) return *this;
  // Works on a copy; when widening overflows, the path below repeats it in 128 bits and raises.
  if (int64_t Unidades = FUnidades; Escala > FEscala && MultiplicaEm64(Unidades, Escala - FEscala))
    return TDecimal(Unidades, Escala);
  return TDecimal(CabeEm64(Reescala(FUnidades, FEscala, Escala)), Escala);
}

TDecimal& TDecimal::SomaEscalas(const TDecimal& Outro) {
  // The inline operators send equal scales here only after their own sum or difference overflowed.
  if (FEscala == Outro.FEscala) ForaDoLimite();
  // A zero is skipped only when the other scale is the larger one; otherwise it still widens the
  // result: 1.5 + 0.000 is 1.500.
  if (Outro.FUnidades == 0 && Outro.FEscala < FEscala) return *this;
  if (FUnidades == 0 && FEscala < Outro.FEscala) return *this = Outro;
  {
    const int Escala = std::max(FEscala, Outro.FEscala);
    int64_t A = FUnidades, B = Outro.FUnidades, Soma;
    if (MultiplicaEm64(A, Escala - FEscala) && MultiplicaEm64(B, Escala - Outro.FEscala) &&
        !__builtin_add_overflow(A, B, &Soma)) {
      FUnidades = Soma;
      FEscala = static_cast<int8_t>(Escala);
      return *this;
    }
  }
  // A term may overflow 64 bits while the sum fits: 10 less 9.000000000000000000 needs 10^19 for
  // the first term, yet gives 10^18 units.
  const int Escala = std::max(FEscala, Outro.FEscala);
  *this = TDecimal(CabeEm64(Reescala(FUnidades, FEscala, Escala) + Reescala(Outro.FUnidades, Outro.FEscala, Escala)),
                   Escala);
  return *this;
}

Currency TDecimal::ParaCurrency() const { return Currency::DeUnidades(ComEscala(4).Unidades()); }

// Both exact in a long double, so one rounding.
long double TDecimal::ParaReal() const {
  static constexpr auto Potencias = [] {
    std::array<long double, EscalaMaxima + 1> P{1};
    for (size_t I = 1; I < P.size(); ++I) P[I] = P[I - 1] * 10;
    return P;
  }();
  return static_cast<long double>(FUnidades) / Potencias[static_cast<size_t>(FEscala)];
}

std::string TDecimal::ParaTexto() const {
  // Widened before the sign changes, because INT64_MIN has no 64-bit opposite.
  const __int128 Magnitude = FUnidades < 0 ? -static_cast<__int128>(FUnidades) : FUnidades;
  std::string Digitos = std::to_string(static_cast<uint64_t>(Magnitude));
  const size_t Escala = static_cast<size_t>(FEscala);
  // Pads until one digit stands before the point: 5 units at scale 2 become "005", then "0.05".
  if (Digitos.size() <= Escala) Digitos.insert(0, Escala + 1 - Digitos.size(), '0');
  const size_t Inteiros = Digitos.size() - Escala;
  std::string Texto = FUnidades < 0 ? "-" : "";
  Texto.append(Digitos, 0, Inteiros);
  if (Escala > 0) Texto.append(".").append(Digitos, Inteiros, Escala);
  return Texto;
}

std::strong_ordering TDecimal::ComparaEscalas(const TDecimal& A, const TDecimal& B) {
  const int Escala = std::max(A.FEscala, B.FEscala);
  // 64 bits times at most 10^18 fits in 128, so comparing never raises: 1.5 and 1.50 both become
  // 150.
  const __int128 VA = A.FUnidades * Potencia10(Escala - A.FEscala);
  const __int128 VB = B.FUnidades * Potencia10(Escala - B.FEscala);
  return VA <=> VB;
}
