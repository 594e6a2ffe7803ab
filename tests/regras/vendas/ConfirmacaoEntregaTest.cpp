// The remainder of a delivery confirmed in part and the commission records
// of the confirmed deliveries, one per order.
#include "regras/vendas/ConfirmacaoEntrega.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/regras/vendas/DecimalTexto.h"

namespace R = RegrasPedidoVenda;

namespace {

R::TEntregaMarcada Marcada(int Pedido, int Item, const char* Prevista, const char* Entregar, const char* ValorItem,
                           const char* QuantidadeItem, const char* PercentualProduto) {
  return {Pedido, Item, Exato(Prevista), Exato(Entregar), Exato(ValorItem), Exato(QuantidadeItem),
          Exato(PercentualProduto)};
}

// Seller of 2 % adding the product's.
const R::TVendedorComissao Vendedor{Exato("0"), Exato("2"), true};

}  // namespace

// Planned 10, delivered 4: 6 stay pending for the item; the row delivered
// whole leaves nothing.
TEST(ConfirmacaoEntrega, RestoDaEntregaParcial) {
  const std::vector<R::TEntregaMarcada> M = {Marcada(7, 70, "10", "4", "1000.00", "10", "1.5"),
                                             Marcada(7, 71, "5", "5", "500.00", "5", "1")};
  const std::vector<R::TRestoEntrega> Restos = R::RestosEntregas(M);
  ASSERT_EQ(Restos.size(), 1u);
  EXPECT_EQ(Restos[0].Origem, 0u);
  EXPECT_EQ(Restos[0].Item, 70);
  EXPECT_EQ(Restos[0].Quantidade, Exato("6"));
}

// Order 7's two rows: 1000.00 / 10 x 4 = 400.00 at 3.5 % = 14.00 and 500.00
// at 3 % = 15.00, one record of 29.00; order 8's row another record, its
// product earning no percentage: base and value 0.
TEST(ConfirmacaoEntrega, UmRegistroPorPedido) {
  const std::vector<R::TEntregaMarcada> M = {Marcada(7, 70, "10", "4", "1000.00", "10", "1.5"),
                                             Marcada(7, 71, "5", "5", "500.00", "5", "1"),
                                             Marcada(8, 80, "3", "3", "300.00", "10", "0")};
  const std::vector<R::TComissaoPedidoConfirmado> C = R::ComissoesPorPedido(Vendedor, M);
  ASSERT_EQ(C.size(), 2u);
  EXPECT_EQ(C[0].Pedido, 7);
  EXPECT_EQ(C[0].Linhas, (std::vector<std::size_t>{0, 1}));
  ASSERT_EQ(C[0].Itens.size(), 2u);
  EXPECT_EQ(C[0].Itens[0].Base, Exato("400.00"));
  EXPECT_EQ(C[0].Itens[0].Valor, Exato("14.00"));
  EXPECT_EQ(C[0].Itens[1].Base, Exato("500.00"));
  EXPECT_EQ(C[0].Itens[1].Valor, Exato("15.00"));
  EXPECT_EQ(C[0].ValorComissao, Exato("29.00"));
  EXPECT_EQ(C[1].Pedido, 8);
  EXPECT_EQ(C[1].Linhas, (std::vector<std::size_t>{2}));
  EXPECT_EQ(C[1].Itens.at(0).Base, Exato("0"));
  EXPECT_EQ(C[1].ValorComissao, Exato("0"));
  EXPECT_TRUE(R::ComissoesPorPedido(Vendedor, {}).empty());
}
