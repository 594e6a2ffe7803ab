// A quotation's apportionment by value over its goods, discount value, total
// to pay and the save's credit check, as tables of cases.
#include "regras/vendas/TotaisOrcamento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RTO = RegrasTotaisOrcamento;

TEST(TotaisOrcamento, RateioPorValorSobreAsMercadorias) {
  const struct {
    const char* Caso;
    std::vector<RTO::TItemRateioOrcamento> Itens;
    RTO::TRateioOrcamento Cabecalho;
    std::vector<RTO::TRateioOrcamento> Esperado;
  } Casos[] = {
      {"frete por valor, não por peso", {{false, 100}, {false, 200}}, {0, 10, 0}, {{0, 3.33, 0}, {0, 6.67, 0}}},
      {"desconto em três itens iguais", {{false, 100}, {false, 100}, {false, 100}}, {10, 0, 0},
       {{3.33, 0, 0}, {3.33, 0, 0}, {3.34, 0, 0}}},
      {"o serviço fica sem parte", {{false, 100}, {true, 500}, {false, 200}}, {9, 10, 3},
       {{3, 3.33, 1}, {0, 0, 0}, {6, 6.67, 2}}},
      {"mercadorias somando 0", {{false, 0}, {true, 100}}, {5, 5, 5}, {{0, 0, 0}, {0, 0, 0}}},
      {"parte que passaria do valor", {{false, 99.99}, {false, 0.01}}, {0.01, 0, 0}, {{0.01, 0, 0}, {0, 0, 0}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const std::vector<RTO::TRateioOrcamento> Quotas = RTO::RateiaOrcamentoPorValor(C.Itens, C.Cabecalho);
    ASSERT_EQ(Quotas.size(), C.Esperado.size());
    for (size_t I = 0; I < Quotas.size(); ++I) {
      SCOPED_TRACE(I);
      EXPECT_NEAR(Quotas[I].Desconto, C.Esperado[I].Desconto, 1e-9);
      EXPECT_NEAR(Quotas[I].Frete, C.Esperado[I].Frete, 1e-9);
      EXPECT_NEAR(Quotas[I].Seguro, C.Esperado[I].Seguro, 1e-9);
    }
  }
}

TEST(TotaisOrcamento, DescontoPeloPercentualSubstituiODigitado) {
  const struct {
    double Percentual, Digitado, Bruto, Esperado;
  } Casos[] = {{10, 0, 250, 25}, {10, 30, 250, 25}, {0, 30, 250, 30}, {3, 0, 33.33, 1}, {12.5, 0, 0.04, 0.01}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Percentual) + " de " + std::to_string(C.Bruto));
    EXPECT_DOUBLE_EQ(RTO::DescontoDoOrcamento(C.Percentual, C.Digitado, C.Bruto), C.Esperado);
  }
}

TEST(TotaisOrcamento, TotalPagar) {
  EXPECT_DOUBLE_EQ(RTO::TotalPagarOrcamento({.ValorBruto = 1000,
                                           .ValorIpi = 50,
                                           .ValorFrete = 20,
                                           .ValorSeguro = 5,
                                           .ValorIcmsSubstTrib = 30,
                                           .ValorFCPST = 2,
                                           .ValorDesconto = 7}),
                   1100);
}

TEST(TotaisOrcamento, CreditoNaGravacao) {
  const RTO::TCreditoOrcamento Base{.Bloqueia = true, .TemCliente = true, .Disponivel = 500, .TotalPagar = 500};
  const std::string Mensagem =
      "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
      "          500,00";
  const struct {
    const char* Caso;
    RTO::TCreditoOrcamento Orcamento;
    bool Recusa;
  } Casos[] = {
      {"igual ao disponível", Base, false},
      {"um centavo acima", {.Bloqueia = true, .TemCliente = true, .Disponivel = 500, .TotalPagar = 500.01}, true},
      {"sem bloqueio", {.Bloqueia = false, .TemCliente = true, .Disponivel = 500, .TotalPagar = 900}, false},
      {"sem cliente", {.Bloqueia = true, .TemCliente = false, .Disponivel = 500, .TotalPagar = 900}, false},
      {"cliente padrão",
       {.Bloqueia = true, .TemCliente = true, .ClientePadrao = true, .Disponivel = 500, .TotalPagar = 900}, false},
      {"crédito não lido", {.Bloqueia = true, .TemCliente = true, .Disponivel = -1, .TotalPagar = 900}, false},
      {"crédito zero", {.Bloqueia = true, .TemCliente = true, .Disponivel = 0, .TotalPagar = 0.01}, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const auto Recusa = RTO::RecusaCreditoOrcamento(C.Orcamento);
    EXPECT_EQ(Recusa.has_value(), C.Recusa);
    if (Recusa && C.Orcamento.Disponivel == 500) {
      EXPECT_EQ(*Recusa, Mensagem);
    }
  }
}
