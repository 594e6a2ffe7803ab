/*
 * Checks which rows of an in-memory TClientDataSet stay visible under a filter expression, an
 * OnFilterRecord handler or both. Each test loads a packet with SetData, switches Filtered on, and
 * then walks the view with Chaves, so an expected result is the list of PK values in dataset
 * order. Most cases sit in tables of expression and expected keys that run against one loaded
 * dataset, each SetFilter replacing the filter before it. The tests also cover edits that change a
 * row's match and malformed expressions, which must leave the filter in force untouched.
 */
#include "platform/data/Filtro.h"

#include <gtest/gtest.h>

#include "platform/data/ClientDataSet.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/platform/data/ProvedorTeste.h"

namespace {

// Rows get PK 1 to 6 in table order, and the expected key lists rely on that order. Mes spreads
// both dates over January to June: row 4 has CADASTRO 10 April 2024 and "Data Emissao" 1 April
// 2023. An empty Cidade is loaded as a null cell, not as empty text, which gives row 6 its null
// city.
void Carrega(TClientDataSet& D) {
  TPacoteDados P;
  P.Campos = {Coluna("PK", TFieldType::ftInteger),        Coluna("NOME", TFieldType::ftString, 30),
              Coluna("CIDADE", TFieldType::ftString, 30), Coluna("VALOR", TFieldType::ftBCD, 2),
              Coluna("CADASTRO", TFieldType::ftDate),     Coluna("Data Emissao", TFieldType::ftDate)};
  const struct {
    const char* Nome;
    const char* Cidade;
    const char* Valor;
    int Mes;
  } Linhas[] = {{"Ana Souza", "Recife", "150.00", 1},  {"Bruno Silva", "Natal", "40.50", 2},
                {"ANA PAULA", "São Paulo", "1000", 3}, {"Carla Silva", "Recife", "99.99", 4},
                {"O'Brien", "Natal", "300", 5},        {"Sem Cidade", "", "0", 6}};
  int Pk = 0;
  for (const auto& L : Linhas)
    P.Linhas.push_back(
        {{TValor::Inteiro32(++Pk), TValor::Texto(L.Nome), *L.Cidade ? TValor::Texto(L.Cidade) : TValor(),
          TValor::Decimal(TDecimal::DeTexto(L.Valor)), TValor::Data(EncodeDate(2024, L.Mes, 10)),
          TValor::Data(EncodeDate(2023, L.Mes, 1))},
         {}});
  D.SetData(std::move(P));
}

}  // namespace

// Dates in literals are read day first: '10/04/2024' is 10 April, so rows 4 to 6 pass; read month
// first it would be 4 October and none of them would. A quoted number may use a decimal comma, as
// '300,00' does. The literal 99.985 has more decimals than the column's two: row 4 (99.99) passes
// only while the literal is not rounded up to 99.99.
TEST(Filtro, ExpressoesComEOuECuringas) {
  TClientDataSet D;
  Carrega(D);
  const struct {
    const char* Expressao;
    std::vector<int> Chaves;
  } Casos[] = {
      {"CIDADE = 'Recife'", {1, 4}},
      {"cidade <> 'Recife'", {2, 3, 5}},  // a null city passes no comparison
      {"NOME = 'Ana*'", {1}},
      {"NOME = '*Silva'", {2, 4}},
      {"NOME = '*a*a*'", {1, 4}},  // case counts: "ANA PAULA" has no "a"
      {"NOME <> '*Silva'", {1, 3, 5, 6}},
      {"VALOR > 100 and CIDADE = 'Recife'", {1}},
      {"(CIDADE = 'Recife' or CIDADE = 'Natal') and not VALOR < 50", {1, 4, 5}},
      {"VALOR >= 99.99 AND VALOR <= '300,00'", {1, 4, 5}},
      {"CADASTRO >= '10/04/2024' or PK = 1", {1, 4, 5, 6}},
      {"[Data Emissao] < '01/03/2023'", {1, 2}},
      {"NOME = 'O''Brien'", {5}},
      {"1000 = VALOR", {3}},
      {"PK > 2 and PK < 5 or PK = 6", {3, 4, 6}},
      {"NOME < 'B'", {1, 3}},
      // Number literals the field's cells cannot hold as they are still compare by value.
      {"VALOR > 99.985", {1, 3, 4, 5}},
      {"VALOR < 9999999999999999.9", {1, 2, 3, 4, 5, 6}},
      {"PK < 2.5 or PK = 4.0", {1, 2, 4}},
      {"PK < 99999999999", {1, 2, 3, 4, 5, 6}},
      {"PK > -99999999999.5 and PK <= 1", {1}},
  };
  // Filtered stays on for the whole loop, so each SetFilter must rebuild the view by itself.
  D.SetFiltered(true);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Expressao);
    D.SetFilter(C.Expressao);
    EXPECT_EQ(Chaves(D), C.Chaves);
  }
  // Switching Filtered off brings all six rows back although the last expression is still set.
  D.SetFiltered(false);
  EXPECT_EQ(D.RecordCount(), 6);
}

