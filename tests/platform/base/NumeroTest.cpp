#include "platform/base/Numero.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ArredondaInteiro.h"
#include "platform/base/Erros.h"

// TextoDecimal reads the 18 digits of a value that is a double from the
// double's formatter: they must be the long double formatter's, ties and
// all, over values of every size.
TEST(TextoDecimal, DigitosDoDoubleIguaisAosDoLongDouble) {
  std::vector<double> Valores;
  std::mt19937_64 Sorteio(60);
  for (int I = 0; I < 200000; ++I) {
    double D;
    const uint64_t Bits = Sorteio();
    std::memcpy(&D, &Bits, sizeof D);
    if (std::isfinite(D)) Valores.push_back(D);
  }
  for (int64_t K = 0; K < 200000; ++K) {
    Valores.push_back(static_cast<double>(K) / 100);
    Valores.push_back(static_cast<double>(K) / 10000 + 1234);
    Valores.push_back(static_cast<double>(Sorteio() % 100000000000) / 1000);
    // Exact ties at the 18th digit: 19 significant digits ending in 5.
    Valores.push_back(std::ldexp(static_cast<double>((1 << 18) + 2 * K + 1), -18));
    Valores.push_back(std::ldexp(static_cast<double>(K + 1), -60));
  }
  for (const double D : Valores) {
    char Duplo[64], Longo[64];
    const char* FimDuplo = std::to_chars(Duplo, Duplo + sizeof Duplo, D,
                                         std::chars_format::scientific, 17).ptr;
    const char* FimLongo = std::to_chars(Longo, Longo + sizeof Longo, static_cast<long double>(D),
                                         std::chars_format::scientific, 17).ptr;
    ASSERT_EQ(std::string_view(Duplo, FimDuplo - Duplo), std::string_view(Longo, FimLongo - Longo));
  }
}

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

// A double that reads back from a decimal with Decimais decimals is written
// as that decimal only while at most 15 digits reach its last decimal, and
// only when it is normal; otherwise its 18 digits show through.
TEST(TextoDecimal, DoubleDeCasasDemaisUsaOsDezoitoDigitos) {
  const struct {
    double Valor;
    int Decimais;
    std::string Texto;
  } Casos[] = {
      {0.1, 15, "0.100000000000000"},
      {0.1, 17, "0.10000000000000001"},
      {599333554.946006, 6, "599333554.946006"},
      {599333554.946006, 7, "599333554.9460059"},
      {0.000959749586424998, 18, "0.000959749586424998"},
      {0.000959749586424998, 20, "0.00095974958642499795"},
      {12.3456, 10, "12.3456000000"},
      {1e300, 0, "100000000000000005" + std::string(283, '0')},
      {std::numeric_limits<double>::denorm_min(), 325, "0." + std::string(323, '0') + "49"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(TextoDecimal(C.Valor, C.Decimais), C.Texto);
    EXPECT_EQ(TextoDecimal(-C.Valor, C.Decimais), "-" + C.Texto);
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

// The nearest whole number with ties to even, as the library's rounding in
// its default mode, up to where every double is whole.
TEST(ArredondaParaInteiro, MetadeParaOPar) {
  const double Infinito = std::numeric_limits<double>::infinity();
  const struct {
    double Valor, Inteiro;
  } Casos[] = {{0.5, 0},
               {1.5, 2},
               {2.5, 2},
               {-0.5, 0},
               {-1.5, -2},
               {-2.5, -2},
               {2.4999999999999996, 2},
               {-3.7, -4},
               {1234.25, 1234},
               {0x1p52 - 0.5, 0x1p52},
               {0x1p52 - 1.5, 0x1p52 - 2},
               {0x1p52, 0x1p52},
               {0x1p53 + 2, 0x1p53 + 2},
               {1e300, 1e300},
               {-Infinito, -Infinito}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    EXPECT_EQ(ArredondaParaInteiro(C.Valor), C.Inteiro);
    EXPECT_EQ(ArredondaParaInteiro(C.Valor), std::nearbyint(C.Valor));
  }
  EXPECT_TRUE(std::isnan(ArredondaParaInteiro(std::numeric_limits<double>::quiet_NaN())));
}
