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
  TDecimal(int64_t Unidades, int Escala) : FUnidades(Unidades), FEscala(static_cast<int8_t>(Escala)) {
    if (Escala < 0 || Escala > EscalaMaxima) [[unlikely]]
      EscalaInvalida(Escala);
  }

  // "-1234.5678" with "." as decimal point; the text's own decimals are kept
  // (at most 18). Raises EConvertError.
  static TDecimal DeTexto(std::string_view Texto);
  // DeTexto with the decimals that the range does not hold rounded off
  // (12345678901.1234567891 is 12345678901.12345679).
  static TDecimal DeTextoNoLimite(std::string_view Texto);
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

  // Values of one scale, or a zero, compared and summed here; the rest out of line.
  friend std::strong_ordering operator<=>(const TDecimal& A, const TDecimal& B) {
    if (A.FEscala == B.FEscala || A.FUnidades == 0 || B.FUnidades == 0) return A.FUnidades <=> B.FUnidades;
    return ComparaEscalas(A, B);
  }
  friend bool operator==(const TDecimal& A, const TDecimal& B) { return (A <=> B) == 0; }
  TDecimal operator-() const {
    if (FUnidades == INT64_MIN) [[unlikely]]
      ForaDoLimite();
    TDecimal Oposto = *this;
    Oposto.FUnidades = -FUnidades;
    return Oposto;
  }
  TDecimal& operator+=(const TDecimal& Outro) {
    int64_t Soma;
    if (FEscala == Outro.FEscala && !__builtin_add_overflow(FUnidades, Outro.FUnidades, &Soma)) [[likely]] {
      FUnidades = Soma;
      return *this;
    }
    return SomaEscalas(Outro);
  }
  TDecimal& operator-=(const TDecimal& Outro) {
    int64_t Diferenca;
    if (FEscala == Outro.FEscala && !__builtin_sub_overflow(FUnidades, Outro.FUnidades, &Diferenca)) [[likely]] {
      FUnidades = Diferenca;
      return *this;
    }
    return SomaEscalas(-Outro);
  }
  friend TDecimal operator+(TDecimal A, const TDecimal& B) { return A += B; }
  friend TDecimal operator-(TDecimal A, const TDecimal& B) { return A -= B; }

  // Raise EOverflow.
  [[noreturn, gnu::cold]] static void EscalaInvalida(int Escala);
  [[noreturn, gnu::cold]] static void ForaDoLimite();

private:
  static std::strong_ordering ComparaEscalas(const TDecimal& A, const TDecimal& B);
  TDecimal& SomaEscalas(const TDecimal& Outro);

  int64_t FUnidades = 0;
  int8_t FEscala = 0;
};
