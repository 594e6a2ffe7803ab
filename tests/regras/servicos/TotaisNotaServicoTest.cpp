// A service invoice's items, discount shares, ISS, retentions and total
// without a window, against values worked by hand.
#include "regras/servicos/TotaisNotaServico.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace RNS = RegrasNotaServico;
namespace RTN = RegrasTotaisNota;

TDecimal Dn(const char* Texto) { return TDecimal::DeTexto(Texto); }

RNS::TItemServico Servico(const char* Valor, bool TributadoInss = true) {
  return {.IncorporaNoTotal = true, .TributadoInss = TributadoInss, .Quantidade = Dn("1"), .ValorUnitario = Dn(Valor)};
}

// INSS 11, IR 1.5, PIS 0.65, COFINS 3, CSLL 1 and ISS 2 %, the ISS withheld,
// a company client of the home country.
RNS::TNotaServico NotaPadrao() {
  return {.PercentualIss = Dn("2"),
          .PessoaJuridica = true,
          .Pais = 1,
          .Operacao = {.PercentualInss = Dn("11"),
                       .PercentualIr = Dn("1.5"),
                       .PercentualPis = Dn("0.65"),
                       .PercentualCofins = Dn("3"),
                       .PercentualCsll = Dn("1")},
          .RetemIss = true};
}

struct TCasoServico {
  std::string Caso;
  const char* Servicos;
  TDateTime Data;
  std::function<void(RNS::TNotaServico&)> Muda;
  RTN::TRetencoesAnteriores Anteriores;
  // Expected, to the cent; empty: not checked.
  std::optional<const char*> Iss, Inss, VT, Equiptos, BaseIr, Ir, Pis, Cofins, Csll, Outros, Total;
};

TDateTime Dia(int D, int M, int A) { return EncodeDate(A, M, D); }

void ConfereCaso(const TCasoServico& C) {
  SCOPED_TRACE(C.Caso);
  RNS::TNotaServico Nota = NotaPadrao();
  if (C.Muda) C.Muda(Nota);
  std::vector<RNS::TItemServico> Itens{Servico(C.Servicos)};
  const RNS::TTotaisServico T =
      RNS::RecalculaTotais(Nota, Itens, {.DataEmissao = C.Data}, [&] { return C.Anteriores; });
  const RTN::TRetencoesNota& R = T.Retencoes;
  const auto Confere = [](const char* Campo, const TDecimal& Valor, const std::optional<const char*>& Esperado) {
    if (!Esperado) return;
    SCOPED_TRACE(Campo);
    EXPECT_EQ(Valor.ComEscala(2).ParaTexto(), Dn(*Esperado).ComEscala(2).ParaTexto());
  };
  Confere("Iss", R.Iss, C.Iss);
  Confere("Inss", R.Inss, C.Inss);
  Confere("VTServico", R.VTServico, C.VT);
  Confere("EquiptosServico", R.EquiptosServico, C.Equiptos);
  Confere("BaseIr", R.BaseIr, C.BaseIr);
  Confere("Ir", R.Ir, C.Ir);
  Confere("Pis", R.Pis, C.Pis);
  Confere("Cofins", R.Cofins, C.Cofins);
  Confere("Csll", R.Csll, C.Csll);
  Confere("OutrosImpServ", R.OutrosImpServ, C.Outros);
  Confere("TotalNotaSaida", T.TotalNotaSaida, C.Total);
}

const auto Inss10 = [](RNS::TNotaServico& N) { N.Operacao.PercentualInss = Dn("10"); };
const auto Ir1 = [](RNS::TNotaServico& N) { N.Operacao.PercentualIr = Dn("1"); };

