// The delivery schedule's arithmetic: sums in units of 0.0001, the rest a
// new line takes, a validated line's quantity and a new line's days.
#include "regras/faturamento/PrazosEntrega.h"

#include <gtest/gtest.h>

namespace {

namespace RPE = RegrasPrazosEntrega;

TEST(PrazosEntrega, SomasEmDezMilesimos) {
  EXPECT_EQ(RPE::SomaLinhas({33.3333L, 33.3333L, 33.3334L}), 1000000);
  EXPECT_TRUE(RPE::SomaConfere(100, {33.3333L, 33.3333L, 33.3334L}));
  EXPECT_FALSE(RPE::SomaConfere(100, {33.3333L, 33.3333L, 33.3333L}));
  // Each line is rounded before it is added.
  EXPECT_EQ(RPE::SomaLinhas({0.00004L, 0.00004L, 0.00006L}), 1);
  EXPECT_TRUE(RPE::SomaConfere(0.1L, {0.1L / 3 * 2, 0.1L / 3}));
}

TEST(PrazosEntrega, RestanteDoItem) {
  const struct {
    std::vector<long double> Linhas;
    size_t Linha;
    long double Resto;
  } Casos[] = {
      {{}, 0, 100},             // the first line takes the whole item
      {{40}, 1, 60},            // a new line after 40
      {{40, 25}, 1, 60},        // the line's own quantity does not count
      {{33.3333L, 33.3333L}, 2, 33.3334L},
      {{120}, 1, 0},            // never below 0
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linhas.size());
    EXPECT_EQ(RPE::EmDezMilesimos(RPE::Restante(100, C.Linhas, C.Linha)), RPE::EmDezMilesimos(C.Resto));
  }
}

TEST(PrazosEntrega, QuantidadeDaLinhaValidada) {
  const struct {
    std::vector<long double> Linhas;
    size_t Linha;
    long double Quantidade;
    bool NovaLinha, MantemFoco;
  } Casos[] = {
      {{100}, 0, 100, false, false},
      {{40}, 0, 40, true, false},        // a line for the other 60
      {{120}, 0, 100, false, true},      // back to the item's 100
      {{60, 70}, 1, 40, false, true},    // lowered by the excess of 30
      {{40, 0}, 1, 0, false, false},     // 0: left to the removal
      {{33.3333L, 33.3333L, 33.3334L}, 2, 33.3334L, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(static_cast<double>(C.Linhas[C.Linha]));
    const RPE::TAjusteLinha A = RPE::AjustaQuantidade(100, C.Linhas, C.Linha);
    EXPECT_EQ(RPE::EmDezMilesimos(A.Quantidade), RPE::EmDezMilesimos(C.Quantidade));
    EXPECT_EQ(A.NovaLinha, C.NovaLinha);
    EXPECT_EQ(A.MantemFoco, C.MantemFoco);
  }
}

TEST(PrazosEntrega, DiasDaNovaLinha) {
  const struct {
    std::vector<int> Anteriores;
    int Dias;
  } Casos[] = {
      {{}, 5},           // the first: the days to the reference date
      {{10}, 20},        // twice the only line's
      {{10, 25}, 40},    // the last plus the difference of the last two
      {{30, 45, 60}, 75},
      {{0}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Anteriores.size());
    EXPECT_EQ(RPE::DiasNovaLinha(C.Anteriores, 5), C.Dias);
  }
}

}  // namespace
