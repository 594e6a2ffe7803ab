// The plan text of payment terms: the default plan, the display rows, the
// dialog's texts and the share of the rest.
#include "regras/financeiro/PlanoParcelamento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlanoParcelamento, PlanoPadraoDaAUltimaOResto) {
  const struct {
    int N;
    const char* Plano;
  } Casos[] = {
      {4, "0-25,000000;0-25,000000;0-25,000000;0-25,000000;"},
      {3, "0-33,333333;0-33,333333;0-33,333334;"},
      {1, "0-100,000000;"},
      {6, "0-16,666667;0-16,666667;0-16,666667;0-16,666667;0-16,666667;0-16,666665;"},
      {0, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.N);
    EXPECT_EQ(PlanoPadrao(C.N), C.Plano);
  }
}

TEST(PlanoParcelamento, LinhasDoPlano) {
  const std::vector<TLinhaPlano> Linhas = LinhasPlano("30-33,33;60-33,33;90-33,34;");
  ASSERT_EQ(Linhas.size(), 3u);
  const int Dias[] = {30, 60, 90};
  const char* Percentuais[] = {"33.330000", "33.330000", "33.340000"};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Linhas[I].Parcela, static_cast<int>(I) + 1);
    EXPECT_EQ(Linhas[I].Dias, Dias[I]);
    EXPECT_EQ(Linhas[I].Percentual.ParaTexto(), Percentuais[I]);
  }
  EXPECT_TRUE(LinhasPlano("").empty());
}

TEST(PlanoParcelamento, TextosDoDialogoEPlanoRemontado) {
  const std::vector<TEntradaPlano> Entradas = EntradasPlano("30-50;60-50;", 3);
  ASSERT_EQ(Entradas.size(), 3u);
  EXPECT_EQ(Entradas[0].Dias, "30");
  EXPECT_EQ(Entradas[1].Percentual, "50");
  EXPECT_EQ(Entradas[2].Dias, "");  // the plan has no third entry
  EXPECT_EQ(Entradas[2].Percentual, "");
  EXPECT_EQ(MontaPlano({{" 30", "40,5 "}, {"60 ", " 59,5"}}), "30-40,5;60-59,5;");
}

TEST(PlanoParcelamento, RestoRepartidoDepoisDaParcelaAlterada) {
  const struct {
    const char* Caso;
    std::vector<long double> Antes;
    size_t Indice;
    std::vector<long double> Depois;
  } Casos[] = {
      {"first of three to 50", {50, 33.333333L, 33.333334L}, 0, {50, 25, 25}},
      {"first of four to 10", {10, 25, 25, 25}, 0, {10, 30, 30, 30}},
      {"second of four to 40", {25, 40, 25, 25}, 1, {25, 40, 17.5L, 17.5L}},
      {"last changes nothing", {33.333333L, 33.333333L, 50}, 2, {33.333333L, 33.333333L, 50}},
      {"over 100 leaves the last 0", {80, 30, 10}, 1, {80, 30, 0}},
      {"thirds of the rest", {0, 10, 10, 10}, 0, {0, 33.333333L, 33.333333L, 33.333334L}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<long double> P = C.Antes;
    RepartePercentuais(P, C.Indice);
    ASSERT_EQ(P.size(), C.Depois.size());
    for (size_t I = 0; I < P.size(); ++I) EXPECT_NEAR(static_cast<double>(P[I]), static_cast<double>(C.Depois[I]), 1e-9) << I;
  }
}

TEST(PlanoParcelamento, TotalArredondadoAUnidades) {
  const struct {
    std::vector<long double> Percentuais;
    bool Fecha;
  } Casos[] = {
      {{33.33L, 33.33L, 33.33L}, true},  // 99,99
      {{33, 33, 33}, false},
      {{50, 50}, true},
      {{60, 50}, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(static_cast<double>(C.Percentuais[0]));
    EXPECT_EQ(PercentuaisFecham(C.Percentuais), C.Fecha);
  }
}

}  // namespace
