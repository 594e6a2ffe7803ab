// An incoming invoice's totals and shares without a window, against cases
// worked by hand.
#include "regras/compras/TotaisNotaEntrada.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RTE = RegrasTotaisNotaEntrada;

TDecimal Dn(const char* Texto) { return TDecimal::DeTexto(Texto); }

RTE::TItemTotais Mercadoria(const char* Valor, const char* PesoBruto = "0") {
  RTE::TItemTotais I;
  I.IncorporaNoTotal = true;
  I.GeraFinanceiro = true;
  I.ValorTotal = Dn(Valor);
  I.PesoBruto = Dn(PesoBruto);
  return I;
}
RTE::TItemTotais Servico(const char* Valor) {
  RTE::TItemTotais I = Mercadoria(Valor);
  I.Servico = true;
  return I;
}

struct TCasoTotais {
  std::string Caso;
  std::vector<RTE::TItemTotais> Itens;
  RTE::TCabecalhoTotais Nota;
  // Expected shares per item, to the cent.
  std::vector<const char*> Desconto, Frete, Seguro;
  const char* ValorMercadorias;
  const char* ValorDesconto;
  const char* ValorTotal;
};

class TotaisNotaEntrada : public testing::TestWithParam<TCasoTotais> {};

TEST_P(TotaisNotaEntrada, SharesAndTotalAsWorkedByHand) {
  TCasoTotais C = GetParam();
  const RTE::TTotaisEntrada T = RTE::CalculaTotaisNota(C.Nota, C.Itens);
  for (size_t N = 0; N < C.Itens.size(); ++N) {
    SCOPED_TRACE("item " + std::to_string(N + 1));
    EXPECT_EQ(C.Itens[N].DescontoProporcional, Dn(C.Desconto[N]));
    EXPECT_EQ(C.Itens[N].FreteProporcional, Dn(C.Frete[N]));
    EXPECT_EQ(C.Itens[N].SeguroProporcional, Dn(C.Seguro[N]));
  }
  EXPECT_EQ(T.ValorMercadorias, Dn(C.ValorMercadorias));
  EXPECT_EQ(T.ValorDesconto, Dn(C.ValorDesconto));
  EXPECT_EQ(T.ValorTotal, Dn(C.ValorTotal));
  EXPECT_EQ(T.ValorTotal.Escala(), 2);
}

RTE::TCabecalhoTotais Cabecalho(const char* Desconto, const char* Frete = "0", const char* Seguro = "0") {
  RTE::TCabecalhoTotais N;
  N.ValorDesconto = Dn(Desconto);
  N.ValorFrete = Dn(Frete);
  N.ValorSeguro = Dn(Seguro);
  return N;
}
RTE::TCabecalhoTotais ComPercentual(const char* Percentual) {
  RTE::TCabecalhoTotais N;
  N.PercDesconto = Dn(Percentual);
  N.ValorDesconto = Dn("99.99");  // replaced by the percentage's
  return N;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisNotaEntrada,
    testing::Values(
        // 10.00 x 100/300 = 3.333 -> 3.33 twice; the last 10.00 - 6.66.
        TCasoTotais{"three equal items, discount 10.00",
                    {Mercadoria("100.00"), Mercadoria("100.00"), Mercadoria("100.00")},
                    Cabecalho("10.00"),
                    {"3.33", "3.33", "3.34"},
                    {"0", "0", "0"},
                    {"0", "0", "0"},
                    "300.00",
                    "10.00",
                    "290.00"},
        // Weights 1, 2, 1 of 4: 25.00, 50.00 and the rest 25.00; insurance
        // 10.00 by value 50/100, 30/100 and the rest.
        TCasoTotais{"freight by gross weight, 0 counting 1",
                    {Mercadoria("50.00", "0"), Mercadoria("30.00", "2"), Mercadoria("20.00", "0")},
                    Cabecalho("0", "100.00", "10.00"),
                    {"0", "0", "0"},
                    {"25.00", "50.00", "25.00"},
                    {"5.00", "3.00", "2.00"},
                    "100.00",
                    "0",
                    "210.00"},
        // Only services: no goods, so no share; the total still takes the
        // discount and freight: 200 - 10 + 5.
        TCasoTotais{"goods total 0 gives no share",
                    {Servico("200.00"), Servico("0.00")},
                    Cabecalho("10.00", "5.00", "3.00"),
                    {"0", "0"},
                    {"0", "0"},
                    {"0", "0"},
                    "0",
                    "10.00",
                    "198.00"},
        // 5 % of goods 200 + services 100 = 15.00, shared over the goods only:
        // 15 x 120/200 = 9.00, the last 6.00; the service takes none.
        TCasoTotais{"discount of a percentage over goods and services",
                    {Mercadoria("120.00"), Servico("100.00"), Mercadoria("80.00")},
                    ComPercentual("5"),
                    {"9.00", "0", "6.00"},
                    {"0", "0", "0"},
                    {"0", "0", "0"},
                    "200.00",
                    "15.00",
                    "285.00"},
        // An item outside the total takes no value share: the last item of
        // the goods takes the rest, 10.00 - 0.
        TCasoTotais{"item outside the total takes no share",
                    {[] {
                       RTE::TItemTotais I = Mercadoria("100.00");
                       I.IncorporaNoTotal = false;
                       return I;
                     }(),
                     Mercadoria("100.00")},
                    Cabecalho("10.00"),
                    {"0", "10.00"},
                    {"0", "0"},
                    {"0", "0"},
                    "100.00",
                    "10.00",
                    "90.00"}));

