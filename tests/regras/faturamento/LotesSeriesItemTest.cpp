// The batches, serial numbers and stock check of an invoice item without a
// window: the batch suggestion oldest validity first, the quantity
// comparison at the settings' decimals, the items' texts and the stock
// check's quantity and message.
#include "regras/faturamento/LotesSeriesItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RLI = RegrasLotesItem;

// Quantities enter as text and stay exact decimals, which the cases with six decimals and twelve
// integer digits below depend on.
TDecimal QtdeLote(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(LotesSeriesItem, QuaisNotasSugeremLotes) {
  const struct {
    // A suggestion needs the three conditions together: an outgoing invoice, purpose 1 or 4, and
    // the setting turned on. Each refused row breaks just one of them.
    const char* EntradaSaida;
    int Finalidade;
    bool Configurado, Sugere;
  } Casos[] = {{"S", 1, true, true}, {"S", 4, true, true}, {"S", 1, false, false},
               {"E", 1, true, false}, {"S", 2, true, false}, {"S", 3, true, false}};
  for (const auto& C : Casos)
    EXPECT_EQ(RLI::SugereLotes(C.EntradaSaida, C.Finalidade, C.Configurado), C.Sugere)
        << C.EntradaSaida << C.Finalidade << C.Configurado;
}

TEST(LotesSeriesItem, DistribuiPelosSaldosNaOrdem) {
  // The batches come ordered by validity: January's 8 before March's 4.
  // 0.3 taken from 0.1 and 0.2 leaves nothing for the third batch (in
  // binary doubles it leaves -2.8e-17).
  const struct {
    // Each batch gives the smaller of its balance and what is still wanted. For 4 over 2.5, 1 and
    // 9 the steps are 2.5 (1.5 left), 1 (0.5 left) and 0.5.
    std::vector<const char*> Saldos;
    const char* Quantidade;
    // The result stops at the last batch used, with no zero entries after it, so it may be shorter
    // than Saldos. When the balances run out it is also short in quantity: 15 over 8 and 4 gives 8
    // and 4, and the 3 without a batch are not in the list.
    std::vector<const char*> Dados;
  } Casos[] = {{{"8", "4"}, "10", {"8", "2"}},
               {{"8", "4"}, "15", {"8", "4"}},
               {{"8", "4"}, "8", {"8"}},
               {{"8", "4"}, "0", {}},
               {{}, "5", {}},
               {{"2.5", "1", "9"}, "4", {"2.5", "1", "0.5"}},
               {{"0.1", "0.2", "5"}, "0.3", {"0.1", "0.2"}},
               {{"0.333333", "0.333333", "1"}, "1", {"0.333333", "0.333333", "0.333334"}}};
  // Both the balances and the expected shares pass through here, so comparing the two vectors
  // checks the number of shares as well as their values.
  const auto Decimais = [](const std::vector<const char*>& Textos) {
    std::vector<TDecimal> R;
    for (const char* T : Textos) R.push_back(TDecimal::DeTexto(T));
    return R;
  };
  for (const auto& C : Casos)
    EXPECT_EQ(RLI::DistribuiLotes(Decimais(C.Saldos), TDecimal::DeTexto(C.Quantidade)), Decimais(C.Dados))
        << C.Quantidade;
}

TEST(LotesSeriesItem, QuantidadesArredondadasAsCasas) {
  const struct {
    // Both quantities are rounded to this many decimals before they are compared. With 2, 9.999
    // becomes 10.00 and equals 10; with 3 it stays 9.999 and differs. Comparing the difference
    // with a tolerance would not do: 0.124999 and 0.13 are as close as 0.125 and 0.13 to within
    // 0.000001, yet only the second pair is equal.
    int Decimais;
    const char *A, *B;
    bool Iguais;
  } Casos[] = {{2, "9.999", "10", true},
               {3, "9.999", "10", false},
               {2, "12", "15", false},
               {0, "0.4", "0", true},
               {2, "0.125", "0.13", true},  // half up
               {2, "0.124999", "0.13", false},
               {6, "0.3", "0.300000", true},
               {6, "99999999.999999", "100000000", false},
               {3, "0.0005", "0.001", true}};
  for (const auto& C : Casos) {
    // The trace names the pair that failed, since the expectation itself would print only two
    // booleans.
    SCOPED_TRACE(std::string(C.A) + " " + C.B);
    EXPECT_EQ(RLI::QuantidadesIguais(C.Decimais, QtdeLote(C.A), QtdeLote(C.B)), C.Iguais);
  }
}

TEST(LotesSeriesItem, TextosDosLotesEDasSeries) {
  const TDateTime Dezembro = EncodeDate(2025, 12, 31), Janeiro = EncodeDate(2026, 1, 15);
  // A validity of 0 stands for no date and prints as Indeterminado. With a single batch its
  // quantity is left out, here the 10.
  EXPECT_EQ(RLI::TextoLotes({{"A12", 10, 0}}, 2), "Lote: A12 Val.: Indeterminado");
  EXPECT_EQ(RLI::TextoLotes({{"A12", 10, Dezembro}}, 2), "Lote: A12 Val.: 31/12/25");
  // From two batches on, every batch shows its quantity, and the prefix is written once, before
  // the first of them.
  EXPECT_EQ(RLI::TextoLotes({{"A12", 3, Dezembro}, {"B07", 7, Janeiro}}, 2),
            "Lote: A12 Qtd.: 3,00 Val.: 31/12/25, B07 Qtd.: 7,00 Val.: 15/01/26");
  // The second argument sets the decimals of the quantities. They are printed with a decimal comma
  // and a thousands point, so 1234.5 at 3 decimals is 1.234,500.
  EXPECT_EQ(RLI::TextoLotes({{"A12", 1234.5, 0}, {"B07", 7, Janeiro}}, 3),
            "Lote: A12 Qtd.: 1.234,500 Val.: Indeterminado, B07 Qtd.: 7,000 Val.: 15/01/26");
  // An empty list gives an empty text, without the prefix.
  EXPECT_EQ(RLI::TextoLotes({}, 2), "");
  const std::vector<RLI::TNumeroSerieItem> Series{{"S1", "X1"}, {"S2", "X2"}};
  EXPECT_EQ(RLI::TextoNumerosSerie(Series, false), "Nro.Serie: S1, S2");
  // The flag adds the second member of each pair after its serial number. The separator between
  // the pairs stays the same comma.
  EXPECT_EQ(RLI::TextoNumerosSerie(Series, true), "Nro.Serie: S1 - ID: X1, S2 - ID: X2");
  EXPECT_EQ(RLI::TextoNumerosSerie({}, true), "");
}

TEST(LotesSeriesItem, QuantidadeQueOSaldoDeveTer) {
  // The base is an item whose full quantity must be checked: outgoing, stock controlled, purpose
  // 1. The cases below each start from it, so a result other than 12 comes from what that case
  // changes.
  const RLI::TSaldoItem Base{
      .Quantidade = QtdeLote("12"), .ControlaEstoque = true, .NotaDeSaida = true, .Finalidade = 1};
  // Works on a copy of Base, so that one case's changes do not reach the next.
  const auto Com = [&Base](auto Muda) {
    RLI::TSaldoItem Item = Base;
    Muda(Item);
    return RLI::QuantidadeAVerificar(Item);
  };
  EXPECT_EQ(RLI::QuantidadeAVerificar(Base), QtdeLote("12"));
  const TDecimal Zero;
  EXPECT_EQ(Com([](auto& I) { I.Finalidade = 4; }), QtdeLote("12"));
  // When a recorded item is changed, only the increase needs stock: 12 typed over 10 recorded
  // leaves 2 to check.
  EXPECT_EQ(Com([](auto& I) { I.QuantidadeGravada = QtdeLote("10"), I.AlteraItemGravado = true; }), QtdeLote("2"));
  // Without the change flag the recorded quantity is ignored and the whole 12 is checked.
  EXPECT_EQ(Com([](auto& I) { I.QuantidadeGravada = QtdeLote("10"); }), QtdeLote("12"));
  EXPECT_EQ(Com([](auto& I) { I.QuantidadeGravada = QtdeLote("12"), I.AlteraItemGravado = true; }), Zero);
  // A result of zero means that there is nothing to check. From here on each single change is
  // enough to give it, whatever the other fields say.
  EXPECT_EQ(Com([](auto& I) { I.SaldoNegativoPermitido = true; }), Zero);
  EXPECT_EQ(Com([](auto& I) { I.OperacaoPermiteNegativo = true; }), Zero);
  EXPECT_EQ(Com([](auto& I) { I.Servico = true; }), Zero);
  EXPECT_EQ(Com([](auto& I) { I.ControlaEstoque = false; }), Zero);
  EXPECT_EQ(Com([](auto& I) { I.NotaDeSaida = false; }), Zero);
  EXPECT_EQ(Com([](auto& I) { I.Finalidade = 2; }), Zero);
  // Boxes of 12: 12 boxes are 144 in stock; from 10 stored boxes 2 more are 24; no factor: as typed.
  EXPECT_EQ(Com([](auto& I) { I.FatorEstoque = QtdeLote("12"); }), QtdeLote("144"));
  // The factor applies to the increase, not to the typed quantity alone: (12 - 10) x 12 = 24.
  // Subtracting the recorded 10 after multiplying would give 134.
  EXPECT_EQ(Com([](auto& I) {
              I.FatorEstoque = QtdeLote("12"), I.QuantidadeGravada = QtdeLote("10"), I.AlteraItemGravado = true;
            }),
            QtdeLote("24"));
  // A factor of zero counts as no factor. Multiplying by it would give 0 and the check would be
  // skipped.
  EXPECT_EQ(Com([](auto& I) { I.FatorEstoque = TDecimal(); }), QtdeLote("12"));
  // 999 999 999 999,999999 typed over 999 999 999 999,999998 stored is 0,000001 more; as doubles both
  // are 10^12 and nothing would be checked.
  EXPECT_EQ(Com([](auto& I) {
              I.Quantidade = QtdeLote("999999999999.999999"), I.QuantidadeGravada = QtdeLote("999999999999.999998");
              I.AlteraItemGravado = true;
            }),
            QtdeLote("0.000001"));
}

TEST(LotesSeriesItem, SaldoRecusadoComOsSaldos) {
  // The message's committed figure is derived from these two: 6 available less 10 physical is -4.
  const RLI::TSaldoConsultado Seis{.SaldoEstoque = QtdeLote("6"), .SaldoFisico = QtdeLote("10")};
  const auto Recusa = RLI::RecusaSaldo("080", "TUBO", Seis, QtdeLote("8"), 2);
  // The refusal is an optional, so it is asserted before it is dereferenced; a plain expectation
  // would go on and read an empty one.
  ASSERT_TRUE(Recusa);
  EXPECT_EQ(*Recusa,
            "Saldo do Estoque do produto insuficiente para a operação.\rProduto: 080 - TUBO\r"
            "Saldo Fisico...........: 10,00\rSaldo Empenhado.: -4,00\rSaldo Disponivel....: 6,00\r"
            "Para a Operacao....: 8,00");
  // A balance equal to the quantity is enough; the refusal starts only above it.
  EXPECT_FALSE(RLI::RecusaSaldo("080", "TUBO", Seis, QtdeLote("6"), 2));
  // The orders' 3 already left the balance: 8 fits 6 + 3, the message shows what goes beyond them.
  RLI::TSaldoConsultado ComTres = Seis, ComUm = Seis;
  ComTres.QtdePedido = QtdeLote("3");
  ComUm.QtdePedido = QtdeLote("1");
  EXPECT_FALSE(RLI::RecusaSaldo("080", "TUBO", ComTres, QtdeLote("8"), 2));
  const auto ComPedido = RLI::RecusaSaldo("080", "TUBO", ComUm, QtdeLote("8"), 2);
  ASSERT_TRUE(ComPedido);
  // The orders' 1 is taken from the 8 before the message is written, so it shows 7, which is still
  // more than the balance of 6.
  EXPECT_NE(ComPedido->find("Para a Operacao....: 7,00"), std::string::npos);
  // A default balance counts as zero, so even 0.5 is refused.
  EXPECT_TRUE(RLI::RecusaSaldo("080", "TUBO", {}, QtdeLote("0.5"), 2));
  // A balance of 999 999 999 999,999998 lacks 0,000001 for 999 999 999 999,999999 (equal as doubles),
  // and holds 0,1 + 0,2 for 0,3 (0.30000000000000004 as doubles).
  const RLI::TSaldoConsultado Grande{.SaldoEstoque = QtdeLote("999999999999.999998"),
                                     .SaldoFisico = QtdeLote("999999999999.999998")};
  EXPECT_TRUE(RLI::RecusaSaldo("080", "TUBO", Grande, QtdeLote("999999999999.999999"), 6));
  EXPECT_FALSE(RLI::RecusaSaldo("080", "TUBO", Grande, QtdeLote("999999999999.999998"), 6));
  const RLI::TSaldoConsultado Tres{
      .SaldoEstoque = QtdeLote("0.3"), .SaldoFisico = QtdeLote("0.3")};
  // The sum is made in decimals and equals the balance of 0.3, so the last of the stock can still
  // leave.
  EXPECT_FALSE(RLI::RecusaSaldo("080", "TUBO", Tres, QtdeLote("0.1") + QtdeLote("0.2"), 2));
}

}  // namespace
