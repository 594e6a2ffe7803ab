// An invoice's item sums, service retentions and total without a window.
#include "regras/faturamento/TotaisNota.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace RTN = RegrasTotaisNota;

// Builds a decimal straight from its text, so a literal such as 0.65 is exact and never passes
// through a double.
TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

// The rates the retention cases start from. PIS, COFINS and CSLL add up to 4.65 %, so services of
// 200.00 give 9.30, which is not above 10.00 and is not withheld, while 263.63 gives 12.26 and is.
// IR at 1.5 % needs services of 666.67 to pass its own floor of 10.00.
const RTN::TOperacaoRetencoes OperacaoPadrao{.PercentualInss = D("11"),
                                             .PercentualIr = D("1.5"),
                                             .PercentualPis = D("0.65"),
                                             .PercentualCofins = D("3"),
                                             .PercentualCsll = D("1")};

// A company in country 1, invoiced after 23/06/2015, with ISS at 5 %. BaseIrAtual is a marker:
// where a case still expects a BaseIr of 123.45, the IR step was not reached and the base already
// on the invoice must survive. BaseInssItens is not set here, so a case that wants INSS has to set
// it.
RTN::TEntradaRetencoes Empresa(const char* Servicos) {
  return {.Servicos = D(Servicos),
          .PercentualIss = D("5"),
          .PessoaJuridica = true,
          .Pais = 1,
          .DataEmissao = EncodeDate(2024, 3, 10),
          .Operacao = OperacaoPadrao,
          .BaseIrAtual = D("123.45")};
}

// The five items go into one S, so each expected value in the table is a running sum over all the
// calls; changing one item can shift several rows.
TEST(TotaisNota, SomaCadaItemOndeConta) {
  RTN::TSomasNota S;
  // A service that also carries goods fields. Its weight of 9 and ICMS of 9 must be ignored:
  // PesoBruto ends at 4.5 and Icms at 296.64 without them. Its PIS of 5.94 goes to PisServico, not
  // to PisMercadorias, and its taxes of 7 do count in Impostos.
  RTN::SomaItemNota(S, {.Servico = true,
                        .IncorporaNoTotal = true,
                        .TributadoInss = true,
                        .TipoCalculoPisCofins = 1,
                        .ValorTotal = D("400"),
                        .ValorPis = D("5.94"),
                        .ValorCofins = D("27.36"),
                        .ValorTotalImpostos = D("7"),
                        .PesoBruto = D("9"),
                        .ValorIcms = D("9")});
  // Without TributadoInss the 100 raises Servicos to 500 but leaves BaseInssItens at the 400 of
  // the first service.
  RTN::SomaItemNota(S, {.Servico = true, .IncorporaNoTotal = true, .ValorTotal = D("100")});
  // Goods with calculation type 2, whose PIS and COFINS enter the goods sums. Impostos becomes 7 +
  // 270 = 277.
  RTN::SomaItemNota(S, {.IncorporaNoTotal = true,
                        .TipoCalculoPisCofins = 2,
                        .ValorTotal = D("1000"),
                        .ValorPis = D("14.85"),
                        .ValorCofins = D("68.4"),
                        .ValorTotalImpostos = D("270"),
                        .PesoBruto = D("3.5"),
                        .PesoLiquido = D("3"),
                        .Quantidade = D("10"),
                        .BaseIcms = D("1136"),
                        .ValorIcms = D("204.48"),
                        .ValorIpi = D("100")});
  // Calculation type 7 keeps the PIS of 3 out of PisMercadorias, which stays at 14.85. The rest of
  // the item still counts: Icms becomes 204.48 + 92.16 = 296.64 and Quantidade 10 + 5 = 15.
  RTN::SomaItemNota(S, {.IncorporaNoTotal = true,
                        .TipoCalculoPisCofins = 7,
                        .ValorTotal = D("500"),
                        .ValorPis = D("3"),
                        .Quantidade = D("5"),
                        .ValorIcms = D("92.16")});
  // Outside the total: only the products and the weights.
  RTN::SomaItemNota(S, {.IncorporaNoTotal = false,
                        .ValorTotal = D("80"),
                        .PesoBruto = D("1"),
                        .Quantidade = D("4"),
                        .ValorIcms = D("1")});
  // The item outside the total makes Produtos 1000 + 500 + 80 = 1580 while Mercadorias stays at
  // 1500. Its weight of 1 brings PesoBruto to 4.5, but its quantity of 4 and its ICMS of 1 are
  // left out.
  const struct {
    const char* Soma;
    // A reference into S, not a copy, so S has to outlive the table.
    const TDecimal& Valor;
    const char* Esperado;
  } Somas[] = {{"Servicos", S.Servicos, "500"},
               {"BaseInssItens", S.BaseInssItens, "400"},
               {"PisServico", S.PisServico, "5.94"},
               {"Impostos", S.Impostos, "277"},
               {"Produtos", S.Produtos, "1580"},
               {"Mercadorias", S.Mercadorias, "1500"},
               {"PesoBruto", S.PesoBruto, "4.5"},
               {"Quantidade", S.Quantidade, "15"},
               {"Icms", S.Icms, "296.64"},
               {"PisMercadorias", S.PisMercadorias, "14.85"},
               {"CofinsMercadorias", S.CofinsMercadorias, "68.4"},
               {"Ipi", S.Ipi, "100"}};
  for (const auto& C : Somas) {
    // Names the sum in a failure message, since the rows share one assertion.
    SCOPED_TRACE(C.Soma);
    EXPECT_EQ(C.Valor, TDecimal::DeTexto(C.Esperado));
  }
}

