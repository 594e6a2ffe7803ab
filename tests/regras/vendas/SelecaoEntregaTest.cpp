// The address a delivery chosen for a run is handed back with.
#include "regras/vendas/SelecaoEntrega.h"

#include <gtest/gtest.h>

namespace RSE = RegrasSelecaoEntrega;

TEST(SelecaoEntrega, EnderecoDoPedidoOuDoCliente) {
  const struct {
    const char* Rua;
    RSE::TOrigemEndereco Esperada;
  } Casos[] = {{"AV DO PEDIDO", RSE::TOrigemEndereco::Pedido},
               {" R 1 ", RSE::TOrigemEndereco::Pedido},
               {"", RSE::TOrigemEndereco::Cliente},
               {"    ", RSE::TOrigemEndereco::Cliente}};
  for (const auto& C : Casos) EXPECT_EQ(RSE::OrigemEndereco(C.Rua), C.Esperada) << "[" << C.Rua << "]";
}