// The header's taxes: ST kept as typed under "S.Trib. por Totais", the ISS
// deducted only when the operation retains it, the ICMS added only for
// calculation type 8.
TEST(TotaisNotaEntradaImpostos, TypedSTWithheldIssAndIcmsOfType8) {
  RTE::TItemTotais Item = Mercadoria("1000.00");
  Item.BaseIcms = Dn("1000.00");
  Item.ValorIcms = Dn("180.00");
  Item.BaseIcmsSubstTrib = Dn("1400.00");
  Item.ValorIcmsSubstTrib = Dn("72.00");
  Item.BaseIpi = Dn("1000.00");
  Item.ValorIpi = Dn("50.00");
  const struct {
    const char* Caso;
    bool PorTotais, RetemIss;
    int TipoCalculo;
    const char *BaseST, *ValorST, *Total;
  } Casos[] = {
      // 1000 + 50 IPI + 72 ST + 300 service.
      {"ST from the items", false, false, 1, "1400.00", "72.00", "1422.00"},
      // 1000 + 50 + 40 typed + 300.
      {"ST typed by totals", true, false, 1, "900.00", "40.00", "1390.00"},
      // 1422 - 15 ISS.
      {"ISS retained", false, true, 1, "1400.00", "72.00", "1407.00"},
      // 1422 + 180 ICMS.
      {"ICMS of type 8", false, false, 8, "1400.00", "72.00", "1602.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<RTE::TItemTotais> Itens{Item, Servico("300.00")};
    RTE::TCabecalhoTotais N;
    N.SubstTribPorTotais = C.PorTotais;
    N.BaseIcmsSubTribut = Dn("900.00");
    N.ValorIcmsSubTribut = Dn("40.00");
    N.RetemIss = C.RetemIss;
    N.ValorIss = Dn("15.00");
    N.TipoCalculoIcms = C.TipoCalculo;
    const RTE::TTotaisEntrada T = RTE::CalculaTotaisNota(N, Itens);
    EXPECT_EQ(T.BaseIcmsSubTribut, Dn(C.BaseST));
    EXPECT_EQ(T.ValorIcmsSubTribut, Dn(C.ValorST));
    EXPECT_EQ(T.ValorTotal, Dn(C.Total));
    EXPECT_EQ(T.TotalIcms, Dn("180.00"));
    EXPECT_EQ(T.TotalIpi, Dn("50.00"));
    EXPECT_EQ(T.ValorServico, Dn("300.00"));
  }
}

// A typed weight stays while its flag is off; leaving the field unchanged
// or at 0 turns the sum back on.
TEST(TotaisNotaEntradaPesos, TypedWeightSurvivesUntilLeftUnchanged) {
  std::vector<RTE::TItemTotais> Itens{Mercadoria("10.00", "2.500"), Servico("5.00"), Mercadoria("10.00", "1.250")};
  RTE::TCabecalhoTotais N;
  N.TotalPesoBruto = Dn("40.000");
  N.SomaPesoBruto = RTE::PesoVoltaASomar(Dn("3.750"), Dn("40.000"));
  EXPECT_FALSE(N.SomaPesoBruto);
  EXPECT_EQ(RTE::CalculaTotaisNota(N, Itens).TotalPesoBruto, Dn("40.000"));
  EXPECT_EQ(RTE::CalculaTotaisNota(N, Itens).TotalPesoLiquido, Dn("0"));
  for (const char* Deixado : {"40.000", "0"}) {
    N.SomaPesoBruto = RTE::PesoVoltaASomar(Dn("40.000"), Dn(Deixado));
    EXPECT_TRUE(N.SomaPesoBruto) << Deixado;
    EXPECT_EQ(RTE::CalculaTotaisNota(N, Itens).TotalPesoBruto, Dn("3.750"));
  }
}

// The financial value takes the items making a title and what the total
// holds beyond goods and services.
TEST(TotaisNotaEntradaFinanceiro, ItemsMakingATitleAndTheHeadersValues) {
  RTE::TItemTotais SemTitulo = Mercadoria("40.00");
  SemTitulo.GeraFinanceiro = false;
  const std::vector<RTE::TItemTotais> Itens{Mercadoria("100.00"), SemTitulo, Servico("60.00")};
  // Total 230 = 200 goods and services + 30 of IPI and freight.
  EXPECT_EQ(RTE::ValorFinanceiro(Itens, Dn("230.00"), Dn("140.00"), Dn("60.00")), Dn("190.00"));
}

// The cost centres of the items: centre 7 with 100.00 + 10.00 IPI and
// centre 3 with 200.00 - 10.00 discount + 20.00 freight, over the invoice's
// 320.00 and a title of 300.00: centre 3 first, 210 / 320 = 65.625000 % and
// 196.88 (196.875), centre 7 the rest, 34.375000 % and 103.12. An item
// without centre or outside the total takes no part.
TEST(TotaisNotaEntradaCentroCusto, LinhasPorCentroComORestoNoUltimo) {
  std::vector<RTE::TItemCentroCusto> Itens{
      {.CentroCusto = 7, .IncorporaNoTotal = true, .ValorTotal = Dn("100.00"), .ValorIpi = Dn("10.00")},
      {.CentroCusto = 3, .IncorporaNoTotal = true, .ValorTotal = Dn("200.00"), .Frete = Dn("20.00"),
       .Desconto = Dn("10.00")},
      {.CentroCusto = 0, .IncorporaNoTotal = true, .ValorTotal = Dn("50.00")},
      {.CentroCusto = 9, .IncorporaNoTotal = false, .ValorTotal = Dn("50.00")}};
  const std::vector<RTE::TLinhaCentroCusto> L = RTE::RateiaCentroCustoPorItens(Itens, Dn("320.00"), Dn("300.00"));
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].CentroCusto, 3);
  EXPECT_EQ(L[0].Percentual, Dn("65.625000"));
  EXPECT_EQ(L[0].Valor, Dn("196.88"));
  EXPECT_EQ(L[1].CentroCusto, 7);
  EXPECT_EQ(L[1].Percentual, Dn("34.375000"));
  EXPECT_EQ(L[1].Valor, Dn("103.12"));
  // Three equal centres of 100.00: 33.333333 % twice and the rest 33.333334 %;
  // 33.33, 33.33 and 33.34, adding up to the title.
  const std::vector<RTE::TLinhaCentroCusto> Tres = RTE::RateiaCentroCustoPorItens(
      {{.CentroCusto = 1, .IncorporaNoTotal = true, .ValorTotal = Dn("100")},
       {.CentroCusto = 2, .IncorporaNoTotal = true, .ValorTotal = Dn("100")},
       {.CentroCusto = 3, .IncorporaNoTotal = true, .ValorTotal = Dn("100")}},
      Dn("300.00"), Dn("100.00"));
  ASSERT_EQ(Tres.size(), 3u);
  EXPECT_EQ(Tres[0].Percentual, Dn("33.333333"));
  EXPECT_EQ(Tres[2].Percentual, Dn("33.333334"));
  EXPECT_EQ(Tres[0].Valor + Tres[1].Valor + Tres[2].Valor, Dn("100.00"));
  EXPECT_EQ(Tres[2].Valor, Dn("33.34"));
  EXPECT_TRUE(RTE::RateiaCentroCustoPorItens(Itens, Dn("320.00"), Dn("0")).empty());
}

}  // namespace
