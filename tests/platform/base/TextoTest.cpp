#include "platform/base/Texto.h"

#include <gtest/gtest.h>

#include "platform/base/Codificacao.h"

TEST(Utf8, ContaECortaPorCaractere) {
  const struct {
    const char* Texto;
    size_t Inicio, Quantidade;
    size_t Tamanho;
    const char* Copia;
  } Casos[] = {
      {"ação", 1, 2, 4, "çã"},
      {"ação", 3, 9, 4, "o"},
      {"ação", 9, 1, 4, ""},
      {"", 0, 1, 0, ""},
      {"€uro", 0, 1, 4, "€"},
      {"a\xF0\x9F\x98\x80" "b", 1, 1, 3, "\xF0\x9F\x98\x80"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(Utf8::Tamanho(C.Texto), C.Tamanho);
    EXPECT_EQ(Utf8::Copia(C.Texto, C.Inicio, C.Quantidade), C.Copia);
  }
}

TEST(Utf8, BytesInvalidosContamComoUmCaractere) {
  EXPECT_FALSE(Utf8::Valido("a\xE7" "b"));  // a Windows-1252 "ç"
  EXPECT_EQ(Utf8::Tamanho("a\xE7" "b"), 3u);
  EXPECT_EQ(Utf8::Tamanho("\xE2\x82"), 2u);  // cut short
  EXPECT_TRUE(Utf8::Valido("ação \xEF\xBF\xBD"));
  EXPECT_FALSE(Utf8::Valido("\xC0\xAF"));  // overlong "/"
}

TEST(Utf8, CaixaComAcentosPortugueses) {
  EXPECT_EQ(Utf8::Maiusculas("ação é ÿ x"), "AÇÃO É Ÿ X");
  EXPECT_EQ(Utf8::Minusculas("AÇÃO É ÷"), "ação é ÷");
  EXPECT_TRUE(Utf8::IguaisSemCaixa("Atualização", "ATUALIZAÇÃO"));
  EXPECT_FALSE(Utf8::IguaisSemCaixa("Atualizacao", "ATUALIZAÇÃO"));
}

TEST(Utf8, SemAcentos) {
  EXPECT_EQ(Utf8::SemAcentos("Ação à vista, 1ª e 2º, ÉÇÜ ñ"), "Acao a vista, 1a e 2o, ECU ñ");
}

TEST(Utf8, Apara) {
  EXPECT_EQ(Utf8::Apara("\t  ação \r\n"), "ação");
  EXPECT_EQ(Utf8::AparaEsquerda("  a "), "a ");
  EXPECT_EQ(Utf8::AparaDireita("  a "), "  a");
}

TEST(Codificacao, IdaEVoltaDasPaginasDeCodigo) {
  EXPECT_EQ(Utf8ParaWindows1252("ação €"), "a\xE7\xE3o \x80");
  EXPECT_EQ(Windows1252ParaUtf8("a\xE7\xE3o \x80"), "ação €");
  EXPECT_EQ(Utf8ParaLatin1("ação"), "a\xE7\xE3o");
  EXPECT_EQ(Latin1ParaUtf8("a\xE7\xE3o"), "ação");
}

TEST(Codificacao, CaractereSemLugarViraInterrogacao) {
  EXPECT_EQ(Utf8ParaWindows1252("x\xE2\x9C\x93y"), "x?y");  // check mark
  EXPECT_EQ(Utf8ParaLatin1("10 €"), "10 ?");
  EXPECT_EQ(Utf8ParaWindows1252("a\xFF" "b"), "a?b");  // not UTF-8 at all
}
