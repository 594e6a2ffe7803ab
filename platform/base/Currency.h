#pragma once
// Exact amount with four decimals in a 64-bit integer (1.2345 is 12345).
// Products and quotients are rounded half away from zero to four decimals;
// a result outside the range raises EOverflow.
#include <bit>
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
  // DeReal of a double. A whole number of units (2.5, 3, 0.125), as most
  // quantities are, is read here from the double's bits; any other value
  // goes to DeReal.
  static Currency DeDuplo(double Valor) {
    const uint64_t Bits = std::bit_cast<uint64_t>(Valor);
    // A magnitude from 2^-14 to below 2^39 is Mantissa / 2^Deslocamento,
    // its units Mantissa * 625 / 2^(Deslocamento - 4), whole or not.
    const int Deslocamento = 1075 - static_cast<int>(Bits >> 52 & 0x7FF);
    if (Deslocamento >= 14 && Deslocamento <= 66) {
      const uint64_t Mantissa = (Bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
      const uint64_t Produto = Mantissa * 625;
      const int Corte = Deslocamento - 4;
      if ((Produto & ((uint64_t{1} << Corte) - 1)) == 0) {
        const int64_t Com = static_cast<int64_t>(Produto >> Corte);
        return DeUnidades(Bits >> 63 ? -Com : Com);
      }
    }
    return DeReal(Valor);
  }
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
