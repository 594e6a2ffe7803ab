// The monthly production cost worked by hand: unit costs at 6 decimals, the
// direct phase cost at 3 600 seconds an hour, the factor 0 read as 100, the
// indirect cost shared by quantity or by posted time with the remainder to
// the last product.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regras/producao/CustoProducao.h"

namespace {

using namespace CustoProducao;

TDecimal Dec(const char* Texto) { return TDecimal::DeTexto(Texto); }

// Table (10 made): labour 125,50 → 12,550000; raw materials 333,33 →
// 33,333000; other expenses 0 → 0; 5 400 s at 40,00 an hour (216 000,00
// cost-seconds) = 60,00 → 6,000000. Bench (30 made, factor 200): labour
// 100,00 → 3,333333; raw materials 200,00 → 6,666667 (half up); 1 800 s at
// 22,22 = 11,11 → 0,370333.
std::vector<TProducaoProduto> ProducaoDoMes() {
  return {{.Produto = 1,
           .FatorCustoIndireto = Dec("0"),
           .QtdeProduzida = Dec("10"),
           .CustoMO = Dec("125.50"),
           .CustoMP = Dec("333.33"),
           .OutrasDespesas = Dec("0"),
           .CustoHoraSegundos = Dec("216000.00"),
           .TotalSegundosApontados = 3600},
          {.Produto = 2,
           .FatorCustoIndireto = Dec("200"),
           .QtdeProduzida = Dec("30"),
           .CustoMO = Dec("100.00"),
           .CustoMP = Dec("200.00"),
           .OutrasDespesas = Dec("45.00"),
           .CustoHoraSegundos = Dec("39996.00"),
           .TotalSegundosApontados = 1800}};
}

TEST(ApuracaoCusto, CustosUnitariosDoMes) {
  const TApuracao A = Apura(ProducaoDoMes(), {}, false);
  ASSERT_EQ(A.Custos.size(), 2u);
  EXPECT_EQ(A.Custos[0], (TCustoUnitario{.Produto = 1,
                                         .QtdeProduzida = Dec("10"),
                                         .TotalSegundosApontados = 3600,
                                         .CustoIndireto = Dec("0"),
                                         .CustoMO = Dec("12.55"),
                                         .CustoMP = Dec("33.333"),
                                         .OutrasDespesas = Dec("0"),
                                         .CustoDiretoFase = Dec("6")}));
  EXPECT_EQ(A.Custos[1].CustoMO.ParaTexto(), "3.333333");
  EXPECT_EQ(A.Custos[1].CustoMP.ParaTexto(), "6.666667");
  EXPECT_EQ(A.Custos[1].OutrasDespesas.ParaTexto(), "1.500000");
  EXPECT_EQ(A.Custos[1].CustoDiretoFase.ParaTexto(), "0.370333");
  EXPECT_TRUE(A.Apropriacoes.empty());
}

// By quantity: Q = 10 × 100 + 30 × 200 = 7 000; the table's share of 700,00
// is 10 × 100 × 700 / 7 000 = 100,000000, the bench takes 600,000000 (20,00 a
// unit). By time: S = 3 600 × 100 + 1 800 × 200 = 720 000; 350 each.
TEST(ApuracaoCusto, RateioPorQuantidadeOuPorHorasComOFatorZeroComoCem) {
  const struct {
    bool PorHoras;
    const char *Mesa, *Banco, *UnitarioMesa, *UnitarioBanco;
  } Casos[] = {{false, "100.000000", "600.000000", "10.000000", "20.000000"},
               {true, "350.000000", "350.000000", "35.000000", "11.666667"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.PorHoras);
    const TApuracao A = Apura(ProducaoDoMes(), {{.Classe = 9, .Valor = Dec("700.00")}}, C.PorHoras);
    ASSERT_EQ(A.Apropriacoes.size(), 2u);
    EXPECT_EQ(A.Apropriacoes[0], (TApropriacao{.Produto = 1, .Classe = 9, .Valor = Dec(C.Mesa)}));
    EXPECT_EQ(A.Apropriacoes[1], (TApropriacao{.Produto = 2, .Classe = 9, .Valor = Dec(C.Banco)}));
    EXPECT_EQ(A.Custos[0].CustoIndireto.ParaTexto(), C.UnitarioMesa);
    EXPECT_EQ(A.Custos[1].CustoIndireto.ParaTexto(), C.UnitarioBanco);
  }
}

// 100,00 over three equal products: 33,333333 twice and 33,333334 for the
// last; a second classification of 0,01 adds 0,003333, 0,003333 and
// 0,003334.
TEST(ApuracaoCusto, UltimoProdutoFicaComOResto) {
  std::vector<TProducaoProduto> Tres;
  for (int P = 1; P <= 3; ++P) Tres.push_back({.Produto = P, .FatorCustoIndireto = Dec("0"), .QtdeProduzida = Dec("1")});
  const TApuracao A = Apura(Tres, {{.Classe = 1, .Valor = Dec("100.00")}, {.Classe = 2, .Valor = Dec("0.01")}}, false);
  std::vector<std::string> Partes;
  for (const TApropriacao& P : A.Apropriacoes)
    Partes.push_back(std::to_string(P.Produto) + ":" + std::to_string(P.Classe) + "=" + P.Valor.ParaTexto());
  EXPECT_EQ(Partes, (std::vector<std::string>{"1:1=33.333333", "2:1=33.333333", "3:1=33.333334", "1:2=0.003333",
                                              "2:2=0.003333", "3:2=0.003334"}));
  EXPECT_EQ(A.Custos[2].CustoIndireto.ParaTexto(), "33.336668");
}

// Without posted time nothing can be shared by time: no apportionment; a
// product without quantity has unit costs of 0.
TEST(ApuracaoCusto, SemPesoNaoHaRateioESemQuantidadeCustoZero) {
  std::vector<TProducaoProduto> P = {{.Produto = 1, .QtdeProduzida = Dec("0"), .CustoMO = Dec("50.00")}};
  const TApuracao A = Apura(P, {{.Classe = 1, .Valor = Dec("10.00")}}, true);
  EXPECT_TRUE(A.Apropriacoes.empty());
  EXPECT_EQ(A.Custos[0].CustoMO.ParaTexto(), "0.000000");
  EXPECT_EQ(A.Custos[0].CustoIndireto.ParaTexto(), "0.000000");
}

}  // namespace
