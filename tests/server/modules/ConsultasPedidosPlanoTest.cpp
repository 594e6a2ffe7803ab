// The order and order book queries read the orders by the index on their
// company and issue date once the table holds orders of many days.
#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/PedidosEmMassa.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

TEST(ConsultasPedidosPlano, PedidosPelaEmpresaEData) {
  TBancoTeste B(CopiaBancoModelo());
  EnchePedidosVenda(B.Banco, 5000, 5);
  for (const auto& [Classe, Nome] : {std::pair{"TRDMConPedidoVenda", "QConPedidoSaida"},
                                     std::pair{"TRDMConCarteiraPedidosSaida", "qCarteiraPedidoSaida"}}) {
    SCOPED_TRACE(Nome);
    TKvQuery Q(Nome);
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(QueryDoModulo(Classe, Nome).Sql);
    Q.Prepare();
    const std::string Plano = Q.PlanoDetalhado();
    EXPECT_EQ(PedidosPeloIndiceEmpresaData(Plano), "") << Plano;
  }
}

}  // namespace
