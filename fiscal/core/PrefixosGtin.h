#pragma once
// The GS1 prefixes (first three digits of a GTIN-13) that the member
// organisations hand out, with the organisation's name.
#include <array>

struct PrefixoGtin {
  int Inicial;
  int Final;
  const char* Nome;
};

extern const std::array<PrefixoGtin, 127> TabelaPrefixosGtin;