// Worked by hand. The floors, current law:
// - INSS: no retention below the R$ 10,00 minimum of a collection document
//   (IN RFB 971/2009 art. 120 I with art. 398); the other setting drops it
//   when not above 29,00.
// - IR: none of R$ 10,00 or less (Law 9.430/1996 art. 67).
// - PIS + COFINS + CSLL: none when they sum to R$ 10,00 or less, each invoice
//   on its own value (Law 10.833/2003 art. 31 §3 as written by Law
//   13.137/2015, published and in force on 22/06/2015, which revoked the
//   monthly sum of §4); before it, only above 5.000,00 a month.
TEST(TotaisNotaServico, IssERetencoes) {
  const TDateTime Maio2024 = Dia(10, 5, 2024);
  const TCasoServico Casos[] = {
      {"sem serviço", "0", Maio2024, {}, {}, "0", "0", "0", "0", {}, "0", "0", "0", "0", "0", "0"},
      // ISS 2 % of 1.000,00 = 20,00, the provider's own, not withheld.
      {"pessoa física",
       "1000",
       Maio2024,
       [](auto& N) { N.PessoaJuridica = false; },
       {},
       "20",
       "0",
       "0",
       "0",
       {},
       "0",
       "0",
       "0",
       "0",
       "0",
       "1000"},
      {"empresa no exterior",
       "1000",
       Maio2024,
       [](auto& N) { N.Pais = 30; },
       {},
       "0",
       "0",
       "0",
       "0",
       {},
       "0",
       "0",
       "0",
       "0",
       "0",
       "1000"},
      // 1.000,00 - INSS 110,00 - IR 15,00 - 46,50 - ISS 20,00 = 808,50.
      {"todas as retenções",
       "1000",
       Maio2024,
       {},
       {},
       "20",
       "110",
       "0",
       "0",
       "1000",
       "15",
       "6.50",
       "30",
       "10",
       "46.50",
       "808.50"},
      {"ISS não retido",
       "1000",
       Maio2024,
       [](auto& N) { N.RetemIss = false; },
       {},
       "20",
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       "828.50"},
      // INSS 10 % of 99,90 = 9,99, below 10,00; of 100,00 = 10,00.
      {"INSS 9,99 abaixo do mínimo", "99.90", Maio2024, Inss10, {}, {}, "0"},
      {"INSS 10,00 retido", "100", Maio2024, Inss10, {}, {}, "10"},
      {"INSS 29,00 não maior que 29",
       "290",
       Maio2024,
       [](auto& N) {
         Inss10(N);
         N.Limites.Inss = RTN::LimitesRetencaoMensais().Inss;
       },
       {},
       {},
       "0"},
      {"INSS 29,01 acima de 29",
       "290.10",
       Maio2024,
       [](auto& N) {
         Inss10(N);
         N.Limites.Inss = RTN::LimitesRetencaoMensais().Inss;
       },
       {},
       {},
       "29.01"},
      // A fifth of 1.000,00: 140,00 transport, 60,00 equipment; 11 % of 800,00.
      {"INSS com VT e equipamentos",
       "1000",
       Maio2024,
       [](auto& N) { N.Operacao.AbateEquiptosVT = true; },
       {},
       {},
       "88",
       "140",
       "60"},
      {"IR 10,00 dispensado", "1000", Maio2024, Ir1, {}, {}, {}, {}, {}, "1000", "0"},
      {"IR 10,01 retido", "1001", Maio2024, Ir1, {}, {}, {}, {}, {}, "1001", "10.01"},
      // 1,5 % of 10.000,00 = 150,00 less 120,00 already retained.
      {"IR cumulativo",
       "2000",
       Maio2024,
       [](auto& N) { N.IrCumulativo = true; },
       {.Base = Dn("8000"), .Ir = Dn("120")},
       {},
       {},
       {},
       {},
       "10000",
       "30"},
      {"21/06/2015 no piso mensal", "5000", Dia(21, 6, 2015), {}, {}, {}, {}, {}, {}, {}, {}, "0", "0", "0", "0"},
      // 0,65 %, 3 % and 1 % of 5.000,00.
      {"22/06/2015 pela lei nova",
       "5000",
       Dia(22, 6, 2015),
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       "32.50",
       "150",
       "50",
       "232.50"},
      {"22/06/2015 com a lei nova de 23/06/2015",
       "5000",
       Dia(22, 6, 2015),
       [](auto& N) { N.Limites.InicioRetencaoPorNota = RTN::LimitesRetencaoMensais().InicioRetencaoPorNota; },
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       "0",
       "0",
       "0",
       "0"},
      // 5.500,00 in the month: 35,75 + 165,00 + 55,00.
      {"10/06/2015 acima do piso mensal",
       "2500",
       Dia(10, 6, 2015),
       {},
       {.Base = Dn("3000")},
       {},
       {},
       {},
       {},
       {},
       {},
       "35.75",
       "165",
       "55",
       "255.75"},
      // 4,65 % of 200,00 = 9,30; of 300,00 = 1,95 + 9,00 + 3,00 = 13,95.
      {"23/06/2015 soma 9,30", "200", Dia(23, 6, 2015), {}, {}, {}, {}, {}, {}, {}, {}, "0", "0", "0", "0"},
      {"23/06/2015 soma 13,95", "300", Dia(23, 6, 2015), {}, {}, {}, {}, {}, {}, {}, {}, "1.95", "9", "3", "13.95"},
      {"anterior do mês não recuperado",
       "300",
       Maio2024,
       {},
       {.Base = Dn("200")},
       {},
       {},
       {},
       {},
       {},
       {},
       "1.95",
       "9",
       "3",
       "13.95"},
      // 4,65 % of 500,00: 3,25 + 15,00 + 5,00.
      {"retenções do mês acumuladas",
       "300",
       Maio2024,
       [](auto& N) { N.Limites.AcumulaRetencoesMes = true; },
       {.Base = Dn("200")},
       {},
       {},
       {},
       {},
       {},
       {},
       "3.25",
       "15",
       "5",
       "23.25"},
  };
  for (const TCasoServico& C : Casos) ConfereCaso(C);
}

