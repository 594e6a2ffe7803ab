/*
 * Picks the address source from the order's text alone; the customer's own address is not
 * examined.
 */
#include "regras/vendas/SelecaoEntrega.h"

#include "platform/base/Texto.h"

namespace RegrasSelecaoEntrega {

TOrigemEndereco OrigemEndereco(std::string_view EnderecoEntregaPedido) {
  return Utf8::Apara(EnderecoEntregaPedido).empty() ? TOrigemEndereco::Cliente : TOrigemEndereco::Pedido;
}

}  // namespace RegrasSelecaoEntrega
