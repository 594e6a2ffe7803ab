// An order from quotation items as tables of cases: what is still to be
// ordered, the delivery days, the customers refused, the grid check and
// the installments copied for another total.
#include "regras/vendas/PedidoDoOrcamento.h"

#include <gtest/gtest.h>

namespace RPO = RegrasPedidoDoOrcamento;

TEST(RegrasPedidoDoOrcamento, DisponivelEDiasDeEntrega) {
  EXPECT_DOUBLE_EQ(RPO::QuantidadeDisponivel(10, 0), 10);
  EXPECT_DOUBLE_EQ(RPO::QuantidadeDisponivel(10, 4), 6);
  EXPECT_EQ(RPO::DiasEntregaItem(0, 15), 15);
  EXPECT_EQ(RPO::DiasEntregaItem(3, 15), 3);
}

TEST(RegrasPedidoDoOrcamento, ClientesRecusados) {
  const struct {
    int Bloqueio, Situacao;
    bool AceitaBloqueado, Reativa;
    const char* Recusa;
  } Casos[] = {{0, 1, false, false, ""},
               {1, 1, false, false, ""},
               {2, 1, false, false, "Cliente Bloqueado."},
               {2, 1, true, false, ""},
               {0, 2, false, false, "Cliente Inativo."},
               {0, 2, false, true, ""},
               {2, 2, true, false, "Cliente Inativo."}};
  for (const auto& C : Casos)
    EXPECT_EQ(RPO::RecusaCliente(C.Bloqueio, C.Situacao, C.AceitaBloqueado, C.Reativa), C.Recusa)
        << C.Bloqueio << " " << C.Situacao;
}

TEST(RegrasPedidoDoOrcamento, GradeDoItemEscolhido) {
  EXPECT_FALSE(RPO::GradeConfere(false, 0, 0));
  EXPECT_FALSE(RPO::GradeConfere(true, 3, 4));
  EXPECT_TRUE(RPO::GradeConfere(true, 4, 4));
}

TEST(RegrasPedidoDoOrcamento, ParcelasPelaRazaoDosTotais) {
  const std::vector<RPO::TParcelaOrcamento> Parcelas{{1, 30}, {2, 30}, {3, 40}};
  EXPECT_EQ(RPO::ValoresParcelas(Parcelas, 100, 100, 3), (std::vector<double>{30, 30, 40}));
  // 50 / 100 = 0.5: 15 and 15, the last 50 - 30.
  EXPECT_EQ(RPO::ValoresParcelas(Parcelas, 100, 50, 3), (std::vector<double>{15, 15, 20}));
  // 33.33 / 100 rounds to 0.33: 9.9 each, the last the rest of 33.33.
  const std::vector<double> Terco = RPO::ValoresParcelas(Parcelas, 100, 33.33, 3);
  EXPECT_NEAR(Terco[0], 9.9, 1e-9);
  EXPECT_NEAR(Terco[2], 33.33 - 19.8, 1e-9);
}
