#include "regras/produtos/Formulas.h"

#include "platform/base/Texto.h"

bool IdentificadorFormulaAceito(int Finalidade, const std::string& Nome) {
  if (Finalidade != FinalidadeFormulaPrecoVenda) return false;
  static const std::string Nomes = "*CODIGOPRODUTO*PRECOVENDA*MINIMOPARAPRODUCAO*QUANTIDADEITEM*";
  return Nomes.find("*" + Utf8::Maiusculas(Nome) + "*") != std::string::npos;
}
