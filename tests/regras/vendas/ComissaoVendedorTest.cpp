// A seller's commission on an order's or an invoice's item and the seller's totals.
#include "regras/vendas/ComissaoVendedor.h"

#include <gtest/gtest.h>

namespace R = RegrasPedidoVenda;

TEST(ComissaoVendedor, ComissaoDoItem) {
  const struct {
    const char* Nome;
    R::TVendedorComissao Vendedor;
    R::TItemComissao Item;
    R::TComissao Esperada;
  } Casos[] = {
      {"3 % somando os 2 % da tabela", {3, 0, true}, {1000, 20, 2}, {980, 5, 49}},
      {"sem somar a tabela", {3, 0, false}, {1000, 20, 2}, {980, 3, 29.4}},
      {"linha sem percentual usa o do cadastro", {0, 4, false}, {250, 0, 2}, {250, 4, 10}},
      {"cadastro com a tabela", {0, 4, true}, {250, 0, 1.5}, {250, 5.5, 13.75}},
      {"valor arredondado a 2", {2.5, 0, false}, {100.33, 0.1, 0}, {100.23, 2.5, 2.51}},
      {"1.000,00 com 100,00 de desconto a 3 %", {0, 3, false}, {1000, 100, 1}, {900, 3, 27}},
      {"o mesmo somando o 1 % do item", {0, 3, true}, {1000, 100, 1}, {900, 4, 36}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const R::TComissao Comissao = R::ComissaoItem(C.Vendedor, C.Item);
    EXPECT_NEAR(Comissao.Base, C.Esperada.Base, 1e-9);
    EXPECT_NEAR(Comissao.Percentual, C.Esperada.Percentual, 1e-9);
    EXPECT_NEAR(Comissao.Valor, C.Esperada.Valor, 1e-9);
  }
}

TEST(ComissaoVendedor, ItemComissionavelETotais) {
  EXPECT_TRUE(R::ItemComissionavel(true, true));
  EXPECT_FALSE(R::ItemComissionavel(false, true));
  EXPECT_FALSE(R::ItemComissionavel(true, false));
  const R::TTotaisVendedor T = R::TotaisVendedor({{980, 5, 49}, {250, 4, 10}});
  EXPECT_NEAR(T.BaseComissao, 1230, 1e-9);
  EXPECT_NEAR(T.ValorComissao, 59, 1e-9);
  EXPECT_NEAR(R::ValorComissao(300, 4), 12, 1e-9);
  const R::TTotaisVendedor Dois = R::TotaisVendedor({R::ComissaoItem({5, 0, false}, {500, 0, 0}),
                                                     R::ComissaoItem({5, 0, false}, {300, 0, 0})});
  EXPECT_NEAR(Dois.BaseComissao, 800, 1e-9);
  EXPECT_NEAR(Dois.ValorComissao, 40, 1e-9);
}

// A row that keeps its percentage: the base from the item, the value from both.
TEST(ComissaoVendedor, PercentualMantido) {
  const struct {
    const char* Nome;
    R::TItemComissao Item;
    double Percentual;
    R::TComissao Esperada;
  } Casos[] = {
      {"percentual da linha sobre a base", {1000, 100, 9}, 2.5, {900, 2.5, 22.5}},
      {"zero mantido", {200, 0, 1}, 0, {200, 0, 0}},
      {"valor arredondado a 2", {10.01, 0, 0}, 3.3333, {10.01, 3.3333, 0.33}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const R::TComissao Comissao = R::ComissaoComPercentual(C.Item, C.Percentual);
    EXPECT_NEAR(Comissao.Base, C.Esperada.Base, 1e-9);
    EXPECT_NEAR(Comissao.Percentual, C.Esperada.Percentual, 1e-9);
    EXPECT_NEAR(Comissao.Valor, C.Esperada.Valor, 1e-9);
  }
}
