/*
 * Pins the lenient conversions between provider JSON and note fields: text to integer, rounded
 * amounts, members with defaults, and dates read by character position. Bad or absent input gives
 * zero, an empty string or a null pointer instead of an exception, so callers cannot tell a
 * missing value from a real zero.
 */
#include "nfse/core/JsonNFSe.h"

#include <gtest/gtest.h>

using namespace NFSe;

TEST(JsonNFSe, InteirosDeTextos) {
  // The whole trimmed text must be an integer, so 01310-100 gives 0 and not 1310. Twenty nines
  // exceed the int64_t range and also give 0.
  const struct {
    const char* Texto;
    int64_t Valor;
  } Casos[] = {{"00012", 12}, {" 42 ", 42}, {"A1", 0}, {"01310-100", 0}, {"", 0},
               {"-7", -7}, {"1.5", 0}, {"99999999999999999999", 0}};
  for (const auto& Caso : Casos) EXPECT_EQ(InteiroDoTexto(Caso.Texto), Caso.Valor) << Caso.Texto;
}

TEST(JsonNFSe, ValoresArredondadosSemRuido) {
  // 1.005 is stored slightly below its decimal value, so plain scaling and rounding would give
  // 1.0; the expected 1.01 needs a correction first. Halves move away from zero for both signs.
  // Whole amounts keep ".0" because they stay floating-point in the JSON.
  const struct {
    double Valor;
    int Casas;
    const char* Json;
  } Casos[] = {{100, 2, "100.0"}, {94.5, 2, "94.5"}, {1.005, 2, "1.01"}, {-1.005, 2, "-1.01"},
               {0.1 + 0.2, 2, "0.3"}, {1.23456, 4, "1.2346"}, {0, 2, "0.0"}};
  for (const auto& Caso : Casos)
    EXPECT_EQ(nlohmann::json(ValorJson(Caso.Valor, Caso.Casas)).dump(), Caso.Json) << Caso.Valor;
}

TEST(JsonNFSe, MembrosComPadroes) {
  const nlohmann::json J = nlohmann::json::parse(
      R"({"t":"x","n":12,"z":null,"s":" 2.5 ","o":{"a":1},"l":[1]})");
  EXPECT_EQ(TextoJson(J, "t"), "x");
  EXPECT_EQ(TextoJson(J, "n"), "12");
  EXPECT_EQ(TextoJson(J, "z"), "");
  EXPECT_EQ(TextoJson(J, "falta"), "");
  EXPECT_DOUBLE_EQ(NumeroJson(J, "n"), 12);
  // Numbers sent as strings are accepted, with surrounding spaces ignored.
  EXPECT_DOUBLE_EQ(NumeroJson(J, "s"), 2.5);
  EXPECT_DOUBLE_EQ(NumeroJson(J, "t"), 0);
  EXPECT_DOUBLE_EQ(NumeroJson(J, "z"), 0);
  EXPECT_NE(ObjetoJson(J, "o"), nullptr);
  // An array is not an object, so it gives a null pointer just as an absent member does.
  EXPECT_EQ(ObjetoJson(J, "l"), nullptr);
  EXPECT_EQ(ObjetoJson(J, "falta"), nullptr);
}

TEST(JsonNFSe, DatasPorPosicao) {
  EXPECT_DOUBLE_EQ(LeDataHoraPorPosicao("2024-03-05T14:30:05.123"),
                   EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 5, 123));
  // Missing seconds count as zero, and a text with only a date gives midnight.
  EXPECT_DOUBLE_EQ(LeDataHoraPorPosicao("2024-03-05T14:30"),
                   EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0));
  EXPECT_EQ(LeDataHoraPorPosicao("2024-03-05"), EncodeDate(2024, 3, 5));
  // Month 13 makes the date invalid and yields 0, the same result as empty text.
  EXPECT_EQ(LeDataPorPosicao("2024-13-05"), 0);
  EXPECT_EQ(LeDataPorPosicao(""), 0);
}
