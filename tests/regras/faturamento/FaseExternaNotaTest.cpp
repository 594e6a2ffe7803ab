// The additional information of a marked external-phase order and the
// orders' codes of its invoice.
#include <gtest/gtest.h>

#include "regras/faturamento/FaseExternaNota.h"

namespace RFE = RegrasFaseExternaNota;

TEST(FaseExternaNota, InformacoesAdicionaisDoPedido) {
  // The quantity is written with dots for thousands, a decimal comma and two decimals, so
  // 1234567.891 becomes 1.234.567,89. An empty OP or a zero keeps its labelled line.
  const struct {
    const char* OP;
    double Quantidade;
    int Volumes;
    const char* Texto;
  } Casos[] = {{"77", 1234.5, 3, "Codigo OP.: 77\r\nQuantidade: 1.234,50\r\nVolumes...: 3"},
               {"", 0, 0, "Codigo OP.: \r\nQuantidade: 0,00\r\nVolumes...: 0"},
               {"5", 1234567.891, 12, "Codigo OP.: 5\r\nQuantidade: 1.234.567,89\r\nVolumes...: 12"}};
  for (const auto& C : Casos) EXPECT_EQ(RFE::InfAdicionaisPedido(C.OP, C.Quantidade, C.Volumes), C.Texto);
}

TEST(FaseExternaNota, PedidosDaNota) {
  // The codes keep the order they are given in; nothing sorts them.
  EXPECT_EQ(RFE::PedidosDaNota({3, 1, 2}), "3/1/2");
  EXPECT_EQ(RFE::PedidosDaNota({9}), "9");
  EXPECT_EQ(RFE::PedidosDaNota({}), "");
}
