#include "platform/base/Currency.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"

TEST(Currency, TextoIdaEVolta) {
  const struct {
    const char* Entrada;
    int64_t Unidades;
    const char* Saida;
  } Casos[] = {
      {"1234.5", 12345000, "1234.5000"}, {"-0.0001", -1, "-0.0001"},
      {"12", 120000, "12.0000"},         {".5", 5000, "0.5000"},
      {"0.00005", 1, "0.0001"},          {"-0.00005", -1, "-0.0001"},
      {"0.00004", 0, "0.0000"},          {"922337203685477.5807", INT64_MAX, "922337203685477.5807"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Entrada);
    const Currency V = Currency::DeTexto(C.Entrada);
    EXPECT_EQ(V.Unidades(), C.Unidades);
    EXPECT_EQ(V.ParaTexto(), C.Saida);
  }
  for (const char* Ruim : {"", "-", "1,5", "1.2.3", "a", "922337203685477.5808"}) {
    SCOPED_TRACE(Ruim);
    EXPECT_ANY_THROW(Currency::DeTexto(Ruim));
  }
}

TEST(Currency, AritmeticaExata) {
  const Currency A = Currency::DeTexto("0.1"), B = Currency::DeTexto("0.2");
  EXPECT_EQ(A + B, Currency::DeTexto("0.3"));
  EXPECT_EQ((Currency::DeTexto("10") / Currency(3)).ParaTexto(), "3.3333");
  EXPECT_EQ((Currency::DeTexto("-20") / Currency(3)).ParaTexto(), "-6.6667");
  EXPECT_EQ((Currency::DeTexto("1.0005") * Currency::DeTexto("0.5")).ParaTexto(), "0.5003");
  EXPECT_EQ((Currency::DeTexto("-1.0005") * Currency::DeTexto("0.5")).ParaTexto(), "-0.5003");
  EXPECT_EQ(Currency::DeTexto("2.675").ParaTexto(2), "2.68");
  EXPECT_EQ(Currency::DeTexto("-2.675").ParaTexto(0), "-3");
  EXPECT_THROW(Currency::DeTexto("922337203685477") * Currency(10), EOverflow);
  EXPECT_THROW(Currency(1) / Currency(0), EOverflow);
}

TEST(Currency, DeRealPassaPeloTextoDecimal) {
  EXPECT_EQ(Currency::DeReal(0.1).Unidades(), 1000);
  EXPECT_EQ(Currency::DeReal(19.99).Unidades(), 199900);
  EXPECT_EQ(Currency::DeReal(-0.00005L).Unidades(), -1);
}
