/*
 * Checks how SQL text is scanned for parameters and for its table, and how TKvQuery keeps
 * parameter values when the text changes. No test attaches to a database: the queries are never
 * opened or executed. AnalisaParametros turns named markers into "?" and lists their names, and
 * the query tests check the same result through Params and TextoAnalisado.
 */
#include <gtest/gtest.h>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

// A name is listed once per occurrence, so :x used twice gives two entries, matching the "?" marks
// by position. Colons inside quoted text, quoted names and comments are left alone, as is a colon
// with no name after it. Letters outside ASCII belong to the name, as in :Ação.
TEST(AnalisaParametros, AchaOsParametrosNaOrdemEPulaTextosEComentarios) {
  const struct {
    const char* Sql;
    std::vector<std::string> Parametros;
    const char* Texto;
  } Casos[] = {
      {"select * from T where PK = :Pk", {"Pk"}, "select * from T where PK = ?"},
      {"where A = :x and B = :Y_2 or C = :x", {"x", "Y_2", "x"}, "where A = ? and B = ? or C = ?"},
      {"where A = ':nao' and \"B:c\" = :sim", {"sim"}, "where A = ':nao' and \"B:c\" = ?"},
      {"where A = 'it''s :nao' and B=:sim", {"sim"}, "where A = 'it''s :nao' and B=?"},
      {"-- :nao\nwhere /* :nao */ A=:sim", {"sim"}, "-- :nao\nwhere /* :nao */ A=?"},
      {"values (:a,:b)", {"a", "b"}, "values (?,?)"},
      {"select 'hora 10:30' from T", {}, "select 'hora 10:30' from T"},
      {"where A = : and B = :Ação", {"Ação"}, "where A = : and B = ?"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    const TSqlAnalisado R = AnalisaParametros(C.Sql);
    EXPECT_EQ(R.Parametros, C.Parametros);
    EXPECT_EQ(R.Texto, C.Texto);
  }
}

// An unquoted name comes back in upper case, while a quoted one keeps its case and has its doubled
// quotes undone. A "from" inside parentheses, text, a quoted name or a comment does not count.
// When the main "from" is followed by a subquery, or there is none, the result is empty.
TEST(TabelaDoSql, ONomeDepoisDoPrimeiroFromForaDeParenteses) {
  const struct {
    const char* Sql;
    const char* Tabela;
  } Casos[] = {
      {"select * from Pedido where PK = :PK", "PEDIDO"},
      {"SELECT P.PK, (select max(X) from ITENS I where I.FK = P.PK) as M\nFROM\n  pedido P join CLIENTE C on 1=1",
       "PEDIDO"},
      {"select 'from X' as T, \"from\" from /* from Y */ \"Tabela \"\"Mista\"\"\" T", "Tabela \"Mista\""},
      {"select A -- from X\n from rdb$database", "RDB$DATABASE"},
      {"select * from (select PK from PEDIDO) D", ""},
      {"update PEDIDO set X = 1", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    EXPECT_EQ(TabelaDoSql(C.Sql), C.Tabela);
  }
}

TEST(TKvCustomQuery, NovoSqlGuardaValoresAntigosPorNome) {
  TKvQuery Q("QTeste");
  Q.SetSQL({"select * from T", "where PK = :Pk and CODIGO = :Codigo"});
  ASSERT_EQ(Q.Params().Count(), 2u);
  EXPECT_FALSE(Q.Params()[0].Bound());
  // Names match whatever their case: "pk" finds the parameter written :Pk.
  Q.Params().ParamByName("pk").AsInteger(7);
  Q.Params().ParamByName("CODIGO").AsString("A");

  Q.SetSQL({"select * from T where CODIGO = :Codigo or PK = :PK or X = :Novo or Y = :codigo"});
  // One parameter per marker, so :Codigo and :codigo are separate entries, and both receive the
  // old value "A".
  ASSERT_EQ(Q.Params().Count(), 4u);
  EXPECT_EQ(Q.Params()[0].Value().ComoTexto(), "A");
  EXPECT_EQ(Q.Params()[0].DataType(), TFieldType::ftString);
  // The name follows the new text's spelling, while the value 7 comes from the old Pk.
  EXPECT_EQ(Q.Params()[1].Name(), "PK");
  EXPECT_EQ(Q.Params()[1].Value().ComoInteiro(), 7);
  // Novo had no earlier value, so it is null and also not bound.
  EXPECT_TRUE(Q.Params()[2].IsNull());
  EXPECT_FALSE(Q.Params()[2].Bound());
  EXPECT_EQ(Q.Params()[3].Value().ComoTexto(), "A");
  // Each line of SQL ends in "\r\n" in the joined text, the last one included.
  EXPECT_EQ(Q.TextoAnalisado(), "select * from T where CODIGO = ? or PK = ? or X = ? or Y = ?\r\n");
  EXPECT_EQ(Q.SQLText(), "select * from T where CODIGO = :Codigo or PK = :PK or X = :Novo or Y = :codigo\r\n");
}

TEST(TKvCustomQuery, SemParamCheckOTextoFicaComoEsta) {
  TKvQuery Q;
  // With ParamCheck off, ":x" stays in the text and creates no parameter.
  Q.SetParamCheck(false);
  Q.SetSQL({"select :x from T"});
  EXPECT_TRUE(Q.Params().Empty());
  EXPECT_EQ(Q.TextoAnalisado(), "select :x from T\r\n");
}

TEST(TKvCustomQuery, ComandoEParametrosDoProvedor) {
  TKvQuery Q;
  Q.SetSQL({"select * from T where PK = :Pk"});
  Q.Params()[0].AsInteger(3);
  Q.AtribuiComandoSql("");
  EXPECT_EQ(Q.SQL().size(), 1u);
  // The text is split into lines at "\r\n", and Pk keeps its 3 because the new text uses the same
  // name.
  Q.AtribuiComandoSql("select * from U\r\nwhere A = :A and PK = :Pk");
  ASSERT_EQ(Q.SQL().size(), 2u);
  EXPECT_EQ(Q.SQL()[1], "where A = :A and PK = :Pk");
  EXPECT_EQ(Q.Params().ParamByName("Pk").Value().ComoInteiro(), 3);

  // An empty set of parameters is accepted and leaves the query's two in place.
  Q.AtribuiParametrosProvedor(TKvParams());
  EXPECT_EQ(Q.Params().Count(), 2u);
  // The client's parameters bind by name, whatever their order.
  TKvParams DoCliente;
  DoCliente.Add(TKvParam("PK")).AsInteger(7);
  DoCliente.Add(TKvParam("a")).AsString("x");
  Q.AtribuiParametrosProvedor(DoCliente);
  ASSERT_EQ(Q.Params().Count(), 2u);
  // The client sent PK first, but the text uses A first: the query keeps the text's order, so "x"
  // is at 0 and 7 at 1.
  EXPECT_EQ(Q.Params()[0].Value().ComoTexto(), "x");
  EXPECT_EQ(Q.Params()[1].Value().ComoInteiro(), 7);
  // A name the text does not use, or a name of the text left out, is refused.
  TKvParams Sobra = DoCliente;
  Sobra.Add(TKvParam("X")).AsString("x");
  EXPECT_THROW(Q.AtribuiParametrosProvedor(Sobra), EKvErroBanco);
  TKvParams Falta;
  Falta.Add(TKvParam("A")).AsString("x");
  EXPECT_THROW(Q.AtribuiParametrosProvedor(Falta), EKvErroBanco);
}
