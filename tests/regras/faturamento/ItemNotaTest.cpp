// An invoice item's rules without a window: the start of an item, the
// taxable unit, the header discounts, the prices spread to a new total,
// the shares of the header values, the weights and the net value.
#include "regras/faturamento/ItemNota.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

namespace RIN = RegrasItemNota;

TEST(ItemNota, InicioDoItem) {
  EXPECT_EQ(RIN::MensagemSemCliente("C"), "Cliente não definido.");
  EXPECT_EQ(RIN::MensagemSemCliente("F"), "Fornecedor não definido.");
  EXPECT_EQ(RIN::MensagemSemCliente(""), "Fornecedor não definido.");
  EXPECT_EQ(RIN::QuantidadeInicialItem(false, false), 1);
  EXPECT_EQ(RIN::QuantidadeInicialItem(true, false), 0);
  EXPECT_EQ(RIN::QuantidadeInicialItem(false, true), 0);
}

TEST(ItemNota, UnidadeTributavel) {
  const struct {
    double Total, Outro, Valor, Quantidade;
  } Casos[] = {{100, 3, 33.333333, 33.333333}, {0, 3, 0, 0}, {100, 0, 0, 0}, {10, 4, 2.5, 2.5}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << C.Total << " / " << C.Outro);
    EXPECT_DOUBLE_EQ(RIN::ValorUnitarioTributavel(C.Total, C.Outro), C.Valor);
    EXPECT_DOUBLE_EQ(RIN::QuantidadeTributavel(C.Total, C.Outro), C.Quantidade);
  }
}

TEST(ItemNota, DescontosDaNota) {
  const struct {
    RIN::TDescontoNota Nota;
    double Primeiro, Segundo, Total;
    bool Valido;
  } Casos[] = {
      {{.TotalMercadorias = 100, .PercPrimeiroDesconto = 10, .PercSegundoDesconto = 10}, 10, 9, 19, true},
      {{.TotalMercadorias = 80, .ValorServico = 20, .PercPrimeiroDesconto = 10}, 10, 0, 10, true},
      // A percentage of 0 keeps the typed value.
      {{.TotalMercadorias = 100, .ValorPrimeiroDesconto = 7.5, .ValorSegundoDesconto = 2.5}, 7.5, 2.5, 10, true},
      {{.TotalMercadorias = 100, .ValorPrimeiroDesconto = 60, .ValorSegundoDesconto = 40}, 60, 40, 100, true},
      {{.TotalMercadorias = 100, .ValorPrimeiroDesconto = 60, .ValorSegundoDesconto = 40.01}, 60, 40.01, 100.01,
       false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << C.Nota.TotalMercadorias << " " << C.Nota.PercPrimeiroDesconto << " "
                                    << C.Nota.ValorPrimeiroDesconto);
    const RIN::TDescontosCalculados D = RIN::AtualizaDescontoNota(C.Nota);
    EXPECT_DOUBLE_EQ(D.ValorPrimeiroDesconto, C.Primeiro);
    EXPECT_DOUBLE_EQ(D.ValorSegundoDesconto, C.Segundo);
    EXPECT_DOUBLE_EQ(D.ValorTotalDesconto, C.Total);
    EXPECT_EQ(RIN::DescontoNotaValido(C.Nota), C.Valido);
  }
  EXPECT_STREQ(RIN::MensagemDescontoNota, "O valor do desconto não pode ser maior que o total das mercadorias");
}

