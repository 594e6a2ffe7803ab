// A seller's commission on an order's or an invoice's item and the seller's totals.
#include "regras/vendas/ComissaoVendedor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/regras/vendas/DecimalTexto.h"

namespace R = RegrasPedidoVenda;

namespace {

// Expected figures as text, turned into decimals by Exato, so that no double comes between the
// table and the comparison.
struct TEsperada {
  const char *Base, *Percentual, *Valor;
};

// Checks the three figures separately, so a failure tells whether the base, the percentage or the
// rounding went wrong, and prints what was obtained.
void ConfereComissao(const R::TComissao& Obtida, const TEsperada& Esperada) {
  EXPECT_EQ(Obtida.Base, Exato(Esperada.Base)) << Obtida.Base.ParaTexto();
  EXPECT_EQ(Obtida.Percentual, Exato(Esperada.Percentual)) << Obtida.Percentual.ParaTexto();
  EXPECT_EQ(Obtida.Valor, Exato(Esperada.Valor)) << Obtida.Valor.ParaTexto();
}

R::TItemComissao Item(const char* Valor, const char* Desconto, const char* Percentual) {
  return {Exato(Valor), Exato(Desconto), Exato(Percentual)};
}

}  // namespace

// The base is the value less the discount, and the commission is the base times the percentage,
// rounded to the cent: 1000 - 20 = 980, 3 + 2 = 5 %, 49.00.
TEST(ComissaoVendedor, ComissaoDoItem) {
  const struct {
    const char* Nome;
    // The line's percentage wins; zero there means none, and the seller's registered one takes
    // over: 0 and 4 give 4.
    const char *Linha, *Cadastro;
    // When set, the item's own percentage is added to the one chosen: 4 + 1.5 = 5.5, and 250 x 5.5
    // % = 13.75. Otherwise it is ignored.
    bool Soma;
    const char *Valor, *Desconto, *PercentualItem;
    TEsperada Esperada;
  } Casos[] = {
      {"3 % somando os 2 % da tabela", "3", "0", true, "1000", "20", "2", {"980", "5", "49"}},
      {"sem somar a tabela", "3", "0", false, "1000", "20", "2", {"980", "3", "29.40"}},
      {"linha sem percentual usa o do cadastro", "0", "4", false, "250", "0", "2", {"250", "4", "10"}},
      {"cadastro com a tabela", "0", "4", true, "250", "0", "1.5", {"250", "5.5", "13.75"}},
      // 100.23 x 2.5 % = 2.50575
      {"valor arredondado a 2", "2.5", "0", false, "100.33", "0.10", "0", {"100.23", "2.5", "2.51"}},
      {"1.000,00 com 100,00 de desconto a 3 %", "0", "3", false, "1000", "100", "1", {"900", "3", "27"}},
      {"o mesmo somando o 1 % do item", "0", "3", true, "1000", "100", "1", {"900", "4", "36"}},
      // Half a cent goes up: 100.50 x 1 % = 1.005; 267.50 x 1 % = 2.675; 14.50 x 3 % = 0.435.
      {"1,005 sobe", "1", "0", false, "100.50", "0", "0", {"100.50", "1", "1.01"}},
      {"2,675 sobe", "0", "1", false, "270.00", "2.50", "0", {"267.50", "1", "2.68"}},
      {"0,435 sobe", "2", "0", true, "14.50", "0", "1", {"14.50", "3", "0.44"}},
      // 33.30 x 1.5 % = 0.4995; 20.10 x 2.5 % = 0.5025
      {"0,4995 sobe a 0,50", "1.5", "0", false, "33.30", "0", "0", {"33.30", "1.5", "0.50"}},
      {"0,5025 desce a 0,50", "2.5", "0", false, "20.10", "0", "0", {"20.10", "2.5", "0.50"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    ConfereComissao(
        R::ComissaoItem({Exato(C.Linha), Exato(C.Cadastro), C.Soma}, Item(C.Valor, C.Desconto, C.PercentualItem)),
        C.Esperada);
  }
}

// An item earns commission when both flags hold; either one false rules it out. The totals add up
// bases and values of the rows: 980 + 250 = 1230 and 49 + 10 = 59.
TEST(ComissaoVendedor, ItemComissionavelETotais) {
  EXPECT_TRUE(R::ItemComissionavel(true, true));
  EXPECT_FALSE(R::ItemComissionavel(false, true));
  EXPECT_FALSE(R::ItemComissionavel(true, false));
  const R::TTotaisVendedor T =
      R::TotaisVendedor({{Exato("980"), Exato("5"), Exato("49")}, {Exato("250"), Exato("4"), Exato("10")}});
  EXPECT_EQ(T.BaseComissao, Exato("1230"));
  EXPECT_EQ(T.ValorComissao, Exato("59"));
  EXPECT_EQ(R::ValorComissao(Exato("300"), Exato("4")), Exato("12"));
  // The same sum with rows from ComissaoItem: 25 + 15 = 40. The empty braces leave the registered
  // percentage at its default, which isn't needed as the line has its own 5.
  const R::TTotaisVendedor Dois = R::TotaisVendedor({R::ComissaoItem({Exato("5"), {}, false}, Item("500", "0", "0")),
                                                     R::ComissaoItem({Exato("5"), {}, false}, Item("300", "0", "0"))});
  EXPECT_EQ(Dois.BaseComissao, Exato("800"));
  EXPECT_EQ(Dois.ValorComissao, Exato("40"));
}

// A thousand rows of 0.10 at 7 % (0.007 -> 0.01 each) sum to 100.00 and 10.00 exactly.
TEST(ComissaoVendedor, TotaisDeMilLinhasExatos) {
  std::vector<R::TComissao> Linhas;
  // Each value is rounded before the sum. Rounding at the end instead would give 1000 x 0.007 =
  // 7.00 and not 10.00.
  for (int I = 0; I < 1000; ++I) Linhas.push_back(R::ComissaoItem({Exato("7"), {}, false}, Item("0.10", "0", "0")));
  EXPECT_EQ(Linhas.front().Valor, Exato("0.01"));
  const R::TTotaisVendedor T = R::TotaisVendedor(Linhas);
  // Compared as text, so the two decimals count too.
  EXPECT_EQ(T.BaseComissao.ParaTexto(), "100.00");
  EXPECT_EQ(T.ValorComissao.ParaTexto(), "10.00");
}

// A row that keeps its percentage: the base from the item, the value from both.
TEST(ComissaoVendedor, PercentualMantido) {
  // The percentage given is used as it stands: the item's 9 is ignored and 900 x 2.5 % = 22.50. A
  // zero is a real percentage here and gives no commission, unlike in ComissaoItem, where it means
  // to look further.
  const struct {
    const char* Nome;
    const char *Valor, *Desconto, *PercentualItem, *Percentual;
    TEsperada Esperada;
  } Casos[] = {
      {"percentual da linha sobre a base", "1000", "100", "9", "2.5", {"900", "2.5", "22.5"}},
      {"zero mantido", "200", "0", "1", "0", {"200", "0", "0"}},
      // 10.01 x 3.3333 % = 0.33366...
      {"valor arredondado a 2", "10.01", "0", "0", "3.3333", {"10.01", "3.3333", "0.33"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    ConfereComissao(R::ComissaoComPercentual(Item(C.Valor, C.Desconto, C.PercentualItem), Exato(C.Percentual)),
                    C.Esperada);
  }
}

// A base typed on a line against the item's 1000.00 less 50.00, both taken to the cent.
TEST(ComissaoVendedor, BaseDigitadaAteABaseDoItem) {
  // The item's base, 950.00, is itself accepted. Since the typed one is rounded first, 950.004
  // becomes 950.00 and passes, while 950.005 goes up to 950.01 and is refused. Zero and a negative
  // base pass: the limit is just an upper one.
  const struct {
    const char* Base;
    bool Aceita;
  } Casos[] = {{"950.00", true}, {"950.01", false}, {"950.004", true}, {"950.005", false}, {"-10", true}, {"0", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Base);
    EXPECT_EQ(R::BaseComissaoAceita(Exato(C.Base), Item("1000", "50", "1.5")), C.Aceita);
  }
}

// A confirmed delivery's commission: the delivered share of the item's value
// (100.00 / 3 x 1 = 33.33; 33.33 x 6 % = 1.9998), none when the product
// earns no percentage.
TEST(ComissaoVendedor, ComissaoDaEntregaConfirmada) {
  // The base is the item's value over its quantity times what was delivered: 1000.00 / 10 x 4 =
  // 400.00, and 2 % of it is 8.00.
  const struct {
    const char *ValorItem, *QuantidadeItem, *Entregue, *PercentualVendedor, *PercentualProduto;
    // Adds the product's percentage to the seller's, 2 + 1.5 = 3.5. In the last row the product's
    // is 0: base and value are then 0.00, although the seller's 3 is still reported.
    bool Soma;
    TEsperada Esperada;
  } Casos[] = {
      {"1000.00", "10", "10", "2", "1.5", true, {"1000.00", "3.5", "35.00"}},
      {"1000.00", "10", "4", "2", "1.5", false, {"400.00", "2", "8.00"}},
      {"100.00", "3", "1", "5", "1", true, {"33.33", "6", "2.00"}},
      {"500.00", "5", "5", "3", "0", true, {"0.00", "3", "0.00"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.ValorItem) + " " + C.Entregue + "/" + C.QuantidadeItem);
    // The line's percentage is zero, so the registered one, in second place, applies.
    const R::TVendedorComissao Vendedor{Exato("0"), Exato(C.PercentualVendedor), C.Soma};
    ConfereComissao(R::ComissaoEntregaConfirmada(
                        Vendedor, {Exato(C.ValorItem), Exato(C.QuantidadeItem), Exato(C.Entregue),
                                   Exato(C.PercentualProduto)}),
                    C.Esperada);
  }
}
