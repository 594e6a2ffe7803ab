// The express order's totals, withholdings, ICMS type, ST, change and
// multiplier, against values worked by hand from the rates and floors.
#include "regras/balcao/PedidoExpresso.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace RPE = RegrasPedidoExpresso;

// Builds small orders in memory, runs them through TotaisPedidoExpresso and compares the returned
// totals with literals, then does the same with single values for CalculaTroco, TrocoParaAceito
// and Multiplicador. Amounts and rates enter as text through Dx, so no binary floating-point
// literal can shift a cent before the rounding under test. ServicoDe makes the service items and
// PercentuaisOperacao supplies the usual rates. The tests share nothing that changes, so they can
// run in any order, but those passing Date() depend on the rules applied on the day of the run.
TDecimal Dx(const char* Texto) { return TDecimal::DeTexto(Texto); }

// Names only the flag, the quantity and the total; tax bases and values keep the struct's
// defaults, so a service can stand beside goods without adding to the ICMS or IPI sums.
RPE::TItemExpresso ServicoDe(const char* Valor) {
  return {.Servico = true, .Quantidade = Dx("1"), .ValorTotal = Dx(Valor)};
}

// Positional, in the order ISS, IR, PIS, COFINS, CSLL: two rates swapped would still compile and
// show only as wrong amounts.
const RegrasPedidoVenda::TPercentuaisServico PercentuaisOperacao{Dx("5"), Dx("1.5"), Dx("0.65"), Dx("3"), Dx("1")};

// ISS 5 %, IR 1,5 %, PIS 0,65 %, COFINS 3 %, CSLL 1 % over the services:
// 5.000,01 x 0,65 % = 32,500065 -> 32,50; x 3 % = 150,0003 -> 150,00;
// x 1 % = 50,0001 -> 50,00; 666,00 x 1,5 % = 9,99 (dropped); 666,67 x 1,5 %
// = 10,00005 -> 10,00 (kept); 0,05 % + 0,10 % + 0,0498 % of 5.000,01 are
// 2,50 + 5,00 + 2,49 = 9,99 (all dropped); 215,05 x 0,65 % = 1,397825 ->
// 1,40, x 3 % = 6,4515 -> 6,45, x 1 % = 2,1505 -> 2,15: 10,00, which the law
// dispenses too (ISS 10,7525 -> 10,75; IR 3,23 dropped). The net total is the
// services less IR and the other three.
TEST(RetencoesPedidoExpresso, TabelaDeCasos) {
  // Outros is the sum of Pis, Cofins and Csll, as in 32.50 + 150.00 + 50.00 = 232.50, and is zero
  // when the three are dropped.
  struct TCaso {
    std::string Caso;
    const char* Servicos;
    TDateTime Data;
    bool Juridica;
    RegrasPedidoVenda::TPercentuaisServico Perc;
    const char *Iss, *Ir, *Pis, *Cofins, *Csll, *Outros, *Liquido;
  };
  // The date picks the floor: 5000.00 withholds no PIS, COFINS or CSLL on the 2015 day but 232.50
  // today, so the fixed date must not become the current one.
  const TDateTime Em2015 = EncodeDate(2015, 6, 10), Hoje = Date();
  // Rates this low bring the three to 9.99 on services already above 5000.00, which tests the
  // floor on their sum apart from the floor on the services.
  const RegrasPedidoVenda::TPercentuaisServico Soma999{Dx("5"), Dx("1.5"), Dx("0.05"), Dx("0.10"), Dx("0.0498")};
  // An IR of 10.00 is kept while a sum of 10.00 for the other three is dropped, so the two floors
  // do not behave alike at that amount. Both IR cases stay under 5000.00 in 2015 to hold the other
  // three at zero. A natural person has nothing withheld, ISS included.
  const std::vector<TCaso> Casos{
      {"5.000,00 em 2015", "5000.00", Em2015, true, PercentuaisOperacao, "250.00", "75.00", "0", "0", "0", "0",
       "4925.00"},
      {"5.000,01 em 2015", "5000.01", Em2015, true, PercentuaisOperacao, "250.00", "75.00", "32.50", "150.00",
       "50.00", "232.50", "4692.51"},
      {"IR 9,99", "666.00", Em2015, true, PercentuaisOperacao, "33.30", "0", "0", "0", "0", "0", "666.00"},
      {"IR 10,00", "666.67", Em2015, true, PercentuaisOperacao, "33.33", "10.00", "0", "0", "0", "0", "656.67"},
      {"soma 9,99", "5000.01", Em2015, true, Soma999, "250.00", "75.00", "0", "0", "0", "0", "4925.01"},
      {"pessoa fisica", "5000.01", Em2015, false, PercentuaisOperacao, "0", "0", "0", "0", "0", "0", "5000.01"},
      {"5.000,00 hoje", "5000.00", Hoje, true, PercentuaisOperacao, "250.00", "75.00", "32.50", "150.00", "50.00",
       "232.50", "4692.50"},
      {"soma 10,00 hoje", "215.05", Hoje, true, PercentuaisOperacao, "10.75", "0", "0", "0", "0", "0", "215.05"},
  };
  for (const TCaso& C : Casos) {
    const RegrasPedidoVenda::TTotaisPedido T = RPE::TotaisPedidoExpresso(
        {ServicoDe(C.Servicos)},
        {.DataEmissao = C.Data, .TipoCalculoIcms = 1, .PessoaJuridica = C.Juridica, .Percentuais = C.Perc});
    EXPECT_EQ(T.Retencoes.Iss, Dx(C.Iss)) << C.Caso;
    EXPECT_EQ(T.Retencoes.Ir, Dx(C.Ir)) << C.Caso;
    EXPECT_EQ(T.Retencoes.Pis, Dx(C.Pis)) << C.Caso;
    EXPECT_EQ(T.Retencoes.Cofins, Dx(C.Cofins)) << C.Caso;
    EXPECT_EQ(T.Retencoes.Csll, Dx(C.Csll)) << C.Caso;
    EXPECT_EQ(T.Retencoes.OutrosImpServ, Dx(C.Outros)) << C.Caso;
    // Services stay out of the gross and come back in ValorServico instead.
    EXPECT_EQ(T.TotalBruto, Dx("0")) << C.Caso;
    EXPECT_EQ(T.ValorServico, Dx(C.Servicos)) << C.Caso;
    // ISS is reported but not taken off: 5000.00 - 75.00 = 4925.00, although the ISS is 250.00.
    EXPECT_EQ(T.TotalLiquido, Dx(C.Liquido)) << C.Caso;
  }
}

