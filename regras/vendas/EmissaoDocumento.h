#pragma once
// The keys and the title with which a sales document dialog prints.
#include <string>
#include <vector>

// The keys of a list separated by ";", in its order, blanks left out.
std::vector<std::string> ChavesDaLista(const std::string& Lista);
// The prefix and the number when the range is one document, else the
// prefix, the first, " a " and the last.
std::string TituloEmissao(const std::string& Prefixo, const std::string& Inicial, const std::string& Final);
