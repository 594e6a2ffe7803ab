#pragma once
// Amounts written through a number mask: "0" a digit always written, "#" a
// digit written when significant, "." the decimal separator's place, ","
// thousands grouping, ";" sections for positive, negative and zero values,
// text in quotes copied. The file's separators are "," for decimals and "."
// for thousands, whatever the locale.
#include <string>
#include <string_view>

#include "platform/base/Currency.h"

// Rounds half away from zero at the mask's decimals.
std::string FormataMascara(Currency Valor, std::string_view Mascara);