// A service of 100,00 (INSS) and goods of 500,00 (ICMS 92,16, PIS 3,00 by
// percentage, 5 units) added, then one taken back: the sums hold the other
// alone.
TEST(TotaisNota, RetiraOQueOItemSomou) {
  // Leaves IncorporaNoTotal at its default, and the 100 is still expected in Servicos.
  const RTN::TItemSoma Servico{.Servico = true, .TributadoInss = true, .ValorTotal = D("100"), .ValorPis = D("0.65")};
  const RTN::TItemSoma Mercadoria{.IncorporaNoTotal = true,
                                  .TipoCalculoPisCofins = 1,
                                  .ValorTotal = D("500"),
                                  .ValorPis = D("3"),
                                  .Quantidade = D("5"),
                                  .ValorIcms = D("92.16")};
  const struct {
    // Refers to one of the two items above, so what is taken back is exactly what was added.
    const RTN::TItemSoma& Retirado;
    const char *Servicos, *BaseInss, *PisServico, *Produtos, *Mercadorias, *Icms, *PisMercadorias, *Quantidade;
  } Casos[] = {{Mercadoria, "100", "100", "0.65", "0", "0", "0", "0", "0"},
               {Servico, "0", "0", "0", "500", "500", "92.16", "3", "5"}};
  for (const auto& C : Casos) {
    // A fresh S for each case. Both items are added before one is taken back, so the test shows
    // that the removal reaches its own sums down to exactly zero and does not touch those of the
    // other item.
    RTN::TSomasNota S;
    RTN::SomaItemNota(S, Servico);
    RTN::SomaItemNota(S, Mercadoria);
    RTN::RetiraItemNota(S, C.Retirado);
    EXPECT_EQ(S.Servicos, D(C.Servicos));
    EXPECT_EQ(S.BaseInssItens, D(C.BaseInss));
    EXPECT_EQ(S.PisServico, D(C.PisServico));
    EXPECT_EQ(S.Produtos, D(C.Produtos));
    EXPECT_EQ(S.Mercadorias, D(C.Mercadorias));
    EXPECT_EQ(S.Icms, D(C.Icms));
    EXPECT_EQ(S.PisMercadorias, D(C.PisMercadorias));
    EXPECT_EQ(S.Quantidade, D(C.Quantidade));
  }
}