// Cells of another kind than the literal's (as a packet may carry them), an
// edited record and patterns that only test a text's start.
TEST(Filtro, CelulasDeOutroTipoEPrefixos) {
  TPacoteDados P;
  P.Campos = {Coluna("PK", TFieldType::ftInteger), Coluna("NOME", TFieldType::ftString, 30),
              Coluna("VALOR", TFieldType::ftBCD, 2)};
  // A TDecimal is given as its digits and its scale: 15000 with 2 is 150.00, 15 with 1 is 1.5 and
  // 123 with 3 is 0.123. The scales differ from the column's 2 on purpose of the comparison, which
  // must go by value: 1.50 finds the cell 1.5.
  const TValor Linhas[][2] = {
      {TValor::Texto("Ana"), TValor::Decimal(TDecimal(15000, 2))},
      {TValor::Texto("Ana Maria"), TValor::Decimal(TDecimal(15, 1))},
      {TValor::Inteiro32(7), TValor::Decimal(TDecimal(123, 3))},
      {TValor(), TValor()},
      {TValor::Texto(""), TValor::Inteiro32(200)},
      {TValor::Texto("*Ana"), TValor::Real(99.5)},
  };
  int Pk = 0;
  for (const auto& L : Linhas) P.Linhas.push_back({{TValor::Inteiro32(++Pk), L[0], L[1]}, {}});
  TClientDataSet D;
  D.SetData(std::move(P));
  // Record numbers start at 1, so this is the row of PK 4, whose cells are both null. After the
  // Post its name must match 'Ana*', while its VALOR stays null and passes none of the VALOR
  // cases.
  D.SetRecNo(4);
  D.Edit();
  D.FieldByName("NOME").SetAsString("Anabela");
  D.Post();
  const struct {
    const char* Expressao;
    std::vector<int> Chaves;
  } Casos[] = {
      {"NOME = 'Ana*'", {1, 2, 4}},
      {"NOME <> 'Ana*'", {3, 5, 6}},  // a number is no text a pattern matches
      {"NOME = 'Ana**'", {1, 2, 4}},
      {"NOME = '*'", {1, 2, 4, 5, 6}},
      {"NOME <> '*'", {3}},
      {"NOME = '*Ana'", {1, 6}},
      {"NOME = 'Ana'", {1}},
      {"NOME <> 'Ana'", {2, 3, 4, 5, 6}},
      {"NOME < 'B'", {1, 2, 3, 4, 5, 6}},  // a number orders before every text
      {"VALOR > 1", {1, 2, 5, 6}},
      {"VALOR = 1.50", {2}},
      {"VALOR <= 0.123", {3}},
      {"PK = 3.0 or not PK <> 5", {3, 5}},
  };
  D.SetFiltered(true);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Expressao);
    D.SetFilter(C.Expressao);
    EXPECT_EQ(Chaves(D), C.Chaves);
  }
}

// A valid filter is in force before the first bad one, so every case can check that a refused
// expression changes neither the text nor the visible rows.
TEST(Filtro, ExpressaoMalFormadaERecusada) {
  TClientDataSet D;
  Carrega(D);
  D.SetFilter("PK = 1");
  D.SetFiltered(true);
  const struct {
    const char* Expressao;
    const char* Mensagem;
  } Casos[] = {
      {"NOME =", "Expression expected but nothing found"},
      {"NAO_EXISTE = 1", "Campo 'NAO_EXISTE' não encontrado"},
      {"NOME = 'abc", "Texto sem aspas de fechamento no filtro"},
      {"NOME 'abc'", "Operador esperado, mas 'abc' encontrado"},
      {"PK = 1 PK", "Operador esperado, mas 'PK' encontrado"},
      {"(PK = 1", "')' esperado, mas nada encontrado"},
      {"PK = 1 ; PK = 2", "Caractere inválido no filtro: ';'"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Expressao);
    try {
      D.SetFilter(C.Expressao);
      // Reached only when SetFilter accepts the bad expression. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE();
    } catch (const EDatabaseError& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    EXPECT_EQ(D.Filter(), "PK = 1") << "the filter in force stays";
    EXPECT_EQ(Chaves(D), std::vector<int>{1});
  }
}

TEST(Filtro, OnFilterRecordSomaAExpressao) {
  TClientDataSet D;
  Carrega(D);
  // The handler keeps even keys and the expression keeps Natal (rows 2 and 5), so only row 2
  // passes both. While the handler runs, the dataset must report dsFilter.
  D.OnFilterRecord = [](TClientDataSet& DS, bool& Aceita) {
    EXPECT_EQ(DS.State(), TDataSetState::dsFilter);
    Aceita = DS.FieldByName("PK").AsInteger() % 2 == 0;
  };
  D.SetFiltered(true);
  EXPECT_EQ(Chaves(D), (std::vector<int>{2, 4, 6}));
  D.SetFilter("CIDADE = 'Natal'");
  EXPECT_EQ(Chaves(D), std::vector<int>{2});
  // Chaves has walked the dataset to its end, so First returns to the one visible row before the
  // edit.
  D.First();
  D.Edit();
  D.FieldByName("CIDADE").SetAsString("Recife");
  D.Post();
  EXPECT_TRUE(D.IsEmpty()) << "a record that leaves the filter leaves the view";
  D.SetFiltered(false);
  EXPECT_EQ(D.RecordCount(), 6);
}
