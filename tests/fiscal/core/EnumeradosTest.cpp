/*
 * Checks the conversion between enumerated values and their text codes, both driven by a table of
 * rows. The tables repeat codes and values on purpose, because the order of rows decides the
 * result in both directions.
 */
#include "fiscal/core/Enumerados.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Azul is the zero value, so tables that start with Verde show that the fallback comes from the
// first row and not from zero.
enum class TCor : uint8_t { Azul, Verde, Roxo };

}  // namespace

TEST(ConverteTextoEmEnumerado, UltimaLinhaIgualVenceEFaltaDaPrimeiroValor) {
  static constexpr TLinhaCodigo<TCor> Tabela[] = {{TCor::Verde, "S"},
                                                  {TCor::Azul, "N"},
                                                  {TCor::Roxo, "n"},
                                                  {TCor::Azul, "Ação"},
                                                  {TCor::Roxo, ""}};
  const struct {
    const char* Texto;
    bool Ok;
    TCor Valor;
  } Casos[] = {
      {"s", true, TCor::Verde},    // letter case aside
      {"N", true, TCor::Roxo},     // "N" and "n" both match: the later row wins
      {"AÇÃO", true, TCor::Azul},  // accented letters too
      {"", true, TCor::Roxo},      // empty text matches only the empty code
      {" S", false, TCor::Verde},  // nothing trimmed: the first row's value
      {"SN", false, TCor::Verde}, {"Acao", false, TCor::Verde},  // accents count
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    // Starts as the opposite of the expected result, so a conversion that never set Ok would fail.
    bool Ok = !C.Ok;
    EXPECT_EQ(ConverteTextoEmEnumerado(Ok, C.Texto, Tabela), C.Valor);
    EXPECT_EQ(Ok, C.Ok);
  }
}

TEST(ConverteEnumeradoEmTexto, UltimaLinhaDoValorVenceEFaltaDaTextoVazio) {
  static constexpr TLinhaCodigo<TCor> Tabela[] = {
      {TCor::Azul, "A"}, {TCor::Verde, "V"}, {TCor::Azul, "B"}};
  // Azul stands in rows "A" and "B", and the later row is the one written. Roxo has no row and
  // gives empty text.
  EXPECT_EQ(ConverteEnumeradoEmTexto(TCor::Azul, Tabela), "B");
  EXPECT_EQ(ConverteEnumeradoEmTexto(TCor::Verde, Tabela), "V");
  EXPECT_EQ(ConverteEnumeradoEmTexto(TCor::Roxo, Tabela), "");
}

TEST(ConverteEnumeradoEmTexto, OutraColunaDaMesmaTabela) {
  struct TLinha {
    TCor Valor;
    std::string_view Texto;
    std::string_view Leitura;
  };
  static constexpr TLinha Tabela[] = {{TCor::Azul, "A", "a1"}, {TCor::Verde, "V", "v1"}};
  bool Ok = false;
  EXPECT_EQ(ConverteTextoEmEnumerado(Ok, "V1", Tabela, &TLinha::Leitura), TCor::Verde);
  EXPECT_TRUE(Ok);
  // "V" exists in Texto but not in Leitura, so the search must stay within the chosen column; it
  // fails and gives Azul, the first row's value. Without a column argument, Texto is used.
  EXPECT_EQ(ConverteTextoEmEnumerado(Ok, "V", Tabela, &TLinha::Leitura), TCor::Azul);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(ConverteEnumeradoEmTexto(TCor::Verde, Tabela, &TLinha::Leitura), "v1");
  EXPECT_EQ(ConverteEnumeradoEmTexto(TCor::Verde, Tabela), "V");
}
