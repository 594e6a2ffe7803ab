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

struct TCasoRateio {
  const char* Nome;
  RIN::TValoresProporcionais Nota;
  std::vector<RIN::TItemRateio> Itens;
  bool Importacao;
  std::vector<RIN::TValoresProporcionais> Partes;
};

TEST(ItemNota, RateiaValoresProporcionais) {
  const TCasoRateio Casos[] = {
      {"frete por igual", {.Frete = 10}, {{true, 100, 0}, {true, 100, 0}, {true, 100, 0}}, false,
       {{.Frete = 3.33}, {.Frete = 3.33}, {.Frete = 3.34}}},
      {"desconto, um fora do total", {.Desconto = 100}, {{true, 30, 0}, {true, 70, 0}, {false, 50, 0}}, false,
       {{.Desconto = 30}, {.Desconto = 70}, {}}},
      {"frete pelo peso", {.Frete = 10}, {{true, 500, 1}, {true, 100, 3}}, false, {{.Frete = 2.5}, {.Frete = 7.5}}},
      {"itens de total 0", {.Desconto = 5, .Frete = 10}, {{true, 0, 0}, {true, 0, 0}}, false, {{}, {}}},
      {"AFRMM sem importação", {.AFRMM = 50}, {{true, 100, 0}, {true, 200, 0}}, false, {{}, {}}},
      {"AFRMM na importação", {.AFRMM = 50}, {{true, 100, 0}, {true, 200, 0}}, true,
       {{.AFRMM = 16.67}, {.AFRMM = 33.33}}},
      {"o terceiro esgota o desconto", {.Desconto = 0.03},
       {{true, 10, 0}, {true, 10, 0}, {true, 10, 0}, {true, 10, 0}, {true, 10, 0}}, false,
       {{.Desconto = 0.01}, {.Desconto = 0.01}, {.Desconto = 0.01}, {}, {}}},
      {"seguro, despesas e aduana", {.Seguro = 10, .DespAcessoria = 7, .DespesasAduaneiras = 1},
       {{true, 33.33, 0}, {true, 33.33, 0}, {true, 33.34, 0}}, false,
       {{.Seguro = 3.33, .DespAcessoria = 2.33, .DespesasAduaneiras = 0.33},
        {.Seguro = 3.33, .DespAcessoria = 2.33, .DespesasAduaneiras = 0.33},
        {.Seguro = 3.34, .DespAcessoria = 2.34, .DespesasAduaneiras = 0.34}}},
  };
  for (const TCasoRateio& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const auto Partes = RIN::RateiaValoresProporcionais(C.Itens, C.Nota, C.Importacao);
    ASSERT_EQ(Partes.size(), C.Partes.size());
    for (size_t K = 0; K < Partes.size(); ++K) {
      SCOPED_TRACE(testing::Message() << "item " << K + 1);
      EXPECT_DOUBLE_EQ(Partes[K].Desconto, C.Partes[K].Desconto);
      EXPECT_DOUBLE_EQ(Partes[K].Frete, C.Partes[K].Frete);
      EXPECT_DOUBLE_EQ(Partes[K].Seguro, C.Partes[K].Seguro);
      EXPECT_DOUBLE_EQ(Partes[K].DespAcessoria, C.Partes[K].DespAcessoria);
      EXPECT_DOUBLE_EQ(Partes[K].DespesasAduaneiras, C.Partes[K].DespesasAduaneiras);
      EXPECT_DOUBLE_EQ(Partes[K].AFRMM, C.Partes[K].AFRMM);
    }
  }
}

// Over many random invoices each value's shares add up to the header value.
TEST(ItemNota, RateioSomaOValorDaNota) {
  std::mt19937 Sorteio(176);
  std::uniform_int_distribution<int> Centavos(0, 500000), Quantos(1, 40), Peso(0, 50);
  const auto Valor = [&] { return Centavos(Sorteio) / 100.0; };
  for (int Nota = 0; Nota < 500; ++Nota) {
    std::vector<RIN::TItemRateio> Itens(Quantos(Sorteio));
    for (RIN::TItemRateio& I : Itens) I = {Peso(Sorteio) % 7 != 0, Valor(), Peso(Sorteio) / 10.0};
    const RIN::TValoresProporcionais N{Valor(), Valor(), Valor(), Valor(), Valor(), Valor()};
    const auto Partes = RIN::RateiaValoresProporcionais(Itens, N, true);
    double Total = 0;
    for (const RIN::TItemRateio& I : Itens) Total += I.IncorporaNoTotal ? I.ValorTotal : 0;
    if (std::round(Total * 100) == 0) continue;
    RIN::TValoresProporcionais Soma;
    for (const auto& P : Partes) {
      Soma.Desconto += P.Desconto, Soma.Frete += P.Frete, Soma.Seguro += P.Seguro;
      Soma.DespAcessoria += P.DespAcessoria, Soma.DespesasAduaneiras += P.DespesasAduaneiras, Soma.AFRMM += P.AFRMM;
    }
    SCOPED_TRACE(testing::Message() << "nota " << Nota);
    const auto Centavo = [](double V) { return std::llround(V * 100); };
    EXPECT_EQ(Centavo(Soma.Desconto), Centavo(N.Desconto));
    EXPECT_EQ(Centavo(Soma.Frete), Centavo(N.Frete));
    EXPECT_EQ(Centavo(Soma.Seguro), Centavo(N.Seguro));
    EXPECT_EQ(Centavo(Soma.DespAcessoria), Centavo(N.DespAcessoria));
    EXPECT_EQ(Centavo(Soma.DespesasAduaneiras), Centavo(N.DespesasAduaneiras));
    EXPECT_EQ(Centavo(Soma.AFRMM), Centavo(N.AFRMM));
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
