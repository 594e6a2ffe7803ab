#include "platform/base/Numero.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"

TEST(TextoDecimal, ArredondaOs18DigitosMetadeParaLonge) {
  const struct {
    long double Valor;
    int Decimais;
    const char* Texto;
  } Casos[] = {
      {0.125L, 2, "0.13"},
      {-0.125L, 2, "-0.13"},
      {2.5L, 0, "3"},
      {-0.5L, 0, "-1"},
      {static_cast<double>(2.675), 2, "2.67"},   // base-2 value lies below the half
      {static_cast<double>(1.005), 2, "1.00"},
      {1234.5678L, 2, "1234.57"},
      {999.995L, 2, "1000.00"},
      {0.0L, 3, "0.000"},
      {-0.001L, 2, "0.00"},  // no "-0.00"
      {0.004L, 0, "0"},
      {1e20L, 0, "100000000000000000000"},
      {0.000001L, 4, "0.0000"},
      {0.00005L, 4, "0.0001"},
      {42.0L, 0, "42"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(TextoDecimal(C.Valor, C.Decimais), C.Texto);
  }
}

TEST(LeReal, AceitaSoNumerosInteiros) {
  EXPECT_EQ(LeReal("12.5"), 12.5L);
  EXPECT_EQ(LeReal("-.5"), -0.5L);
  EXPECT_EQ(LeReal("+1e3"), 1000.0L);
  EXPECT_EQ(LeReal("7."), 7.0L);
  for (const char* Ruim : {"", " 1", "1 ", "1,5", "1.2.3", "e5", "1e", "-", ".", "abc"}) {
    SCOPED_TRACE(Ruim);
    EXPECT_FALSE(TentaLeReal(Ruim).has_value());
  }
  EXPECT_THROW(LeReal("x"), EConvertError);
}

TEST(LeInteiro64, LimitesEErros) {
  EXPECT_EQ(LeInteiro64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(LeInteiro64("+42"), 42);
  EXPECT_FALSE(TentaLeInteiro64("9223372036854775808").has_value());
  EXPECT_FALSE(TentaLeInteiro64("1.0").has_value());
  EXPECT_FALSE(TentaLeInteiro64("+-1").has_value());
  EXPECT_THROW(LeInteiro64(""), EConvertError);
}
