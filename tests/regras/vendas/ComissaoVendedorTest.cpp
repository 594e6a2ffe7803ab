// A seller's commission on an item and the seller's totals.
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
}
