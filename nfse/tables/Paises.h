#pragma once
// Countries by the Central Bank's country number (1058 is Brazil) and by
// their two ISO 3166-1 letters.
#include <cstdint>
#include <string>
#include <string_view>

// "ZZ" for a number without a row.
std::string ConvertePaisParaSiglaIso(int32_t CodigoPais);
// 0 for a text that is not exactly the letters of a row (case counts).
int32_t ConverteSiglaIsoParaPais(std::string_view Sigla);