// 1.000 items of 0,10 with ICMS 0,01: 100,00 and 10,00 by hand, which their
// doubles do not add up to; the total is the decimal one.
TEST(TotaisNota, SomaDecimalDeMilItens) {
  RTN::TSomasNota S;
  // The same thousand additions in binary, kept beside the decimal sum for comparison.
  double Dupla = 0;
  for (int I = 0; I < 1000; ++I) {
    RTN::SomaItemNota(S, {.IncorporaNoTotal = true, .ValorTotal = D("0.10"), .ValorIcms = D("0.01")});
    Dupla += 0.10;
  }
  // Proves that the input really drifts in doubles. If it did not, the decimal results below would
  // show nothing, so the test stops here.
  ASSERT_NE(Dupla, 100.0);
  // Fixing the scale at 2 gives the text its two decimals, so the comparison covers the digits as
  // printed.
  EXPECT_EQ(S.Mercadorias.ComEscala(2).ParaTexto(), "100.00");
  EXPECT_EQ(S.Icms.ComEscala(2).ParaTexto(), "10.00");
  // The sum goes into the total as accumulated: 100.00 + 0.30 gives 100.30, already with two
  // decimals.
  EXPECT_EQ(RTN::TotalNotaSaida({.Mercadorias = S.Mercadorias, .ValorFrete = D("0.3")}).ParaTexto(), "100.30");
}

// One row of the retention table: the input, what the lookup of the month would answer, the
// amounts expected and whether that lookup may happen at all. Amounts a row does not name keep
// their default, so a tax withheld by mistake fails too.
struct TCasoRetencao {
  std::string Caso;
  RTN::TEntradaRetencoes Entrada;
  // Handed over only if RetencoesNota calls the lookup; rows that expect no call leave it empty.
  RTN::TRetencoesAnteriores Anteriores;
  RTN::TRetencoesNota Esperado;  // as stored
  // Checked in both directions: a missing lookup fails, and so does a needless one.
  bool ConsultaAnteriores;
};

