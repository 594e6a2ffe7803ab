// The database's recalculation of an order's commissions against the order
// form's rule over the same rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/vendas/ComissaoVendedor.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

namespace R = RegrasPedidoVenda;

// Both sides of each comparison pass through this conversion, so figures read from the database
// and figures fed to the rule carry the same 6 decimals and can be compared with plain equality.
TDecimal Numero(const std::string& Texto) { return TDecimal::DeReal(StrToNumero(Texto), 6); }

// Sellers 1 (3 %, adds the item's) and 2 (4 %); product 1 earns commission
// (2 % on price table 1, grids 1 and 3), product 2 does not (grid 2);
// nature 1 is invoiced, 2 is not.
std::unique_ptr<TBancoTeste> BancoDeComissoes() {
  // The two exclusions can be tested apart: grid 2 reaches the product without commission, while
  // grid 3 reaches the same product as grid 1, so an item on grid 3 with nature 2 is left out by
  // its nature alone.
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
           " values (1, 1, 'ANA', 3, 'S')",
           "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
           " values (2, 2, 'BRUNO', 4, 'N')",
           "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (1, 'S')",
           "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (2, 'N')",
           "insert into PRODUTOS (PK, CALCULACOMISSAO) values (1, 'S')",
           "insert into PRODUTOS (PK, CALCULACOMISSAO) values (2, 'N')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (1, 1)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (2, 2)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (3, 1)",
           "insert into TABELAPRECOVENDA (PK) values (1)",
           "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, PERCENTUALCOMISSAO) values (1, 1, 1, 2)"});
  return B;
}

// Amounts are kept as text because they are pasted unchanged into the insert statement, so no
// floating-point step touches them on the way in.
struct TItem {
  int Pk, Grade, Natureza;
  const char* ValorTotal;
  const char* Desconto;
};

// Pk is the key of the seller's row in the order, Vendedor the key of the registered seller.
// Commission rows refer to the former, so the two must not be swapped.
struct TVendedorPedido {
  int Pk, Vendedor;
  const char* Percentual;
};

// TabelaPreco is SQL text, either a key such as "1" or the word "null" for an order without a
// price table. The order is inserted before the items and sellers that refer to it. Item and
// seller row keys are given by the caller and must not repeat between orders, since all orders of
// a test share the same tables.
void InserePedido(TBancoTeste& B, int Pedido, const char* TabelaPreco, const std::vector<TItem>& Itens,
                  const std::vector<TVendedorPedido>& Vendedores) {
  const std::string P = std::to_string(Pedido);
  Executa(B.Banco, {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_TABELAPRECO)"
                    " values (" + P + ", 1, 10, " + P + ", " + TabelaPreco + ")"});
  for (const TItem& I : Itens)
    Executa(B.Banco, {"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                      " FK_NATUREZAFISCAL, VALORTOTAL, DESCONTOPROPORCIONAL) values (" + std::to_string(I.Pk) +
                      ", " + P + ", " + std::to_string(I.Pk) + ", " + std::to_string(I.Grade) + ", " +
                      std::to_string(I.Natureza) + ", " + I.ValorTotal + ", " + I.Desconto + ")"});
  for (const TVendedorPedido& V : Vendedores)
    Executa(B.Banco, {"insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO)"
                      " values (" + std::to_string(V.Pk) + ", " + P + ", " + std::to_string(V.Vendedor) + ", " +
                      V.Percentual + ")"});
}

using TPorItem = std::map<std::pair<int, int>, R::TComissao>;  // seller row, item

// The form's rule over the order's rows as the form reads them.
TPorItem ComissoesDoCliente(TBancoTeste& B, int Pedido) {
  // This map hides the namespace alias R only for ordinary use: a name before :: is looked up
  // among namespaces and types, so R::ComissaoItem still reaches the rule while R[...] writes to
  // the map.
  TPorItem R;
  // The leading :: is required, because the variable being declared already hides the function of
  // the same name. The query pairs each seller row with each item of the order. The price table's
  // percentage is the row with the lowest key for the product; with a null price table the
  // comparison matches nothing and coalesce gives 0.
  const TLinhas Linhas = ::Linhas(
      B.Banco,
      "select VP.PK, I.PK, coalesce(VP.PERCENTUALCOMISSAO, 0), coalesce(V.PERCENTUALCOMISSAO, 0),"
      " coalesce(V.SOMAPERCCOMISSAOPRODUTO, 'N'), coalesce(I.VALORTOTAL, 0), coalesce(I.DESCONTOPROPORCIONAL, 0),"
      " coalesce((select first 1 PV.PERCENTUALCOMISSAO from PRECOVENDA PV where PV.FK_TABELAPRECOVENDA ="
      " P.FK_TABELAPRECO and PV.FK_PRODUTOS = G.FK_PRODUTOS order by PV.PK), 0), PR.CALCULACOMISSAO, N.FATURAMENTO"
      " from VENDEDORPEDIDOVENDA VP join PEDIDOVENDA P on P.PK = VP.FK_PEDIDOVENDA"
      " join VENDEDOR V on V.PK = VP.FK_VENDEDOR join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = P.PK"
      " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS join PRODUTOS PR on PR.PK = G.FK_PRODUTOS"
      " join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL where P.PK = " + std::to_string(Pedido));
  for (const auto& L : Linhas) {
    // Only an exact "S" counts, so a null flag on the product or the nature leaves the item out,
    // just as "N" does.
    if (!R::ItemComissionavel(L[8] == "S", L[9] == "S")) continue;
    R[{std::stoi(L[0]), std::stoi(L[1])}] =
        R::ComissaoItem({Numero(L[2]), Numero(L[3]), L[4] == "S"}, {Numero(L[5]), Numero(L[6]), Numero(L[7])});
  }
  return R;
}

