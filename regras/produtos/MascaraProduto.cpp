#include "regras/produtos/MascaraProduto.h"

#include <algorithm>

TMascaraDefinida MascaraDefinida(const std::vector<TNivelMascaraProduto>& Niveis, bool UsaGrade, int TamanhoGrade) {
  TMascaraDefinida M;
  for (const TNivelMascaraProduto& Nivel : Niveis) {
    if (!M.Texto.empty()) M.Texto.back() = '.';
    M.Texto.append(static_cast<size_t>(std::max(Nivel.Tamanho, 0)), Nivel.AlfaNumerico == "S" ? 'A' : '9');
    M.TamanhoCodigo += Nivel.Tamanho;
  }
  if (UsaGrade) {
    M.Texto += "." + std::string(static_cast<size_t>(std::max(TamanhoGrade, 0)), '9');
    M.TamanhoCodigo += TamanhoGrade;
  }
  return M;
}
