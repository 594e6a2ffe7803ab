#pragma once
// Steps shared by the readers of the GNRE portal's answers and guide files.
#include <string>
#include <string_view>

#include "fiscal/core/Leitor.h"
#include "platform/base/Currency.h"

// The portal prefixes its elements with "ns1:"; the readers take it off.
std::string SemPrefixoNs1(std::string Texto);
// The text after its XML declaration, if it has one.
std::string SemDeclaracaoXml(const std::string& Xml);
// A decimal field of two places as an exact amount.
Currency LeDinheiro(TLeitor& Leitor, std::string_view Tag);
