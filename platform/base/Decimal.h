#pragma once
// Exact decimal: a 64-bit integer and the count of its decimals (0 to 18), so
// (12345, 2) is 123.45: money, quantities and unit prices (6 decimals).
// Comparisons are by value across scales; sums and differences are exact at
// the larger scale; a product is exact before its one rounding; whatever drops
// decimals rounds half away from zero; a result outside the range raises
// EOverflow.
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
  // For what still comes as a double: the decimal its 18 significant digits
  // stand for (a double holding 2.675 is 2.675), rounded half away from zero
  // at Escala.
  static TDecimal DeDuplo(double Valor, int Escala);
  // A * B exact, rounded once at Escala.
  static TDecimal Produto(const TDecimal& A, const TDecimal& B, int Escala);
  // Taxa % of Valor, exact, rounded once at Escala.
  static TDecimal Percentual(const TDecimal& Taxa, const TDecimal& Valor, int Escala);
  // A / B and A * B / C rounded once at Escala; a divisor of 0 raises EOverflow.
  static TDecimal Proporcao(const TDecimal& A, const TDecimal& B, const TDecimal& C, int Escala);
  static TDecimal Quociente(const TDecimal& A, const TDecimal& B, int Escala);

  int64_t Unidades() const { return FUnidades; }
  int Escala() const { return FEscala; }

  TDecimal ComEscala(int Escala) const;  // rounded when it drops decimals
  Currency ParaCurrency() const;
  long double ParaReal() const;
  bool EhZero() const { return FUnidades == 0; }
  std::string ParaTexto() const;  // every decimal of the scale, "." as decimal point

  friend std::strong_ordering operator<=>(const TDecimal& A, const TDecimal& B);
  friend bool operator==(const TDecimal& A, const TDecimal& B) { return (A <=> B) == 0; }
  TDecimal operator-() const;
  TDecimal& operator+=(const TDecimal& Outro);
  TDecimal& operator-=(const TDecimal& Outro);
  friend TDecimal operator+(TDecimal A, const TDecimal& B) { return A += B; }
  friend TDecimal operator-(TDecimal A, const TDecimal& B) { return A -= B; }

private:
  int64_t FUnidades = 0;
  int8_t FEscala = 0;
};