// Goods 100,00 with IPI 5,00, ST 3,00, FCP-ST 0,50 and ICMS 18,00, services
// 50,00 (ISS 2,50, IR 0,75 dropped), freight 7,00, insurance 2,00, other
// expenses 1,00, a discount of 10,00: 100 + 50 + 5 + 7 + 2 + 1 + 3 + 0,50
// - 10 = 158,50; with calculation type 8 the ICMS adds 18,00: 176,50.
TEST(TotaisPedidoExpresso, TotalLiquido) {
  // ValorTotal already covers the whole line: quantity 2 leaves the gross at 100.00, not 200.00.
  const RPE::TItemExpresso Mercadoria{.Quantidade = Dx("2"),
                                      .ValorTotal = Dx("100.00"),
                                      .BaseIcms = Dx("100.00"),
                                      .ValorIcms = Dx("18.00"),
                                      .BaseIcmsSubstTrib = Dx("40.00"),
                                      .ValorIcmsSubstTrib = Dx("3.00"),
                                      .BaseFCPST = Dx("40.00"),
                                      .ValorFCPST = Dx("0.50"),
                                      .BaseIpi = Dx("100.00"),
                                      .ValorIpi = Dx("5.00")};
  // Both passes expect the same sums, TotalIcms included; the calculation type changes only the
  // net.
  for (const auto& [Tipo, Liquido] : {std::pair{1, "158.50"}, std::pair{8, "176.50"}}) {
    // PIS, COFINS and CSLL on 50.00 would be 2.325 together, under their floor, so they do not
    // reduce the net.
    const RegrasPedidoVenda::TTotaisPedido T = RPE::TotaisPedidoExpresso(
        {Mercadoria, ServicoDe("50.00")}, {.DataEmissao = Date(),
                                           .TipoCalculoIcms = Tipo,
                                           .PessoaJuridica = true,
                                           .Percentuais = PercentuaisOperacao,
                                           .DescontoValor = Dx("10.00"),
                                           .ValorFrete = Dx("7.00"),
                                           .ValorSeguro = Dx("2.00"),
                                           .ValorDespAcessoria = Dx("1.00")});
    EXPECT_EQ(T.TotalBruto, Dx("100.00"));
    EXPECT_EQ(T.ValorServico, Dx("50.00"));
    EXPECT_EQ(T.Retencoes.Iss, Dx("2.50"));
    EXPECT_EQ(T.Retencoes.Ir, Dx("0"));
    EXPECT_EQ(T.TotalIcms, Dx("18.00"));
    EXPECT_EQ(T.BaseIcms, Dx("100.00"));
    EXPECT_EQ(T.TotalIpi, Dx("5.00"));
    EXPECT_EQ(T.BaseIcmsSubstTrib, Dx("40.00"));
    EXPECT_EQ(T.ValorIcmsSubstTrib, Dx("3.00"));
    EXPECT_EQ(T.ValorFCPST, Dx("0.50"));
    EXPECT_EQ(T.DescontoValor, Dx("10.00"));
    EXPECT_EQ(T.TotalLiquido, Dx(Liquido)) << Tipo;
  }
}

