/*
 * Pins the arithmetic of a stock count against figures worked by hand. Every adjustment comes from
 * comparing a current figure with a counted one: the sign gives the type and the distance gives
 * the amount, for quantities and for money. TContagem carries that through the edits of a dialog,
 * where leaving the quantity or the price recomputes the value when the field really changed. The
 * lot tests pass the same filter settings and date to the total and to the movement lines, and the
 * serial tests feed the quantity adjustment into the matching of listed numbers against stock.
 */
#include "regras/estoque/ContagemInventario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContagemTeste {

using namespace ContagemInventario;

// Numbers enter as text and not as double literals, so 0.335 reaches the rounding case exactly as
// written.
TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

// The amount is a distance and carries no sign: 10 to 7 is "Saída" with 3, not -3. With no
// difference the type and the letter are both empty, so a caller must expect neither "E" nor "S".
TEST(ContagemInventario, TipoEAjustePelaDiferenca) {
  struct Caso {
    const char *Atual, *Apurado, *Tipo, *Ajuste, *Letra;
  };
  // The 60.00 to 50.00 row is money going through the same function as the quantities. Its
  // expected "10" has no decimals, so the number is what has to match.
  for (const Caso& C :
       {Caso{"10", "12", "Entrada", "2", "E"}, Caso{"10", "10", "", "0", ""}, Caso{"10", "7", "Saída", "3", "S"},
        Caso{"60.00", "50.00", "Saída", "10", "S"}, Caso{"0", "0.5", "Entrada", "0.5", "E"}}) {
    // The rows share the same expectations, so the trace is what tells which pair of figures
    // failed.
    SCOPED_TRACE(std::string(C.Atual) + " -> " + C.Apurado);
    const TAjuste A = Ajuste(D(C.Atual), D(C.Apurado));
    EXPECT_EQ(A.Tipo, C.Tipo);
    EXPECT_EQ(A.Quantidade, D(C.Ajuste));
    EXPECT_EQ(LetraTipo(A), C.Letra);
  }
}

TEST(ContagemInventario, ValorApuradoArredondaUmaVezNoCentavo) {
  // The product is rounded, not the price: rounding 0.335 to 0.34 first would make the next case
  // 1.02 in place of 1.01.
  EXPECT_EQ(ValorApurado(D("12"), D("7.00")), D("84.00"));
  // 3 × 0.335 = 1.005, half up to 1.01.
  EXPECT_EQ(ValorApurado(D("3"), D("0.335")), D("1.01"));
  // A price of zero gives a value of zero and does not fall back on an earlier value; the count
  // without a price further down depends on this.
  EXPECT_EQ(ValorApurado(D("7"), D("0")), D("0.00"));
}

// Balance 10, value 60.00: the table of the quantity and value dialog.
TEST(ContagemInventario, QuantidadeEValorDaContagem) {
  {
    SCOPED_TRACE("contado 12 a 7,00");
    // Both amounts start at 60.00, so a fresh count has no value difference until something is
    // edited.
    TContagem C(D("10"), D("60.00"), D("60.00"));
    // True reports that the quantity changed. The price is still zero here, so the value settles
    // after the price is left: 12 x 7.00 = 84.00, which is 24.00 above the 60.00 in stock.
    EXPECT_TRUE(C.SaiQuantidade(D("12")));
    EXPECT_TRUE(C.SaiPreco(D("7.00")));
    EXPECT_EQ(C.ValorApurado(), D("84.00"));
    EXPECT_EQ(C.AjusteQuantidade(), (TAjuste{"Entrada", D("2")}));
    EXPECT_EQ(C.AjusteValor(), (TAjuste{"Entrada", D("24.00")}));
  }
  {
    SCOPED_TRACE("valor digitado 50,00");
    TContagem C(D("10"), D("60.00"), D("60.00"));
    // Leaving the field with the balance it already had reports no change and leaves the value
    // alone, so what follows comes from the typed 50.00.
    EXPECT_FALSE(C.SaiQuantidade(D("10")));
    C.DigitaValor(D("50.00"));
    EXPECT_EQ(C.AjusteQuantidade(), (TAjuste{"", D("0")}));
    EXPECT_EQ(C.AjusteValor(), (TAjuste{"Saída", D("10.00")}));
    // The quantity adjustment is empty, but the 10.00 of value alone is enough for a posting.
    EXPECT_FALSE(C.NadaALancar());
  }
  {
    SCOPED_TRACE("nada mudou");
    TContagem C(D("10"), D("60.00"), D("60.00"));
    EXPECT_FALSE(C.SaiQuantidade(D("10")));
    // The price starts at zero, so leaving it at zero is no change. Were it taken as one, 10 x 0
    // would wipe out the value and post an exit of 60.00.
    EXPECT_FALSE(C.SaiPreco(D("0")));
    EXPECT_TRUE(C.NadaALancar());
  }
  {
    SCOPED_TRACE("contado 7 sem preço");
    TContagem C(D("10"), D("60.00"), D("60.00"));
    // A changed quantity recomputes the value even without a price: 7 x 0 = 0.00, so the whole
    // 60.00 leaves along with the 3 units.
    EXPECT_TRUE(C.SaiQuantidade(D("7")));
    EXPECT_EQ(C.ValorApurado(), D("0.00"));
    EXPECT_EQ(C.AjusteQuantidade(), (TAjuste{"Saída", D("3")}));
    EXPECT_EQ(C.AjusteValor(), (TAjuste{"Saída", D("60.00")}));
  }
  {
    SCOPED_TRACE("preço sem mudança mantém o valor digitado");
    TContagem C(D("10"), D("60.00"), D("60.00"));
    EXPECT_TRUE(C.SaiPreco(D("6.50")));
    EXPECT_EQ(C.ValorApurado(), D("65.00"));
    C.DigitaValor(D("61.00"));
    // The price is compared with the one last left, 6.50, and not with the starting zero. Without
    // that, merely passing through the field would put 65.00 back over the typed 61.00.
    EXPECT_FALSE(C.SaiPreco(D("6.50")));
    EXPECT_FALSE(C.SaiQuantidade(D("10")));
    EXPECT_EQ(C.ValorApurado(), D("61.00"));
  }
}

