/*
 * Checks a substring search against both hand-written positions and the standard find, and an
 * in-place replacement against the expected texts, the last of them millions of bytes long.
 */
#include "platform/base/TextoLivre.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextoLivre, ProcuraTrechoComoFind) {
  // An empty Trecho is found at Inicio itself, even at the end of the text; an Inicio past the end
  // finds nothing.
  const struct {
    std::string_view Texto, Trecho;
    size_t Inicio, Esperado;
  } Casos[] = {
      {"<a><b></b></a>", "</b>", 0, 6},
      {"<a><b></b></a>", "</b>", 7, std::string_view::npos},
      {"<a><b></b></a>", "</a>", 10, 10},
      {"abc", "", 2, 2},
      {"abc", "", 3, 3},
      {"abc", "c", 4, std::string_view::npos},
      {"aaab", "aab", 0, 1},
      {"", "a", 0, std::string_view::npos},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Texto) + " / " + std::string(C.Trecho));
    EXPECT_EQ(ProcuraTrecho(C.Texto, C.Trecho, C.Inicio), C.Esperado);
    EXPECT_EQ(ProcuraTrecho(C.Texto, C.Trecho, C.Inicio), C.Texto.find(C.Trecho, C.Inicio));
  }
}

// Left to right, what was put in never searched again.
TEST(TextoLivre, TrocaTodosDaEsquerdaParaADireita) {
  // "aaaa" with "aa" to "a" gives "aa"; searching the result again would shrink it to "a". An
  // empty De changes nothing.
  const struct {
    std::string Texto, De, Para;
    size_t Inicio;
    std::string Esperado;
  } Casos[] = {
      {"a\r\nb\r\n", "\r\n", "", 0, "ab"}, {"aaa", "a", "aa", 0, "aaaaaa"},
      {"aaaa", "aa", "a", 0, "aa"},        {"xyxy", "xy", "-", 2, "xy-"},
      {"abc", "z", "-", 0, "abc"},         {"abc", "", "-", 0, "abc"},
      {"abc", "c", "d", 9, "abc"},         {"a xmlns=\"n\"b xmlns=\"n\"", " xmlns=\"n\"", "", 0, "ab"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto + " / " + C.De);
    std::string Texto = C.Texto;
    TrocaTodos(Texto, C.De, C.Para, C.Inicio);
    EXPECT_EQ(Texto, C.Esperado);
  }
}

// Two million replacements in one text.
TEST(TextoLivre, TrocaTodosDeMuitasOcorrencias) {
  // Shrinks 6,000,000 bytes to 2,000,000; moving the whole tail at each replacement would take
  // quadratic time.
  std::string Texto;
  for (int I = 0; I < 2000000; ++I) Texto += "a\r\n";
  TrocaTodos(Texto, "\r\n", "");
  EXPECT_EQ(Texto, std::string(2000000, 'a'));
}
