// A maintenance invoice completed: the ISS and the retentions of a company
// customer on its services, the header discount, the header values shared
// over the items that carry ICMS, and the invoice's totals, each worked by
// hand from the law and the invoice's values.
#include <gtest/gtest.h>

#include <vector>

#include "regras/servicos/NotasManutencao.h"

using namespace NotasManutencao;
namespace RTN = RegrasTotaisNota;

namespace {

TDecimal DecTotManut(const char* Texto) { return TDecimal::DeTexto(Texto); }

TItemNotaManutencao ItemTotManut(int Tipo, const char* Valor, int SituacaoIcms, const char* AliquotaIcms) {
  TItemNotaManutencao I;
  auto& V = I.Valores;
  V.FK_GradeProdutos = 9;
  V.FK_TipoProduto = Tipo;
  V.QuantidadeItem = DecTotManut("1");
  V.ValorUnitario = DecTotManut(Valor);
  V.FK_SituacaoTributariaIcms = SituacaoIcms;
  V.AliquotaIcms = DecTotManut(AliquotaIcms);
  return I;
}

TNotaManutencao NotaServicoTotManut(TDateTime Emissao, const char* Valor) {
  TNotaManutencao N;
  N.Tipo = TTipoNotaManutencao::Servico;
  N.NotaServico = "S";
  N.DataEmissao = Emissao;
  N.Itens.push_back(ItemTotManut(10, Valor, 0, "0"));
  return N;
}

TTotaisNotaManutencao TotaisTotManut(const char* Inss, const char* Ir, const char* Pis, const char* Cofins,
                                     const char* Csll) {
  TTotaisNotaManutencao T;
  T.Tributacao.FK_EstadosEmpresa = 26;
  T.Tributacao.Cliente.FK_Estados = 26;
  T.PercentualIss = DecTotManut("5");
  T.Retencoes.PercentualInss = DecTotManut(Inss);
  T.Retencoes.PercentualIr = DecTotManut(Ir);
  T.Retencoes.PercentualPis = DecTotManut(Pis);
  T.Retencoes.PercentualCofins = DecTotManut(Cofins);
  T.Retencoes.PercentualCsll = DecTotManut(Csll);
  return T;
}

}  // namespace

