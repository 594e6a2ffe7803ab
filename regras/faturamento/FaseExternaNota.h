#pragma once
// The external-phase orders on an outgoing invoice: the additional
// information a marked order carries and the orders' codes of the invoice.
#include <string>
#include <vector>

namespace RegrasFaseExternaNota {

// "Codigo OP.: " + the production order, "Quantidade: " + the quantity in
// Brazilian notation with two decimals, "Volumes...: " + the volumes, one a line.
std::string InfAdicionaisPedido(const std::string& CodigoOP, double Quantidade, int Volumes);

// The orders' codes joined by "/".
std::string PedidosDaNota(const std::vector<int>& Codigos);

}  // namespace RegrasFaseExternaNota
