#pragma once
// The field type codes of the fiscal XML writer and reader, and the value a
// field is written from or read into.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

enum TTipoCampoXml : uint8_t {
  ctTexto,
  ctInteiro,
  ctData,      // yyyy-mm-dd
  ctDataHora,  // yyyy-mm-ddThh:nn:ss
  ctDigitos,
  ctDecimal2,
  ctDecimal3,
  ctDecimal4,
  ctDecimal5,
  ctDecimal6,
  ctDecimal7,
  ctDecimal8,
  ctDecimal10,
  ctHora,              // hh:nn:ss
  ctDataCompacta,      // yyyymmdd
  ctHoraCompacta,      // hhnnss
  ctDataBr,            // dd/mm/yyyy
  ctDataHoraCompacta,  // yyyymmddhhnnss
  ctLogico,            // true or false
  ctTextoBruto,        // not trimmed
  ctNumeroTexto,       // left-padded with "0" to the minimum size
  ctInteiro64,
  ctDecimal1,
  ctDataBrCompacta,  // ddmmyyyy, read only
};

// Decimal places of a decimal code; 0 for the other codes.
constexpr int CasasDecimais(TTipoCampoXml Tipo) {
  switch (Tipo) {
    case ctDecimal1: return 1;
    case ctDecimal2: return 2;
    case ctDecimal3: return 3;
    case ctDecimal4: return 4;
    case ctDecimal5: return 5;
    case ctDecimal6: return 6;
    case ctDecimal7: return 7;
    case ctDecimal8: return 8;
    case ctDecimal10: return 10;
    default: return 0;
  }
}

// Text, integer, floating number (a date-time is one: TDateTime), exact
// amount or Boolean; empty when nothing was given.
class TValorXml {
public:
  using TValor = std::variant<std::monostate, std::string, int64_t, double, Currency, bool, TDecimal>;

  TValorXml() = default;
  TValorXml(const char* Texto) : FValor(std::string(Texto)) {}
  TValorXml(std::string Texto) : FValor(std::move(Texto)) {}
  TValorXml(std::string_view Texto) : FValor(std::string(Texto)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) TValorXml(T Inteiro) : FValor(static_cast<int64_t>(Inteiro)) {}
  TValorXml(double Real) : FValor(Real) {}
  TValorXml(Currency Valor) : FValor(Valor) {}
  TValorXml(const TDecimal& Valor) : FValor(Valor) {}
  TValorXml(bool Logico) : FValor(Logico) {}

  const TValor& Valor() const { return FValor; }

  // Numbers in decimal with "." (floating numbers in their shortest form),
  // Booleans "True" or "False", nothing as the empty text.
  std::string Texto() const;
  // Text must read as an integer (blanks around it aside) or EConvertError is
  // raised; floating numbers are rounded.
  int64_t Inteiro() const;
  // Text must read as a number or EConvertError is raised.
  double Real() const;
  TDateTime DataHora() const { return Real(); }

private:
  TValor FValor;
};