TEST(ItemNota, RepartePrecoPorTotal) {
  const auto Precos = RIN::RepartePrecoPorTotal({{3, 100, 300}, {7, 100, 700}}, 1000, 1234.56, 2);
  ASSERT_TRUE(Precos);
  EXPECT_EQ(*Precos, (std::vector<double>{123.46, 123.46}));
  EXPECT_DOUBLE_EQ(std::round(3 * (*Precos)[0] * 100) / 100, 370.38);
  EXPECT_DOUBLE_EQ(std::round(7 * (*Precos)[1] * 100) / 100, 864.22);
  EXPECT_FALSE(RIN::RepartePrecoPorTotal({{3, 100, 300}}, 0, 1234.56, 2));
  EXPECT_FALSE(RIN::RepartePrecoPorTotal({{3, 100, 300}}, 300, 0, 2));
  // Quantity 0: the total is the unit price, which takes the factor.
  EXPECT_EQ(*RIN::RepartePrecoPorTotal({{0, 50, 50}, {1, 50, 50}}, 100, 200, 2), (std::vector<double>{100, 100}));
}

TDecimal Dec(const char* Texto) { return TDecimal::DeTexto(Texto); }

struct TCasoRateio {
  const char* Nome;
  RIN::TValoresProporcionais Nota;
  std::vector<RIN::TItemRateio> Itens;
  bool Importacao;
  std::vector<RIN::TValoresProporcionais> Partes;
};

RIN::TItemRateio ItemRateio(bool Incorpora, const char* Valor, const char* Peso = "0") {
  return {Incorpora, Dec(Valor), Dec(Peso)};
}

// Worked by hand in cents: each item's exact share cut to the cent, then the
// cents missing to the largest remainders, the later item on a tie.
TEST(ItemNota, RateiaValoresProporcionais) {
  const TCasoRateio Casos[] = {
      // 1000 / 3 = 333 each, one cent missing: the tie goes to the last.
      {"frete por igual", {.Frete = Dec("10")},
       {ItemRateio(true, "100"), ItemRateio(true, "100"), ItemRateio(true, "100")}, false,
       {{.Frete = Dec("3.33")}, {.Frete = Dec("3.33")}, {.Frete = Dec("3.34")}}},
      {"desconto, um fora do total", {.Desconto = Dec("100")},
       {ItemRateio(true, "30"), ItemRateio(true, "70"), ItemRateio(false, "50")}, false,
       {{.Desconto = Dec("30")}, {.Desconto = Dec("70")}, {}}},
      {"frete pelo peso", {.Frete = Dec("10")}, {ItemRateio(true, "500", "1"), ItemRateio(true, "100", "3")}, false,
       {{.Frete = Dec("2.5")}, {.Frete = Dec("7.5")}}},
      {"itens de total 0", {.Desconto = Dec("5"), .Frete = Dec("10")}, {ItemRateio(true, "0"), ItemRateio(true, "0")},
       false, {{}, {}}},
      {"AFRMM sem importação", {.AFRMM = Dec("50")}, {ItemRateio(true, "100"), ItemRateio(true, "200")}, false,
       {{}, {}}},
      // 5000 x 1/3 = 1666.67 and x 2/3 = 3333.33: 1666 + 3333, the cent to the first (remainder 2/3).
      {"AFRMM na importação", {.AFRMM = Dec("50")}, {ItemRateio(true, "100"), ItemRateio(true, "200")}, true,
       {{.AFRMM = Dec("16.67")}, {.AFRMM = Dec("33.33")}}},
      // 3 cents over 5 items of 0.6 cents: none each, the three cents to the last three.
      {"três centavos em cinco itens", {.Desconto = Dec("0.03")},
       {ItemRateio(true, "10"), ItemRateio(true, "10"), ItemRateio(true, "10"), ItemRateio(true, "10"),
        ItemRateio(true, "10")},
       false, {{}, {}, {.Desconto = Dec("0.01")}, {.Desconto = Dec("0.01")}, {.Desconto = Dec("0.01")}}},
      // 10 cents over 4 items of 2.5: 2 each, the two cents to the last two.
      {"meios centavos", {.Desconto = Dec("0.10")},
       {ItemRateio(true, "1"), ItemRateio(true, "1"), ItemRateio(true, "1"), ItemRateio(true, "1")}, false,
       {{.Desconto = Dec("0.02")}, {.Desconto = Dec("0.02")}, {.Desconto = Dec("0.03")}, {.Desconto = Dec("0.03")}}},
      // 99 cents by 40/30/20/10: 39.6, 29.7, 19.8, 9.9 cut to 39, 29, 19, 9; the three cents to
      // the remainders 0.9, 0.8 and 0.7, so the last item keeps its 10 and the first 39.
      {"restos maiores no fim", {.Desconto = Dec("0.99")},
       {ItemRateio(true, "40"), ItemRateio(true, "30"), ItemRateio(true, "20"), ItemRateio(true, "10")}, false,
       {{.Desconto = Dec("0.39")}, {.Desconto = Dec("0.30")}, {.Desconto = Dec("0.20")}, {.Desconto = Dec("0.10")}}},
      // 1000 x 33.33/100 = 333.3 (twice) and x 33.34/100 = 333.4: 333 each, the cent to the third;
      // 700: 233.31, 233.31, 233.38; 100: 33.33, 33.33, 33.34.
      {"seguro, despesas e aduana", {.Seguro = Dec("10"), .DespAcessoria = Dec("7"), .DespesasAduaneiras = Dec("1")},
       {ItemRateio(true, "33.33"), ItemRateio(true, "33.33"), ItemRateio(true, "33.34")}, false,
       {{.Seguro = Dec("3.33"), .DespAcessoria = Dec("2.33"), .DespesasAduaneiras = Dec("0.33")},
        {.Seguro = Dec("3.33"), .DespAcessoria = Dec("2.33"), .DespesasAduaneiras = Dec("0.33")},
        {.Seguro = Dec("3.34"), .DespAcessoria = Dec("2.34"), .DespesasAduaneiras = Dec("0.34")}}},
  };
  for (const TCasoRateio& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const auto Partes = RIN::RateiaValoresProporcionais(C.Itens, C.Nota, C.Importacao);
    ASSERT_EQ(Partes.size(), C.Partes.size());
    for (size_t K = 0; K < Partes.size(); ++K) {
      SCOPED_TRACE(testing::Message() << "item " << K + 1);
      const RIN::TValoresProporcionais &P = Partes[K], &E = C.Partes[K];
      EXPECT_EQ(P.Desconto, E.Desconto) << P.Desconto.ParaTexto();
      EXPECT_EQ(P.Frete, E.Frete) << P.Frete.ParaTexto();
      EXPECT_EQ(P.Seguro, E.Seguro) << P.Seguro.ParaTexto();
      EXPECT_EQ(P.DespAcessoria, E.DespAcessoria) << P.DespAcessoria.ParaTexto();
      EXPECT_EQ(P.DespesasAduaneiras, E.DespesasAduaneiras) << P.DespesasAduaneiras.ParaTexto();
      EXPECT_EQ(P.AFRMM, E.AFRMM) << P.AFRMM.ParaTexto();
    }
  }
}