// Either flag alone keeps the expired lot of 4 visible, and both together hide it. An expired lot
// counted from 0 to 2 stays visible even then, so a quantity just entered does not vanish from the
// list.
TEST(ContagemInventario, FiltroDosLotes) {
  const TDateTime Data = EncodeDate(2027, 3, 31);
  const TLoteContado Vencido{1, "V", EncodeDate(2027, 3, 30), D("4"), D("4")};
  const TLoteContado VencidoZerado{2, "VZ", EncodeDate(2027, 3, 30), D("0"), D("0")};
  const TLoteContado VencidoContado{3, "VC", EncodeDate(2027, 3, 30), D("0"), D("2")};
  // This lot expires on the day of the count and is not yet expired: with the second flag alone it
  // stays, while the empty lot that expired one day earlier goes.
  const TLoteContado Zerado{4, "Z", EncodeDate(2027, 3, 31), D("0"), D("0")};
  // A validity of 0 means no expiry date. Compared as an ordinary date it would lie before any
  // count and hide this lot under the second flag.
  const TLoteContado SemValidade{5, "S", 0, D("0"), D("0")};
  const TLoteContado Bom{6, "B", EncodeDate(2028, 1, 1), D("3"), D("3")};
  struct Caso {
    const TLoteContado& Lote;
    bool Zerados, Vencidos, Visivel;
  };
  for (const Caso& C :
       {Caso{Vencido, false, true, true}, Caso{Vencido, true, true, false}, Caso{Vencido, true, false, true},
        Caso{Vencido, false, false, true}, Caso{VencidoZerado, false, true, false},
        Caso{VencidoZerado, false, false, true}, Caso{VencidoContado, true, true, true},
        Caso{VencidoContado, false, true, true}, Caso{Zerado, true, false, false}, Caso{Zerado, false, true, true},
        Caso{SemValidade, false, true, true}, Caso{SemValidade, true, true, false}, Caso{Bom, true, true, true}}) {
    SCOPED_TRACE(C.Lote.Numero + (C.Zerados ? " zerados" : "") + (C.Vencidos ? " vencidos" : ""));
    EXPECT_EQ(LoteVisivel(C.Lote, C.Zerados, C.Vencidos, Data), C.Visivel);
  }
  // The total adds the counted quantities of the visible lots: 4 + 3 = 7, and 3 once both flags
  // hide the expired one. Changing the filter therefore changes the total.
  const std::vector<TLoteContado> Lotes{Vencido, Bom};
  EXPECT_EQ(TotalApurado(Lotes, false, true, Data), D("7"));
  EXPECT_EQ(TotalApurado(Lotes, true, true, Data), D("3"));
}

TEST(ContagemInventario, LinhasDeLoteSoDosQueMudaram) {
  const TDateTime Data = EncodeDate(2027, 3, 31);
  // None of these lots has an expiry and the first flag is off, so the filter hides nothing. Lot 3
  // gets no line purely because 4 was counted as 4.
  const std::vector<TLoteContado> Lotes{{1, "A", 0, D("5"), D("6")},
                                        {2, "B", 0, D("3"), D("2")},
                                        {3, "C", 0, D("4"), D("4")},
                                        {4, "Novo", 0, D("0"), D("10")}};
  EXPECT_EQ(LinhasLote(Lotes, false, true, Data),
            (std::vector<TLinhaLote>{{1, D("1"), "E"}, {2, D("1"), "S"}, {4, D("10"), "E"}}));
  // Lots without a line still count in the total: 6 + 2 + 4 + 10 = 22. Against the 12 in stock
  // that is 10 more, the same as the lines' 1 - 1 + 10.
  EXPECT_EQ(TotalApurado(Lotes, false, true, Data), D("22"));
  const std::vector<TLoteContado> Iguais{{1, "A", 0, D("5"), D("5")}};
  EXPECT_TRUE(LinhasLote(Iguais, false, true, Data).empty());
}

