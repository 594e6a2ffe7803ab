// A quotation's apportionment by value over its goods, discount value, total
// to pay and the save's credit check, as tables of cases.
#include "regras/vendas/TotaisOrcamento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RTO = RegrasTotaisOrcamento;

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

// The goods' values and the header's amounts as exact texts.
struct TItemTexto {
  bool Servico;
  const char* Valor;
};
struct TRateioTexto {
  const char *Desconto, *Frete, *Seguro;
};

TEST(TotaisOrcamento, RateioPorValorSobreAsMercadorias) {
  const struct {
    const char* Caso;
    std::vector<TItemTexto> Itens;
    TRateioTexto Cabecalho;
    std::vector<TRateioTexto> Esperado;
  } Casos[] = {
      {"frete por valor, não por peso",
       {{false, "100"}, {false, "200"}},
       {"0", "10", "0"},
       {{"0", "3.33", "0"}, {"0", "6.67", "0"}}},
      {"desconto em três itens iguais",
       {{false, "100"}, {false, "100"}, {false, "100"}},
       {"10", "0", "0"},
       {{"3.33", "0", "0"}, {"3.33", "0", "0"}, {"3.34", "0", "0"}}},
      {"o serviço fica sem parte",
       {{false, "100"}, {true, "500"}, {false, "200"}},
       {"9", "10", "3"},
       {{"3", "3.33", "1"}, {"0", "0", "0"}, {"6", "6.67", "2"}}},
      {"mercadorias somando 0", {{false, "0"}, {true, "100"}}, {"5", "5", "5"}, {{"0", "0", "0"}, {"0", "0", "0"}}},
      {"parte que passaria do valor",
       {{false, "99.99"}, {false, "0.01"}},
       {"0.01", "0", "0"},
       {{"0.01", "0", "0"}, {"0", "0", "0"}}},
      // 3 × 0,333 of 0,999 each: 10,00 × 0,999 / 2,997 = 3,333…, the last the rest.
      {"três itens de 0,999",
       {{false, "0.999"}, {false, "0.999"}, {false, "0.999"}},
       {"10", "0", "0"},
       {{"3.33", "0", "0"}, {"3.33", "0", "0"}, {"3.34", "0", "0"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<RTO::TItemRateioOrcamento> Itens;
    for (const TItemTexto& I : C.Itens) Itens.push_back({I.Servico, D(I.Valor)});
    const std::vector<RTO::TRateioOrcamento> Quotas =
        RTO::RateiaOrcamentoPorValor(Itens, {D(C.Cabecalho.Desconto), D(C.Cabecalho.Frete), D(C.Cabecalho.Seguro)});
    ASSERT_EQ(Quotas.size(), C.Esperado.size());
    for (size_t I = 0; I < Quotas.size(); ++I) {
      SCOPED_TRACE(I);
      EXPECT_EQ(Quotas[I].Desconto, D(C.Esperado[I].Desconto));
      EXPECT_EQ(Quotas[I].Frete, D(C.Esperado[I].Frete));
      EXPECT_EQ(Quotas[I].Seguro, D(C.Esperado[I].Seguro));
    }
  }
}

// 12,5 % of 0,04 is 0,005: half up to 0,01; 3 % of 33,33 is 0,9999.
TEST(TotaisOrcamento, DescontoPeloPercentualSubstituiODigitado) {
  const struct {
    const char *Percentual, *Digitado, *Bruto, *Esperado;
  } Casos[] = {{"10", "0", "250", "25.00"},     {"10", "30", "250", "25.00"},  {"0", "30", "250", "30"},
               {"3", "0", "33.33", "1.00"},     {"12.5", "0", "0.04", "0.01"}, {"2.5", "0", "0.333", "0.01"},
               {"1.5", "0", "1234.57", "18.52"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Percentual) + " de " + C.Bruto);
    EXPECT_EQ(RTO::DescontoDoOrcamento(D(C.Percentual), D(C.Digitado), D(C.Bruto)).ParaTexto(), C.Esperado);
  }
}

// 3 × 0,333 + 0,001 of goods is 1,00; with the IPI of 0,05, freight 0,10,
// insurance 0,02, ST 0,03, FCP-ST 0,01 and a discount of 0,07: 1,14.
TEST(TotaisOrcamento, TotalPagar) {
  EXPECT_EQ(RTO::TotalPagarOrcamento({.ValorBruto = D("1000"),
                                      .ValorIpi = D("50"),
                                      .ValorFrete = D("20"),
                                      .ValorSeguro = D("5"),
                                      .ValorIcmsSubstTrib = D("30"),
                                      .ValorFCPST = D("2"),
                                      .ValorDesconto = D("7")})
                .ParaTexto(),
            "1100.00");
  EXPECT_EQ(RTO::TotalPagarOrcamento({.ValorBruto = D("0.333") + D("0.333") + D("0.333") + D("0.001"),
                                      .ValorIpi = D("0.05"),
                                      .ValorFrete = D("0.10"),
                                      .ValorSeguro = D("0.02"),
                                      .ValorIcmsSubstTrib = D("0.03"),
                                      .ValorFCPST = D("0.01"),
                                      .ValorDesconto = D("0.07")})
                .ParaTexto(),
            "1.14");
}

TEST(TotaisOrcamento, CreditoNaGravacao) {
  const RTO::TCreditoOrcamento Base{
      .Bloqueia = true, .TemCliente = true, .Disponivel = D("500"), .TotalPagar = D("500")};
  const std::string Mensagem =
      "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
      "          500,00";
  const struct {
    const char* Caso;
    RTO::TCreditoOrcamento Orcamento;
    bool Recusa;
  } Casos[] = {
      {"igual ao disponível", Base, false},
      {"um centavo acima",
       {.Bloqueia = true, .TemCliente = true, .Disponivel = D("500"), .TotalPagar = D("500.01")},
       true},
      {"sem bloqueio", {.Bloqueia = false, .TemCliente = true, .Disponivel = D("500"), .TotalPagar = D("900")}, false},
      {"sem cliente", {.Bloqueia = true, .TemCliente = false, .Disponivel = D("500"), .TotalPagar = D("900")}, false},
      {"cliente padrão",
       {.Bloqueia = true, .TemCliente = true, .ClientePadrao = true, .Disponivel = D("500"), .TotalPagar = D("900")},
       false},
      {"crédito não lido",
       {.Bloqueia = true, .TemCliente = true, .Disponivel = D("-1"), .TotalPagar = D("900")},
       false},
      {"crédito zero", {.Bloqueia = true, .TemCliente = true, .Disponivel = D("0"), .TotalPagar = D("0.01")}, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const auto Recusa = RTO::RecusaCreditoOrcamento(C.Orcamento);
    EXPECT_EQ(Recusa.has_value(), C.Recusa);
    if (Recusa && C.Orcamento.Disponivel == D("500")) {
      EXPECT_EQ(*Recusa, Mensagem);
    }
  }
}
