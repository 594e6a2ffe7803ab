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
    const char *Total, *Outro, *Resultado;
  } Casos[] = {
      {"100", "3", "33.333333"},       // 33.3333333... cut after the 6th decimal
      {"200", "3", "66.666667"},       // 66.6666666... rounds up
      {"0.0000005", "1", "0.000001"},  // half rounds up
      {"10", "4", "2.5"},
      {"0", "3", "0"},
      {"100", "0", "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << C.Total << " / " << C.Outro);
    const TDecimal Total = TDecimal::DeTexto(C.Total), Outro = TDecimal::DeTexto(C.Outro);
    EXPECT_EQ(RIN::ValorUnitarioTributavel(Total, Outro), TDecimal::DeTexto(C.Resultado));
    EXPECT_EQ(RIN::QuantidadeTributavel(Total, Outro), TDecimal::DeTexto(C.Resultado));
    EXPECT_EQ(RIN::ValorUnitarioTributavel(Total, Outro).Escala(), 6);
  }
}

TEST(ItemNota, DescontosDaNota) {
  const auto D = [](const char* Texto) { return TDecimal::DeTexto(Texto); };
  const struct {
    const char *Mercadorias, *Servico, *Perc1, *Valor1, *Perc2, *Valor2;
    const char *Primeiro, *Segundo, *Total;
    bool Valido;
  } Casos[] = {
      {"100", "0", "10", "0", "10", "0", "10", "9", "19", true},
      {"80", "20", "10", "0", "0", "0", "10", "0", "10", true},
      // A percentage of 0 keeps the typed value.
      {"100", "0", "0", "7.5", "0", "2.5", "7.5", "2.5", "10", true},
      {"100", "0", "0", "60", "0", "40", "60", "40", "100", true},
      {"100", "0", "0", "60", "0", "40.01", "60", "40.01", "100.01", false},
      // 10% of 10 000 000 000 000 000.05 is 1 000 000 000 000 000.005, half-up .01; a double holds
      // the goods as 10^16 and gives .00. The second: 10% of 9 000 000 000 000 000.04 exactly.
      {"10000000000000000.05", "0", "10", "0", "10", "0", "1000000000000000.01", "900000000000000.00",
       "1900000000000000.01", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::Message() << C.Mercadorias << " " << C.Perc1 << " " << C.Valor1);
    const RIN::TDescontoNota Nota{.TotalMercadorias = D(C.Mercadorias),
                                  .ValorServico = D(C.Servico),
                                  .PercPrimeiroDesconto = D(C.Perc1),
                                  .ValorPrimeiroDesconto = D(C.Valor1),
                                  .PercSegundoDesconto = D(C.Perc2),
                                  .ValorSegundoDesconto = D(C.Valor2)};
    const RIN::TDescontosCalculados Calculados = RIN::AtualizaDescontoNota(Nota);
    EXPECT_EQ(Calculados.ValorPrimeiroDesconto, D(C.Primeiro));
    EXPECT_EQ(Calculados.ValorSegundoDesconto, D(C.Segundo));
    EXPECT_EQ(Calculados.ValorTotalDesconto, D(C.Total));
    EXPECT_EQ(RIN::DescontoNotaValido(Nota), C.Valido);
  }
  EXPECT_STREQ(RIN::MensagemDescontoNota, "O valor do desconto não pode ser maior que o total das mercadorias");
}

