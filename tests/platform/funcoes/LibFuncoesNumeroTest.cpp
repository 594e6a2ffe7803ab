#include "platform/funcoes/LibFuncoesNumero.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"
#include "platform/interacao/Interacao.h"

TEST(Arredonda, MetadeParaLongeNoTextoDe18Digitos) {
  const struct {
    int Decimais;
    long double Valor;
    long double Esperado;
  } Casos[] = {
      {2, 0.125L, 0.13L},
      {2, -0.125L, -0.13L},
      {0, 2.5L, 3},
      {0, -0.5L, -1},
      {2, static_cast<double>(2.675), 2.67L},  // the double lies just below 2.675
      {2, static_cast<double>(1.005), 1.00L},
      {2, 2.675L, 2.68L},                       // the wider type holds it as 2.675000...
      {3, 1234.56789L, 1234.568L},
      {0, 0.4999999L, 0},
      {4, -0.00005L, -0.0001L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(static_cast<double>(C.Valor)) + " @" + std::to_string(C.Decimais));
    EXPECT_EQ(static_cast<double>(Arredonda(C.Decimais, C.Valor)), static_cast<double>(C.Esperado));
  }
}

TEST(Arredonda, PassosERestos) {
  EXPECT_DOUBLE_EQ(ArredondaAcima(10.1L, 0.5L, 0), 10.5);
  EXPECT_DOUBLE_EQ(ArredondaAcima(10.5L, 0.5L, 0), 10.5);
  EXPECT_DOUBLE_EQ(ArredondaAcima(10.1L, 1, 0.01L), 10.99);
  EXPECT_DOUBLE_EQ(ArredondaAbaixo(10.9L, 0.5L, 0), 10.5);
  EXPECT_DOUBLE_EQ(ArredondaAbaixo(-10.9L, 0.5L, 0), -10.5);
  EXPECT_THROW(ArredondaAcima(1, 0, 0), std::domain_error);
  EXPECT_DOUBLE_EQ(RestoDivisao(10, 3), 1);
  EXPECT_DOUBLE_EQ(RestoDivisao(-10, 3), -1);
  EXPECT_DOUBLE_EQ(RestoDivisao(10, 0), 0);
  EXPECT_DOUBLE_EQ(RestoDivisao(0, 3), 0);
}

TEST(TextosDeLarguraFixa, AlinhaEEstouraEmSustenidos) {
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
  EXPECT_FALSE(EhNumeroValido("1.234,5", ","));
  EXPECT_FALSE(EhNumeroValido("12,5", "."));
  EXPECT_TRUE(EhNumeroValido("12.5", ""));
  EXPECT_FALSE(EhNumeroValido("", ","));
  EXPECT_EQ(RetiraZerosDecimais("2,000"), "2");
  EXPECT_EQ(RetiraZerosDecimais("1,50"), "1,5");
  EXPECT_EQ(RetiraZerosDecimais("100"), "100");
  EXPECT_EQ(IntToTexto(-9007199254740993LL), "-9007199254740993");
}

TEST(TextoParaNumero, FloatComPonto) {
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
  EXPECT_EQ(DigitoModulo11("0", 9), 11);
  EXPECT_EQ(DigitoModulo11("261533", 9), 11 - (3 * 2 + 3 * 3 + 5 * 4 + 1 * 5 + 6 * 6 + 2 * 7) % 11);
  EXPECT_EQ(DigitoModulo11("12345678", 7), 11 - (8 * 2 + 7 * 3 + 6 * 4 + 5 * 5 + 4 * 6 + 3 * 7 + 2 * 2 + 1 * 3) % 11);
  EXPECT_EQ(Digito7("12345678"), DigitoModulo11("12345678", 7));
  TRoteiroInteracao Roteiro;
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
  EXPECT_EQ(DigitoEan13("4006381333931"), 0);
  EXPECT_EQ(DigitoEan8("96385074"), 0);
  EXPECT_EQ(DigitoDun14("17891000315504"), 0);
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Erro: Código com mais de 12 digitos.",
                                                         "Erro: Código com mais de 7 digitos.",
                                                         "Erro: Código com mais de 13 digitos."}));
}

TEST(Mascaras, NumericasEFormatos) {
  EXPECT_EQ(MascaraNumerica(10, 2), "999.999,99");
  EXPECT_EQ(MascaraNumerica(7, 2), "999,99");  // leading "." dropped
  EXPECT_EQ(MascaraNumerica(3, 2), "999");
  EXPECT_EQ(MascaraNumerica(12, 0), "999.999.999");  // every fourth character replaced
  EXPECT_EQ(MascaraNumerica(14, 3), "99.999.999,999");
  std::string M = "99999";
  MascaraVirgulaDecimal(M, 0);
  EXPECT_EQ(M, "99999");
  MascaraVirgulaDecimal(M, 2);
  EXPECT_EQ(M, "99,99");
  EXPECT_EQ(FormatoDecimais(0), "#,##0");
  EXPECT_EQ(FormatoDecimais(3), "#,##0.000");
}

TEST(CodigoBalanca, ReconheceELe) {
  // "2" | code "0123" | "0" | price "01234" (12.34) | "0" | check digit
  const std::string Base = "201230012340";
  const std::string Codigo = Base + std::to_string(DigitoEan13(Base));
  EXPECT_TRUE(EhCodigoBalanca(Codigo, "2", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo.substr(0, 12), "2", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo, "20", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo, " ", 7, 5, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Codigo, "2", 7, 0, 2, 4));
  EXPECT_FALSE(EhCodigoBalanca(Base + "0", "2", 7, 5, 2, 4) && DigitoEan13(Base) != 0);
  std::string Lido = Codigo;
  bool Balanca = false;
  long double Preco = 0;
  LeCodigoBalanca(Lido, Balanca, Preco, "2", 7, 5, 2, 4);
  EXPECT_TRUE(Balanca);
  EXPECT_EQ(Lido, "0123");
  EXPECT_DOUBLE_EQ(static_cast<double>(Preco), 12.34);
  std::string Comum = "7891000315507";
  Balanca = false;
  LeCodigoBalanca(Comum, Balanca, Preco, "2", 7, 5, 2, 4);
  EXPECT_FALSE(Balanca);
  EXPECT_EQ(Comum, "7891000315507");
  EXPECT_EQ(CodigoProdutoBalanca("2012300123407", 2, 4), "0123");
}

TEST(Conversoes, Polegadas) {
  EXPECT_DOUBLE_EQ(MilimetrosParaPolegadas(25.4), 1.0);
  EXPECT_DOUBLE_EQ(CentimetrosParaPolegadas(2.54), 1.0);
  EXPECT_EQ(MilimetrosParaPolegadas(0), 0);
}
