#include "regras/produtos/ValorizacaoEstoque.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

Currency C(const char* Texto) { return Currency::DeTexto(Texto); }

std::vector<std::string> Textos(const std::vector<Currency>& Valores) {
  std::vector<std::string> R;
  for (Currency V : Valores) R.push_back(V.ParaTexto(2));
  return R;
}

// Each share rounded by its item's part, the last one absorbing what the
// rounding left, so that they always add up to the value.
TEST(RateiaValorizacao, PartesSomamOValor) {
  const struct {
    const char *Valor, *Total;
    std::vector<const char*> Itens;
    std::vector<std::string> Parcelas;
  } Casos[] = {
      {"100", "30", {"10", "10", "10"}, {"33.33", "33.33", "33.34"}},
      {"100", "30", {"10"}, {"100.00"}},  // a total above the items' sum: the only item takes all
      {"10", "3", {"1", "1", "1"}, {"3.33", "3.33", "3.34"}},
      {"0.05", "100", {"60", "39", "1"}, {"0.03", "0.02", "0.00"}},
      {"250", "1000", {"100", "300", "600"}, {"25.00", "75.00", "150.00"}},
      {"1", "7", {"1", "1", "1", "1", "1", "1", "1"}, {"0.14", "0.14", "0.14", "0.14", "0.14", "0.14", "0.16"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Valor) + "/" + Caso.Total);
    std::vector<Currency> Itens;
    for (const char* I : Caso.Itens) Itens.push_back(C(I));
    const std::vector<Currency> Parcelas = RateiaValorizacao(C(Caso.Valor), C(Caso.Total), Itens);
    EXPECT_EQ(Textos(Parcelas), Caso.Parcelas);
    Currency Soma;
    for (Currency P : Parcelas) Soma += P;
    EXPECT_EQ(Soma, C(Caso.Valor));
  }
}

TEST(RateiaValorizacao, SemItensOuSemTotal) {
  EXPECT_TRUE(RateiaValorizacao(C("100"), C("30"), {}).empty());
  EXPECT_THROW(RateiaValorizacao(C("100"), C("0"), {C("10")}), std::invalid_argument);
}

}  // namespace
