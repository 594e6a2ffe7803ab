#include "platform/base/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <type_traits>
#include <vector>

#include "platform/base/Erros.h"
#include "platform/base/Numero.h"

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

// A real value becomes an amount only through a routine that names its
// rounding; a whole number only when written out.
static_assert(!std::is_constructible_v<Currency, double>);
static_assert(!std::is_constructible_v<Currency, float>);
static_assert(!std::is_constructible_v<Currency, long double>);
static_assert(!std::is_convertible_v<double, Currency>);
static_assert(!std::is_convertible_v<int, Currency>);
static_assert(std::is_constructible_v<Currency, int>);

// Worked by hand: the exact product, then one rounding half away from zero.
TEST(Currency, PercentualExatoArredondadoUmaVez) {
  const struct {
    const char *Taxa, *Valor;
    int Decimais;
    const char* Esperado;
  } Casos[] = {
      {"0.33", "1.5", 2, "0.0000"},       // 0.00495
      {"0.33", "1.5", 4, "0.0050"},       // 0.00495
      {"1.5", "33.33", 2, "0.5000"},      // 0.49995
      {"1.5", "33.33", 4, "0.5000"},      // 0.49995
      {"1.5", "33.33", 3, "0.5000"},      // 0.49995
      {"-1.5", "33.33", 2, "-0.5000"},    // -0.49995
      {"1.5", "-33.31", 2, "-0.5000"},    // -0.49965
      {"10", "0.05", 2, "0.0100"},        // 0.005
      {"10", "0.05", 0, "0.0000"},        // 0.005
      {"50", "1", 0, "1.0000"},           // 0.5
      {"0.0001", "0.0001", 4, "0.0000"},  // 0.00000001
      {"100", "922337203685477.5807", 4, "922337203685477.5807"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Taxa) + "% de " + C.Valor + " @" + std::to_string(C.Decimais));
    EXPECT_EQ(Currency::Percentual(Currency::DeTexto(C.Taxa), Currency::DeTexto(C.Valor), C.Decimais).ParaTexto(),
              C.Esperado);
  }
  EXPECT_THROW(Currency::Percentual(Currency(200), Currency::DeTexto("922337203685477"), 2), EOverflow);
}

// Without its text, a value is taken as its text would take it: at every
// magnitude, on and beside the halves of the fourth decimal.
TEST(Currency, DeRealComoOTextoDoValor) {
  std::vector<long double> Valores = {1e-30L, 4.9999e-5L, 5e-5L, 0.00015L, 2.675, 1.00005,
                                      99999999999999.99L, 12345678901234.56785L, 1e14L, 3e14L};
  std::mt19937_64 Gerador(60);
  std::uniform_real_distribution<double> Mantissa(-1, 1);
  std::uniform_int_distribution<int> Expoente(-9, 13);
  for (int I = 0; I < 50000; ++I) {
    const long double V = Mantissa(Gerador) * std::pow(10.0L, Expoente(Gerador));
    Valores.push_back(V);
    Valores.push_back(std::round(V * 10000) / 10000 + 0.00005L);
    Valores.push_back(static_cast<double>(std::round(V * 10000) / 10000 - 0.00005L));
  }
  for (const long double V : Valores) {
    SCOPED_TRACE(TextoDecimal(V, 20));
    EXPECT_EQ(Currency::DeReal(V).Unidades(), Currency::DeTexto(TextoDecimal(V, 4)).Unidades());
    if (const double D = static_cast<double>(V); D == V) {
      EXPECT_EQ(Currency::DeDuplo(D).Unidades(), Currency::DeReal(V).Unidades());
    }
  }
}

// Values whose units are a whole number in binary take a shorter way: the
// same result, on both sides of zero and up to the largest magnitudes.
TEST(Currency, DeRealDeUnidadesExatas) {
  const struct {
    long double Valor;
    int64_t Unidades;
  } Casos[] = {{2.5, 25000},         {-2.5, -25000},     {3, 30000},
               {0.125, 1250},        {-0.0625, -625},    {0.5, 5000},
               {123456789012.5, 1234567890125000},       {999999999999.0, 9999999999990000},
               {1e13, 100000000000000000}, {0.00048828125L, 5},
               // Where a double's units stop being read from its bits.
               {549755813887.5, 5497558138875000}, {549755813888.0, 5497558138880000},
               {-0.0625, -625}, {0.00006103515625L, 1}, {0.0001220703125L, 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(TextoDecimal(C.Valor, 20));
    EXPECT_EQ(Currency::DeReal(C.Valor).Unidades(), C.Unidades);
    EXPECT_EQ(Currency::DeDuplo(static_cast<double>(C.Valor)).Unidades(), C.Unidades);
    EXPECT_EQ(Currency::DeReal(C.Valor).Unidades(),
              Currency::DeTexto(TextoDecimal(C.Valor, 4)).Unidades());
  }
}

// A double near a whole number of units is rounded without DeReal's text:
// the same units on both sides of each quarter and half of a unit, of zero
// and of the largest magnitude rounded so.
TEST(Currency, DeDuploComoDeReal) {
  std::vector<double> Valores = {1.65, 7.6, 0.1, -0.1, 0.0, -0.0, 1e-9, 2.675, 19.99};
  for (const double Unidades : {0.0, 1.0, 16499.0, 123456789.0, 1125899906842.0, 1125899906842623.0})
    for (const double Parte : {0.25, 0.5, 0.75})
      for (const double Sinal : {1.0, -1.0}) {
        const double V = Sinal * (Unidades + Parte) / 10000;
        Valores.insert(Valores.end(), {V, std::nextafter(V, 0.0), std::nextafter(V, 2 * V)});
      }
  for (const double Limite : {0x1p50 / 10000, -0x1p50 / 10000})
    Valores.insert(Valores.end(), {Limite, std::nextafter(Limite, 0.0)});
  for (const double V : Valores) {
    SCOPED_TRACE(TextoDecimal(V, 20));
    EXPECT_EQ(Currency::DeDuplo(V).Unidades(), Currency::DeReal(V).Unidades());
  }
}

TEST(Currency, DeRealPassaPeloTextoDecimal) {
  EXPECT_EQ(Currency::DeReal(0.1).Unidades(), 1000);
  EXPECT_EQ(Currency::DeReal(19.99).Unidades(), 199900);
  EXPECT_EQ(Currency::DeReal(-0.00005L).Unidades(), -1);
}
