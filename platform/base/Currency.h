#pragma once
// Exact amount with four decimals in a 64-bit integer (1.2345 is 12345).
// Products and quotients are rounded half away from zero to four decimals;
// a result outside the range raises EOverflow.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class Currency {
public:
  static constexpr int64_t Escala = 10000;

  constexpr Currency() = default;
  constexpr Currency(int Inteiro) : FValor(int64_t{Inteiro} * Escala) {}

  static constexpr Currency DeUnidades(int64_t DezMilesimos) {
    Currency C;
    C.FValor = DezMilesimos;
    return C;
  }
  // Through the value's 18-digit decimal text, never by scaling the binary value.
  static Currency DeReal(long double Valor);
  // "1234.5", "-0.0001", "12"; more than four decimals are rounded. Raises EConvertError.
  static Currency DeTexto(std::string_view Texto);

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
