// The order and order book queries read the orders by the index on their
// company and issue date once the table holds orders of many days.
#include <gtest/gtest.h>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/PedidosEmMassa.h"

namespace {

TEST(ConsultasPedidosPlano, PedidosPelaEmpresaEData) {
  TBancoTeste B(CopiaBancoModelo());
  EnchePedidosVenda(B.Banco, 5000, 5);
  EXPECT_EQ(PedidosPeloIndiceEmpresaData(B.Banco, "TRDMConPedidoVenda", "QConPedidoSaida"), "");
  EXPECT_EQ(PedidosPeloIndiceEmpresaData(B.Banco, "TRDMConCarteiraPedidosSaida", "qCarteiraPedidoSaida"), "");
}

}  // namespace
