#pragma once
// The product code mask as its dialog shows it: the text of the levels and
// the grid part, and the code's size.
#include <string>
#include <vector>

#include "regras/produtos/CodigoProduto.h"

// The largest product code, in characters.
inline constexpr int TamanhoMaximoCodigoProduto = 50;

struct TMascaraDefinida {
  std::string Texto;      // "A" an alphanumeric position, "9" a digit, "." between parts
  int TamanhoCodigo = 0;  // the levels' sizes, and the grid part's without its "."
};

// The levels in their order: each level's size counts the "." that follows
// it; with grids, "." and TamanhoGrade "9" follow the levels.
TMascaraDefinida MascaraDefinida(const std::vector<TNivelMascaraProduto>& Niveis, bool UsaGrade, int TamanhoGrade);
// Whether a level of that size fits beside the rest of the code (the other
// levels and the grid part).
inline bool TamanhoNivelAceito(int Tamanho, int RestoCodigo) {
  return Tamanho + RestoCodigo <= TamanhoMaximoCodigoProduto;
}
