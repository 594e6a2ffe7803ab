// An order from quotation items as tables of cases: what is still to be
// ordered, the delivery days, the customers refused, the grid check and
// the installments copied for another total.
#include "regras/vendas/PedidoDoOrcamento.h"

#include <gtest/gtest.h>

namespace RPO = RegrasPedidoDoOrcamento;

namespace {

TDecimal Dec(const char* Texto) { return TDecimal::DeTexto(Texto); }

}  // namespace

TEST(RegrasPedidoDoOrcamento, DisponivelEDiasDeEntrega) {
  EXPECT_EQ(RPO::QuantidadeDisponivel(Dec("10"), Dec("0")).ParaTexto(), "10.000000");
  EXPECT_EQ(RPO::QuantidadeDisponivel(Dec("10"), Dec("4")).ParaTexto(), "6.000000");
  // 0.3 - 0.1 in binary is 0.19999999999999998.
  EXPECT_EQ(RPO::QuantidadeDisponivel(Dec("0.3"), Dec("0.1")).ParaTexto(), "0.200000");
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
  EXPECT_FALSE(RPO::GradeConfere(false, Dec("0"), Dec("0")));
  EXPECT_FALSE(RPO::GradeConfere(true, Dec("3"), Dec("4")));
  EXPECT_TRUE(RPO::GradeConfere(true, Dec("4.000000"), Dec("4")));
  EXPECT_TRUE(RPO::GradeConfere(true, Dec("0.1") + Dec("0.2"), Dec("0.3")));
  EXPECT_FALSE(RPO::GradeConfere(true, Dec("0.300001"), Dec("0.3")));
}

TEST(RegrasPedidoDoOrcamento, ParcelasPelaRazaoDosTotais) {
  const auto Textos = [](const std::vector<TDecimal>& Valores) {
    std::vector<std::string> T;
    for (const TDecimal& V : Valores) T.push_back(V.ParaTexto());
    return T;
  };
  const std::vector<RPO::TParcelaOrcamento> Parcelas{{1, Dec("30.00")}, {2, Dec("30.00")}, {3, Dec("40.00")}};
  EXPECT_EQ(Textos(RPO::ValoresParcelas(Parcelas, Dec("100.00"), Dec("100.00"), 3)),
            (std::vector<std::string>{"30.00", "30.00", "40.00"}));
  // 30 x 50 / 100 = 15 twice, the last 50 - 30.
  EXPECT_EQ(Textos(RPO::ValoresParcelas(Parcelas, Dec("100.00"), Dec("50.00"), 3)),
            (std::vector<std::string>{"15.00", "15.00", "20.00"}));
  // 30 x 33.33 / 100 = 9.999, rounded once: 10.00; the last 33.33 - 20.00.
  EXPECT_EQ(Textos(RPO::ValoresParcelas(Parcelas, Dec("100.00"), Dec("33.33"), 3)),
            (std::vector<std::string>{"10.00", "10.00", "13.33"}));
  // 2.01 x 5 / 10 = 1.005 exactly, half up 1.01 (a double holds 1.00499999...);
  // the last 5.00 - 2.02.
  const std::vector<RPO::TParcelaOrcamento> Miudas{{1, Dec("2.01")}, {2, Dec("2.01")}, {3, Dec("5.98")}};
  EXPECT_EQ(Textos(RPO::ValoresParcelas(Miudas, Dec("10.00"), Dec("5.00"), 3)),
            (std::vector<std::string>{"1.01", "1.01", "2.98"}));
  // A quotation of no total scales nothing: the last takes the whole order.
  EXPECT_EQ(Textos(RPO::ValoresParcelas(Miudas, Dec("0.00"), Dec("5.00"), 3)),
            (std::vector<std::string>{"0.00", "0.00", "5.00"}));
}
