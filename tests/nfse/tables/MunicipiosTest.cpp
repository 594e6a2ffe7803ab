/*
 * Checks the conversions between TOM and IBGE municipality codes from both sides, plus the list of
 * municipalities with names and states. A sweep over the TOM range proves that the two conversions
 * undo each other and tallies the result per state, so a row lost or moved between states shows up
 * even when its own round trip still works. Fixed pairs then pin single rows, and two further
 * tests pin the answers for unknown codes and for text that is no integer.
 */
#include "platform/base/Municipios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "platform/base/Erros.h"

namespace {

// Tally of one state, filled during the sweep and compared as a whole with the expected row. The
// defaulted comparison covers every field, so a wrong count or a shifted first or last code is
// enough to fail.
struct TEstado {
  int Municipios = 0;
  int32_t MenorIbge = 0, MaiorIbge = 0;
  int MenorTom = 0, MaiorTom = 0;
  bool operator==(const TEstado&) const = default;
};

}  // namespace

// Sweeps the TOM positions 0 to 9997: each that holds a municipality goes to
// its IBGE code and back, and that code goes to the TOM code and back; the
// municipalities per state must be the expected ones.
TEST(Municipios, TodoMunicipioVaiEVolta) {
  std::map<int, TEstado> Estados;
  int Total = 0, DoSegundoBloco = 0;
  for (int Tom = 0; Tom <= 9997; ++Tom) {
    // The number goes in without leading zeros here and padded to four digits further down, so
    // both spellings must reach the same row.
    const std::string Ibge = ConverteCodigoParaMunicipioIbge(std::to_string(Tom));
    if (Ibge == "-1") continue;
    ASSERT_EQ(Ibge.size(), 7u) << Tom;
    const int32_t NumeroIbge = std::stoi(Ibge);
    // Room for four digits and the terminator; the loop bound of 9997 keeps the text from being
    // cut.
    char TextoTom[5];
    std::snprintf(TextoTom, sizeof TextoTom, "%04d", Tom);
    ASSERT_EQ(ConverteMunicipioIbgeParaTom(NumeroIbge), TextoTom);
    ASSERT_EQ(ConverteCodigoParaMunicipioIbge(TextoTom), Ibge);

    // Integer division leaves the two state digits of a seven-digit code: 3550308 / 100000 = 35.
    // The first access to a state creates its tally with zeros.
    TEstado& E = Estados[NumeroIbge / 100000];
    // The old count is 0 only for a state's first municipality. Both IBGE bounds must start from a
    // real code, since a minimum taken against the initial 0 would stay 0. MenorTom needs no later
    // update because the sweep runs upwards.
    if (E.Municipios++ == 0) E.MenorIbge = E.MaiorIbge = NumeroIbge, E.MenorTom = Tom;
    E.MenorIbge = std::min(E.MenorIbge, NumeroIbge);
    E.MaiorIbge = std::max(E.MaiorIbge, NumeroIbge);
    // Positions only grow, so the last one written is the highest of the state.
    E.MaiorTom = Tom;
    ++Total;
    if (NumeroIbge >= 3145703) ++DoSegundoBloco;
  }
  // Boa Esperança do Norte (MT, 5101837) is newer than the old count of 141
  // for MT, and Barrocas (BA, 2903276) has TOM code 1110.
  const std::map<int, TEstado> Esperado = {
      {11, {52, 1100015, 1101807, 1, 981}},     {12, {22, 1200013, 1200807, 105, 661}},
      {13, {62, 1300029, 1304401, 201, 9851}},  {14, {15, 1400027, 1400704, 26, 315}},
      {15, {144, 1500107, 1508407, 40, 1190}},  {16, {16, 1600055, 1600808, 70, 673}},
      {17, {139, 1700251, 1722107, 72, 9733}},  {21, {217, 2100055, 2114007, 104, 1287}},
      {22, {224, 2200053, 2211704, 266, 9767}}, {23, {184, 2300101, 2314102, 983, 9917}},
      {24, {167, 2400109, 2415008, 412, 3003}}, {25, {223, 2500106, 2517407, 440, 2243}},
      {26, {185, 2600054, 2616506, 544, 3001}}, {27, {102, 2700102, 2709400, 560, 2891}},
      {28, {75, 2800100, 2807600, 2647, 3251}}, {29, {417, 2900108, 2933604, 1110, 9859}},
      {31, {853, 3100104, 3172202, 564, 5731}}, {32, {78, 3200102, 3205309, 758, 6011}},
      {33, {92, 3300100, 3306305, 770, 6009}},  {35, {645, 3500105, 3557303, 790, 7273}},
      {41, {399, 4100103, 4128807, 830, 9983}}, {42, {295, 4200051, 4220000, 886, 9991}},
      {43, {497, 4300034, 4323804, 952, 9829}}, {50, {79, 5000203, 5008404, 141, 9997}},
      {51, {142, 5100102, 5108956, 89, 9937}},  {52, {246, 5200050, 5222302, 31, 9995}},
      {53, {1, 5300108, 5300108, 9701, 9701}},
  };
  // Comparing whole maps also catches a state code that is missing or should not exist.
  EXPECT_EQ(Estados, Esperado);
  EXPECT_EQ(Total, 5571);
  EXPECT_EQ(DoSegundoBloco, 2795);  // 2,794 and Boa Esperança do Norte
}

