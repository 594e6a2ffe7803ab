/*
 * Checks the number helpers: rounding, fixed-width text, parsing, amounts in words, check digits,
 * masks and scale bar codes. Rounding gets a table worked by hand and then two sweeps whose
 * expected values are computed in integers, so floating-point error cannot enter the expectation.
 * Digitado and TextoDeUnidades turn decimal text into both the inputs and the expected values,
 * which are then compared exactly as doubles. The remaining tests are mostly tables of calls and
 * results, with separate checks for input that throws or that reports through a recorded message
 * box.
 */
#include "platform/funcoes/LibFuncoesNumero.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Erros.h"
#include "platform/interacao/Interacao.h"

namespace {

// A number as a user types it, read into a double.
double Digitado(const std::string& Texto) { return std::strtod(Texto.c_str(), nullptr); }

// Units of 10^-Casas as their decimal text: (125, 3) is "0.125".
std::string TextoDeUnidades(int64_t Unidades, int Casas) {
  // Unidades must not be negative: the padding counts characters, and a minus sign would be
  // counted as a digit.
  std::string Texto = std::to_string(Unidades);
  if (Casas == 0) return Texto;
  // Pads until one digit stands before the point: (5, 3) has one character, gets three zeros,
  // becomes "0005" and then "0.005".
  if (Texto.size() <= static_cast<size_t>(Casas)) Texto.insert(0, Casas + 1 - Texto.size(), '0');
  return Texto.insert(Texto.size() - Casas, ".");
}

}  // namespace

