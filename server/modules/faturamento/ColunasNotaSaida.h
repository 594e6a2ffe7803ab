#pragma once
// The columns of the outgoing invoice's header and items that the invoice
// modules read and write, and the lists built from them.
#include <set>
#include <string>
#include <vector>

namespace ColunasNotaSaida {

// Functions, so that the modules' statements built at start-up find them made.
const std::vector<std::string>& Cabecalho();  // NOTAFISCALSAIDA
const std::vector<std::string>& Itens();      // ITENSNOTAFISCALSAIDA

// Each column not in Fora through Formato, where @ stands for its name,
// joined by Separador.
std::string Lista(const std::vector<std::string>& Colunas, const char* Separador, const char* Formato,
                  const std::set<std::string>& Fora = {});

}  // namespace ColunasNotaSaida