TEST(Municipios, LinhasConhecidas) {
  // Tom is held as four-digit text because the conversion from IBGE must return the leading zeros,
  // as in "0033".
  const struct {
    int32_t Ibge;
    const char* Tom;
  } Casos[] = {
      {1100015, "0033"},
      {1100106, "0001"},
      {5003157, "9997"},
      {5300108, "9701"},
      {3550308, "7107"},
      {3304557, "6001"},
      {1504752, "1190"},
      {4220000, "1192"},
      {4212650, "1194"},
      {5006275, "1196"},
      {4314548, "1160"},
      {3145703, "4913"},
      {5204557, "0031"},
      {3205309, "5705"},
      {4106902, "7535"},
      {4205407, "8105"},
      {4314902, "8801"},
      {5002704, "9051"},
      {5103403, "9067"},
      {5208707, "9373"},
      {5101837, "1182"},
      {2903276, "1110"},
      // codes off the usual check-digit rule
      {2201919, "2287"},
      {2201988, "0284"},
      {2202251, "2247"},
      {2611533, "2637"},
      {3117836, "0590"},
      {3152131, "0692"},
      {4305871, "6055"},
      {5203939, "0063"},
      {5203962, "0061"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ibge);
    EXPECT_EQ(ConverteMunicipioIbgeParaTom(C.Ibge), C.Tom);
    EXPECT_EQ(ConverteCodigoParaMunicipioIbge(C.Tom), std::to_string(C.Ibge));
  }
}