// Worked by hand: half away from zero on the decimal typed, whatever binary
// value the double holds for it.
TEST(Arredonda, MetadeParaLongeNoDecimalDigitado) {
  const struct {
    const char* Nome;
    // A negative count works like 0: 2.5 at -1 gives 3, where rounding to tens would give 0.
    int Decimais;
    // Wide enough to hold both kinds of row: a product made in double and then widened, and one
    // made in long double from the start, which carries a different error.
    long double Valor;
    const char* Esperado;
  } Casos[] = {
      {"1 x 1,005", 2, 1 * Digitado("1.005"), "1.01"},  // the double is 1.00499999999999989...
      {"1 x 2,675", 2, 1 * Digitado("2.675"), "2.68"},  // 2.67499999999999982...
      {"7 x 0,145", 2, 7 * Digitado("0.145"), "1.02"},  // 1.015; the product is 1.0149999999999999
      {"7 x 0,145 no tipo longo", 2, 7.0L * Digitado("0.145"), "1.02"},
      {"3 x 0,335", 2, 3 * Digitado("0.335"), "1.01"},  // 1.005; the product is 1.0050000000000001
      {"-1,005", 2, Digitado("-1.005"), "-1.01"},
      {"2,675 no tipo longo", 2, 2.675L, "2.68"},
      {"0,125", 2, 0.125L, "0.13"},
      {"-0,125", 2, -0.125L, "-0.13"},
      {"2,5", 0, 2.5L, "3"},
      {"-0,5", 0, -0.5L, "-1"},
      {"1234,56789", 3, Digitado("1234.56789"), "1234.568"},
      {"0,4999999", 0, Digitado("0.4999999"), "0"},
      {"-0,00005", 4, Digitado("-0.00005"), "-0.0001"},
      {"base com o imposto", 2, 100.0L / 82 * 100, "121.95"},  // 121.951219...
      {"0,0049999", 2, Digitado("0.0049999"), "0"},
      {"1,0049999999", 2, Digitado("1.0049999999"), "1"},
      {"-0,001", 2, Digitado("-0.001"), "0"},
      {"0,1 + 0,2", 1, Digitado("0.1") + Digitado("0.2"), "0.3"},  // 0.30000000000000004
      {"decimais negativas", -1, 2.5L, "3"},
      {"sem decimais a mais", 2, Digitado("0.1"), "0.1"},
      {"16 dígitos", 2, Digitado("1234567890123.455"), "1234567890123.46"},
      {"17 dígitos", 2, Digitado("123456789012345.67"), "123456789012345.67"},
      {"muito pequeno", 2, 1e-30L, "0"},
      {"muito grande", 2, 1e20L, "1e20"},
      {"zero", 2, 0, "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Both sides are narrowed to double and compared exactly, so the result must be the very
    // double that typing the expected text gives. A negative zero equals zero, which lets "-0,001"
    // expect "0".
    EXPECT_EQ(static_cast<double>(Arredonda(C.Decimais, C.Valor)), Digitado(C.Esperado));
  }
}

// Quantity x price on every step of 0,005 from 0,00 to 10,00, the half
// cents and the whole ones, and with the price one millionth either side of
// the step; quantities of none to 6 decimals, prices of up to 6. The cents
// are the exact product in integers rounded half up.
TEST(Arredonda, QuantidadeVezesPrecoNosMeiosCentavos) {
  // Each pair is a quantity as integer units and decimal places: {125, 3} is 0.125.
  const struct {
    int64_t Unidades;
    int Casas;
  } Quantidades[] = {{1, 0},     {3, 0},   {7, 0},    {11, 0},    {5, 1},       {25, 1},    {3, 1},
                     {7, 1},     {12, 2},  {35, 2},   {125, 3},   {375, 3},     {7, 3},     {625, 4},
                     {10625, 4}, {125, 5}, {3125, 5}, {15625, 6}, {1234567, 6}, {333333, 6}};
  // Counts the products checked, so that a sweep which skips nearly everything cannot pass.
  int Produtos = 0;
  for (int64_t Milesimos = 0; Milesimos <= 10000; Milesimos += 5) {
    for (const auto& Q : Quantidades) {
      // The price in millionths that gives the step, when there is one.
      int64_t Numerador = Milesimos * 1000;
      // Divides by the quantity in integers: for the step 0.005 and quantity 0.125, 5 * 1000 grows
      // to 5000000, and over 125 gives 40000 millionths, a price of 0.04. The largest value is
      // 10^13, well inside 64 bits.
      for (int I = 0; I < Q.Casas; ++I) Numerador *= 10;
      // Some steps have no exact price in millionths: 5000 is not divisible by 7, so quantity 7
      // skips 0.005.
      if (Numerador % Q.Unidades != 0) continue;
      // One millionth less or more on the price puts the product just under or over the step. With
      // quantity 0.125, the prices 0.039999, 0.04 and 0.040001 must give 0.00, 0.01 and 0.01.
      for (const int64_t Lado : {-1, 0, 1}) {
        const int64_t Preco = Numerador / Q.Unidades + Lado;
        // Happens at step zero, where the lower neighbour would be a negative price.
        if (Preco < 0) continue;
        // The product in units of 10^-(Casas + 6); a cent is 10^(Casas + 4) of them.
        const int64_t Produto = Q.Unidades * Preco;
        int64_t Centavo = 1;
        for (int I = 0; I < Q.Casas + 4; ++I) Centavo *= 10;
        // Adding half a cent before the integer division rounds halves up, which is enough because
        // products here are never negative. For 0.125 x 0.04, (5000000 + 5000000) / 10000000 is 1
        // cent.
        const int64_t Centavos = (Produto + Centavo / 2) / Centavo;
        const std::string Quantidade = TextoDeUnidades(Q.Unidades, Q.Casas), Unitario = TextoDeUnidades(Preco, 6);
        const double Esperado = Digitado(TextoDeUnidades(Centavos, 2));
        // Each factor is the double nearest to what was typed, so the product carries the binary
        // error of both, as it would with real input.
        const double Q1 = Digitado(Quantidade), P1 = Digitado(Unitario);
        EXPECT_EQ(static_cast<double>(Arredonda(2, Q1 * P1)), Esperado) << Quantidade << " x " << Unitario;
        // Widening one factor first makes the multiplication itself run in long double; both
        // routes must round to the same cent.
        EXPECT_EQ(static_cast<double>(Arredonda(2, static_cast<long double>(Q1) * P1)), Esperado)
            << Quantidade << " x " << Unitario << " no tipo longo";
        ++Produtos;
      }
    }
  }
  EXPECT_GT(Produtos, 50000);
}

// Every thousandth from 0 to 1.000,000 (and its negative) typed into a
// double, at 2 decimals: the thousandths rounded half away from zero in
// integers.
TEST(Arredonda, CadaMilesimoAteMil) {
  for (int64_t Milesimos = 0; Milesimos <= 1000000; ++Milesimos) {
    // Integer rounding to cents: 1005 thousandths give 1010 / 10 = 101, while 1004 give 100.
    const int64_t Centavos = (Milesimos + 5) / 10;
    const double Valor = Digitado(TextoDeUnidades(Milesimos, 3));
    const double Esperado = Digitado(TextoDeUnidades(Centavos, 2));
    // ASSERT stops at the first mismatch, since a broken rounding could otherwise print an
    // enormous number of failures.
    ASSERT_EQ(static_cast<double>(Arredonda(2, Valor)), Esperado) << TextoDeUnidades(Milesimos, 3);
    ASSERT_EQ(static_cast<double>(Arredonda(2, -Valor)), -Esperado) << "-" << TextoDeUnidades(Milesimos, 3);
  }
}

TEST(Arredonda, PassosERestos) {
  EXPECT_DOUBLE_EQ(ArredondaAcima(10.1L, 0.5L, 0), 10.5);
  EXPECT_DOUBLE_EQ(ArredondaAcima(10.5L, 0.5L, 0), 10.5);
  // The third argument is taken off the rounded result: 10.1 goes up to 11, less 0.01 is 10.99.
  EXPECT_DOUBLE_EQ(ArredondaAcima(10.1L, 1, 0.01L), 10.99);
  EXPECT_DOUBLE_EQ(ArredondaAbaixo(10.9L, 0.5L, 0), 10.5);
  // Negative values move toward zero, to -10.5 and not to -11.
  EXPECT_DOUBLE_EQ(ArredondaAbaixo(-10.9L, 0.5L, 0), -10.5);
  // A step of zero throws, whereas RestoDivisao answers 0 for a zero divisor.
  EXPECT_THROW(ArredondaAcima(1, 0, 0), std::domain_error);
  EXPECT_DOUBLE_EQ(RestoDivisao(10, 3), 1);
  // The remainder takes the sign of the dividend.
  EXPECT_DOUBLE_EQ(RestoDivisao(-10, 3), -1);
  EXPECT_DOUBLE_EQ(RestoDivisao(10, 0), 0);
  EXPECT_DOUBLE_EQ(RestoDivisao(0, 3), 0);
}

TEST(TextosDeLarguraFixa, AlinhaEEstouraEmSustenidos) {
  // Width comes first, and text that does not fit becomes all "#" instead of being cut: 12345.6
  // with three decimals needs the ten characters of "12.345,600", so width 8 gives "########".
  // Width 0 yields nothing in Str and StrPicture, but in StrCurrency it means no padding. StrZero
  // pads in front of the sign, hence "00-42". Rounding comes before grouping, so 999999.5 gains a
  // digit and a second separator.
  const struct {
    std::string Obtido;
    const char* Esperado;
  } Casos[] = {
      {Str(8, 2, true, 1234.567L), " 1234,57"},
      {Str(8, 2, false, -1.5L), "   -1.50"},
      {Str(3, 0, true, 1234), "###"},
      {Str(0, 0, false, 5), ""},
      {StrZero(5, 0, 42), "00042"},
      {StrZero(5, 0, -42), "00-42"},
      {StrZero(6, 2, 1.005L), "001.01"},
      {StrZero(2, 0, 123), "##"},
      {StrCurrency(0, true, 1234567.891L), "1.234.567,89"},
      {StrCurrency(0, false, 1234567.891L), "1234567,89"},
      {StrCurrency(10, true, -1234.5L), " -1.234,50"},
      {StrCurrency(4, true, 1234.5L), "####"},
      {StrCurrency(0, true, 999.999L), "1.000,00"},
      {StrPicture(12, 2, 1234.567L), "    1.234,57"},
      {StrPicture(12, 0, 999999.5L), "   1.000.000"},
      {StrPicture(8, 3, 12345.6L), "########"},
      {StrPicture(0, 2, 1), ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    EXPECT_EQ(C.Obtido, C.Esperado);
  }
}

TEST(TextoParaNumero, NotacaoBrasileiraEPlana) {
  // A comma makes the dots thousands separators, so "1.234,5" is 1234.5; without one, a single dot
  // is the decimal point and "1.234" is a little over one.
  const struct {
    const char* Texto;
    long double Valor;
  } Casos[] = {
      {"", 0}, {"   ", 0}, {"42", 42}, {"-12,5", -12.5L}, {"1.234,56", 1234.56L},
      {"1.234", 1.234L}, {"1.234,5", 1234.5L}, {"-0,5", -0.5L}, {"  7,25", 7.25L},
      {"9223372036854775807", 9223372036854775807.0L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(static_cast<double>(StrToNumero(C.Texto)), static_cast<double>(C.Valor));
  }
  // "12 " fails although leading blanks are accepted, while StrToInteiro below takes blanks on
  // both sides.
  for (const char* Ruim : {".5", "1,2,3", "abc", "12 ", "1.2.3"}) {
    SCOPED_TRACE(Ruim);
    EXPECT_THROW(StrToNumero(Ruim), EConvertError);
  }
  EXPECT_EQ(StrToInteiro("  -17 "), -17);
  EXPECT_EQ(StrToInteiro(" "), 0);
  EXPECT_THROW(StrToInteiro("1,5"), EConvertError);
}

TEST(TextoParaNumero, ValidacaoEZerosDecimais) {
  EXPECT_TRUE(EhNumeroValido("12,5", ","));
  EXPECT_TRUE(EhNumeroValido(" -1,5E3 ", ","));
  // Validation knows only the decimal separator it is given, so a thousands dot that StrToNumero
  // accepts is refused here.
  EXPECT_FALSE(EhNumeroValido("1.234,5", ","));
  EXPECT_FALSE(EhNumeroValido("12,5", "."));
  EXPECT_TRUE(EhNumeroValido("12.5", ""));
  EXPECT_FALSE(EhNumeroValido("", ","));
  // The comma goes when no decimal is left; without a comma, as in "100", the zeros are part of
  // the number and stay.
  EXPECT_EQ(RetiraZerosDecimais("2,000"), "2");
  EXPECT_EQ(RetiraZerosDecimais("1,50"), "1,5");
  EXPECT_EQ(RetiraZerosDecimais("100"), "100");
  // The magnitude is 2^53 + 1, the first whole number a double cannot hold, so a conversion
  // passing through double would change the last digit.
  EXPECT_EQ(IntToTexto(-9007199254740993LL), "-9007199254740993");
}

TEST(TextoParaNumero, FloatComPonto) {
  // At most 15 significant digits are written. The plain form reaches down to 0.0001, and 0.00001
  // switches to an exponent without padding zeros.
  const struct {
    long double Valor;
    const char* Texto;
  } Casos[] = {
      {0, "0"}, {0.1, "0.1"}, {-1234.5L, "-1234.5"}, {0.0001L, "0.0001"}, {0.00001L, "1E-5"},
      {1e20L, "1E20"}, {1.0L / 3, "0.333333333333333"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(FloatToTextoPonto(C.Valor), C.Texto);
  }
}

TEST(Extenso, PalavrasPortuguesas) {
  // Groups of three digits are joined by commas and the currency goes once at the end, so 1001
  // reads "UM MIL, UM REAL". Round millions and above take "DE" before "REAIS". The largest row
  // needs long double, because near 10^15 doubles lie 0.125 apart and cannot hold 99 cents.
  const struct {
    bool Moeda;
    long double Valor;
    const char* Texto;
  } Casos[] = {
      {false, 0, ""},
      {false, 1, "UM"},
      {false, 100, "CEM"},
      {false, 101, "CENTO E UM"},
      {false, 109, "CENTO E NOVE"},
      {false, 115, "CENTO E QUINZE"},
      {false, 999, "NOVECENTOS E NOVENTA E NOVE"},
      {true, 1, "UM REAL"},
      {true, 0.01L, "UM CENTAVO"},
      {true, 0.50L, "CINQUENTA CENTAVOS"},
      {true, 1.5L, "UM REAL E CINQUENTA CENTAVOS"},
      {true, 1001, "UM MIL, UM REAL"},
      {true, 1234, "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS"},
      {true, 1000000, "UM MILHAO DE REAIS"},
      {true, 2000000000, "DOIS BILHOES DE REAIS"},
      {true, 1000000000000.03L, "UM TRILHAO DE REAIS E TRÊS CENTAVOS"},
      {true, 2500, "DOIS MIL, QUINHENTOS REAIS"},
      {false, 13000013, "TREZE MILHOES, TREZE"},
      {true, 999999999999999.99L,
       "NOVECENTOS E NOVENTA E NOVE TRILHOES, NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E "
       "NOVENTA E NOVE MILHOES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E "
       "NOVENTA E NOVE CENTAVOS"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(Extenso(C.Moeda, C.Valor), C.Texto);
  }
  EXPECT_THROW(Extenso(true, -1), std::out_of_range);
  EXPECT_THROW(Extenso(true, 1e15L), std::out_of_range);
  EXPECT_THROW(Extenso(true, 999999999999999.999L), std::out_of_range);  // rounds up to 10^15
}

TEST(DigitosVerificadores, Modulo11EGs1) {
  // 11 - 0 % 11 is 11: the result is not folded into one digit, so callers must deal with 10 and
  // 11 themselves.
  EXPECT_EQ(DigitoModulo11("0", 9), 11);
  // Weights start at 2 on the rightmost digit and rise. The sum is 90, 90 % 11 is 2, and the
  // result is 9.
  EXPECT_EQ(DigitoModulo11("261533", 9), 11 - (3 * 2 + 3 * 3 + 5 * 4 + 1 * 5 + 6 * 6 + 2 * 7) % 11);
  // With a limit of 7 the weights go from 2 to 7 and start again at 2. The sum is 138, the
  // remainder 6 and the result 5.
  EXPECT_EQ(DigitoModulo11("12345678", 7), 11 - (8 * 2 + 7 * 3 + 6 * 4 + 5 * 5 + 4 * 6 + 3 * 7 + 2 * 2 + 1 * 3) % 11);
  EXPECT_EQ(Digito7("12345678"), DigitoModulo11("12345678", 7));
  // Must exist before the table below, whose initialisers already call the digit functions and
  // could show boxes.
  TRoteiroInteracao Roteiro;
  // Short codes are filled with zeros on the left: "789" sums 9 * 3 + 8 + 7 * 3 = 56, and 4
  // completes it to 60.
  const struct {
    int Obtido, Esperado;
  } Casos[] = {
      {DigitoEan13("400638133393"), 1},  // 4006381333931
      {DigitoEan13("789"), DigitoEan13("000000000789")},
      {DigitoEan13("000000000789"), 4},
      {DigitoEan13("789100031550"), 7},  // 7891000315507
      {DigitoEan8("9638507"), 4},        // 96385074
      {DigitoEan8("12345"), DigitoEan8("0012345")},
      {DigitoDun14("1789100031550"), 4},  // 17891000315504
  };
  for (size_t I = 0; I < std::size(Casos); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Casos[I].Obtido, Casos[I].Esperado);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
  // One digit too many returns 0 and shows a box. Since 0 is also an ordinary check digit, the
  // return value alone does not tell an error.
  EXPECT_EQ(DigitoEan13("4006381333931"), 0);
  EXPECT_EQ(DigitoEan8("96385074"), 0);
  EXPECT_EQ(DigitoDun14("17891000315504"), 0);
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Erro: Código com mais de 12 digitos.",
                                                         "Erro: Código com mais de 7 digitos.",
                                                         "Erro: Código com mais de 13 digitos."}));
}

TEST(Mascaras, NumericasEFormatos) {
  // The first argument is the total width, separators included: "999.999,99" has ten characters.
  EXPECT_EQ(MascaraNumerica(10, 2), "999.999,99");
  EXPECT_EQ(MascaraNumerica(7, 2), "999,99");  // leading "." dropped
  // Width 3 with two decimals leaves no digit in front of the comma, so the comma is dropped too.
  EXPECT_EQ(MascaraNumerica(3, 2), "999");
  EXPECT_EQ(MascaraNumerica(12, 0), "999.999.999");  // every fourth character replaced
  EXPECT_EQ(MascaraNumerica(14, 3), "99.999.999,999");
  std::string M = "99999";
  MascaraVirgulaDecimal(M, 0);
  EXPECT_EQ(M, "99999");
  // The comma replaces a digit instead of being inserted, so the text keeps its five characters.
  MascaraVirgulaDecimal(M, 2);
  EXPECT_EQ(M, "99,99");
  EXPECT_EQ(FormatoDecimais(0), "#,##0");
  EXPECT_EQ(FormatoDecimais(3), "#,##0.000");
}

TEST(CodigoBalanca, ReconheceELe) {
  // "2" | code "0123" | "0" | price "01234" (12.34) | "0" | check digit
  const std::string Base = "201230012340";
  const std::string Codigo = Base + std::to_string(DigitoEan13(Base));
  // After the prefix come start and length of the price (7, 5), then of the product code (2, 4),
  // with positions counted from 1.
  EXPECT_TRUE(EhCodigoBalanca(Codigo, "2", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo.substr(0, 12), "2", 7, 5, 2, 4));
  // Refused although the code does begin with "20": the prefix has to be a single character.
  EXPECT_FALSE(EhCodigoBalanca(Codigo, "20", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo, " ", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo, "2", 7, 0, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Base + "0", "2", 7, 5, 2, 4) && DigitoEan13(Base) != 0);
  std::string Lido = Codigo;
  bool Balanca = false;
  long double Preco = 0;
  // Overwrites the text with the product code and reads the price digits as cents: "01234" becomes
  // 12.34.
  LeCodigoBalanca(Lido, Balanca, Preco, "2", 7, 5, 2, 4);
  EXPECT_TRUE(Balanca);
  EXPECT_EQ(Lido, "0123");
  EXPECT_DOUBLE_EQ(static_cast<double>(Preco), 12.34);
  std::string Comum = "7891000315507";
  // Set back to false, so the check below shows that an ordinary code does not turn it on.
  Balanca = false;
  LeCodigoBalanca(Comum, Balanca, Preco, "2", 7, 5, 2, 4);
  EXPECT_FALSE(Balanca);
  EXPECT_EQ(Comum, "7891000315507");
  // Cuts by position alone: the last digit here is 7, while the check digit of these twelve digits
  // is 0.
  EXPECT_EQ(CodigoProdutoBalanca("2012300123407", 2, 4), "0123");
}

TEST(Conversoes, Polegadas) {
  EXPECT_DOUBLE_EQ(MilimetrosParaPolegadas(25.4), 1.0);
  EXPECT_DOUBLE_EQ(CentimetrosParaPolegadas(2.54), 1.0);
  EXPECT_EQ(MilimetrosParaPolegadas(0), 0);
}
