#pragma once
// The document templates' text: formulas between "[[" and "]]" naming the
// columns of a report selection.
#include <string>
#include <vector>

namespace RegrasConfiguracaoDocumentos {

// The selection's column names, from its SQL upper-cased, sorted.
std::vector<std::string> ColunasDoSelect(const std::string& Sql);

// The first faulty formula of the text: the character index of its "[[",
// Vazia when "]]" follows it at once; Posicao -1 when every formula holds
// only the given names.
struct TErroFormula {
  int Posicao = -1;
  bool Vazia = false;
};
TErroFormula ConfereFormulas(const std::u32string& Texto, const std::vector<std::string>& Nomes);

// The runs of the text from Inicio that are formulas, "[[" through "]]"
// (an unclosed "[[" to the end): {start, length}, in characters.
std::vector<std::pair<int, int>> TrechosFormulas(const std::u32string& Texto, int Inicio);
// Where recolouring starts for a change at the caret: the last "[[" before
// it, else the caret's own line.
int InicioRecolore(const std::u32string& Texto, int Caret);

// The text's line breaks as markers inside a transfer value and back; a
// text that already holds a marker cannot be exported (EConfiguracaoTexto).
std::string QuebrasParaMarcas(const std::string& Texto);
std::string MarcasParaQuebras(const std::string& Texto);

}  // namespace RegrasConfiguracaoDocumentos
