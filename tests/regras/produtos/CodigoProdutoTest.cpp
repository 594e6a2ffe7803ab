/*
 * Checks the mask built from a product code's levels, and bar codes as they are classified,
 * completed with a check digit, validated and extracted from a product code. Completion takes a
 * code without its digit, while validation takes the whole number. Refusals are reported as
 * messages, so those tests create a fresh TRoteiroInteracao before each call and compare its texts
 * afterwards. An empty expected message means that the code is accepted and nothing is shown.
 */
#include "regras/produtos/CodigoProduto.h"

#include <gtest/gtest.h>

#include "platform/interacao/Interacao.h"

TEST(CodigoProduto, MascaraDoCodigoDoProduto) {
  // Preset so that the first call can prove that an empty level list leaves the caller's mask
  // untouched.
  std::string Mascara = "anterior";
  MontaMascaraProduto({}, Mascara);
  EXPECT_EQ(Mascara, "anterior");
  // The size of a level counts its separator, except in the last: sizes 3, 3 and 4 give 2, 2 and 4
  // characters. "N" yields 9 and "S" yields X.
  MontaMascaraProduto({{1, 3, "N"}, {2, 3, "N"}, {3, 4, "N"}}, Mascara);
  EXPECT_EQ(Mascara, "99.99.9999");
  MontaMascaraProduto({{1, 2, "S"}, {2, 4, "N"}}, Mascara);
  EXPECT_EQ(Mascara, "X.9999");
}

TEST(CodigoProduto, CodigoDeBarrasComODigito) {
  // The length without outer blanks decides: 13 characters give type 2, 8 give 3 and 14 give 4;
  // the other lengths here give 1.
  const struct {
    const char* Codigo;
    int Tipo;
  } Tipos[] = {{"7891000100103", 2}, {" 12345670 ", 3}, {"17891000100100", 4}, {"123", 1}, {"", 1}};
  for (const auto& T : Tipos) {
    SCOPED_TRACE(T.Codigo);
    EXPECT_EQ(TipoCodigoBarras(T.Codigo), T.Tipo);
  }
  // For 789100010010 the digits weighted 1 and 3 in turn add up to 47, and 3 more reach 50, so the
  // digit is 3. A code that already has its digit is one character too long and is refused with an
  // empty result. Type 1 is returned as it came.
  const struct {
    int Tipo;
    const char *Codigo, *Completo, *Mensagem;
  } Casos[] = {
      {1, "ABC", "ABC", ""},
      {2, "789100010010", "7891000100103", ""},
      {2, "100010010", "1000100103", ""},  // digit of the code padded with zeros
      {3, "1234567", "12345670", ""},
      {3, "123456789", "", "Código de Barras com tamanho superior a 7 para o tipo EAN8"},
      {2, "7891000100103", "", "Código de Barras com tamanho superior a 12 para o tipo EAN13"},
      {4, "1789100010010", "17891000100100", ""},
      {4, "17891000100100", "", "Código de Barras com tamanho superior a 13 para o tipo DUN14"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Codigo) + " " + std::to_string(C.Tipo));
    TRoteiroInteracao Roteiro;
    EXPECT_EQ(CompletaCodigoBarras(C.Tipo, C.Codigo), C.Completo);
    EXPECT_EQ(Roteiro.Textos(), *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
  }
}

TEST(CodigoProduto, DigitoVerificadoPeloTipo) {
  // Type 1 is not checked, so a wrong digit passes, and 0 passes as no code. Type 5 is checked as
  // DUN14. The value is an integer and cannot hold leading zeros, hence the padding before the
  // digit is worked out.
  const struct {
    int Tipo;
    int64_t Valor;
    const char* Mensagem;
  } Casos[] = {
      {1, 7891000100109, ""},
      {2, 0, ""},
      {2, 7891000100103, ""},
      {2, 7891000100109, "Código de Barras com dígito EAN13 inválido"},
      {2, 1000100103, ""},  // padded with zeros to 13
      {3, 12345670, ""},
      {3, 12345671, "Código de Barras com dígito EAN8 inválido"},
      {4, 17891000100100, ""},
      {4, 17891000100101, "Código de Barras com dígito DUN14 inválido"},
      {5, 17891000100101, "Código de Barras com dígito DUN14 inválido"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Valor) + " " + std::to_string(C.Tipo));
    TRoteiroInteracao Roteiro;
    EXPECT_EQ(ValidaDigitoCodigoBarras(C.Tipo, C.Valor), !*C.Mensagem);
    EXPECT_EQ(Roteiro.Textos(), *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
  }
}

TEST(CodigoProduto, CodigoDeBarrasPelosNiveisDoCodigo) {
  // Each flag keeps or drops the level at its position, and the kept levels are joined without
  // dots.
  EXPECT_EQ(CodigoBarrasDoCodigo("01.002.0003", {true, false, true}), "010003");
  // Levels beyond the end of the flags are dropped.
  EXPECT_EQ(CodigoBarrasDoCodigo("01.002.0003", {false, true}), "002");
  // The empty level after the last dot adds nothing.
  EXPECT_EQ(CodigoBarrasDoCodigo("01.002.", {true, true, true}), "01002");
  EXPECT_EQ(CodigoBarrasDoCodigo("01.002.0003", {}), "");
}
