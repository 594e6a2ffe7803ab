// The production cost query's figures, worked by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/producao/CustoOrdemProducao.h"

namespace {

// Values are parsed from text, so 1.333 enters as written and not as the nearest binary fraction.
TDecimal DecimalCustoOP(const char* Texto) { return TDecimal::DeTexto(Texto); }

}  // namespace

using namespace CustoOrdemProducao;

// 3 x 10,00 issued less 1 x 10,00 returned; 2,5 x 1,333 = 3,3325 -> 3,33;
// 7 200 s at 36,00 an hour is 72,00, 100 s at 10 an hour 0,2777 -> 0,28;
// 5,000000 unit indirect cost x 10 made is 50,00.
TEST(CustoOrdemProducao, ValoresAoCentavo) {
  EXPECT_EQ(ValorInsumo(DecimalCustoOP("3"), DecimalCustoOP("10"), "S"), DecimalCustoOP("30.00"));
  EXPECT_EQ(ValorInsumo(DecimalCustoOP("1"), DecimalCustoOP("10"), "E"), DecimalCustoOP("-10.00"));
  // Comparing the text and not the value also pins the number of decimals: 3.3325 has to come out
  // with exactly two.
  EXPECT_EQ(ValorInsumo(DecimalCustoOP("2.5"), DecimalCustoOP("1.333"), "S").ParaTexto(), "3.33");
  EXPECT_EQ(CustoDiretoFase(7200, DecimalCustoOP("36")).ParaTexto(), "72.00");
  EXPECT_EQ(CustoDiretoFase(100, DecimalCustoOP("10")).ParaTexto(), "0.28");
  EXPECT_EQ(CustoDiretoFase(0, DecimalCustoOP("10")).ParaTexto(), "0.00");
  EXPECT_EQ(CustoIndireto(DecimalCustoOP("5.000000"), DecimalCustoOP("10")).ParaTexto(), "50.00");
  // 0.333333 x 3 is 0.999999, which reaches 1.00 only because the product is rounded, not cut.
  EXPECT_EQ(CustoIndireto(DecimalCustoOP("0.333333"), DecimalCustoOP("3")).ParaTexto(), "1.00");
  // Indireto is left out here, so its default has to count as zero: 20 + 72 + 50 + 15 = 157.
  TCustos Fase{.Insumos = DecimalCustoOP("20"),
               .DiretoFase = DecimalCustoOP("72"),
               .MO = DecimalCustoOP("50"),
               .OutrasDespesas = DecimalCustoOP("15")};
  TCustos Ordem{.Indireto = DecimalCustoOP("100")};
  Ordem += Fase;
  EXPECT_EQ(Fase.Total(), DecimalCustoOP("157"));
  EXPECT_EQ(Ordem.Total(), DecimalCustoOP("257"));
}

TEST(CustoOrdemProducao, TextosDeHoras) {
  // Hours are not wrapped at 24: 4 443 900 s is 1 234 hours (4 442 400 s) and 25 minutes. A
  // negative span shows as zero.
  const struct {
    int64_t Segundos;
    const char* Texto;
  } Casos[] = {{108000, "30:00:00"}, {106200, "29:30:00"},    {3661, "01:01:01"},
               {0, "00:00:00"},      {4443900, "1234:25:00"}, {-5, "00:00:00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(TextoHoras(C.Segundos), C.Texto);
  }
  EXPECT_EQ(SegundosDoTexto("00:30:00"), 1800);
  // Two parts are read as hours and minutes: 3 600 + 15 x 60 = 4 500. Empty or unreadable text
  // gives 0.
  EXPECT_EQ(SegundosDoTexto("01:15"), 4500);
  EXPECT_EQ(SegundosDoTexto(""), 0);
  EXPECT_EQ(SegundosDoTexto("x"), 0);
}

// 08:00 of one day to 14:00 of the next is 30 hours; no end date, none.
TEST(CustoOrdemProducao, SpanDoApontamento) {
  const TDateTime Dia = EncodeDate(2026, 3, 2);
  EXPECT_EQ(SegundosEntre(Dia, EncodeTime(8, 0, 0, 0), Dia + 1, EncodeTime(14, 0, 0, 0)), 108000);
  EXPECT_EQ(SegundosEntre(Dia, EncodeTime(8, 0, 0, 0), 0, 0), std::nullopt);
  // An end earlier than the start is taken as past midnight: 22:00 to 02:00 is 2 - 22 + 24 = 4
  // hours.
  EXPECT_EQ(HorasFuncionario(22 * 3600, 2 * 3600), "04:00:00");
  EXPECT_EQ(HorasFuncionario(8 * 3600, 12 * 3600 + 1800), "04:30:00");
  // Without a start the text is empty, which keeps an unknown time apart from a worked time of
  // zero.
  EXPECT_EQ(HorasFuncionario(std::nullopt, 2 * 3600), "");
}