TEST(TotaisNota, RetencoesDosServicos) {
  // Takes the input by value, changes that copy and returns it, so a row can alter one detail of
  // Empresa inside the table initializer without affecting other rows.
  const auto Com = [](RTN::TEntradaRetencoes E, auto Muda) {
    Muda(E);
    return E;
  };
  // The floors of the other setting: INSS dropped when not above 29,00; the
  // monthly PIS/COFINS/CSLL floor up to 22/06/2015 inclusive.
  const RTN::TLimitesRetencao Mensais = RTN::LimitesRetencaoMensais();
  // Changes the INSS floor alone. The other limits keep their defaults, so these rows isolate the
  // comparison with 29,00.
  const auto Inss29 = [&](auto& E) { E.Limites.Inss = Mensais.Inss; };
  // Changes only the date from which withholding goes by invoice, and with it which rule an older
  // issue date falls under.
  const auto PisoAte22 = [&](auto& E) { E.Limites.InicioRetencaoPorNota = Mensais.InicioRetencaoPorNota; };
  // The first row has no services: nothing is withheld and BaseIr keeps its marker. A natural
  // person and a company abroad both stop after the ISS, 5 % of 1,000.00 = 50.00.
  const TCasoRetencao Casos[] = {
      {"sem serviço", Empresa("0"), {}, {.BaseIr = D("123.45")}, false},
      {"pessoa física",
       Com(Empresa("1000"), [](auto& E) { E.PessoaJuridica = false; }),
       {},
       {.Iss = D("50"), .BaseIr = D("123.45")},
       false},
      {"empresa no exterior",
       Com(Empresa("1000"), [](auto& E) { E.Pais = 30; }),
       {},
       {.Iss = D("50"), .BaseIr = D("123.45")},
       false},
      // An exported service bears no ISS (Complementary Law 116/2003 art. 2, I).
      {"serviço exportado sem ISS",
       Com(Empresa("1000"),
           [](auto& E) {
             E.Pais = 30;
             // Country 30 alone still bears the ISS of 50.00, as the row before shows; it is this
             // flag that drops it.
             E.SemIssNoExterior = true;
           }),
       {},
       {.BaseIr = D("123.45")},
       false},
      {"ISS arredondado ao gravar",
       Com(Empresa("333.33"), [](auto& E) { E.PessoaJuridica = false; }),
       {},
       {.Iss = D("16.67"), .BaseIr = D("123.45")},
       false},
      {"INSS 29,00 não retido",
       Com(Empresa("263.63"),
           [&](auto& E) {
             // 11 % of 263.63 is 28.9993, not above 29.00. The INSS and its base both stay at
             // zero, while the other taxes are worked out as usual. IR at 1.5 % is about 3.95 and
             // is not withheld either, yet BaseIr is filled.
             E.BaseInssItens = D("263.63");
             Inss29(E);
           }),
       {},
       {.Iss = D("13.18"),
        .BaseIr = D("263.63"),
        .Pis = D("1.71"),
        .Cofins = D("7.91"),
        .Csll = D("2.64"),
        .OutrosImpServ = D("12.26")},
       false},
      // 11 % of 263,64 = 29,0004: above 29,00 before rounding, kept as 29,00.
      {"INSS 29,0004 retido",
       Com(Empresa("263.64"),
           [&](auto& E) {
             E.BaseInssItens = D("263.64");
             Inss29(E);
           }),
       {},
       {.Iss = D("13.18"),
        .BaseInss = D("263.64"),
        .Inss = D("29"),
        .BaseIr = D("263.64"),
        .Pis = D("1.71"),
        .Cofins = D("7.91"),
        .Csll = D("2.64"),
        .OutrosImpServ = D("12.26")},
       false},
      // ISS 5 % of 263,70: 13,185, half up 13,19.
      {"INSS 29,01 retido",
       Com(Empresa("263.70"),
           [&](auto& E) {
             // 11 % of 263.70 is 29.007, above the floor, and is kept as 29.01.
             E.BaseInssItens = D("263.70");
             Inss29(E);
           }),
       {},
       {.Iss = D("13.19"),
        .BaseInss = D("263.70"),
        .Inss = D("29.01"),
        .BaseIr = D("263.70"),
        .Pis = D("1.71"),
        .Cofins = D("7.91"),
        .Csll = D("2.64"),
        .OutrosImpServ = D("12.26")},
       false},
      {"INSS com VT e equipamentos",
       Com(Empresa("1000"),
           [](auto& E) {
             E.BaseInssItens = D("1000");
             // Takes 140 for VT and 60 for equipment off the INSS base: 1000 - 200 = 800, and 11 %
             // of that is 88. The base of the other taxes stays at 1000.
             E.Operacao.AbateEquiptosVT = true;
           }),
       {},
       {.Iss = D("50"),
        .BaseInss = D("800"),
        .Inss = D("88"),
        .VTServico = D("140"),
        .EquiptosServico = D("60"),
        .BaseIr = D("1000"),
        .Ir = D("15"),
        .Pis = D("6.5"),
        .Cofins = D("30"),
        .Csll = D("10"),
        .OutrosImpServ = D("46.5")},
       false},
      {"sem percentual de INSS",
       Com(Empresa("1000"),
           [](auto& E) {
             E.BaseInssItens = D("1000");
             // A zero rate clears BaseInss as well as the INSS, although the item base is 1000.
             E.Operacao.PercentualInss = D("0");
           }),
       {},
       {.Iss = D("50"),
        .BaseIr = D("1000"),
        .Ir = D("15"),
        .Pis = D("6.5"),
        .Cofins = D("30"),
        .Csll = D("10"),
        .OutrosImpServ = D("46.5")},
       false},
      {"IR 9,9999 não retido",
       Empresa("666.66"),
       {},
       {.Iss = D("33.33"),
        .BaseIr = D("666.66"),
        .Pis = D("4.33"),
        .Cofins = D("20"),
        .Csll = D("6.67"),
        .OutrosImpServ = D("31")},
       false},
      {"IR 10,00005 retido",
       Empresa("666.67"),
       {},
       {.Iss = D("33.33"),
        .BaseIr = D("666.67"),
        .Ir = D("10"),
        .Pis = D("4.33"),
        .Cofins = D("20"),
        .Csll = D("6.67"),
        .OutrosImpServ = D("31")},
       false},
      {"IR cumulativo, retenções do mês acumuladas",
       Com(Empresa("1000"),
           [](auto& E) {
             // The IR is worked out on the month and what was withheld before is taken off: 1.5 %
             // of 1000 + 5000 is 90, less 75 leaves 15.
             E.IrCumulativo = true;
             // With the monthly limits PIS, COFINS and CSLL also run on the 6000: 39 + 180 + 60 =
             // 279, with nothing withheld before to deduct. The ISS stays on this invoice alone.
             E.Limites = RTN::LimitesRetencaoMensais();
           }),
       {.Base = D("5000"), .Ir = D("75")},
       {.Iss = D("50"),
        .BaseIr = D("6000"),
        .Ir = D("15"),
        .Pis = D("39"),
        .Cofins = D("180"),
        .Csll = D("60"),
        .OutrosImpServ = D("279")},
       true},
      {"até 22/06/2015 no piso",
       Com(Empresa("2000"),
           [&](auto& E) {
             // The last day of the monthly rule. 2000 + 3000 reaches exactly 5000 and the three
             // taxes are not withheld; the floor has to be exceeded. The IR is not cumulative
             // here, so it is 1.5 % of 2000 = 30.
             E.DataEmissao = EncodeDate(2015, 6, 22);
             PisoAte22(E);
           }),
       {.Base = D("3000")},
       {.Iss = D("100"), .BaseIr = D("2000"), .Ir = D("30")},
       true},
      {"até 22/06/2015 acima do piso",
       Com(Empresa("2000.01"),
           [&](auto& E) {
             // One cent more, 5000.01, and the three taxes are due on the whole month, not on the
             // excess: 0.65 % gives 32.500065, kept as 32.50.
             E.DataEmissao = EncodeDate(2015, 6, 22);
             PisoAte22(E);
           }),
       {.Base = D("3000")},
       {.Iss = D("100"),
        .BaseIr = D("2000.01"),
        .Ir = D("30"),
        .Pis = D("32.50"),
        .Cofins = D("150"),
        .Csll = D("50"),
        .OutrosImpServ = D("232.50")},
       true},
      {"de 23/06/2015 abaixo de 10,00",
       Com(Empresa("200"), [](auto& E) { E.DataEmissao = EncodeDate(2015, 6, 23); }),
       {},
       {.Iss = D("10"), .BaseIr = D("200")},
       false},
      // 5 % of 1.234,57 = 61,7285; IR 1,5 % = 18,51855; PIS 0,65 % = 8,024705;
      // COFINS 3 % = 37,0371; CSLL 1 % = 12,3457, the three 57,407505.
      {"ISS 5 % de 1.234,57",
       Empresa("1234.57"),
       {},
       {.Iss = D("61.73"),
        .BaseIr = D("1234.57"),
        .Ir = D("18.52"),
        .Pis = D("8.02"),
        .Cofins = D("37.04"),
        .Csll = D("12.35"),
        .OutrosImpServ = D("57.41")},
       false},
      // INSS 11 % of 1.234,57 = 135,8027.
      {"INSS 11 % de 1.234,57",
       Com(Empresa("1234.57"), [](auto& E) { E.BaseInssItens = D("1234.57"); }),
       {},
       {.Iss = D("61.73"),
        .BaseInss = D("1234.57"),
        .Inss = D("135.80"),
        .BaseIr = D("1234.57"),
        .Ir = D("18.52"),
        .Pis = D("8.02"),
        .Cofins = D("37.04"),
        .Csll = D("12.35"),
        .OutrosImpServ = D("57.41")},
       false},
      // IR 1,5 % of 666,00 = 9,99: not above 10,00.
      {"IR 9,99 não retido",
       Empresa("666"),
       {},
       {.Iss = D("33.30"),
        .BaseIr = D("666"),
        .Pis = D("4.33"),
        .Cofins = D("19.98"),
        .Csll = D("6.66"),
        .OutrosImpServ = D("30.97")},
       false},
      // PIS 6,500715, COFINS 30,0033 and CSLL 10,0011 are 46,505115 together,
      // but the client withholds the three as written: 46,50.
      {"outros impostos somam os três gravados",
       Empresa("1000.11"),
       {},
       {.Iss = D("50.01"),
        .BaseIr = D("1000.11"),
        .Ir = D("15.00"),
        .Pis = D("6.50"),
        .Cofins = D("30.00"),
        .Csll = D("10.00"),
        .OutrosImpServ = D("46.50")},
       false},
      {"anteriores do mês retiveram a mais",
       Com(Empresa("100"), [](auto& E) { E.Limites = RTN::LimitesRetencaoMensais(); }),
       {.Base = D("1000"), .Pis = D("8"), .Cofins = D("40"), .Csll = D("12")},
       {.Iss = D("5"), .BaseIr = D("100")},
       true},
  };
  // In the last row the month's 1100 calls for PIS 7.15, COFINS 33 and CSLL 11, less than the 8,
  // 40 and 12 already withheld. The expected result is zero, never a negative retention.
  for (const TCasoRetencao& C : Casos) {
    SCOPED_TRACE(C.Caso);
    bool Consultou = false;
    // The lambda stands in for the query of the month's earlier invoices and records that it was
    // called.
    const RTN::TRetencoesNota R = RTN::RetencoesNota(C.Entrada, [&] {
      Consultou = true;
      return C.Anteriores;
    });
    EXPECT_EQ(Consultou, C.ConsultaAnteriores);
    const RTN::TRetencoesNota& E = C.Esperado;
    EXPECT_EQ(R.Iss, E.Iss);
    EXPECT_EQ(R.BaseInss, E.BaseInss);
    EXPECT_EQ(R.Inss, E.Inss);
    EXPECT_EQ(R.VTServico, E.VTServico);
    EXPECT_EQ(R.EquiptosServico, E.EquiptosServico);
    EXPECT_EQ(R.BaseIr, E.BaseIr);
    EXPECT_EQ(R.Ir, E.Ir);
    EXPECT_EQ(R.Pis, E.Pis);
    EXPECT_EQ(R.Cofins, E.Cofins);
    EXPECT_EQ(R.Csll, E.Csll);
    // Compared with the sum of the three rounded amounts, not with the rounded sum of the exact
    // ones.
    EXPECT_EQ(R.OutrosImpServ, E.OutrosImpServ);
  }
}

