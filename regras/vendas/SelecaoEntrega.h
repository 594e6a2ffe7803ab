#pragma once
// The order selection's rule for the address a chosen delivery is handed
// back with.
#include <string_view>

namespace RegrasSelecaoEntrega {

// The order's own delivery address when its street is filled (blanks do
// not count), else the customer's registered delivery address.
enum class TOrigemEndereco { Pedido, Cliente };
TOrigemEndereco OrigemEndereco(std::string_view EnderecoEntregaPedido);

}  // namespace RegrasSelecaoEntrega