// Over many random invoices each value's shares add up to the header value
// exactly, and each share lies within a cent of its exact part.
TEST(ItemNota, RateioSomaOValorDaNota) {
  std::mt19937 Sorteio(176);
  std::uniform_int_distribution<int> Centavos(0, 500000), Quantos(1, 40), Peso(0, 50);
  const auto Valor = [&] { return TDecimal(Centavos(Sorteio), 2); };
  using TMembro = TDecimal RIN::TValoresProporcionais::*;
  const TMembro Membros[] = {&RIN::TValoresProporcionais::Desconto,
                             &RIN::TValoresProporcionais::Frete,
                             &RIN::TValoresProporcionais::Seguro,
                             &RIN::TValoresProporcionais::DespAcessoria,
                             &RIN::TValoresProporcionais::DespesasAduaneiras,
                             &RIN::TValoresProporcionais::AFRMM};
  for (int Nota = 0; Nota < 500; ++Nota) {
    std::vector<RIN::TItemRateio> Itens(Quantos(Sorteio));
    for (RIN::TItemRateio& I : Itens) I = {Peso(Sorteio) % 7 != 0, Valor(), TDecimal(Peso(Sorteio), 1)};
    const RIN::TValoresProporcionais N{Valor(), Valor(), Valor(), Valor(), Valor(), Valor()};
    const auto Partes = RIN::RateiaValoresProporcionais(Itens, N, true);
    TDecimal Total, Pesos;
    for (const RIN::TItemRateio& I : Itens)
      if (I.IncorporaNoTotal) {
        Total += I.ValorTotal;
        Pesos += I.PesoLiquido.EhZero() ? TDecimal(1, 0) : I.PesoLiquido;
      }
    if (Total.EhZero()) continue;
    SCOPED_TRACE(testing::Message() << "nota " << Nota);
    for (const TMembro M : Membros) {
      const bool PeloPeso = M == &RIN::TValoresProporcionais::Frete;
      TDecimal Soma;
      for (size_t K = 0; K < Itens.size(); ++K) {
        const TDecimal& Parte = Partes[K].*M;
        Soma += Parte;
        const RIN::TItemRateio& I = Itens[K];
        if (!I.IncorporaNoTotal) {
          EXPECT_TRUE(Parte.EhZero());
          continue;
        }
        const TDecimal Base = PeloPeso ? (I.PesoLiquido.EhZero() ? TDecimal(1, 0) : I.PesoLiquido) : I.ValorTotal;
        const TDecimal Exata = TDecimal::Proporcao(N.*M, Base, PeloPeso ? Pesos : Total, 6);
        EXPECT_LE((Parte - Exata).ParaReal(), 0.01L) << Parte.ParaTexto() << " " << Exata.ParaTexto();
        EXPECT_GE((Parte - Exata).ParaReal(), -0.01L) << Parte.ParaTexto() << " " << Exata.ParaTexto();
      }
      EXPECT_EQ(Soma, N.*M) << Soma.ParaTexto() << " " << (N.*M).ParaTexto();
    }
  }
}

