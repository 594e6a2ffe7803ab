// A pre-invoice's totals against worked cases: a company customer outside
// the simplified regime, an operation withholding INSS 10 %, IR 1 %, PIS
// 0,65 %, COFINS 3 % and CSLL 1 %, the current-law floors, unless the row
// says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regras/servicos/TotaisPreNota.h"

namespace {

namespace RPN = RegrasPreNota;

// The text takes a dot as the decimal point, so 0.65 enters as an exact decimal and not through a
// double.
TDecimal Dec(const char* V) { return TDecimal::DeTexto(V); }

// Base that the rows of the table start from and adjust. SimplesNacional, RetemIss, the ISS
// percentage and both discount fields stay at their defaults, and rows that expect 0.00 in those
// columns rely on that.
RPN::TPreNota PreNotaPadrao() {
  RPN::TPreNota P;
  // The date picks the floors: with 10/06/2015 the row of 5000.00 loses PIS, COFINS and CSLL and
  // the one of 5000.01 keeps them, whereas on 23/06/2015 their sum decides, 9.30 dropped and 13.95
  // kept.
  P.Data = EncodeDate(2026, 3, 10);
  P.PessoaJuridica = true;
  // Percentages are whole figures, 10 for 10 %, not fractions. Designated initializers must follow
  // the order in which the struct declares its fields.
  P.Operacao = {.PercentualInss = Dec("10"),
                .PercentualIr = Dec("1"),
                .PercentualPis = Dec("0.65"),
                .PercentualCofins = Dec("3"),
                .PercentualCsll = Dec("1")};
  return P;
}

// Service, ISS, INSS, IR, PIS, COFINS, CSLL, their sum, discount and total, as "|"-joined text.
std::string Totais(const RPN::TTotaisPreNota& T) {
  std::string R;
  // This order is the one of the Esperado texts, so a change here has to be made in all the rows
  // too. ComEscala(2) makes a zero come out as 0.00.
  for (const TDecimal* V : {&T.ValorServico, &T.ValorIss, &T.ValorInss, &T.ValorIr, &T.ValorPis, &T.ValorCofins,
                            &T.ValorCsll, &T.ValorOutrosImp, &T.ValorDesconto, &T.ValorTotal})
    R += (R.empty() ? "" : "|") + V->ComEscala(2).ParaTexto();
  return R;
}

// The total is the service less INSS, IR, the sum of PIS, COFINS and CSLL, the discount, and the
// ISS when it is withheld. The discount does not lower the base of the withholdings: with 10 % off
// 1000.00 INSS stays 100.00, and 1000 - 100 - 46.50 - 100 = 753.50.
TEST(TotaisPreNota, RetencoesDescontoETotal) {
  const struct {
    const char* Caso;
    const char* Servico;  // one item of quantity 1; null: no item
    // A plain function pointer, so the lambdas in the rows can't capture anything; they change
    // just the pre-invoice they receive.
    void (*Ajusta)(RPN::TPreNota&);
    // PCC is the column of ValorOutrosImp. When that sum is dropped, the three amounts before it
    // must be 0.00 as well.
    const char* Esperado;  // S|ISS|INSS|IR|PIS|COFINS|CSLL|PCC|desconto|total
  } Casos[] = {
      {"pessoa física", "1000.00", [](RPN::TPreNota& P) { P.PessoaJuridica = false; },
       "1000.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|1000.00"},
      // INSS 9.99 below the 10.00 minimum; IR 1.00 and PCC 4.65 too small.
      {"INSS abaixo do mínimo", "99.90", [](RPN::TPreNota&) {},
       "99.90|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|99.90"},
      {"INSS no mínimo", "100.00", [](RPN::TPreNota&) {}, "100.00|0.00|10.00|0.00|0.00|0.00|0.00|0.00|0.00|90.00"},
      // IR 10.00 dropped; PIS 6.50 + COFINS 30.00 + CSLL 10.00 = 46.50.
      {"IR de 10,00", "1000.00", [](RPN::TPreNota&) {},
       "1000.00|0.00|100.00|0.00|6.50|30.00|10.00|46.50|0.00|853.50"},
      // IR 10.01; PIS 6.5065 -> 6.51, COFINS 30.03, CSLL 10.01 = 46.55; 1001 - 100.10 - 10.01 - 46.55.
      {"IR acima de 10,00", "1001.00", [](RPN::TPreNota&) {},
       "1001.00|0.00|100.10|10.01|6.51|30.03|10.01|46.55|0.00|844.34"},
      {"10/06/2015 até 5.000,00", "5000.00", [](RPN::TPreNota& P) { P.Data = EncodeDate(2015, 6, 10); },
       "5000.00|0.00|500.00|50.00|0.00|0.00|0.00|0.00|0.00|4450.00"},
      // PIS 32.500065, COFINS 150.0003, CSLL 50.0001: 232.50; 5000.01 - 500.00 - 50.00 - 232.50.
      {"10/06/2015 acima de 5.000,00", "5000.01", [](RPN::TPreNota& P) { P.Data = EncodeDate(2015, 6, 10); },
       "5000.01|0.00|500.00|50.00|32.50|150.00|50.00|232.50|0.00|4217.51"},
      // PIS 1.30 + COFINS 6.00 + CSLL 2.00 = 9.30, not above 10.00.
      {"23/06/2015 soma 9,30", "200.00", [](RPN::TPreNota& P) { P.Data = EncodeDate(2015, 6, 23); },
       "200.00|0.00|20.00|0.00|0.00|0.00|0.00|0.00|0.00|180.00"},
      {"23/06/2015 soma 13,95", "300.00", [](RPN::TPreNota& P) { P.Data = EncodeDate(2015, 6, 23); },
       "300.00|0.00|30.00|0.00|1.95|9.00|3.00|13.95|0.00|256.05"},
      {"cliente do Simples", "1000.00", [](RPN::TPreNota& P) { P.SimplesNacional = true; },
       "1000.00|0.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00|900.00"},
      // ISS 2 % = 20.00.
      {"ISS retido", "1000.00",
       [](RPN::TPreNota& P) {
         P.PercentualIss = Dec("2");
         // Without this flag the 20.00 still shows in the ISS column but is not deducted: the
         // total is 853.50 instead of 833.50.
         P.RetemIss = true;
       },
       "1000.00|20.00|100.00|0.00|6.50|30.00|10.00|46.50|0.00|833.50"},
      {"ISS só mostrado", "1000.00", [](RPN::TPreNota& P) { P.PercentualIss = Dec("2"); },
       "1000.00|20.00|100.00|0.00|6.50|30.00|10.00|46.50|0.00|853.50"},
      {"desconto de 10 %", "1000.00", [](RPN::TPreNota& P) { P.PercentualDesconto = Dec("10"); },
       "1000.00|0.00|100.00|0.00|6.50|30.00|10.00|46.50|100.00|753.50"},
      {"valor digitado com percentual", "1000.00",
       [](RPN::TPreNota& P) {
         P.PercentualDesconto = Dec("10");
         // The percentage wins over the typed amount: 10 % of 1000.00 gives 100.00 and the 55 is
         // ignored. It counts in the row without a percentage.
         P.ValorDesconto = Dec("55");
       },
       "1000.00|0.00|100.00|0.00|6.50|30.00|10.00|46.50|100.00|753.50"},
      {"valor digitado sem percentual", "1000.00", [](RPN::TPreNota& P) { P.ValorDesconto = Dec("55"); },
       "1000.00|0.00|100.00|0.00|6.50|30.00|10.00|46.50|55.00|798.50"},
      {"último item eliminado", nullptr, [](RPN::TPreNota& P) { P.PercentualIss = Dec("2"); },
       "0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Built anew for each row, so that one row's adjustment doesn't reach the next.
    RPN::TPreNota P = PreNotaPadrao();
    C.Ajusta(P);
    std::vector<RPN::TItemPreNota> Itens;
    // A null Servico leaves the list empty, and the totals must then be zero even with an ISS
    // percentage set.
    if (C.Servico) Itens.push_back({.Quantidade = Dec("1"), .ValorUnitario = Dec(C.Servico)});
    EXPECT_EQ(Totais(RPN::CalculaTotaisPreNota(P, Itens)), C.Esperado);
  }
}

// Each item's total to the cent, half up, and S their sum: 3 x 33.335 =
// 100.005 -> 100.01 and 2 x 0.125 = 0.25 give 100.26.
TEST(TotaisPreNota, ItensArredondadosUmaVezESomados) {
  // No customer type or operation is set, so nothing is withheld and the total equals the service.
  RPN::TPreNota P;
  P.Data = EncodeDate(2026, 3, 10);
  // Values that tell when the rounding happens: rounding the unit prices first would give 3 x
  // 33.34 = 100.02 and 2 x 0.13 = 0.26.
  std::vector<RPN::TItemPreNota> Itens = {{.Quantidade = Dec("3"), .ValorUnitario = Dec("33.335")},
                                          {.Quantidade = Dec("2"), .ValorUnitario = Dec("0.125")}};
  const RPN::TTotaisPreNota T = RPN::CalculaTotaisPreNota(P, Itens);
  // The call writes each item's total back into the list it receives, so these are read after it.
  // The text is taken without ComEscala: the stored value itself must have two decimals.
  EXPECT_EQ(Itens[0].ValorTotal.ParaTexto(), "100.01");
  EXPECT_EQ(Itens[1].ValorTotal.ParaTexto(), "0.25");
  EXPECT_EQ(T.ValorServico.ParaTexto(), "100.26");
  EXPECT_EQ(T.ValorTotal.ParaTexto(), "100.26");
}

}  // namespace
