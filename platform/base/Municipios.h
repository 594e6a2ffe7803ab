#pragma once
// The correspondence of the IBGE municipality codes (seven digits) and the
// Federal Revenue's TOM codes (1 to 9997), with the municipality's name and
// state, one row per municipality.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whether the code is the IBGE code of a municipality.
bool ExisteMunicipioIbge(int32_t CodigoIbge);

// The TOM code as four digits ("0033"). A code without a row answers empty
// text, except that 1 to 9999 answer their own decimal text: a TOM code given
// in place of an IBGE code comes back as it was.
std::string ConverteMunicipioIbgeParaTom(int32_t CodigoIbge);

// The IBGE code of a TOM code as decimal text, "-1" for a code without a row.
// The text is read by LeInteiroEstrito ("0033" and "33" are the same code) and
// raises EConvertError when it is not an integer.
std::string ConverteCodigoParaMunicipioIbge(std::string_view CodigoTom);

struct TMunicipio {
  int32_t CodigoIbge;
  std::string_view Nome;  // as the IBGE writes it ("São Paulo")
  std::string_view Uf;    // "SP"
};

// Every municipality, by IBGE code.
std::vector<TMunicipio> ListaMunicipios();
