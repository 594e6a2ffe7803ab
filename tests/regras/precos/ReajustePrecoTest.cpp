// The readjusted sale price against values worked by hand: the percentage's
// part rounded to the value decimals, the price raised to the next multiple
// of the step (a multiple kept), then the deduction taken off.
#include "regras/precos/ReajustePreco.h"

#include <gtest/gtest.h>

namespace {

TDecimal Dp(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(ReajustePreco, ValorReajustado) {
  const struct {
    const char *Preco, *Percentual, *Passo, *Deducao;
    int Casas;
    const char* Novo;
  } Casos[] = {
      // 1.25 more is 11.25; 11.25 - 0.50 x 22 = 0.25 short of 11.50; less 0.01.
      {"10.00", "12.5", "0.50", "0.01", 2, "11.49"},
      {"10.00", "0", "0", "0", 2, "10.00"},
      // Lowered to 9.00, already a whole amount.
      {"10.00", "-10", "1.00", "0", 2, "9.00"},
      // 9.40 raised by 0.60 to 10.00, less 0.10.
      {"9.40", "0", "1.00", "0.10", 2, "9.90"},
      // A multiple of the step is not raised; the deduction still applies.
      {"12.00", "0", "0.50", "0.05", 2, "11.95"},
      // 0.3333 rounds to 0.33.
      {"10.00", "3.333", "0", "0", 2, "10.33"},
      // 0.335 rounds half up to 0.34.
      {"10.00", "3.35", "0", "0", 2, "10.34"},
      // At 0 decimals 1.255 more rounds to 1, and 11 is raised to 15.
      {"10", "12.55", "5", "0", 0, "15"},
      // A price of 6 decimals keeps them: 2.123456 + 0.21 = 2.333456, 0.333456
      // past 2, rounded 0.33, so 0.17 more.
      {"2.123456", "10", "0.50", "0", 2, "2.503456"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Preco) + " " + C.Percentual + " " + C.Passo + " " + C.Deducao);
    EXPECT_EQ(ValorReajustado(Dp(C.Preco), Dp(C.Percentual), Dp(C.Passo), Dp(C.Deducao), C.Casas), Dp(C.Novo));
  }
}

TEST(ReajustePreco, AjusteArredondamento) {
  const struct {
    const char *Valor, *Passo;
    const char* Ajuste;
  } Casos[] = {
      {"11.25", "0.50", "0.25"}, {"11.50", "0.50", "0"}, {"9.40", "1.00", "0.60"},
      {"9.40", "0", "0"},         {"0", "1.00", "0"},     {"0.999", "1.00", "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor) + " " + C.Passo);
    EXPECT_EQ(AjusteArredondamento(Dp(C.Valor), Dp(C.Passo), 2), Dp(C.Ajuste));
  }
}

}  // namespace
