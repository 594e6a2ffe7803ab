#pragma once
// Exact amount with four decimals in a 64-bit integer (1.2345 is 12345).
// Products and quotients are rounded half away from zero to four decimals;
// a result outside the range raises EOverflow.
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class Currency {
public:
  static constexpr int64_t Escala = 10000;

  constexpr Currency() = default;
  explicit constexpr Currency(int Inteiro) : FValor(int64_t{Inteiro} * Escala) {}
  // A real value is converted by a routine that names its rounding.
  template <std::floating_point Real>
  Currency(Real) = delete;

  static constexpr Currency DeUnidades(int64_t DezMilesimos) {
    Currency C;
    C.FValor = DezMilesimos;
    return C;
  }
  // Through the value's 18-digit decimal text, never by scaling the binary value.
  static Currency DeReal(long double Valor);
  // DeReal of a double. A value within a quarter of a unit of a whole number
  // of units (2.5, 1.65, 0.1), as quantities are, is that number, rounded
  // here: DeReal's decimal text lies on the same side of every half unit.
  // Any other value goes to DeReal.
  static Currency DeDuplo(double Valor) {
    const double Escalado = Valor * 10000.0;
    // Below 2^50 in magnitude: the product is off by at most 1/16 of a unit,
    // the text of 18 digits by less than 1/16, and adding and taking away
    // 1.5 * 2^52 gives the nearest whole number.
    constexpr double Limite = 0x1p50, Arredonda = 0x1.8p52;
    if (std::fabs(Escalado) < Limite) {
      const double Inteiro = (Escalado + Arredonda) - Arredonda;
      if (std::fabs(Escalado - Inteiro) <= 0.25) return DeUnidades(static_cast<int64_t>(Inteiro));
    }
    return DeReal(Valor);
  }
  // "1234.5", "-0.0001", "12"; more than four decimals are rounded. Raises EConvertError.
  static Currency DeTexto(std::string_view Texto);
  // Taxa % of Valor, exact, rounded once, half away from zero, at Decimais (0 to 4).
  static Currency Percentual(Currency Taxa, Currency Valor, int Decimais);

  constexpr int64_t Unidades() const { return FValor; }
  long double ParaReal() const { return static_cast<long double>(FValor) / Escala; }
  std::string ParaTexto(int Decimais = 4) const;  // "." as decimal point

  Currency operator-() const;
  Currency& operator+=(Currency Outro);
  Currency& operator-=(Currency Outro);
  Currency& operator*=(Currency Outro);
  Currency& operator/=(Currency Outro);
  friend Currency operator+(Currency A, Currency B) { return A += B; }
  friend Currency operator-(Currency A, Currency B) { return A -= B; }
  friend Currency operator*(Currency A, Currency B) { return A *= B; }
  friend Currency operator/(Currency A, Currency B) { return A /= B; }
  friend constexpr auto operator<=>(Currency, Currency) = default;

private:
  int64_t FValor = 0;
};