TEST(Municipios, CodigosSemLinha) {
  // Numbers from 1 to 9999 come back as their own text, without padding: 123 gives "123". Zero,
  // negatives and larger numbers without a row give an empty text, even right beside a real code,
  // as 1100016 is beside 1100015.
  const struct {
    int32_t Ibge;
    const char* Tom;
  } Ibges[] = {
      {123, "123"}, {1, "1"},      {9999, "9999"}, {0, ""},       {-5, ""},
      {10000, ""},  {1100016, ""}, {5300109, ""},  {2000000, ""}, {9999999, ""},
  };
  for (const auto& C : Ibges) {
    SCOPED_TRACE(C.Ibge);
    EXPECT_EQ(ConverteMunicipioIbgeParaTom(C.Ibge), C.Tom);
  }

  // The text is read as an integer before the lookup, so leading blanks, a plus sign and
  // hexadecimal forms count: "$1F", "x1f" and "0X1F" are all 31. A readable number without a row
  // gives "-1", up to the largest 64-bit value.
  const struct {
    const char* Tom;
    const char* Ibge;
  } Toms[] = {
      {"1", "1100106"},
      {"0001", "1100106"},
      {"00001", "1100106"},
      {"31", "5204557"},
      {"031", "5204557"},
      {"  31", "5204557"},
      {"+31", "5204557"},
      {"$1F", "5204557"},
      {"x1f", "5204557"},
      {"0X1F", "5204557"},
      {"0", "-1"},
      {"-0", "-1"},
      {"9998", "-1"},
      {"9999", "-1"},
      {"10000", "-1"},
      {"-1", "-1"},
      {"7108", "-1"},
      {"-$1", "-1"},
      {"9223372036854775807", "-1"},
  };
  for (const auto& C : Toms) {
    SCOPED_TRACE(C.Tom);
    EXPECT_EQ(ConverteCodigoParaMunicipioIbge(C.Tom), C.Ibge);
  }
}

TEST(Municipios, TomQueNaoEInteiroFalha) {
  // Blanks are accepted before the number but not after it, as "31 " shows. The last two are 2^63
  // and 2^64, just past what 64 signed or unsigned bits hold, so they fail as text instead of
  // counting as unknown codes.
  for (const char* Texto : {"abc", "", "  ", "31 ", "3a1", "0x", "$", "--1", "+-1", "1.0",
                            "9223372036854775808", "$10000000000000000"}) {
    SCOPED_TRACE(Texto);
    try {
      ConverteCodigoParaMunicipioIbge(Texto);
      // Reached only when the call returns normally; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << "nothing raised";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.what(), "'" + std::string(Texto) + "' is not a valid integer value");
    }
  }
}

// The list holds every municipality once, by IBGE code, each of the state
// its code's first two digits name, with the IBGE's spelling of its name.
TEST(Municipios, ListaComNomeEEstado) {
  const std::vector<TMunicipio> Lista = ListaMunicipios();
  ASSERT_EQ(Lista.size(), 5571u);
  EXPECT_TRUE(std::is_sorted(Lista.begin(), Lista.end(),
                             [](const TMunicipio& A, const TMunicipio& B) { return A.CodigoIbge < B.CodigoIbge; }));
  // A sample of states whose abbreviation is checked for every municipality; for the others the
  // loop checks only that it has two characters.
  const std::map<int, std::string_view> Siglas{{11, "RO"}, {23, "CE"}, {35, "SP"}, {43, "RS"}, {53, "DF"}};
  for (const TMunicipio& M : Lista) {
    ASSERT_FALSE(M.Nome.empty()) << M.CodigoIbge;
    ASSERT_EQ(M.Uf.size(), 2u) << M.CodigoIbge;
    const auto Sigla = Siglas.find(M.CodigoIbge / 100000);
    if (Sigla != Siglas.end()) {
      EXPECT_EQ(M.Uf, Sigla->second) << M.CodigoIbge;
    }
  }
  const struct {
    int32_t Ibge;
    std::string_view Nome, Uf;
  } Casos[] = {{3550308, "São Paulo", "SP"},
               {3509502, "Campinas", "SP"},
               {1100015, "Alta Floresta D'Oeste", "RO"},
               {5300108, "Brasília", "DF"},
               {4314902, "Porto Alegre", "RS"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ibge);
    const auto Achado = std::find_if(Lista.begin(), Lista.end(),
                                     [&](const TMunicipio& M) { return M.CodigoIbge == C.Ibge; });
    // Must be a fatal check, because the next lines dereference the iterator and the end of the
    // list has no element.
    ASSERT_NE(Achado, Lista.end());
    EXPECT_EQ(Achado->Nome, C.Nome);
    EXPECT_EQ(Achado->Uf, C.Uf);
  }
}