// The floors compare the exact values; each value is kept rounded once to
// the cent: ISS 5 % of 333,33 is 16,6665, IR 1,5 % of 666,67 is 10,00005,
// above the floor of 10,00.
TEST(TotaisNota, PisosComparamSemArredondar) {
  // Compares text, so the number of decimals is checked along with the value. The lookup answers
  // with empty retentions.
  const RTN::TRetencoesNota Iss = RTN::RetencoesNota(Empresa("333.33"), [] { return RTN::TRetencoesAnteriores{}; });
  EXPECT_EQ(Iss.Iss.ParaTexto(), "16.67");
  // Rounding first would compare 10.00 with 10.00 and lose the retention.
  const RTN::TRetencoesNota Ir = RTN::RetencoesNota(Empresa("666.67"), [] { return RTN::TRetencoesAnteriores{}; });
  EXPECT_EQ(Ir.Ir.ParaTexto(), "10.00");
}

// The withheld taxes the receivable leaves out: IR, INSS, the ISS only where
// the operation withholds it, PIS + COFINS + CSLL.
TEST(TotaisNota, TotalRetido) {
  // Rows without RetemIss rely on its default. The first two differ in that flag alone: 6 + 44 +
  // 20 + 18.6 = 88.60 with the ISS, 68.60 without it.
  const struct {
    std::string Caso;
    RTN::TRetidoNota Retido;
    const char* Total;
  } Casos[] = {
      {"todos, ISS retido",
       {.RetemIss = true, .Ir = D("6"), .Inss = D("44"), .Iss = D("20"), .OutrosImpServ = D("18.6")},
       "88.60"},
      {"ISS não retido pela operação",
       {.Ir = D("6"), .Inss = D("44"), .Iss = D("20"), .OutrosImpServ = D("18.6")},
       "68.60"},
      {"só o INSS", {.Inss = D("44")}, "44"},
      {"só o ISS retido", {.RetemIss = true, .Iss = D("50")}, "50"},
      {"nada", {}, "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The expected text is brought to two decimals, so a row may say 44 for 44.00.
    EXPECT_EQ(RTN::TotalRetido(C.Retido), D(C.Total).ComEscala(2));
  }
}

// Domestic rows fill Mercadorias and import rows TotalMercadorias, because the two kinds of
// invoice add up different parts. In a domestic total the Zona Franca amounts are subtracted: 1000
// - 70 - 16.5 - 76 = 837.50. ST, FCP-ST and returned IPI are added: 1000 + 50 + 10 + 5 = 1065.
TEST(TotaisNota, TotalDaNota) {
  const struct {
    std::string Caso;
    // An import adds its taxes and expenses, ICMS included, and ignores the discount: the row
    // without CIF reaches 2127 with the 99 not taken off. With CIF the II is left out, as the unit
    // value already holds it: 10000 + 300 + 2761.62 + 1000 + 184.21 + 846.49 + 250 = 15342.32,
    // without the 1228.07.
    RTN::TEntradaTotal Entrada;
    const char* Total;
  } Casos[] = {
      // 1500 + 400 + 60 + 100 - 190: the own ICMS and the withheld taxes stay out.
      {"nota inteira",
       {.Mercadorias = TDecimal(1500, 0),
        .Servicos = TDecimal(400, 0),
        .ValorFrete = D("60"),
        .TotalIcms = D("296.64"),
        .TotalIpi = D("100"),
        .ValorTotalDesconto = D("190")},
       "1870"},
      {"serviços", {.Servicos = TDecimal(1000, 0)}, "1000"},
      // 0.10 + 0.20 + 0.30 - 0.60: the cents cancel exactly.
      {"centavos que se anulam",
       {.Mercadorias = D("0.10"), .ValorFrete = D("0.20"), .ValorSeguro = D("0.30"), .ValorTotalDesconto = D("0.60")},
       "0"},
      {"o ICMS próprio fica fora do total", {.Mercadorias = TDecimal(1000, 0), .TotalIcms = D("180")}, "1000"},
      {"ST, FCP-ST e IPI devolvido",
       {.Mercadorias = TDecimal(1000, 0),
        .ValorIcmsSubstTrib = D("50"),
        .ValorFCPST = D("10"),
        .ValorIpiDevolvido = D("5")},
       "1065"},
      {"Zona Franca",
       {.Mercadorias = TDecimal(1000, 0), .ValorIcmsZFM = D("70"), .ValorPisZFM = D("16.5"), .ValorCofinsZFM = D("76")},
       "837.50"},
      {"importação sem CIF",
       {.OperacaoImportacao = true,
        .TotalMercadorias = D("1000"),
        .ValorFrete = D("10"),
        .ValorSeguro = D("5"),
        .ValorDespAcessoria = D("2"),
        .DespesasAduaneiras = D("300"),
        .TotalIcms = D("200"),
        .TotalIpi = D("100"),
        .ValorPisMercadorias = D("20"),
        .ValorCofinsMercadorias = D("90"),
        .ValorII = D("150"),
        .ValorAFRMM = D("250"),
        .ValorTotalDesconto = D("99")},
       "2127"},
      {"importação com CIF",
       {.OperacaoImportacao = true, .UsaValorUnitarioCIF = true, .TotalMercadorias = D("1000"), .ValorII = D("150")},
       "1000"},
      // The import item of 10,000.00 with II 14 %, IPI 10 %, PIS 2.10 and
      // COFINS 9.65: each total equals its ICMS base, the tax inside it.
      {"item importado sem CIF",
       {.OperacaoImportacao = true,
        .TotalMercadorias = D("10000"),
        .DespesasAduaneiras = D("300"),
        .TotalIcms = D("3131.34"),
        .TotalIpi = D("1140"),
        .ValorPisMercadorias = D("210"),
        .ValorCofinsMercadorias = D("965"),
        .ValorII = D("1400"),
        .ValorAFRMM = D("250")},
       "17396.34"},
      {"item importado com CIF",
       {.OperacaoImportacao = true,
        .UsaValorUnitarioCIF = true,
        .TotalMercadorias = D("10000"),
        .DespesasAduaneiras = D("300"),
        .TotalIcms = D("2761.62"),
        .TotalIpi = D("1000"),
        .ValorPisMercadorias = D("184.21"),
        .ValorCofinsMercadorias = D("846.49"),
        .ValorII = D("1228.07"),
        .ValorAFRMM = D("250")},
       "15342.32"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RTN::TotalNotaSaida(C.Entrada), D(C.Total).ComEscala(2));
  }
}

}  // namespace
