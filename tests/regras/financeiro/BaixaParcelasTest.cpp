// A receipt spread over the marked installments: full and part
// settlements, the discount given by the installments' shares, and a sales
// return credit whose discount comes on top once.
#include "regras/financeiro/BaixaParcelas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row as "VALORBAIXA/VALORPARCELA/VALORDESCONTO/BAIXATOTAL".
std::vector<std::string> Linhas(const std::vector<RegrasBaixa::TParcelaBaixada>& Baixadas) {
  // Comparing rows as text makes a failed case print whole rows with all four values at once, and
  // two decimals fix the precision that counts.
  std::vector<std::string> R;
  for (const auto& B : Baixadas)
    R.push_back(B.ValorBaixa.ParaTexto(2) + "/" + B.ValorParcela.ParaTexto(2) + "/" + B.ValorDesconto.ParaTexto(2) +
                "/" + (B.BaixaTotal ? "S" : "N"));
  return R;
}

}  // namespace

TEST(RegrasBaixa, DistribuicaoPelasParcelas) {
  const struct {
    const char* Caso;
    std::vector<const char*> Abertos;
    bool Credito;
    // In an ordinary receipt the discount is inside the paid value, in a credit it is added: 100
    // with a discount of 10 settles 100 and brings in 90, while a credit of 100 settles 110 (60 +
    // 50) and brings in 100.
    const char *ValorPago, *Desconto;
    // In the rounded shares, 16.50 is 33 % of 50, and the last installment takes 17.00 so that the
    // discounts add up to 50. The open 33.335 counts as 33.34, so a payment of 33.34 settles it in
    // full.
    std::vector<std::string> Esperadas;
  } Casos[] = {
      {"a terceira sem linha", {"100", "50", "30"}, false, "120", "0", {"100.00/100.00/0.00/S", "20.00/20.00/0.00/N"}},
      {"desconto na parcela inteira", {"100"}, false, "100", "10", {"90.00/100.00/10.00/S"}},
      {"baixa parcial com desconto", {"100"}, false, "95", "5", {"90.00/95.00/5.00/N"}},
      {"desconto pelas partes", {"40", "60"}, false, "100", "50", {"20.00/40.00/20.00/S", "30.00/60.00/30.00/S"}},
      {"desconto todo na primeira",
       {"100", "100", "100"},
       false,
       "300",
       "10",
       {"90.00/100.00/10.00/S", "100.00/100.00/0.00/S", "100.00/100.00/0.00/S"}},
      {"crédito", {"60", "60"}, true, "100", "10", {"50.00/60.00/10.00/S", "50.00/50.00/0.00/N"}},
      {"crédito com desconto maior que a primeira",
       {"40", "100", "50"},
       true,
       "100",
       "50",
       {"20.00/40.00/20.00/S", "70.00/100.00/30.00/S", "10.00/10.00/0.00/N"}},
      {"nada a baixar", {"100"}, false, "0", "0", {}},
      {"nenhum crédito usado", {"100"}, true, "0", "10", {}},
      {"desconto pelas partes arredondadas",
       {"33.33", "33.33", "33.34"},
       false,
       "100",
       "50",
       {"16.83/33.33/16.50/S", "16.83/33.33/16.50/S", "16.34/33.34/17.00/S"}},
      {"aberto com meio centavo", {"33.335"}, false, "33.34", "0", {"33.34/33.34/0.00/S"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<RegrasBaixa::TParcelaAberta> Parcelas;
    for (size_t K = 0; K < C.Abertos.size(); ++K)
      Parcelas.push_back({static_cast<int>(K + 1), Currency::DeTexto(C.Abertos[K])});
    const auto Baixadas =
        RegrasBaixa::DistribuiBaixa(Parcelas, Currency::DeTexto(C.ValorPago), Currency::DeTexto(C.Desconto), C.Credito);
    EXPECT_EQ(Linhas(Baixadas), C.Esperadas);
    // Keys run from 1 in input order, so this also checks that lines come back in that order with
    // no installment skipped between them.
    for (size_t K = 0; K < Baixadas.size(); ++K) EXPECT_EQ(Baixadas[K].Pk, static_cast<int>(K + 1));
  }
}
