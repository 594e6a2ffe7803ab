#pragma once
// The columns of the incoming invoice's header and items and the levels
// under an item that the incoming invoice modules share.
#include <string>
#include <vector>

namespace ColunasNotaEntrada {

// Functions, so that the modules' statements built at start-up find them made.
const std::vector<std::string>& Cabecalho();  // NOTAFISCALENTRADA
const std::vector<std::string>& Itens();      // ITENSNOTAENTRADA

// The order deliveries an item :Pk makes, with the order of each.
std::string SqlEntregaPedido();
// The item :Pk's first posting of each batch (the others belong to the stock routines).
std::string SqlMovtoLoteProduto();
// The item :Pk's serial numbers.
std::string SqlMovtoNumeroSerie();
// The payable titles of the invoice :Pk, with their document type's code
// when ComTipoDocumento.
std::string SqlTitulosPagar(bool ComTipoDocumento);

}  // namespace ColunasNotaEntrada