TEST(ItemNota, RepartePrecoPorTotal) {
  const auto D = [](const char* Texto) { return TDecimal::DeTexto(Texto); };
  const auto Item = [&](const char* Quantidade, const char* Unitario, const char* Total) {
    return RIN::TItemPreco{D(Quantidade), D(Unitario), D(Total)};
  };
  using Precos = std::vector<TDecimal>;
  // 1234.56 / 1000 of 100.00 is 123.456: 123.46 at 2 decimals; 3 x 123.46 = 370.38 and 7 x 123.46 = 864.22
  // make 1234.60, the goods take 4 cents more than asked.
  EXPECT_EQ(*RIN::RepartePrecoPorTotal({Item("3", "100", "300"), Item("7", "100", "700")}, D("1000"), D("1234.56"), 2),
            (Precos{D("123.46"), D("123.46")}));
  // 100.00 over three items of quantity 3 at 10.00 (goods 90.00): 30 x 100 / (90 x 3) = 11.1111111..., each
  // 11.111111 at 6 decimals; 3 x 11.111111 = 33.333333 is 33.33 an item, 99.99 in all: the cent is on none.
  EXPECT_EQ(*RIN::RepartePrecoPorTotal({Item("3", "10", "30"), Item("3", "10", "30"), Item("3", "10", "30")}, D("90"),
                                       D("100"), 6),
            (Precos{D("11.111111"), D("11.111111"), D("11.111111")}));
  // 1 x 1 / (8 x 1) = 0.125: half rounds up to 0.13.
  EXPECT_EQ(*RIN::RepartePrecoPorTotal({Item("1", "1", "1")}, D("8"), D("1"), 2), (Precos{D("0.13")}));
  // Goods of 9 999 999 999.99 in one item of quantity 999 999.999999 doubled: quantity x goods in units is about
  // 10^24, past 64 bits; 2 x 9 999 999 999.99 / 999 999.999999 = 20 000 exactly.
  EXPECT_EQ(*RIN::RepartePrecoPorTotal({Item("999999.999999", "10000", "9999999999.99")}, D("9999999999.99"),
                                       D("19999999999.98"), 6),
            (Precos{D("20000")}));
  EXPECT_FALSE(RIN::RepartePrecoPorTotal({Item("3", "100", "300")}, D("0"), D("1234.56"), 2));
  EXPECT_FALSE(RIN::RepartePrecoPorTotal({Item("3", "100", "300")}, D("300"), D("0"), 2));
  // Quantity 0: the total is the unit price, which takes the factor 200 / 100.
  EXPECT_EQ(*RIN::RepartePrecoPorTotal({Item("0", "50", "50"), Item("1", "50", "50")}, D("100"), D("200"), 2),
            (Precos{D("100"), D("100")}));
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
    const char* Peso;
  } Casos[] = {
      // 3 packages of 12 units of 0.5: 36 x 0.5.
      {"embalagem que é a unidade de venda",
       {.Unidade = 5,
        .UnidadeEstoque = 1,
        .UnidadeEmbalagem = 5,
        .Quantidade = Dec("3"),
        .QtdeEmbalagem = Dec("12"),
        .PesoUnidade = Dec("0.5")},
       "18"},
      // 2.5 x 0.333 = 0.8325: the half rounds up.
      {"unidade de estoque",
       {.Unidade = 1,
        .UnidadeEstoque = 1,
        .UnidadeEmbalagem = 5,
        .Quantidade = Dec("2.5"),
        .QtdeEmbalagem = Dec("12"),
        .PesoUnidadeEstoque = Dec("0.333"),
        .PesoUnidade = Dec("9")},
       "0.833"},
      // 1.5 packages of 2.5 units of 0.1234: 3.75 x 0.1234 = 0.46275, up to 0.463.
      {"embalagem fracionada",
       {.Unidade = 5,
        .UnidadeEstoque = 1,
        .UnidadeEmbalagem = 5,
        .Quantidade = Dec("1.5"),
        .QtdeEmbalagem = Dec("2.5"),
        .PesoUnidade = Dec("0.1234")},
       "0.463"},
      {"unidade de estoque sem peso próprio",
       {.Unidade = 1, .UnidadeEstoque = 1, .Quantidade = Dec("2"), .PesoUnidade = Dec("1.25")},
       "2.5"},
      {"sem peso: fica o digitado",
       {.Unidade = 1, .UnidadeEstoque = 1, .Quantidade = Dec("2"), .PesoAtual = Dec("7.5")},
       "7.5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(RIN::PesoItem(C.Item), Dec(C.Peso));
  }
  EXPECT_TRUE(RIN::PesoPelaConversao(3, 1, 2));
  EXPECT_FALSE(RIN::PesoPelaConversao(1, 1, 2));
  EXPECT_FALSE(RIN::PesoPelaConversao(2, 1, 2));
}

TEST(ItemNota, ValorLiquidoEMaoDeObra) {
  EXPECT_EQ(RIN::ValorLiquidoItem(Dec("100"), Dec("3.33")), Dec("96.67"));
  EXPECT_EQ(RIN::ValorLiquidoItem(Dec("10.12345"), Dec("0")), Dec("10.1235"));
  EXPECT_EQ(RIN::ValorMaoObraBenef(true, Dec("1000"), Dec("300")), Dec("700.00"));
  EXPECT_EQ(RIN::ValorMaoObraBenef(false, Dec("1000"), Dec("300")), Dec("0.00"));
  // 1.234.567.890.123.456,78 - 0,01 = 1.234.567.890.123.456,77; a double
  // holds the total only to a quarter (…456,75).
  EXPECT_EQ(RIN::ValorMaoObraBenef(true, Dec("1234567890123456.78"), Dec("0.01")), Dec("1234567890123456.77"));
}

// A quantity below what orders invoiced is refused; compared at the
// invoice's decimals, shown at the entry's.
TEST(ItemNota, QuantidadeAbaixoDaFaturadaDePedidos) {
  const std::string Mensagem = "A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade Faturada: ";
  const struct {
    const char *Pedido, *Digitada;
    int Decimais, DecimaisTexto;
    const char* Faturada;  // none: accepted
  } Casos[] = {
      {"0", "1", 3, 3, nullptr},
      {"5", "3", 3, 3, "           5,000"},
      {"5", "5", 3, 3, nullptr},
      {"5", "7", 3, 3, nullptr},
      // 4,9996 and 5 are both 5,000 at 3 decimals.
      {"5", "4.9996", 3, 2, nullptr},
      {"5", "4.9994", 3, 2, "            5,00"},
      // Twelve digits and six decimals: as doubles both are 10^12, the one
      // typed not below the other; wider than 16, the text is not cut.
      {"999999999999.999999", "999999999999.999998", 6, 6, "999.999.999.999,999999"},
      {"999999999999.999999", "999999999999.999999", 6, 6, nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Pedido) + " " + C.Digitada);
    const auto Recusa = RIN::RecusaQuantidadePedido(Dec(C.Pedido), Dec(C.Digitada), C.Decimais, C.DecimaisTexto);
    if (!C.Faturada) {
      EXPECT_FALSE(Recusa);
      continue;
    }
    EXPECT_EQ(Recusa.value_or(""), Mensagem + C.Faturada);
  }
}

}  // namespace
