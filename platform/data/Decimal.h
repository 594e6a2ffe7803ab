#pragma once
// Exact decimal: a 64-bit integer and the count of its decimals (0 to 18), so
// (12345, 2) is 123.45. Comparisons are by value across scales; conversions
// that drop decimals round half away from zero; a result outside the range
// raises EOverflow.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class Currency;

class TDecimal {
public:
  static constexpr int EscalaMaxima = 18;

  constexpr TDecimal() = default;
  TDecimal(int64_t Unidades, int Escala);

  // "-1234.5678" with "." as decimal point; the text's own decimals are kept
  // (at most 18). Raises EConvertError.
  static TDecimal DeTexto(std::string_view Texto);
  static TDecimal DeCurrency(Currency Valor);
  // Through the value's 18-digit decimal text, never by scaling the binary value.
  static TDecimal DeReal(long double Valor, int Escala);

  int64_t Unidades() const { return FUnidades; }
  int Escala() const { return FEscala; }

  TDecimal ComEscala(int Escala) const;
  Currency ParaCurrency() const;
  long double ParaReal() const;
  std::string ParaTexto() const;  // every decimal of the scale, "." as decimal point

  friend std::strong_ordering operator<=>(const TDecimal& A, const TDecimal& B);
  friend bool operator==(const TDecimal& A, const TDecimal& B) { return (A <=> B) == 0; }

private:
  int64_t FUnidades = 0;
  int8_t FEscala = 0;
};
