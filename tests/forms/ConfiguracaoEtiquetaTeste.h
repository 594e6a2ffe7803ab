#pragma once
// A label layout row of the label tests: layout Pk (code Pk, "ETIQUETA Pk")
// of that label type and standard, its height and width, one column, 66
// lines per page at 6 per inch, no margins.
#include <string>

inline std::string ConfiguracaoEtq(int Pk, int Tipo, int Padrao, int Altura, int Largura) {
  return "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
         " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
         " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (" +
         std::to_string(Pk) + ", " + std::to_string(Pk) + ", 'ETIQUETA " + std::to_string(Pk) + "', " +
         std::to_string(Tipo) + ", " + std::to_string(Padrao) + ", " + std::to_string(Altura) + ", " +
         std::to_string(Largura) + ", 1, 66, 6, 'N', 0, 0, 0, 'N', 0, 7)";
}
