#include "regras/produtos/PrecosProduto.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

TEST(PrecosProduto, PrecoPelaMargemEDaTabelaSeguinte) {
  // Only the margin's part is rounded.
  const struct {
    double Custo, Margem;
    int Casas;
    double Esperado;
  } Margens[] = {{10, 35, 2, 13.5}, {10.005, 10, 2, 11.005}, {3.33, 33.3, 2, 4.44}, {3.33, 33.3, 3, 4.439},
                 {0, 50, 2, 0},     {20, 0, 2, 20}};
  for (const auto& C : Margens)
    EXPECT_NEAR(CalculaPrecoPelaMargem(C.Custo, C.Margem, C.Casas), C.Esperado, 1e-9) << C.Custo << " " << C.Margem;
  EXPECT_NEAR(PrecoTabelaSeguinte(13.5, -10, 2), 12.15, 1e-9);
  EXPECT_NEAR(PrecoTabelaSeguinte(10, 6.25, 2), 10.63, 1e-9);
  EXPECT_NEAR(PrecoTabelaSeguinte(10, 6.25, 3), 10.625, 1e-9);
}

// The two-price screens: cost and margin at 4 decimals, nothing without
// either; the follower's whole price rounded; package prices unrounded.
TEST(PrecosProduto, PrecosDaTelaDeDuasTabelas) {
  const struct {
    double Custo, Margem;
    int Casas;
    std::optional<double> Esperado;
  } Margens[] = {{10, 33.33, 2, 13.33}, {10.00004, 10, 2, 11}, {0, 33.33, 2, std::nullopt},
                 {10, 0, 2, std::nullopt}, {10, 0.00004, 2, std::nullopt}};
  for (const auto& C : Margens) {
    SCOPED_TRACE(std::to_string(C.Custo) + " " + std::to_string(C.Margem));
    const std::optional<double> Preco = PrecoVendaPeloCusto(C.Custo, C.Margem, C.Casas);
    ASSERT_EQ(Preco.has_value(), C.Esperado.has_value());
    if (Preco) {
      EXPECT_NEAR(*Preco, *C.Esperado, 1e-9);
    }
  }
  EXPECT_NEAR(PrecoSeguindoTabela(10, 10, 2), 11, 1e-9);
  EXPECT_NEAR(PrecoSeguindoTabela(10.004, 10, 2), 11, 1e-9);  // 11.0044 rounded as a whole
  EXPECT_NEAR(PrecoSeguindoTabela(9.99, -6, 3), 9.391, 1e-9);
  EXPECT_NEAR(PrecoEmbalagem(2.5, 12), 30, 1e-9);
  EXPECT_NEAR(PrecoEmbalagem(0.333, 3), 0.999, 1e-9);
}

// Table 1 main; 2 follows 1 (-10 %), 3 follows 2 (+20 %), 4 follows 1
// without automatic update, 5 follows 3 but the product has no price there.
TEST(PrecosProduto, AtualizaDependentesAoLongoDaCadeia) {
  const std::map<int, TTabelaPrecoProduto> Tabelas{{1, {}},
                                                   {2, {.Principal = 1, .PercDif = -10, .AtualizacaoAutomatica = true}},
                                                   {3, {.Principal = 2, .PercDif = 20, .AtualizacaoAutomatica = true}},
                                                   {4, {.Principal = 1, .PercDif = 50, .AtualizacaoAutomatica = false}},
                                                   {5, {.Principal = 3, .PercDif = 1, .AtualizacaoAutomatica = true}}};
  std::map<int, double> Precos{{1, 100}, {2, 1}, {3, 1}, {4, 7}};
  const auto Atualizadas = AtualizaDependentes(Tabelas, Precos, 1, 2);
  ASSERT_EQ(Atualizadas.size(), 2u);
  EXPECT_EQ(Atualizadas[0].first, 2);
  EXPECT_NEAR(Atualizadas[0].second, 90, 1e-9);
  EXPECT_EQ(Atualizadas[1].first, 3);
  EXPECT_NEAR(Atualizadas[1].second, 108, 1e-9);
  EXPECT_NEAR(Precos[4], 7, 1e-9);
  EXPECT_EQ(Precos.count(5), 0u);
  // From the middle of the chain only what follows it.
  Precos[2] = 50;
  const auto Meio = AtualizaDependentes(Tabelas, Precos, 2, 2);
  ASSERT_EQ(Meio.size(), 1u);
  EXPECT_NEAR(Precos[3], 60, 1e-9);
  EXPECT_NEAR(Precos[1], 100, 1e-9);
  // Tables following each other refresh each once.
  const std::map<int, TTabelaPrecoProduto> Circulo{{1, {.Principal = 2, .AtualizacaoAutomatica = true}},
                                                   {2, {.Principal = 1, .AtualizacaoAutomatica = true}}};
  std::map<int, double> Dois{{1, 10}, {2, 20}};
  EXPECT_EQ(AtualizaDependentes(Circulo, Dois, 1, 2).size(), 1u);
  EXPECT_NEAR(Dois[2], 10, 1e-9);
}