// Reads what the procedure stored, under the same key as ComissoesDoCliente, so it has to be
// called after the recalculation.
TPorItem ComissoesGravadas(TBancoTeste& B, int Pedido) {
  TPorItem R;
  for (const auto& L : Linhas(B.Banco, "select IV.FK_VENDEDORPEDIDOVENDA, IV.FK_ITENSPEDIDOVENDA, IV.BASECOMISSAO,"
                                       " IV.PERCENTUALCOMISSAO, IV.VALORCOMISSAO from ITENSVENDEDORPEDIDO IV join"
                                       " VENDEDORPEDIDOVENDA VP on VP.PK = IV.FK_VENDEDORPEDIDOVENDA"
                                       " where VP.FK_PEDIDOVENDA = " + std::to_string(Pedido)))
    R[{std::stoi(L[0]), std::stoi(L[1])}] = {Numero(L[2]), Numero(L[3]), Numero(L[4])};
  return R;
}

}  // namespace

TEST(ComissoesPedido, RecalculoDoBancoIgualARegraDoCliente) {
  auto B = BancoDeComissoes();
  // Order 1: item 6 of a product without commission, item 7 of a nature not
  // invoiced; seller row 3 uses the registered 3 % plus the table's 2 %,
  // row 4 its typed 2,5 %. Its stale rows: 17 (item 6) and 18 (item 5).
  InserePedido(*B, 1, "1",
               {{5, 1, 1, "1000", "20"}, {6, 2, 1, "500", "0"}, {7, 3, 2, "300", "0"}, {8, 3, 1, "250.55", "0.55"}},
               {{3, 1, "0"}, {4, 2, "2.5"}});
  // Row 17 belongs to an item that earns nothing and must disappear. Row 18 belongs to a valid
  // pair but holds wrong figures, and must be corrected under its own key.
  Executa(B->Banco, {"insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA,"
                     " VALORCOMISSAO) values (17, 3, 6, 9)",
                     "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA,"
                     " BASECOMISSAO, PERCENTUALCOMISSAO, VALORCOMISSAO) values (18, 3, 5, 1, 1, 1)"});
  // Order 2: no price table; order 3: no seller.
  InserePedido(*B, 2, "null", {{9, 1, 1, "133.33", "0"}}, {{5, 1, "0"}});
  InserePedido(*B, 3, "1", {{10, 1, 1, "100", "0"}}, {});
  // Expected row counts worked by hand: order 1 has items 5 and 8 for two seller rows, 2 x 2 = 4;
  // order 2 has one item and one seller; order 3 has no seller, yet must still answer "S".
  const struct {
    int Pedido;
    size_t Linhas;
  } Casos[] = {{1, 4}, {2, 1}, {3, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE("pedido " + std::to_string(C.Pedido));
    EXPECT_EQ(Linhas(B->Banco, "select CRESULT from PROC_RECALCULACOMISSOESPEDIDO(" + std::to_string(C.Pedido) + ")")
                  .at(0)
                  .at(0),
              "S");
    const TPorItem Cliente = ComissoesDoCliente(*B, C.Pedido);
    const TPorItem Banco = ComissoesGravadas(*B, C.Pedido);
    // The fixed count keeps two equally empty or short results from passing. With equal sizes,
    // finding each expected key below also proves that the database stored no extra pair.
    ASSERT_EQ(Cliente.size(), C.Linhas);
    ASSERT_EQ(Banco.size(), Cliente.size());
    std::map<int, std::vector<R::TComissao>> DoVendedor;
    for (const auto& [Chave, Esperada] : Cliente) {
      SCOPED_TRACE("vendedor " + std::to_string(Chave.first) + " item " + std::to_string(Chave.second));
      ASSERT_TRUE(Banco.contains(Chave));
      EXPECT_EQ(Banco.at(Chave).Base, Esperada.Base);
      EXPECT_EQ(Banco.at(Chave).Percentual, Esperada.Percentual);
      EXPECT_EQ(Banco.at(Chave).Valor, Esperada.Valor);
      DoVendedor[Chave.first].push_back(Esperada);
    }
    // The totals on the seller's row of the order are checked against the rule's totals over the
    // expected items, not over the stored ones. Order 3 has no seller, so this loop does not run
    // for it.
    for (const auto& [Vendedor, Itens] : DoVendedor) {
      SCOPED_TRACE("totais do vendedor " + std::to_string(Vendedor));
      const R::TTotaisVendedor T = R::TotaisVendedor(Itens);
      const auto L = Linhas(B->Banco, "select BASECOMISSAO, VALORCOMISSAO from VENDEDORPEDIDOVENDA where PK = " +
                                          std::to_string(Vendedor))
                         .at(0);
      EXPECT_EQ(Numero(L[0]), T.BaseComissao);
      EXPECT_EQ(Numero(L[1]), T.ValorComissao);
    }
  }
  // The rule's own figures for order 1: 5 % of 980,00 and 2,5 % of 980,00.
  EXPECT_EQ(Numero(Linhas(B->Banco, "select VALORCOMISSAO from ITENSVENDEDORPEDIDO where PK = 18").at(0).at(0)),
            TDecimal(49, 0));
  // Checked by key, since the stale row had to be removed and not merely set to zero.
  EXPECT_TRUE(Linhas(B->Banco, "select 1 from ITENSVENDEDORPEDIDO where PK = 17").empty());
  // No order 99 was inserted, and the procedure still returns one row, with "N".
  EXPECT_EQ(Linhas(B->Banco, "select CRESULT from PROC_RECALCULACOMISSOESPEDIDO(99)").at(0).at(0), "N");
}
