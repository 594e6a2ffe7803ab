#pragma once
// The product code's rules: the mask of a structured code from its levels,
// and the barcode's kind and check digit.
#include <cstdint>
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
// The check digit of a barcode of that type: 0 and type 1 pass; types 2
// and 3 are EAN-13 and EAN-8, any other DUN-14; a wrong digit is said and fails.
bool ValidaDigitoCodigoBarras(int Tipo, int64_t Valor);
// The parts of the code's levels (split at ".") whose flag is set, joined
// and trimmed; levels without a flag are left out.
std::string CodigoBarrasDoCodigo(const std::string& Codigo, const std::vector<bool>& Compoe);