// The listed numbers must explain the whole adjustment in one direction. An entry attaches those
// listed and not in stock, an exit those in stock and not listed; when numbers differ on both
// sides nothing is attached and both sides are reported.
TEST(ContagemInventario, SeriesQueFazemADiferenca) {
  const TNumeroSerie S1{1, "S1"}, S2{2, "S2"}, S3{3, "S3"}, S4{4, "S4"}, S5{5, "S5"};
  const std::vector<TNumeroSerie> Estoque{S1, S2, S3};
  const auto Conta = [&](const std::vector<TNumeroSerie>& Listados) {
    // The counted quantity is the length of the list, so the adjustment always agrees with the
    // list in number and a refusal comes from which serials are in it.
    return SeriesDaContagem(Estoque, Listados, Ajuste(D("3"), TDecimal(static_cast<int64_t>(Listados.size()), 0)));
  };
  {
    SCOPED_TRACE("S1 a S5");
    // Five listed against three in stock is an entry of 2, exactly S4 and S5.
    const auto R = Conta({S1, S2, S3, S4, S5});
    EXPECT_TRUE(R.Confere());
    EXPECT_EQ(R.Anexar, (std::vector<TNumeroSerie>{S4, S5}));
  }
  {
    SCOPED_TRACE("só S1");
    // One listed is an exit of 2, so the numbers attached are the ones missing from the list.
    const auto R = Conta({S1});
    EXPECT_TRUE(R.Confere());
    EXPECT_EQ(R.Anexar, (std::vector<TNumeroSerie>{S2, S3}));
  }
  {
    SCOPED_TRACE("S1, S2, S4");
    // Three against three gives an adjustment of 0, yet S4 has taken the place of S3. Comparing
    // quantities alone would let this exchange through.
    const auto R = Conta({S1, S2, S4});
    EXPECT_FALSE(R.Confere());
    EXPECT_TRUE(R.Anexar.empty());
    EXPECT_EQ(R.ForaDoEstoque, std::vector<std::string>{"S4"});
    EXPECT_EQ(R.NaoListados, std::vector<std::string>{"S3"});
    EXPECT_EQ(MensagemSeriesDivergentes(R),
              "Os números de série listados não conferem com o estoque.\nListados e fora do estoque: S4.\n"
              "No estoque e não listados: S3.");
  }
  {
    SCOPED_TRACE("S1, S4, S5: entrada de 0 com S2 e S3 faltando");
    const auto R = Conta({S1, S4, S5});
    EXPECT_FALSE(R.Confere());
  }
  {
    SCOPED_TRACE("S2, S4, S5, S1: entrada de 1 com S3 faltando");
    // The entry is 1 but two listed numbers are outside the stock, offset by the missing S3. The
    // order of the list does not matter: S1 comes last and is still matched.
    const auto R = Conta({S2, S4, S5, S1});
    EXPECT_FALSE(R.Confere());
    EXPECT_EQ(R.ForaDoEstoque, (std::vector<std::string>{"S4", "S5"}));
    EXPECT_EQ(R.NaoListados, std::vector<std::string>{"S3"});
  }
}

// Lot control is decided before serial control: with both set, modes 0 and 1 open the lot dialog.
TEST(ContagemInventario, DialogoPorModoELoteESerie) {
  struct Caso {
    int Modo;
    bool Lote, Serie;
    TDialogoContagem Dialogo;
  };
  // In these rows the first flag of the dialog follows the lot control and the second is off in
  // mode 0 and on in modes 1 and 2. The third is set in a single row, mode 2 with serial control
  // and no lot; mode 1 opens the same dialog there without it.
  for (const Caso& C : {
           Caso{0, false, false, {"AbreLctoInventarioQtde", false, false, false}},
           Caso{0, true, false, {"AbreLctoInventarioQtdeLoteProduto", true, false, false}},
           Caso{0, true, true, {"AbreLctoInventarioQtdeLoteProduto", true, false, false}},
           Caso{0, false, true, {"AbreLctoInventarioQtdeNumeroSerie", false, false, false}},
           Caso{1, false, false, {"AbreLctoInventarioValorizacao", false, true, false}},
           Caso{1, true, true, {"AbreLctoInventarioLoteProduto", true, true, false}},
           Caso{1, false, true, {"AbreLctoInventarioNumeroSerie", false, true, false}},
           Caso{2, false, false, {"AbreLctoInventario", false, true, false}},
           Caso{2, true, false, {"AbreLctoInventarioLoteProduto", true, true, false}},
           Caso{2, false, true, {"AbreLctoInventarioNumeroSerie", false, true, true}},
       }) {
    SCOPED_TRACE(std::to_string(C.Modo) + (C.Lote ? " lote" : "") + (C.Serie ? " série" : ""));
    EXPECT_EQ(DialogoContagem(C.Modo, C.Lote, C.Serie), C.Dialogo);
  }
}

}  // namespace ContagemTeste