TEST(ItemNota, PesoItem) {
  const struct {
    const char* Nome;
    RIN::TPesoItem Item;
    double Peso;
  } Casos[] = {
      {"embalagem que é a unidade de venda",
       {.Unidade = 5, .UnidadeEstoque = 1, .UnidadeEmbalagem = 5, .Quantidade = 3, .QtdeEmbalagem = 12,
        .PesoUnidade = 0.5},
       18},
      {"unidade de estoque",
       {.Unidade = 1, .UnidadeEstoque = 1, .UnidadeEmbalagem = 5, .Quantidade = 2.5, .QtdeEmbalagem = 12,
        .PesoUnidadeEstoque = 0.333, .PesoUnidade = 9},
       0.833},
      {"unidade de estoque sem peso próprio",
       {.Unidade = 1, .UnidadeEstoque = 1, .Quantidade = 2, .PesoUnidade = 1.25}, 2.5},
      {"sem peso: fica o digitado", {.Unidade = 1, .UnidadeEstoque = 1, .Quantidade = 2, .PesoAtual = 7.5}, 7.5},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_DOUBLE_EQ(RIN::PesoItem(C.Item), C.Peso);
  }
  EXPECT_TRUE(RIN::PesoPelaConversao(3, 1, 2));
  EXPECT_FALSE(RIN::PesoPelaConversao(1, 1, 2));
  EXPECT_FALSE(RIN::PesoPelaConversao(2, 1, 2));
}

TEST(ItemNota, ValorLiquidoEMaoDeObra) {
  EXPECT_DOUBLE_EQ(RIN::ValorLiquidoItem(100, 3.33), 96.67);
  EXPECT_DOUBLE_EQ(RIN::ValorLiquidoItem(10.12345, 0), 10.1235);
  EXPECT_DOUBLE_EQ(RIN::ValorMaoObraBenef(true, 1000, 300), 700);
  EXPECT_DOUBLE_EQ(RIN::ValorMaoObraBenef(false, 1000, 300), 0);
}

}  // namespace
