// SUBSTR, STRLEN and RTRIM of the schema against the old external functions
// of the database's function library, on a table of cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Null gets a text of its own; otherwise a function answering null and one answering "" would pass
// as equal.
std::string Lido(const TValor& Valor) { return Valor.EhNulo() ? "<null>" : ValorParaTexto(Valor); }

// Before the engine starts: its configuration with external functions allowed.
const bool RaizConfigurada = setenv("FIREBIRD", KV_RAIZ_FIREBIRD_UDF, 1) == 0;

class FuncoesTexto : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The variable is set while the program's globals are initialised, before any test runs. If
    // that failed, the declarations below could not be relied on, so the suite stops here.
    ASSERT_TRUE(RaizConfigurada);
    // One copy serves the whole suite: after the three declarations the tests only run selects, so
    // none disturbs another.
    Conexao = new TBancoTeste(CopiaBancoModelo());
    TBancoTeste& T = *Conexao;
    for (const char* Declaracao :
         {"declare external function UDF_SUBSTR cstring(255), smallint, smallint returns cstring(255) free_it"
          " entry_point 'IB_UDF_substr' module_name 'ib_udf'",
          "declare external function UDF_STRLEN cstring(8191) returns integer by value"
          " entry_point 'IB_UDF_strlen' module_name 'ib_udf'",
          "declare external function UDF_RTRIM cstring(255) returns cstring(255) free_it"
          " entry_point 'IB_UDF_rtrim' module_name 'ib_udf'"}) {
      TKvQuery Q;
      Q.SetDatabase(&T.Banco);
      Q.SetSQLText(Declaracao);
      Q.ExecutaSQL();
    }
  }
  static void TearDownTestSuite() { delete Conexao; }

  // The two results of the same call, read as text.
  std::pair<TValor, TValor> Compara(const std::string& Nossa, const std::string& Antiga,
                                        const std::optional<std::string>& Texto, std::optional<int> Inicio = {},
                                        std::optional<int> Fim = {}, bool ComPosicoes = false) {
    // Both functions are called in one select with the same values. ComPosicoes states whether
    // positions are passed, because an empty Inicio or Fim already means a null argument and
    // cannot also mean an absent one.
    TKvQuery Q;
    Q.SetDatabase(&Conexao->Banco);
    const std::string Args = ComPosicoes ? "(:T, :I, :F)" : "(:T)";
    Q.SetSQLText("select " + Nossa + Args + " as NOSSA, " + Antiga + Args + " as ANTIGA from KVDUAL");
    // Each name occurs once in each call.
    const auto Atribui = [&](const char* Nome, const auto& Valor, auto Liga) {
      // The statement names each parameter twice, once per function, so the loop goes through the
      // whole list instead of stopping at the first match. Otherwise one of the two calls would
      // miss its value.
      for (TKvParam& P : Q.Params()) {
        if (P.Name() != Nome) continue;
        if (Valor)
          Liga(P, *Valor);
        else
          P.SetValue(TValor());
      }
    };
    Atribui("T", Texto, [](TKvParam& P, const std::string& V) { P.AsString(V); });
    Atribui("I", Inicio, [](TKvParam& P, int V) { P.AsSmallInt(static_cast<int16_t>(V)); });
    Atribui("F", Fim, [](TKvParam& P, int V) { P.AsSmallInt(static_cast<int16_t>(V)); });
    Q.Open();
    return {Q.FieldByName("NOSSA"), Q.FieldByName("ANTIGA")};
  }

  static TBancoTeste* Conexao;
};
TBancoTeste* FuncoesTexto::Conexao = nullptr;

// Null, empty, blank-only and tab-ended texts are here for the edges of RTRIM and STRLEN as much
// as for SUBSTR.
const std::optional<std::string> Textos[] = {std::nullopt, "", "abcdef", "ab  ", "  ", "a b\t", " x y "};

}  // namespace

TEST_F(FuncoesTexto, SubstrComoAFuncaoAntiga) {
  // Besides ordinary ranges, the pairs cover a start at or below zero, an end before the start,
  // positions past the last character and a null on either side.
  const std::optional<int> Posicoes[][2] = {
      {1, 3}, {2, 4}, {0, 2},  {-1, 2}, {4, 2}, {3, 3},          {4, 99},
      {6, 6}, {7, 9}, {1, 0},  {5, 6},  {1, std::nullopt}, {std::nullopt, 3},
  };
  // 7 texts by 13 pairs give 91 comparisons. The expected value is whatever the old function
  // answers, so no result is written down here. In the trace, -99 only stands for a null position.
  for (const auto& Texto : Textos)
    for (const auto& P : Posicoes) {
      SCOPED_TRACE("'" + Texto.value_or("<null>") + "' " + std::to_string(P[0].value_or(-99)) + " " +
                   std::to_string(P[1].value_or(-99)));
      const auto [Nossa, Antiga] = Compara("SUBSTR", "UDF_SUBSTR", Texto, P[0], P[1], true);
      EXPECT_EQ(Lido(Nossa), Lido(Antiga));
    }
}

TEST_F(FuncoesTexto, StrlenERtrimComoAsFuncoesAntigas) {
  for (const auto& Texto : Textos) {
    SCOPED_TRACE("'" + Texto.value_or("<null>") + "'");
    const auto [Tamanho, TamanhoAntigo] = Compara("STRLEN", "UDF_STRLEN", Texto);
    EXPECT_EQ(Lido(Tamanho), Lido(TamanhoAntigo));
    const auto [Aparado, AparadoAntigo] = Compara("RTRIM", "UDF_RTRIM", Texto);
    EXPECT_EQ(Lido(Aparado), Lido(AparadoAntigo));
  }
}

// The old functions count bytes; these count characters.
TEST_F(FuncoesTexto, ContamCaracteres) {
  // The schema's function fills both places of the call and only the first result is read. In
  // UTF-8 "ação" has 4 characters in 6 bytes, so a count of bytes would give 6.
  EXPECT_EQ(Lido(Compara("STRLEN", "STRLEN", "ação").first), "4");
  // The third argument is the last position, not a length: 2 to 3 gives the two characters "çã".
  EXPECT_EQ(Lido(Compara("SUBSTR", "SUBSTR", "ação", 2, 3, true).first), "çã");
  EXPECT_EQ(Lido(Compara("RTRIM", "RTRIM", "ação  ").first), "ação");
  // The days-and-months use of SUBSTR: "DD/MM" to "MMDD".
  TKvQuery Q;
  Q.SetDatabase(&Conexao->Banco);
  Q.SetSQLText("select Substr(:DiaMes, 4, 5) || Substr(:DiaMes, 1, 2) as MESDIA from KVDUAL");
  // The name DiaMes occurs twice and makes two parameters, each set by position. Characters 4 to 5
  // of "25/12" give "12" and 1 to 2 give "25", hence "1225".
  Q.Params()[0].AsString("25/12");
  Q.Params()[1].AsString("25/12");
  Q.Open();
  EXPECT_EQ(Lido(Q.FieldByName("MESDIA")), "1225");
}
