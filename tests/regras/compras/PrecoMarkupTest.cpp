// Sale prices by markup: the new cost of rounded parts and each table's
// price from it, derived tables after their main one, checked against cases
// worked by hand.
#include "regras/compras/PrecoMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RPM = RegrasPrecoMarkup;

TDecimal Dm(const char* Texto) { return TDecimal::DeTexto(Texto); }

std::string Valores(const std::vector<RPM::TPrecoTabela>& Precos) {
  std::string R;
  for (const RPM::TPrecoTabela& P : Precos)
    R += (R.empty() ? "" : " ") + std::to_string(P.Tabela) + ":" + P.Valor.ComEscala(2).ParaTexto();
  return R;
}

}  // namespace

// 10.005 -> 10.01, 0.334 -> 0.33, 1.0049 -> 1.00, 0.255 -> 0.26, 0.125 ->
// 0.13, 0.004 -> 0.00: 10.01 - 0.33 + 1.00 + 0.26 + 0.13 + 0.00 + 0.00 +
// 0.50 = 11.57 (the parts unrounded would make 11.5599, 11.56).
TEST(PrecoMarkup, CustoDePartesArredondadas) {
  const RPM::TCustoItem Item{.ValorUnitario = Dm("10.005"),
                             .Desconto = Dm("0.334"),
                             .Ipi = Dm("1.0049"),
                             .IcmsST = Dm("0.255"),
                             .Frete = Dm("0.125"),
                             .Seguro = Dm("0"),
                             .DespAcessoria = Dm("0.004"),
                             .OutrosCustos = Dm("0.50")};
  EXPECT_EQ(RPM::NovoCusto(Item, 2).ComEscala(2), Dm("11.57"));
  // At 4 decimals nothing rounds: 11.5599.
  EXPECT_EQ(RPM::NovoCusto(Item, 4).ComEscala(4), Dm("11.5599"));
}

// Cost 11.57: table 1 at 30 % margin 11.57 x 1.30 = 15.041 = 15.04; table 2
// 10 % over table 1: 15.04 x 1.10 = 16.544 = 16.54; table 3 5 % under table
// 2: 16.54 x 0.95 = 15.713 = 15.71, listed first and still after its chain;
// table 4 of main table 5, which has no price, keeps 9.99.
TEST(PrecoMarkup, TabelasDerivadasSeguemSuaCadeia) {
  const std::vector<RPM::TTabelaPreco> Tabelas{{1, "1", "VAREJO", 0, Dm("0")},
                                               {2, "2", "ATACADO", 1, Dm("10")},
                                               {3, "3", "PROMOCAO", 2, Dm("-5")},
                                               {4, "4", "REVENDA", 5, Dm("3")},
                                               {5, "5", "DISTRIBUIDOR", 0, Dm("0")}};
  const std::vector<RPM::TPrecoTabela> Precos{{3, Dm("0"), Dm("1")},
                                              {2, Dm("0"), Dm("1")},
                                              {1, Dm("30"), Dm("1")},
                                              {4, Dm("0"), Dm("9.99")}};
  const RPM::TResultadoPrecos R = RPM::CalculaPrecos(Dm("11.57"), Tabelas, Precos, 2);
  EXPECT_EQ(R.Recusa, "");
  EXPECT_EQ(Valores(R.Precos), "3:15.71 2:16.54 1:15.04 4:9.99");
  const std::vector<RPM::TTabelaPreco> Sem = RPM::TabelasSemPreco(Tabelas, Precos);
  ASSERT_EQ(Sem.size(), 1u);
  EXPECT_EQ(Sem[0].Descricao, "DISTRIBUIDOR");
}

// Tables 6 and 7 each the other's main one: the computation stops naming
// table 6, every price as it was.
TEST(PrecoMarkup, CicloDeTabelasRecusado) {
  const std::vector<RPM::TTabelaPreco> Tabelas{{1, "1", "VAREJO", 0, Dm("0")},
                                               {6, "6", "LOJA A", 7, Dm("2")},
                                               {7, "7", "LOJA B", 6, Dm("2")}};
  const std::vector<RPM::TPrecoTabela> Precos{{1, Dm("30"), Dm("1")}, {6, Dm("0"), Dm("5")}, {7, Dm("0"), Dm("6")}};
  const RPM::TResultadoPrecos R = RPM::CalculaPrecos(Dm("10"), Tabelas, Precos, 2);
  EXPECT_EQ(R.Recusa, "A tabela de preço 6 - LOJA A deriva de si mesma pelas suas tabelas principais.");
  EXPECT_EQ(Valores(R.Precos), "1:1.00 6:5.00 7:6.00");
}

// Table 1's price typed 20.00: table 2, 10 % over it, 20.00 x 1.10 = 22.00,
// and table 3, 5 % under table 2, 22.00 x 0.95 = 20.90; table 5 and table 1
// itself keep theirs. Of two tables each the other's main one, saving 6
// sets 7 once, 5.00 x 1.02 = 5.10, and 6 stays as saved.
TEST(PrecoMarkup, DerivadasDaTabelaGravada) {
  const std::vector<RPM::TTabelaPreco> Tabelas{{1, "1", "VAREJO", 0, Dm("0")},
                                               {2, "2", "ATACADO", 1, Dm("10")},
                                               {3, "3", "PROMOCAO", 2, Dm("-5")},
                                               {5, "5", "DISTRIBUIDOR", 0, Dm("0")}};
  const std::vector<RPM::TPrecoTabela> Precos{
      {3, Dm("0"), Dm("1")}, {2, Dm("0"), Dm("1")}, {1, Dm("30"), Dm("20.00")}, {5, Dm("20"), Dm("7.77")}};
  const RPM::TResultadoPrecos R = RPM::CalculaDerivadas(Tabelas, Precos, 1, 2);
  EXPECT_EQ(R.Recusa, "");
  EXPECT_EQ(Valores(R.Precos), "3:20.90 2:22.00 1:20.00 5:7.77");
  EXPECT_EQ(Valores(RPM::CalculaDerivadas(Tabelas, Precos, 3, 2).Precos), "3:1.00 2:1.00 1:20.00 5:7.77");

  const std::vector<RPM::TTabelaPreco> Ciclo{{6, "6", "LOJA A", 7, Dm("2")}, {7, "7", "LOJA B", 6, Dm("2")}};
  const RPM::TResultadoPrecos C = RPM::CalculaDerivadas(Ciclo, {{6, Dm("0"), Dm("5")}, {7, Dm("0"), Dm("6")}}, 6, 2);
  EXPECT_EQ(C.Recusa, "");
  EXPECT_EQ(Valores(C.Precos), "6:5.00 7:5.10");
}