TEST(TotaisNotaManutencao, RetencoesDoServicoCalculadasAMao) {
  // ISS 5 % of the services. INSS 2.8 % of 1,000.00 = 28.00 is kept by the
  // current floor (below 10.00 only) and dropped by the monthly setting (not
  // above 29.00); 3 % = 30.00 is retained by both. IR 1 % of 1,000.00 = 10.00
  // is not retained, of 1,001.00 = 10.01 is. On 20/06/2015 the earlier
  // 3,000.00 plus 2,000.00 now make 5,000.00, not above the monthly floor; with
  // 2,000.01 the base 5,000.01 gives PIS 0.65 % = 32.500065 -> 32.50, COFINS
  // 3 % = 150.0003 -> 150.00, CSLL 1 % = 50.0001 -> 50.00, less the 1.00, 2.00
  // and 3.00 retained before: 31.50, 148.00, 47.00. From 23/06/2015 each
  // invoice alone: 1,000.00 gives 6.50 + 30.00 + 10.00 = 46.50; 200.00 gives
  // 1.30 + 6.00 + 2.00 = 9.30, not above 10.00, so none.
  const struct {
    const char* Caso;
    TDateTime Emissao;
    const char *Valor, *Inss, *Ir, *Pis, *Cofins, *Csll;
    bool Mensal;
    const char *EsperaIss, *EsperaInss, *EsperaIr, *EsperaPis, *EsperaCofins, *EsperaCsll, *EsperaOutros;
    bool LeAnteriores;
  } Casos[] = {
      {"INSS 28.00 over the current floor", EncodeDate(2024, 3, 1), "1000.00", "2.8", "0", "0", "0", "0", false, "50.00",
       "28.00", "0", "0", "0", "0", "0", false},
      {"INSS 28.00 below 29.00", EncodeDate(2024, 3, 1), "1000.00", "2.8", "0", "0", "0", "0", true, "50.00", "0", "0",
       "0", "0", "0", "0", false},
      {"INSS 30.00", EncodeDate(2024, 3, 1), "1000.00", "3", "0", "0", "0", "0", true, "50.00", "30.00", "0", "0", "0",
       "0", "0", false},
      {"IR of exactly 10.00", EncodeDate(2024, 3, 1), "1000.00", "0", "1", "0", "0", "0", false, "50.00", "0", "0", "0",
       "0", "0", "0", false},
      {"IR of 10.01", EncodeDate(2024, 3, 1), "1001.00", "0", "1", "0", "0", "0", false, "50.05", "0", "10.01", "0",
       "0", "0", "0", false},
      {"monthly base of exactly 5,000.00", EncodeDate(2015, 6, 20), "2000.00", "0", "0", "0.65", "3", "1", false,
       "100.00", "0", "0", "0", "0", "0", "0", true},
      {"monthly base of 5,000.01", EncodeDate(2015, 6, 20), "2000.01", "0", "0", "0.65", "3", "1", false, "100.00",
       "0", "0", "31.50", "148.00", "47.00", "226.50", true},
      {"each invoice alone", EncodeDate(2015, 6, 23), "1000.00", "0", "0", "0.65", "3", "1", false, "50.00", "0", "0",
       "6.50", "30.00", "10.00", "46.50", false},
      {"three of 9.30 together", EncodeDate(2015, 6, 23), "200.00", "0", "0", "0.65", "3", "1", false, "10.00", "0",
       "0", "0", "0", "0", "0", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto N = NotaServicoTotManut(C.Emissao, C.Valor);
    auto T = TotaisTotManut(C.Inss, C.Ir, C.Pis, C.Cofins, C.Csll);
    if (C.Mensal) T.Limites.Inss = RTN::LimitesRetencaoMensais().Inss;
    int Leituras = 0;
    T.Anteriores = [&Leituras] {
      ++Leituras;
      return RTN::TRetencoesAnteriores{
          DecTotManut("3000.00"), DecTotManut("1.00"), DecTotManut("2.00"), DecTotManut("3.00"), TDecimal()};
    };
    CalculaTotaisNota(N, T);
    EXPECT_EQ(N.ValorServico, DecTotManut(C.Valor));
    EXPECT_EQ(N.ValorISS, DecTotManut(C.EsperaIss));
    EXPECT_EQ(N.ValorINSS, DecTotManut(C.EsperaInss));
    EXPECT_EQ(N.ValorIrRetido, DecTotManut(C.EsperaIr));
    EXPECT_EQ(N.ValorPisRetido, DecTotManut(C.EsperaPis));
    EXPECT_EQ(N.ValorCofinsRetido, DecTotManut(C.EsperaCofins));
    EXPECT_EQ(N.ValorCSLL, DecTotManut(C.EsperaCsll));
    EXPECT_EQ(N.ValorOutrosImpServ, DecTotManut(C.EsperaOutros));
    EXPECT_EQ(Leituras > 0, C.LeAnteriores);
  }
}

TEST(TotaisNotaManutencao, TotalDaNotaDeServicoMenosORetido) {
  // 1,000.00 of services to a company: ISS 5 % = 50.00, INSS 3 % = 30.00, IR
  // 1.5 % = 15.00, PIS + COFINS + CSLL 4.65 % = 46.50. Retaining the ISS the
  // invoice is worth 1,000.00 - 30.00 - 15.00 - 46.50 - 50.00 = 858.50; without,
  // the ISS is only shown: 908.50. To a private person nothing is retained and
  // the ISS is only shown: 1,000.00.
  const struct {
    const char* Caso;
    const char* PessoaJuridica;
    bool RetemIss;
    const char *Total, *Inss;
  } Casos[] = {{"ISS retained", "S", true, "858.50", "30.00"},
               {"ISS shown", "S", false, "908.50", "30.00"},
               {"private person", "N", true, "1000.00", "0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto N = NotaServicoTotManut(EncodeDate(2024, 3, 1), "1000.00");
    auto T = TotaisTotManut("3", "1.5", "0.65", "3", "1");
    T.Tributacao.Cliente.PessoaJuridica = C.PessoaJuridica;
    T.RetemIss = C.RetemIss;
    CalculaTotaisNota(N, T);
    EXPECT_EQ(N.ValorISS, DecTotManut("50.00"));
    EXPECT_EQ(N.ValorINSS, DecTotManut(C.Inss));
    EXPECT_EQ(N.TotalNotaSaida, DecTotManut(C.Total));
  }
}

TEST(TotaisNotaManutencao, RateioDoDescontoEDoFreteEntreOsItensComIcms) {
  // Three parts of 10.00 at ICMS 18 % and one of 10.00 whose ICMS has no base
  // (situation 4) or no rate: the goods are 40.00, the 10 % discount 4.00 and
  // the freight 10.00 go to the three with ICMS only: 1.33, 1.33 and 1.34 of
  // the discount and, by weight (1 each without one), 3.33, 3.33 and 3.34 of
  // the freight, the last one taking what is left. Their ICMS bases are 10.00
  // + 3.33 - 1.33 = 12.00, 12.00 and 10.00 + 3.34 - 1.34 = 12.00: 2.16 each,
  // 36.00 and 6.48 in all (the part at rate 0 keeps its own base of 10.00).
  // The invoice: 40.00 - 4.00 + 10.00 = 46.00.
  const struct {
    int SemIcms;
    const char *Aliquota, *BaseIcms;
  } Casos[] = {{4, "18", "36.00"}, {1, "0", "46.00"}};
  for (const auto& [SemIcms, Aliquota, BaseIcms] : Casos) {
    SCOPED_TRACE(SemIcms);
    TNotaManutencao N;
    N.Tipo = TTipoNotaManutencao::Venda;
    N.DataEmissao = EncodeDate(2024, 3, 1);
    N.FK_TipoCalculoIcms = 1;
    N.PercPrimeiroDescont = DecTotManut("10");
    N.ValorFrete = DecTotManut("10.00");
    N.Itens = {ItemTotManut(1, "10.00", 1, "18"), ItemTotManut(1, "10.00", 1, "18"),
               ItemTotManut(1, "10.00", SemIcms, Aliquota), ItemTotManut(1, "10.00", 1, "18")};
    CalculaTotaisNota(N, TotaisTotManut("0", "0", "0", "0", "0"));
    const char* Descontos[] = {"1.33", "1.33", "0", "1.34"};
    const char* Fretes[] = {"3.33", "3.33", "0", "3.34"};
    for (size_t K = 0; K < N.Itens.size(); ++K) {
      const auto& V = N.Itens[K].Valores;
      EXPECT_EQ(V.DescontoProporcional.Decimal(), DecTotManut(Descontos[K])) << K;
      EXPECT_EQ(V.FreteProporcional.Decimal(), DecTotManut(Fretes[K])) << K;
      if (K != 2) {
        EXPECT_EQ(V.ValorIcms.Decimal(), DecTotManut("2.16")) << K;
      }
    }
    EXPECT_EQ(N.TotalMercadorias, DecTotManut("40.00"));
    EXPECT_EQ(N.ValorPrimeiroDesc, DecTotManut("4.00"));
    EXPECT_EQ(N.ValorTotalDesconto, DecTotManut("4.00"));
    EXPECT_EQ(N.BaseIcms, DecTotManut(BaseIcms));
    EXPECT_EQ(N.TotalIcms, DecTotManut("6.48"));
    EXPECT_EQ(N.ValorISS, TDecimal());
    EXPECT_EQ(N.TotalNotaSaida, DecTotManut("46.00"));
  }
}

TEST(TotaisNotaManutencao, SemItemComIcmsNadaERateado) {
  // No item carries ICMS: no share anywhere, and the freight still counts in
  // the invoice: 20.00 + 5.00 = 25.00.
  TNotaManutencao N;
  N.DataEmissao = EncodeDate(2024, 3, 1);
  N.ValorFrete = DecTotManut("5.00");
  N.Itens = {ItemTotManut(1, "12.00", 4, "18"), ItemTotManut(1, "8.00", 1, "0")};
  CalculaTotaisNota(N, TotaisTotManut("0", "0", "0", "0", "0"));
  for (const auto& I : N.Itens) EXPECT_TRUE(I.Valores.FreteProporcional.Decimal().EhZero());
  EXPECT_EQ(N.TotalNotaSaida, DecTotManut("25.00"));
}

TEST(TotaisNotaManutencao, PecasComIpiEPisCofinsNosTotais) {
  // A part of 2 x 50.00 = 100.00 with IPI 10 % = 10.00, ICMS 18 % = 18.00
  // between taxpayers, PIS 1.65 % = 1.65 and COFINS 7.6 % = 7.60 by
  // percentage, and a service of 40.00 on the same invoice (PIS 0.66, COFINS
  // 3.04). Goods PIS and COFINS and the services' apart; the invoice is
  // 100.00 + 40.00 + 10.00 = 150.00, and as it is no service invoice nothing
  // retained comes off it.
  TNotaManutencao N;
  N.DataEmissao = EncodeDate(2024, 3, 1);
  N.FK_TipoCalculoIcms = 2;
  N.Itens = {ItemTotManut(1, "50.00", 1, "18"), ItemTotManut(10, "40.00", 0, "0")};
  N.Itens[0].Valores.QuantidadeItem = DecTotManut("2");
  for (auto& I : N.Itens) {
    auto& V = I.Valores;
    V.FK_SituacaoTributariaIpi = 1;
    V.AliquotaIpi = DecTotManut("10");
    V.FK_TipoCalculoPisCofins = 1;
    V.FK_SituacaoTributariaPis = V.FK_SituacaoTributariaCofins = 1;
    V.AliquotaPis = DecTotManut("1.65");
    V.AliquotaCofins = DecTotManut("7.6");
  }
  auto T = TotaisTotManut("0", "1.5", "0", "0", "0");
  CalculaTotaisNota(N, T);
  EXPECT_EQ(N.TotalMercadorias, DecTotManut("100.00"));
  EXPECT_EQ(N.ValorServico, DecTotManut("40.00"));
  EXPECT_EQ(N.BaseIpi, DecTotManut("100.00"));
  EXPECT_EQ(N.TotalIpi, DecTotManut("10.00"));
  EXPECT_EQ(N.TotalIcms, DecTotManut("18.00"));
  EXPECT_EQ(N.ValorPisMercadorias, DecTotManut("1.65"));
  EXPECT_EQ(N.ValorCofinsMercadorias, DecTotManut("7.60"));
  EXPECT_EQ(N.ValorPisServico, DecTotManut("0.66"));
  EXPECT_EQ(N.ValorCofinsServico, DecTotManut("3.04"));
  EXPECT_EQ(N.ValorISS, DecTotManut("2.00"));
  EXPECT_EQ(N.TotalNotaSaida, DecTotManut("150.00"));
}

TEST(TotaisNotaManutencao, RetencoesComNotasAnterioresDoMes) {
  // Earlier services of the month to the same company: 3,000.00, from which
  // IR 45.00, PIS 1.00, COFINS 2.00 and CSLL 3.00 were retained. With 1,000.00
  // now, the cumulative IR is 1.5 % of 4,000.00 = 60.00 less 45.00 = 15.00 on
  // a base of 4,000.00; accumulating the month, PIS 0.65 % of 4,000.00 = 26.00
  // - 1.00 = 25.00, COFINS 3 % = 120.00 - 2.00 = 118.00, CSLL 1 % = 40.00 -
  // 3.00 = 37.00, 180.00 together.
  auto N = NotaServicoTotManut(EncodeDate(2024, 3, 20), "1000.00");
  auto T = TotaisTotManut("0", "1.5", "0.65", "3", "1");
  T.IrCumulativo = true;
  T.Limites.AcumulaRetencoesMes = true;
  T.Anteriores = [] {
    return RTN::TRetencoesAnteriores{DecTotManut("3000.00"), DecTotManut("1.00"), DecTotManut("2.00"),
                                     DecTotManut("3.00"), DecTotManut("45.00")};
  };
  CalculaTotaisNota(N, T);
  EXPECT_EQ(N.BaseIr, DecTotManut("4000.00"));
  EXPECT_EQ(N.ValorIrRetido, DecTotManut("15.00"));
  EXPECT_EQ(N.ValorPisRetido, DecTotManut("25.00"));
  EXPECT_EQ(N.ValorCofinsRetido, DecTotManut("118.00"));
  EXPECT_EQ(N.ValorCSLL, DecTotManut("37.00"));
  EXPECT_EQ(N.ValorOutrosImpServ, DecTotManut("180.00"));
  // 1,000.00 - 15.00 - 180.00, the ISS only shown.
  EXPECT_EQ(N.TotalNotaSaida, DecTotManut("805.00"));
}

TEST(TotaisNotaManutencao, NotaDeVendaPorEmpresaECliente) {
  // A part of 2 x 50.00 = 100.00 with IPI 10 % (10.00). A company of the normal
  // regime selling under CST 10 with MVA 40 % to a taxpayer in its state: ICMS
  // 18 % of 100.00 = 18.00, ST base (100.00 + 10.00) x 1.40 = 154.00, ST 18 %
  // of it 27.72 - 18.00 = 9.72; the invoice 100.00 + 10.00 + 9.72 = 119.72. A
  // Simples company (CSOSN 101 at 2.56 %): the credit 2.56, no own ICMS and no
  // IPI base, 100.00. To a private person in another state in 2019: 12 % of
  // 110.00 = 13.20, the destination's 18 % leaving 6 % of 110.00 = 6.60 to it
  // and FCP 2 % = 2.20, none of them in the invoice's 110.00.
  const struct {
    const char* Caso;
    const char* Regime;
    int Estado;
    const char *PessoaJuridica, *InscricaoEstadual, *Final;
    int Situacao;
    const char *Icms, *Simples, *BaseST, *ST, *Ipi, *Destino, *Fcp, *Total;
  } Casos[] = {
      {"ST to a taxpayer in the state", "N", 26, "S", "110042490114", "N", 2, "18.00", "0", "154.00", "9.72", "10.00",
       "0", "0", "119.72"},
      {"Simples company", "S", 26, "S", "110042490114", "N", 1, "0", "2.56", "0", "0", "0", "0", "0", "100.00"},
      {"private person in another state", "N", 11, "N", "", "S", 1, "13.20", "0", "0", "0", "10.00", "6.60", "2.20",
       "110.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNotaManutencao N;
    N.Tipo = TTipoNotaManutencao::Venda;
    N.DataEmissao = EncodeDate(2019, 6, 1);
    N.FK_TipoCalculoIcms = 1;
    N.Itens.push_back(ItemTotManut(1, "50.00", C.Situacao, C.Estado == 26 ? "18" : "12"));
    auto& V = N.Itens[0].Valores;
    V.QuantidadeItem = DecTotManut("2");
    V.FK_SituacaoTributariaIpi = 1;
    V.AliquotaIpi = DecTotManut("10");
    V.FK_SituacaoTributariaSimples = 101;
    V.IvaSubstTrib = DecTotManut("40");
    V.AliquotaIcmsSubstTrib = DecTotManut("18");
    if (C.Estado != 26) {
      V.AliquotaIcmsInterestadual = DecTotManut("12");
      V.AliquotaIcmsUFDestino = DecTotManut("18");
      V.AliquotaFCPUFDestino = DecTotManut("2");
      V.IvaSubstTrib = DecTotManut("0");
    }
    TAliquotaSimplesManutencao Aliquota([](TDateTime) { return DecTotManut("2.56"); });
    auto T = TotaisTotManut("0", "0", "0", "0", "0");
    T.Tributacao.Configuracao.SimplesNacional = C.Regime;
    T.Tributacao.Configuracao.CalculaPartilhaIcms = "S";
    T.Tributacao.AliquotaSimples = &Aliquota;
    auto& Cliente = T.Tributacao.Cliente;
    Cliente.FK_Estados = C.Estado;
    Cliente.SiglaEstado = C.Estado == 26 ? "SP" : "MG";
    Cliente.PessoaJuridica = C.PessoaJuridica;
    Cliente.InscricaoEstadual = C.InscricaoEstadual;
    Cliente.ConsumidorFinal = C.Final;
    Cliente.ContribuinteIcms = std::string(C.InscricaoEstadual).empty() ? "N" : "S";
    CalculaTotaisNota(N, T);
    EXPECT_EQ(N.TotalMercadorias, DecTotManut("100.00"));
    EXPECT_EQ(N.TotalIcms, DecTotManut(C.Icms));
    EXPECT_EQ(N.ValorIcmsSimples, DecTotManut(C.Simples));
    EXPECT_EQ(N.BaseIcmsSubstTrib, DecTotManut(C.BaseST));
    EXPECT_EQ(N.ValorIcmsSubstTrib, DecTotManut(C.ST));
    EXPECT_EQ(N.TotalIpi, DecTotManut(C.Ipi));
    EXPECT_EQ(N.ValorIcmsInterestUFDestino, DecTotManut(C.Destino));
    EXPECT_EQ(N.ValorFCPUFDestino, DecTotManut(C.Fcp));
    EXPECT_EQ(N.TotalNotaSaida, DecTotManut(C.Total));
  }
}
