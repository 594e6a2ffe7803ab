#pragma once
// The product code's rules: the mask of a structured code from its levels,
// and the barcode's kind and check digit.
#include <string>
#include <vector>

// One level of the product code mask.
struct TNivelMascaraProduto {
  int Codigo = 0;
  int Tamanho = 0;
  std::string AlfaNumerico;  // "S": letters and digits
};

// "X" an alphanumeric position, "9" a digit, "." between levels; a level's
// size counts the separator that follows it. No levels keep the mask as it was.
void MontaMascaraProduto(const std::vector<TNivelMascaraProduto>& Niveis, std::string& Mascara);

// 1 no check digit, 2 EAN-13, 3 EAN-8, 4 DUN-14; by the trimmed length.
int TipoCodigoBarras(const std::string& Codigo);
// The code with its check digit appended; empty (after saying so) when too long.
std::string CompletaCodigoBarras(int Tipo, const std::string& Codigo);