// The earlier invoices are read only by the rules that need them.
TEST(TotaisNotaServico, AnterioresSoQuandoLidas) {
  const struct {
    const char* Caso;
    TDateTime Data;
    bool IrCumulativo, PessoaJuridica;
    bool Consulta;
  } Casos[] = {
      {"depois da lei nova", Dia(10, 5, 2024), false, true, false},
      {"IR cumulativo", Dia(10, 5, 2024), true, true, true},
      {"antes da lei nova", Dia(10, 6, 2015), false, true, true},
      {"pessoa física", Dia(10, 6, 2015), true, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    RNS::TNotaServico Nota = NotaPadrao();
    Nota.IrCumulativo = C.IrCumulativo;
    Nota.PessoaJuridica = C.PessoaJuridica;
    std::vector<RNS::TItemServico> Itens{Servico("1000")};
    int Consultas = 0;
    RNS::RecalculaTotais(Nota, Itens, {.DataEmissao = C.Data}, [&] {
      ++Consultas;
      return RTN::TRetencoesAnteriores{};
    });
    EXPECT_EQ(Consultas, C.Consulta ? 1 : 0);
  }
}

TEST(TotaisNotaServico, DescontoRateadoComRestoNoUltimo) {
  std::vector<RNS::TItemServico> Itens{Servico("33.33"), Servico("33.33"), Servico("33.34"), Servico("50")};
  Itens[3].IncorporaNoTotal = false;
  for (auto& I : Itens) RNS::CalculaItem(I, {});
  RNS::RateiaDescontoItens(Itens, Dn("100"));
  const char* Esperado[] = {"33.33", "33.33", "33.34", "0.00"};
  for (size_t K = 0; K < Itens.size(); ++K)
    EXPECT_EQ(Itens[K].DescontoProporcional.ComEscala(2).ParaTexto(), Esperado[K]) << K;
}

// 100,00 of discount over 1.000,00 + 500,00: the total less the discount and
// the retentions of 1.500,00 (INSS over the taxed 1.000,00).
TEST(TotaisNotaServico, TotalComDescontoDoCabecalho) {
  RNS::TNotaServico Nota = NotaPadrao();
  Nota.ValorSegundoDesconto = Dn("100");
  std::vector<RNS::TItemServico> Itens{Servico("1000"), Servico("500", false)};
  const RNS::TTotaisServico T =
      RNS::RecalculaTotais(Nota, Itens, {.DataEmissao = Dia(10, 5, 2024)}, [] { return RTN::TRetencoesAnteriores{}; });
  // ISS 30,00, INSS 110,00, IR 22,50, PIS 9,75 + COFINS 45,00 + CSLL 15,00 = 69,75;
  // 1.500,00 - 100,00 - 22,50 - 110,00 - 69,75 - 30,00 = 1.167,75.
  EXPECT_EQ(T.ValorServico.ComEscala(2).ParaTexto(), "1500.00");
  EXPECT_EQ(T.ValorTotalDesconto.ComEscala(2).ParaTexto(), "100.00");
  EXPECT_EQ(Itens[0].DescontoProporcional.ComEscala(2).ParaTexto(), "66.67");
  EXPECT_EQ(Itens[1].DescontoProporcional.ComEscala(2).ParaTexto(), "33.33");
  EXPECT_EQ(T.Retencoes.Inss.ParaTexto(), "110.00");
  EXPECT_EQ(T.Retencoes.OutrosImpServ.ParaTexto(), "69.75");
  EXPECT_EQ(T.TotalNotaSaida.ParaTexto(), "1167.75");
}

// 10 % of 1.000,00 less 0 of discount from 01/06/2013; before it nothing.
TEST(TotaisNotaServico, TransparenciaDesde01062013) {
  const struct {
    TDateTime Data;
    const char* Esperado;
  } Casos[] = {{Dia(31, 5, 2013), "0.00"}, {Dia(1, 6, 2013), "100.00"}};
  for (const auto& C : Casos) {
    RNS::TItemServico I = Servico("1000");
    I.Faturamento = true;
    I.PercentualTotalImpostos = Dn("10");
    RNS::CalculaItem(I, {.DataEmissao = C.Data});
    EXPECT_EQ(I.ValorTotalImpostos.ComEscala(2).ParaTexto(), C.Esperado);
  }
}

// Per unit: 3 x 0,10 of PIS and 3 x 0,50 of COFINS, no base; the total
// 3 x 33,33 = 99,99.
TEST(TotaisNotaServico, PisCofinsPorUnidadeEPorAliquota) {
  RNS::TItemServico PorUnidade{.TipoCalculoPisCofins = 2,
                               .Quantidade = Dn("3"),
                               .ValorUnitario = Dn("33.33"),
                               .ValorUnitarioPis = Dn("0.10"),
                               .ValorUnitarioCofins = Dn("0.50")};
  RNS::CalculaItem(PorUnidade, {});
  EXPECT_EQ(PorUnidade.ValorTotal.ComEscala(2).ParaTexto(), "99.99");
  EXPECT_EQ(PorUnidade.ValorPis.ComEscala(2).ParaTexto(), "0.30");
  EXPECT_EQ(PorUnidade.ValorCofins.ComEscala(2).ParaTexto(), "1.50");
  EXPECT_TRUE(PorUnidade.BaseCofins.EhZero());
}

}  // namespace
