#pragma once
// Numbers to and from text with "." as decimal point, whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value in fixed notation with exactly Decimais decimals. The value's
// decimal expansion to 18 significant digits is rounded half away from zero
// at the last kept decimal, so 0.125 gives "0.13" and a double holding 2.675
// (just below it in base 2) gives "2.67".
std::string TextoDecimal(long double Valor, int Decimais);

// The whole text must be a number: optional sign, digits, optional "." and
// digits, optional exponent. No blanks, no thousands separators.
std::optional<long double> TentaLeReal(std::string_view Texto);
std::optional<int64_t> TentaLeInteiro64(std::string_view Texto);

// As above, raising EConvertError with the text in its message.
long double LeReal(std::string_view Texto);
int64_t LeInteiro64(std::string_view Texto);

// An exact decimal text ("-1234.5", ".5", "12") as its sign and the digits
// before and after the "."; nothing when it holds anything else or no digit.
struct TPartesDecimais {
  bool Negativo = false;
  std::string_view Inteira, Fracao;
};
std::optional<TPartesDecimais> SeparaTextoDecimal(std::string_view Texto);