// 10 % of goods 99,99 is 9,999 -> 10,00, the services 50,00 left out of the
// percentage: 99,99 + 50,00 - 10,00 = 139,99.
TEST(TotaisPedidoExpresso, DescontoPercentualSobreAsMercadorias) {
  // Both discounts are filled in to show that the percentage wins: the typed 3.00 would leave
  // 146.99. With the service in its base, 149.99 x 10 % would take off 15.00.
  const RegrasPedidoVenda::TTotaisPedido T =
      RPE::TotaisPedidoExpresso({{.Quantidade = Dx("1"), .ValorTotal = Dx("99.99")}, ServicoDe("50.00")},
                                {.DataEmissao = Date(), .TipoCalculoIcms = 1, .DescontoPercentual = Dx("10"),
                                 .DescontoValor = Dx("3.00")});
  EXPECT_EQ(T.DescontoValor, Dx("10.00"));
  EXPECT_EQ(T.TotalLiquido, Dx("139.99"));
}

// An item not incorporated into the total counts in no sum; a service is
// counted in the services whatever its flag.
TEST(TotaisPedidoExpresso, ItemForaDoTotal) {
  // Its amounts are non-zero so that a leak shows: counted by mistake, it would raise the gross to
  // 140.00 and the ICMS to 25.20.
  const RPE::TItemExpresso Fora{.IncorporaNoTotal = false,
                                .Quantidade = Dx("1"),
                                .ValorTotal = Dx("40.00"),
                                .BaseIcms = Dx("40.00"),
                                .ValorIcms = Dx("7.20"),
                                .BaseIpi = Dx("40.00"),
                                .ValorIpi = Dx("4.00")};
  RPE::TItemExpresso ServicoFora = ServicoDe("30.00");
  ServicoFora.IncorporaNoTotal = false;
  // Leaves IncorporaNoTotal unset and is still counted, so the test also relies on that flag
  // defaulting to true.
  const RPE::TItemExpresso Dentro{
      .Quantidade = Dx("1"), .ValorTotal = Dx("100.00"), .BaseIcms = Dx("100.00"), .ValorIcms = Dx("18.00")};
  const RegrasPedidoVenda::TTotaisPedido T =
      RPE::TotaisPedidoExpresso({Dentro, Fora, ServicoFora}, {.DataEmissao = Date(), .TipoCalculoIcms = 1});
  EXPECT_EQ(T.TotalBruto, Dx("100.00"));
  EXPECT_EQ(T.BaseIcms, Dx("100.00"));
  EXPECT_EQ(T.TotalIcms, Dx("18.00"));
  EXPECT_EQ(T.TotalIpi, Dx("0"));
  EXPECT_EQ(T.ValorServico, Dx("30.00"));
  EXPECT_EQ(T.TotalLiquido, Dx("130.00"));
}

// A company with rates set still gets zeros, so the withholding rules must cope with services of
// zero.
TEST(TotaisPedidoExpresso, PedidoVazio) {
  const RegrasPedidoVenda::TTotaisPedido T =
      RPE::TotaisPedidoExpresso({}, {.DataEmissao = Date(), .TipoCalculoIcms = 1, .PessoaJuridica = true,
                                     .Percentuais = PercentuaisOperacao});
  EXPECT_EQ(T.TotalBruto, Dx("0"));
  EXPECT_EQ(T.ValorServico, Dx("0"));
  EXPECT_EQ(T.TotalLiquido, Dx("0"));
}

// 100,00 tendered on 87,35 leaves 12,65; the exact amount is refused.
TEST(TrocoPedidoExpresso, TrocoPara) {
  EXPECT_EQ(RPE::CalculaTroco(Dx("100.00"), Dx("87.35")), Dx("12.65"));
  // Zero tendered means no change is needed: the result is 0, not -87.35, and TrocoParaAceito
  // takes it as valid.
  EXPECT_EQ(RPE::CalculaTroco(Dx("0"), Dx("87.35")), Dx("0"));
  EXPECT_TRUE(RPE::TrocoParaAceito(Dx("100.00"), Dx("87.35")));
  EXPECT_TRUE(RPE::TrocoParaAceito(Dx("0"), Dx("87.35")));
  EXPECT_FALSE(RPE::TrocoParaAceito(Dx("87.35"), Dx("87.35")));
  EXPECT_FALSE(RPE::TrocoParaAceito(Dx("50.00"), Dx("87.35")));
}

TEST(MultiplicadorPedidoExpresso, TextoAntesDoX) {
  // nullopt marks a text that is refused, while a zero is accepted and becomes 1. The decimal
  // separator is the point, so "2,5" is refused.
  const std::vector<std::pair<std::string, std::optional<const char*>>> Casos{
      {"3", "3"}, {"2.5", "2.5"}, {"0", "1"}, {"0.0", "1"}, {"2,5", std::nullopt},
      {"a3", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt}};
  for (const auto& [Texto, Esperado] : Casos) {
    const std::optional<TDecimal> Q = RPE::Multiplicador(Texto);
    // ASSERT, not EXPECT: the comparison below dereferences Esperado once Q holds a value, which
    // is undefined if Esperado is empty.
    ASSERT_EQ(Q.has_value(), Esperado.has_value()) << Texto;
    if (Q) {
      EXPECT_EQ(*Q, Dx(*Esperado)) << Texto;
    }
  }
}

}  // namespace
