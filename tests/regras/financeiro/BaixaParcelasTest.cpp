// A receipt spread over the marked installments: full and part
// settlements, the discount given by the installments' shares, and a sales
// return credit whose discount comes on top once.
#include "regras/financeiro/BaixaParcelas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each row as "VALORBAIXA/VALORPARCELA/VALORDESCONTO/BAIXATOTAL".
std::vector<std::string> Linhas(const std::vector<RegrasBaixa::TParcelaBaixada>& Baixadas) {
  std::vector<std::string> R;
  for (const auto& B : Baixadas) {
    char Texto[96];
    std::snprintf(Texto, sizeof Texto, "%.2f/%.2f/%.2f/%s", B.ValorBaixa, B.ValorParcela, B.ValorDesconto,
                  B.BaixaTotal ? "S" : "N");
    R.emplace_back(Texto);
  }
  return R;
}

}  // namespace

TEST(RegrasBaixa, DistribuicaoPelasParcelas) {
  const struct {
    const char* Caso;
    std::vector<double> Abertos;
    bool Credito;
    double ValorPago, Desconto;
    std::vector<std::string> Esperadas;
  } Casos[] = {
      {"a terceira sem linha", {100, 50, 30}, false, 120, 0, {"100.00/100.00/0.00/S", "20.00/20.00/0.00/N"}},
      {"desconto na parcela inteira", {100}, false, 100, 10, {"90.00/100.00/10.00/S"}},
      {"baixa parcial com desconto", {100}, false, 95, 5, {"90.00/95.00/5.00/N"}},
      {"desconto pelas partes", {40, 60}, false, 100, 50, {"20.00/40.00/20.00/S", "30.00/60.00/30.00/S"}},
      {"desconto todo na primeira",
       {100, 100, 100},
       false,
       300,
       10,
       {"90.00/100.00/10.00/S", "100.00/100.00/0.00/S", "100.00/100.00/0.00/S"}},
      {"crédito", {60, 60}, true, 100, 10, {"50.00/60.00/10.00/S", "50.00/50.00/0.00/N"}},
      {"crédito com desconto maior que a primeira",
       {40, 100, 50},
       true,
       100,
       50,
       {"20.00/40.00/20.00/S", "70.00/100.00/30.00/S", "10.00/10.00/0.00/N"}},
      {"nada a baixar", {100}, false, 0, 0, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<RegrasBaixa::TParcelaAberta> Parcelas;
    for (size_t K = 0; K < C.Abertos.size(); ++K) Parcelas.push_back({static_cast<int>(K + 1), C.Abertos[K]});
    const auto Baixadas = RegrasBaixa::DistribuiBaixa(Parcelas, C.ValorPago, C.Desconto, C.Credito);
    EXPECT_EQ(Linhas(Baixadas), C.Esperadas);
    for (size_t K = 0; K < Baixadas.size(); ++K) EXPECT_EQ(Baixadas[K].Pk, static_cast<int>(K + 1));
  }
}
