/*
 * Turns a CSOSN code into its one-based place in a fixed list, so reordering that list changes the
 * keys.
 */
#include "regras/faturamento/SituacaoSimples.h"

#include <iterator>

int ChaveSituacaoSimples(int Csosn) {
  static constexpr int Codigos[] = {101, 102, 103, 201, 202, 203, 300, 400, 500, 900};
  for (int I = 0; I < static_cast<int>(std::size(Codigos)); ++I)
    if (Codigos[I] == Csosn) return I + 1;
  return 0;
}
