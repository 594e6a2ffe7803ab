#include "Lib/controls/CLibCadConfigPadraoForms.h"

#include <gtest/gtest.h>

using TLinhasTexto = std::vector<std::string>;

TEST(QuebraTextoEmLinhas, JustificaSoAsLinhasQuebradasNumBranco) {
  const struct {
    const char* Texto;
    uint16_t Largura;
    TLinhasTexto Linhas;
  } Casos[] = {
      {"aaaa bbbb cccc dd", 10, {"aaaa  bbbb", "cccc dd"}},
      {"abcdefghijklmnopqrstuvw", 10, {"abcdefghij", "klmnopqrst", "uvw"}},
      {"aaaaaaaaaa bbb", 10, {"aaaaaaaaaa ", "bbb"}},  // broken exactly at a blank: kept, not justified
      {"ação é bom dia", 9, {"ação    é", "bom dia"}},
      {"  um dois\r\n\r\n  tres\nquatro\rcinco  ", 20, {"um dois", "tres", "quatro", "cinco"}},
      {"um dois tres quatro\r\ncinco seis sete", 12, {"um dois tres ", "quatro", "cinco   seis", "sete"}},
      {"", 10, {}},
      {" \r\n ", 10, {}},
      {"abc", 0, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(QuebraTextoEmLinhas(C.Texto, C.Largura), C.Linhas);
  }
}

TEST(JustificaLinha, EspalhaOsBrancosQueFaltam) {
  const struct {
    const char* Linha;
    uint16_t Largura;
    const char* Justificada;
  } Casos[] = {
      {"a b c d", 12, "a  b   c   d"},     // 3 gaps, 5 short: the last gaps get more
      {"a b c d e", 11, "a  b  c d e"},    // 4 gaps, 2 short: the first two widen
      {"a b", 5, "a   b"},
      {"  a b  ", 4, "a  b"},
      {"abc", 6, "abc"},
      {"a b c", 3, "a b c"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    EXPECT_EQ(JustificaLinha(C.Linha, C.Largura), C.Justificada);
  }
}
