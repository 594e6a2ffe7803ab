/*
 * Checks the conversions between country numbers and two-letter codes, first on known pairs and
 * unknown input, then by sweeping both sides. The two sweeps must find the same number of rows, so
 * an entry reachable from one side only is noticed.
 */
#include "nfse/tables/Paises.h"

#include <gtest/gtest.h>

TEST(Paises, NumeroESiglaConhecidos) {
  const struct {
    int32_t Numero;
    const char* Sigla;
  } Casos[] = {
      {1058, "BR"}, {2496, "US"}, {132, "AF"},  {8907, "ZM"}, {990, "BQ"},
      {981, "BA"},  {6980, "SX"}, {6971, "SM"}, {8753, "WF"}, {8702, "FJ"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sigla);
    EXPECT_EQ(ConvertePaisParaSiglaIso(C.Numero), C.Sigla);
    EXPECT_EQ(ConverteSiglaIsoParaPais(C.Sigla), C.Numero);
  }
  // An unknown number gives "ZZ", while an unknown code gives 0. The lookup by letters is exact:
  // lower case, surrounding blanks or a third letter find nothing.
  for (int32_t Numero : {0, -1058, 9999, 1057})
    EXPECT_EQ(ConvertePaisParaSiglaIso(Numero), "ZZ") << Numero;
  for (const char* Sigla : {"br", " BR", "BR ", "", "ZZ", "BRA"})
    EXPECT_EQ(ConverteSiglaIsoParaPais(Sigla), 0) << Sigla;
}

// Sweeps all numbers below 10000 and all pairs of capitals: 248 rows each way,
// every one coming back to where it started.
TEST(Paises, CadaLinhaVaiEVolta) {
  int Numeros = 0;
  for (int32_t Numero = 0; Numero < 10000; ++Numero) {
    const std::string Sigla = ConvertePaisParaSiglaIso(Numero);
    if (Sigla == "ZZ") continue;
    ++Numeros;
    EXPECT_EQ(ConverteSiglaIsoParaPais(Sigla), Numero) << Sigla;
  }
  int Siglas = 0;
  for (char A = 'A'; A <= 'Z'; ++A) {
    for (char B = 'A'; B <= 'Z'; ++B) {
      const std::string Sigla{A, B};
      const int32_t Numero = ConverteSiglaIsoParaPais(Sigla);
      // The pair "ZZ" also leaves here, since it converts to 0.
      if (Numero == 0) continue;
      ++Siglas;
      EXPECT_EQ(ConvertePaisParaSiglaIso(Numero), Sigla);
    }
  }
  EXPECT_EQ(Numeros, 248);
  EXPECT_EQ(Siglas, 248);
}
