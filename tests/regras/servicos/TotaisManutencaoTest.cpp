// The amounts of a maintenance document against cases worked by hand: the
// item's total from its quantity and unit value at 4 decimals, rounded once
// to the cent; the document's total, discount and amount to pay; and what a
// repeated product's entry adds to its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regras/servicos/TotaisManutencao.h"

namespace {

TDecimal DecimalManut(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(TotaisManutencao, TotalDoItem) {
  const struct {
    const char *Quantidade, *Valor, *Total;
  } Casos[] = {
      {"3", "3.333", "10.00"},     // 9.999 rounded
      {"3", "33.33", "99.99"},     //
      {"2.0004", "5", "10.00"},    // 10.002
      {"1.00005", "10", "10.00"},  // the quantity at 4 decimals: 1.0001 x 10 = 10.001
      {"0.5", "0.01", "0.01"},     // 0.005 rounded half-up
      {"2", "1.234567", "2.47"},   // 1.2346 x 2 = 2.4692
      {"0", "150", "0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " x " + C.Valor);
    EXPECT_EQ(TotalItemManutencao(DecimalManut(C.Quantidade), DecimalManut(C.Valor)), DecimalManut(C.Total));
  }
}

TEST(TotaisManutencao, TotalDescontoELiquido) {
  const struct {
    std::vector<const char*> Itens;
    const char *Percentual, *Digitado, *Total, *Desconto, *Liquido;
  } Casos[] = {
      // 10 % of 99.99 is 9.999: 10.00, leaving 89.99.
      {{"33.33", "33.33", "33.33"}, "10", "0", "99.99", "10.00", "89.99"},
      // Without a percentage the typed discount stays.
      {{"80.00", "17.00"}, "0", "7.50", "97.00", "7.50", "89.50"},
      // A percentage replaces the typed discount: 2.5 % of 97.00 is 2.425, so 2.43.
      {{"80.00", "17.00"}, "2.5", "7.50", "97.00", "2.43", "94.57"},
      {{}, "10", "0", "0.00", "0.00", "0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Total) + " " + C.Percentual + "%");
    std::vector<TDecimal> Itens;
    for (const char* I : C.Itens) Itens.push_back(DecimalManut(I));
    const TTotaisManutencao T = TotaisManutencao(Itens, DecimalManut(C.Percentual), DecimalManut(C.Digitado));
    EXPECT_EQ(T.Total, DecimalManut(C.Total));
    EXPECT_EQ(T.Desconto, DecimalManut(C.Desconto));
    EXPECT_EQ(T.Liquido, DecimalManut(C.Liquido));
  }
}

TEST(TotaisManutencao, QuantidadeAgrupada) {
  const struct {
    const char *Entrada, *Somada;
  } Casos[] = {{"3", "3"}, {"1.5", "1.5"}, {"1", "1"}, {"0.5", "1"}, {"0", "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Entrada);
    EXPECT_EQ(QuantidadeAgrupadaManutencao(DecimalManut(C.Entrada)), DecimalManut(C.Somada));
  }
}

}  // namespace
