/*
 * Exercises queries, update objects and stored procedures against a live test database, checking
 * values, row counts, error texts, plans and the set of prepared statements. A TConexaoTeste
 * supplies the database and its transaction; a component is tied to that database, given its SQL,
 * then its parameter values, and only then opened or executed. An update object has no database of
 * its own here and reaches it through the query it is attached to. Committed rows outlive the
 * connection that wrote them, so tests that need an empty table delete its rows before or after
 * their work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BancoTemporario.h"
#include "platform/db/DataBase.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSql.h"

namespace {

// Hands back a reference rather than a copy, so each check uses it at once, before Q moves to
// another row or closes.
const TValor& Valor(TKvQuery& Q, const char* Campo) { return Q.FieldByName(Campo); }

// MESTRE's three columns, written by statements generated for each row.
TKvGeracaoPorLinha GeracaoMestre() {
  // Chave names the column that identifies the row to change, and each Coluna/Campo pair ties a
  // table column to the record field that fills it. Fields are found by name without regard to
  // case, so a record may list them in any order.
  return {.Tabela = "MESTRE",
          .Chave = "PK",
          .Colunas = {{.Coluna = "PK", .Campo = "PK"},
                      {.Coluna = "CODIGO", .Campo = "CODIGO"},
                      {.Coluna = "DESCRICAO", .Campo = "DESCRICAO"}}};
}

// The query's rows as "PK CODIGO DESCRICAO", a null description as "-".
std::vector<std::string> LinhasLidas(TKvQuery& Q) {
  std::vector<std::string> Lidas;
  // The query is opened and closed here, so callers pass it closed, and its select must supply all
  // three columns. A row with key 2, code 20 and a null description comes out as "2 20 -".
  Q.Open();
  for (; !Q.Eof(); Q.Next())
    Lidas.push_back(std::to_string(Q.FieldByName("PK").ComoInteiro()) + " " +
                    std::to_string(Q.FieldByName("CODIGO").ComoInteiro()) + " " +
                    (Q.FieldByName("DESCRICAO").EhNulo() ? "-" : Q.FieldByName("DESCRICAO").ComoTexto()));
  Q.Close();
  return Lidas;
}

}  // namespace

// Writes one value of each supported kind through typed parameters and reads it back, then does
// the same with a nearly empty row. The values sit at the edges where a careless conversion shows:
// integer limits, digits a double would drop, zero bytes and text outside ASCII.
TEST(TKvQuery, ParametrosLigadosPeloTipoVoltamExatos) {
  TConexaoTeste C;
  // A TDateTime counts days, with the time as the fraction of one, so date and time are joined by
  // adding them. 13:45:10.250 adds about 0.573.
  const TDateTime Momento = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 10, 250);
  TKvQuery Q("QTipos");
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"insert into TIPOS (PK, PEQUENO, INTEIRO, GRANDE, DUPLO, MOEDA, TAXA, EXATO, TEXTO, FIXO,",
            " OCTETOS, DATA, HORA, MOMENTO, MEMO, BINARIO, LOGICO) values (:PK, :PEQUENO, :INTEIRO,",
            " :GRANDE, :DUPLO, :MOEDA, :TAXA, :EXATO, :TEXTO, :FIXO, :OCTETOS, :DATA, :HORA, :MOMENTO,",
            " :MEMO, :BINARIO, :LOGICO)"});
  auto& P = Q.Params();
  P.ParamByName("PK").AsInteger(1);
  P.ParamByName("PEQUENO").AsSmallInt(-32768);
  P.ParamByName("INTEIRO").AsInteger(2147483647);
  P.ParamByName("GRANDE").AsLargeInt(9007199254740993);  // not exact as a double
  P.ParamByName("DUPLO").AsFloat(0.1);
  P.ParamByName("MOEDA").AsCurrency(Currency::DeTexto("-123456789012.34"));
  // TAXA keeps three decimals, so 1.2345 is stored as 1.235, read below as 1235 units at scale 3.
  // Rounding a half to the even digit would have given 1.234.
  P.ParamByName("TAXA").AsCurrency(Currency::DeTexto("1.2345"));  // rounded to 3 decimals
  P.ParamByName("EXATO").AsBCD(TDecimal(123456789012345678, 6));
  P.ParamByName("TEXTO").AsString("Ação São João – €");
  P.ParamByName("FIXO").AsString("ção");
  // The length is passed because the first byte is zero: built from the bare literal, the string
  // would end there and be empty.
  P.ParamByName("OCTETOS").AsBlob(std::string("\0\xff\n", 3));
  P.ParamByName("DATA").AsDate(EncodeDate(1850, 1, 2));
  P.ParamByName("HORA").AsTime(EncodeTime(23, 59, 59, 999));
  P.ParamByName("MOMENTO").AsDateTime(Momento);
  // Longer than 65535 bytes, the most one Firebird blob segment can carry, so the text has to
  // travel in several pieces. The two-byte character at the end shows that the tail arrives whole.
  P.ParamByName("MEMO").AsMemo(std::string(70000, 'x') + "ç");
  P.ParamByName("BINARIO").AsBlob(std::string("\1\2\3\0\4", 5));
  P.ParamByName("LOGICO").AsBoolean(true);
  Q.ExecutaSQL();
  // A new text rebuilds the parameter list in order of appearance: [0] is PK, [1] TEXTO and [2]
  // MOEDA. Clear turns TEXTO into a null, whatever value the earlier insert had left under that
  // name.
  Q.SetSQL({"insert into TIPOS (PK, TEXTO, MOEDA) values (:PK, :TEXTO, :MOEDA)"});
  Q.Params()[0].AsInteger(2);
  Q.Params()[1].Clear();
  Q.ExecutaSQL();

  Q.SetSQL({"select * from TIPOS where PK = :PK"});
  Q.Params()[0].AsInteger(1);
  Q.Open();
  ASSERT_FALSE(Q.Eof());
  EXPECT_EQ(Valor(Q, "PEQUENO"), TValor::Inteiro16(-32768));
  EXPECT_EQ(Valor(Q, "INTEIRO"), TValor::Inteiro32(2147483647));
  EXPECT_EQ(Valor(Q, "GRANDE"), TValor::Inteiro64(9007199254740993));
  EXPECT_EQ(Valor(Q, "DUPLO"), TValor::Real(0.1));
  // TDecimal takes the unscaled units and the number of decimals: -12345678901234 at scale 2 is
  // -123456789012.34, equal to the text given to the parameter.
  EXPECT_EQ(Valor(Q, "MOEDA"), TValor::Decimal(TDecimal(-12345678901234, 2)));
  EXPECT_EQ(Valor(Q, "TAXA"), TValor::Decimal(TDecimal(1235, 3)));
  EXPECT_EQ(Valor(Q, "EXATO"), TValor::Decimal(TDecimal(123456789012345678, 6)));
  EXPECT_EQ(Valor(Q, "EXATO").ComoDecimal().ParaTexto(), "123456789012.345678");
  EXPECT_EQ(Valor(Q, "TEXTO"), TValor::Texto("Ação São João – €"));
  // A fixed-length column comes back padded with spaces to its length in characters, not bytes:
  // the three letters take five bytes in UTF-8, yet two spaces are added to reach 5.
  EXPECT_EQ(Valor(Q, "FIXO"), TValor::Texto("ção  "));
  EXPECT_EQ(Valor(Q, "OCTETOS"), TValor::Bytes(std::string("\0\xff\n", 3)));
  EXPECT_EQ(Valor(Q, "DATA"), TValor::Data(EncodeDate(1850, 1, 2)));
  // Times go through a fraction of a day, so they are compared with a tolerance. 1e-9 of a day is
  // about 0.09 milliseconds, tight enough for a lost millisecond to fail the test.
  EXPECT_NEAR(Valor(Q, "HORA").ComoDataHora(), EncodeTime(23, 59, 59, 999), 1e-9);
  EXPECT_NEAR(Valor(Q, "MOMENTO").ComoDataHora(), Momento, 1e-9);
  EXPECT_EQ(Valor(Q, "MEMO"), TValor::Texto(std::string(70000, 'x') + "ç"));
  EXPECT_EQ(Valor(Q, "BINARIO"), TValor::Bytes(std::string("\1\2\3\0\4", 5)));
  EXPECT_EQ(Valor(Q, "LOGICO"), TValor::Booleano(true));
  Q.Next();
  EXPECT_TRUE(Q.Eof());
  Q.Close();

  // Same text, new value: closing the query is enough to run it again with another key, without
  // setting the SQL a second time.
  Q.Params()[0].AsInteger(2);
  Q.Open();
  EXPECT_TRUE(Valor(Q, "TEXTO").EhNulo());
  // MOEDA kept the value of the parameter of the same name of the previous text.
  EXPECT_EQ(Valor(Q, "MOEDA"), TValor::Decimal(TDecimal(-12345678901234, 2)));
  Q.Close();

  // Read after Close: the column descriptions belong to the statement and stay available once its
  // rows are gone.
  const std::vector<TKvCampo>& Campos = Q.Fields();
  const auto Campo = [&](const char* Nome) { return Campos[static_cast<size_t>(Q.IndiceCampo(Nome))]; };
  // Sizes of text columns are in characters, matching the padding seen above for FIXO.
  EXPECT_EQ(Campo("TEXTO").Tamanho, 40);
  EXPECT_EQ(Campo("FIXO").Tamanho, 5);
  EXPECT_EQ(Campo("EXATO").Tipo, TFieldType::ftBCD);
  EXPECT_EQ(Campo("EXATO").Escala, 6);
  EXPECT_EQ(Campo("EXATO").Precisao, 18);
  EXPECT_EQ(Campo("TAXA").Precisao, 9);
  EXPECT_EQ(Campo("FIXO").Tipo, TFieldType::ftString);
  EXPECT_EQ(Campo("OCTETOS").Tipo, TFieldType::ftBlob);
  EXPECT_EQ(Campo("MEMO").Tipo, TFieldType::ftMemo);
  EXPECT_TRUE(Campo("PK").Obrigatorio);
  EXPECT_EQ(Campo("PK").Tabela, "TIPOS");
  C.Executa({"delete from TIPOS"});
}

// A parameter type with no binding is refused when the query opens, under the component's own
// message, and the failed open leaves no transaction running. The same type with a null value is
// accepted, since there is nothing to convert.
TEST(TKvQuery, TipoSemLigacaoERecusado) {
  TConexaoTeste C;
  TKvQuery Q;
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"select count(*) from TIPOS where TEXTO = :X"});
  Q.Params()[0].SetValue(TValor::Texto("{1}"));
  // The type is set after the value, so the parameter holds a text but is declared as a dataset;
  // the declared type is what decides the refusal.
  Q.Params()[0].SetDataType(TFieldType::ftDataSet);
  try {
    Q.Open();
    FAIL();
  } catch (const EKvErroBanco& E) {
    EXPECT_STREQ(E.what(), "IBQuery - ftDataSet");
  }
  EXPECT_FALSE(C.Transacao.InTransaction());
  // Clear drops the value and keeps the declared type, so the next open succeeds only because the
  // parameter is null.
  Q.Params()[0].Clear();
  EXPECT_EQ(Q.Params()[0].DataType(), TFieldType::ftDataSet);
  Q.Open();
  // In SQL a comparison with null is never true, so the count is 0 whatever rows TIPOS holds.
  // COUNT is the name Firebird gives to a count column without an alias.
  EXPECT_EQ(Q.FieldByName("COUNT").ComoInteiro(), 0);
}

// A detail query reads its parameter from the master's field of the same name and follows the
// master as it moves. The test covers the names of the linked columns, the walk over both queries,
// a value that overrides the master and a source without one.
TEST(TKvQuery, DetalheSegueOMestre) {
  TConexaoTeste C;
  C.Executa({"insert into MESTRE values (1, 10, 'um')", "insert into MESTRE values (2, 20, 'dois')",
             "insert into MESTRE values (3, 30, 'três')", "insert into DETALHE values (11, 1, 'a')",
             "insert into DETALHE values (12, 1, 'b')", "insert into DETALHE values (21, 2, 'c')"});
  TKvQuery Mestre("QMestre");
  Mestre.SetDatabase(&C.Banco);
  Mestre.SetSQL({"select PK, CODIGO from MESTRE order by PK"});
  TKvDataSource Fonte("dsMestre");
  Fonte.SetDataSet(&Mestre);
  TKvQuery Detalhe("QDetalhe");
  Detalhe.SetDatabase(&C.Banco);
  Detalhe.SetSQL({"select PK, FK_MESTRE, DESCRICAO from DETALHE where FK_MESTRE = :PK order by PK"});
  Detalhe.SetDataSource(&Fonte);
  Detalhe.SetFieldLink("FK_MESTRE");

  std::vector<std::string> CamposMestre, CamposDetalhe;
  // The master is prepared but not opened: its column names have to be known before the parameter
  // :PK can be matched to one of them.
  Mestre.Prepare();
  // The master's side of the link comes from the parameter name, PK, and the detail's side from
  // the field link set above, FK_MESTRE.
  Detalhe.PegaCamposLigacao(CamposMestre, CamposDetalhe);
  EXPECT_EQ(CamposMestre, std::vector<std::string>{"PK"});
  EXPECT_EQ(CamposDetalhe, std::vector<std::string>{"FK_MESTRE"});

  std::vector<std::string> Lidos;
  Mestre.Open();
  Detalhe.Open();
  // Moving the master runs the detail again, which is why the inner loop can start afresh although
  // it left the detail at its end. Key 1 gives rows a and b, hence "1:ab"; key 3 has no detail, so
  // the inner loop adds nothing and "3:" remains.
  for (; !Mestre.Eof(); Mestre.Next()) {
    std::string Linha = std::to_string(Mestre.FieldByName("PK").ComoInteiro()) + ":";
    for (; !Detalhe.Eof(); Detalhe.Next()) Linha += Detalhe.FieldByName("DESCRICAO").ComoTexto();
    Lidos.push_back(Linha);
  }
  EXPECT_EQ(Lidos, (std::vector<std::string>{"1:ab", "2:c", "3:"}));
  Mestre.Close();
  Detalhe.Close();

  // A value given to the parameter wins over the master's.
  Detalhe.Params()[0].AsInteger(2);
  Mestre.Open();
  Detalhe.Open();
  // The master stands on key 1, whose first detail is 11. Getting 21 shows that the explicit 2 was
  // used instead.
  EXPECT_EQ(Detalhe.FieldByName("PK").ComoInteiro(), 21);
  Detalhe.Close();
  Mestre.Close();

  // This source has no dataset, so :PK has neither a value nor a master to take one from, and
  // opening fails instead of searching for null.
  TKvDataSource SemMestre;
  TKvQuery Orfao;
  Orfao.SetDatabase(&C.Banco);
  Orfao.SetSQL({"select * from DETALHE where FK_MESTRE = :PK"});
  Orfao.SetDataSource(&SemMestre);
  try {
    Orfao.Open();
    FAIL();
  } catch (const EKvErroBanco& E) {
    EXPECT_STREQ(E.what(), "Required Param value not set");
  }
  C.Executa({"delete from DETALHE", "delete from MESTRE"});
}

// With hand-written statements, a parameter takes its value from the new record, and one prefixed
// with OLD_ takes it from the old record. Apply returns the number of rows the statement touched.
TEST(TKvUpdateSql, GravaComParametrosOld) {
  TConexaoTeste C;
  TKvQuery Q("QMestre");
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"select PK, CODIGO, DESCRICAO from MESTRE"});
  TKvUpdateSql Upd("updMestre");
  Upd.SetSQL(TUpdateKind::ukInsert, {"insert into MESTRE (PK, CODIGO, DESCRICAO)", "values (:PK, :CODIGO, :DESCRICAO)"});
  Upd.SetSQL(TUpdateKind::ukModify, {"update MESTRE set PK = :PK, CODIGO = :CODIGO, DESCRICAO = :DESCRICAO",
                                     "where PK = :OLD_PK"});
  Upd.SetSQL(TUpdateKind::ukDelete, {"delete from MESTRE where PK = :OLD_PK"});
  Q.SetUpdateObject(&Upd);
  EXPECT_EQ(Upd.DataSet(), &Q);

  // The field names differ in case from the parameters, PK against Pk, and still have to match.
  const auto Registro = [](int Pk, int Codigo, const char* Descricao) {
    return TKvRegistro{{{"Pk", TValor::Inteiro32(Pk)},
                        {"Codigo", TValor::Inteiro32(Codigo)},
                        {"Descricao", TValor::Texto(Descricao)}}};
  };
  C.Transacao.StartTransaction();
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, Registro(5, 50, "cinco"), {}), 1);
  // The record lacks DESCRICAO, which the insert names as a parameter; a parameter without a field
  // does not stop the row from being written.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, TKvRegistro{{{"PK", TValor::Inteiro32(6)}, {"CODIGO", TValor::Inteiro32(60)}}}, {}), 1);
  // The key itself changes: the where clause looks for the old 5 while the set clause writes 7.
  // Searching by the new key would find no row.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukModify, Registro(7, 70, "sete"), Registro(5, 50, "cinco")), 1);
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukDelete, {}, Registro(6, 60, "")), 1);
  // No row has key 99. With a hand-written statement this is reported as a count of 0, not as an
  // exception.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukDelete, {}, Registro(99, 0, "")), 0);
  C.Transacao.Commit();

  Q.Open();
  // Only one row is left: 5 became 7, and 6 was inserted and then deleted.
  EXPECT_EQ(Q.FieldByName("PK").ComoInteiro(), 7);
  EXPECT_EQ(Q.FieldByName("DESCRICAO").ComoTexto(), "sete");
  Q.Next();
  EXPECT_TRUE(Q.Eof());
  Q.Close();
  C.Executa({"delete from MESTRE"});
}

// Statements written per row: an insert of the columns given a value, an
// update of those changed; rows alike share one statement and rows of other
// columns each get theirs, in any order.
TEST(TKvUpdateSql, ComandosGeradosPelasColunasDeCadaLinha) {
  TConexaoTeste C;
  C.Executa({"delete from MESTRE"});
  TKvQuery Q("QMestre");
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"select PK, CODIGO, DESCRICAO from MESTRE"});
  TKvUpdateSql Upd("updMestre");
  Upd.SetGeracaoPorLinha(GeracaoMestre());
  Q.SetUpdateObject(&Upd);
  const auto Linha = [](int Pk, int Codigo, const char* Descricao) {
    return TKvRegistro{{{"PK", TValor::Inteiro32(Pk)},
                        {"CODIGO", TValor::Inteiro32(Codigo)},
                        {"DESCRICAO", Descricao ? TValor::Texto(Descricao) : TValor()}}};
  };
  C.Transacao.StartTransaction();
  // The inserts alternate between two shapes: rows 1 and 3 have a description, rows 2 and 4 do
  // not. Each shape therefore comes back after the other has been used, and values must not leak
  // from one to the other.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, Linha(1, 10, "um"), {}), 1);
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, Linha(2, 20, nullptr), {}), 1);
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, Linha(3, 30, "tres"), {}), 1);
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, Linha(4, 40, nullptr), {}), 1);
  // Only the description of 1, only the code of 4, nothing of 3.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukModify, Linha(1, 10, "UM"), Linha(1, 10, "um")), 1);
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukModify, Linha(4, 44, nullptr), Linha(4, 40, nullptr)), 1);
  // Old and new records are equal, so no column is left to update and the result is 0 without an
  // error.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukModify, Linha(3, 30, "tres"), Linha(3, 30, "tres")), 0);
  // A row changing the description of 3 from another than the stored one is refused.
  EXPECT_THROW(Upd.Apply(TUpdateKind::ukModify, Linha(3, 30, "TRES"), Linha(3, 30, "outra")), EKvErroBanco);
  C.Transacao.Commit();
  std::vector<std::string> Lidas = LinhasLidas(Q);
  // The select has no order by, so the rows are sorted here before they are compared.
  std::sort(Lidas.begin(), Lidas.end());
  EXPECT_EQ(Lidas, (std::vector<std::string>{"1 10 UM", "2 20 -", "3 30 tres", "4 44 -"}));
  C.Executa({"delete from MESTRE"});
}

// Rows whose fields come in other orders, cases and sets, one after the
// other: each value reaches its own column.
TEST(TKvUpdateSql, ComandosGeradosParaCamposEmOutraOrdem) {
  TConexaoTeste C;
  C.Executa({"delete from MESTRE"});
  TKvQuery Q("QMestre");
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"select PK, CODIGO, DESCRICAO from MESTRE order by PK"});
  TKvUpdateSql Upd("updMestre");
  Upd.SetGeracaoPorLinha(GeracaoMestre());
  Q.SetUpdateObject(&Upd);
  const auto I = [](int V) { return TValor::Inteiro32(V); };
  C.Transacao.StartTransaction();
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, {{{"PK", I(1)}, {"CODIGO", I(10)}, {"DESCRICAO", TValor::Texto("um")}}}, {}), 1);
  // Fields in reverse order: a statement reused by position from the row before would put the text
  // into PK.
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, {{{"DESCRICAO", TValor::Texto("dois")}, {"CODIGO", I(20)}, {"PK", I(2)}}}, {}),
            1);
  // Lower-case names and no description at all; the missing column is left out and reads back as
  // null, "3 30 -".
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, {{{"codigo", I(30)}, {"pk", I(3)}}}, {}), 1);
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukInsert, {{{"PK", I(4)}, {"CODIGO", I(40)}, {"DESCRICAO", TValor::Texto("quatro")}}}, {}),
            1);
  // The new record has no DESCRICAO while the old one has it. A missing field counts as unchanged,
  // not as null, so row 2 ends as "2 22 dois".
  EXPECT_EQ(Upd.Apply(TUpdateKind::ukModify, {{{"CODIGO", I(22)}, {"PK", I(2)}}},
                      {{{"PK", I(2)}, {"CODIGO", I(20)}, {"DESCRICAO", TValor::Texto("dois")}}}),
            1);
  C.Transacao.Commit();
  EXPECT_EQ(LinhasLidas(Q), (std::vector<std::string>{"1 10 um", "2 22 dois", "3 30 -", "4 40 quatro"}));
  C.Executa({"delete from MESTRE"});
}

// Runs one procedure in both ways, by ExecProc with results placed in the parameters and by Open
// with results read as a row, then checks how a foreign parameter list and an unacceptable name
// are handled.
TEST(TKvStoredProc, ExecutaEAbreComSaidas) {
  TConexaoTeste C;
  TKvStoredProc Sp("SPDobra");
  Sp.SetDatabase(&C.Banco);
  Sp.SetStoredProcName("Dobra");
  // Preparing fills the list from the procedure's own definition, inputs first: VALOR and TEXTO,
  // then the outputs DOBRO and REPETIDO at indexes 2 and 3.
  Sp.Prepare();
  ASSERT_EQ(Sp.Params().Count(), 4u);
  EXPECT_EQ(Sp.Params()[0].Name(), "VALOR");
  EXPECT_EQ(Sp.Params()[2].ParamType(), TParamType::ptOutput);
  Sp.Params().ParamByName("VALOR").AsInteger(21);
  Sp.Params().ParamByName("TEXTO").AsString("ab");
  Sp.ExecProc();
  EXPECT_EQ(Sp.Params().ParamByName("DOBRO").Value().ComoInteiro(), 42);
  EXPECT_EQ(Sp.Params().ParamByName("REPETIDO").Value().ComoTexto(), "abab");
  // ExecProc began the transaction itself, so it also ended it.
  EXPECT_FALSE(C.Transacao.InTransaction());

  // The inputs keep their values after ExecProc, so opening gives the same 42, this time as a
  // field of a single row.
  Sp.Open();
  EXPECT_FALSE(Sp.Eof());
  EXPECT_EQ(Sp.FieldByName("DOBRO").ComoInteiro(), 42);
  Sp.Next();
  EXPECT_TRUE(Sp.Eof());
  Sp.Close();
  EXPECT_EQ(Sp.TipoComando(), TKvTipoComando::StoredProc);

  // A list given in another order (a provider's) is laid out in the procedure's.
  TKvParams DoCliente;
  DoCliente.Add(TKvParam("Texto")).AsString("x");
  DoCliente.Add(TKvParam("Valor")).AsInteger(5);
  // The assignment replaces the whole list, leaving two inputs in reverse order and no outputs.
  // Execution pairs them by name and adds the outputs again: 5 gives 10 and "x" gives "xx".
  Sp.Params() = DoCliente;
  Sp.ExecProc();
  EXPECT_EQ(Sp.Params().ParamByName("DOBRO").Value().ComoInteiro(), 10);
  EXPECT_EQ(Sp.Params().ParamByName("REPETIDO").Value().ComoTexto(), "xx");

  Sp.SetStoredProcName("DOBRA; drop table MESTRE");
  // The setter takes the name as it is; the error comes from running it, since the text is more
  // than a procedure name.
  EXPECT_THROW(Sp.ExecProc(), EKvErroBanco);
}

// Checks how statements are classified and when the plan can be read.
TEST(TKvQuery, TipoDoComandoEPlano) {
  TConexaoTeste C;
  // A select with a lock is still a Select, while execute procedure and execute block both count
  // as StoredProc. Statements outside the listed kinds, such as commit, fall into Outro.
  const struct { const char* Sql; TKvTipoComando Tipo; } Casos[] = {
      {"select PK from MESTRE where PK = :PK", TKvTipoComando::Select},
      {"select PK from MESTRE with lock", TKvTipoComando::Select},
      {"insert into MESTRE (PK, CODIGO) values (:PK, :CODIGO)", TKvTipoComando::Insert},
      {"update MESTRE set CODIGO = 1 where PK = :PK", TKvTipoComando::Update},
      {"delete from MESTRE where PK = :PK", TKvTipoComando::Delete},
      {"create sequence G_X", TKvTipoComando::DDL},
      {"execute procedure DOBRA(1, 'a')", TKvTipoComando::StoredProc},
      {"execute block as begin end", TKvTipoComando::StoredProc},
      {"commit", TKvTipoComando::Outro},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Sql);
    TKvQuery Q;
    Q.SetDatabase(&C.Banco);
    Q.SetSQLText(Caso.Sql);
    // The kind is asked without opening or executing, so the parameters need no values.
    EXPECT_EQ(Q.TipoComando(), Caso.Tipo);
  }
  TKvQuery Q("QMestre");
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"select PK from MESTRE where PK = :PK"});
  // The plan is empty until the query has been opened, and stays readable after it is closed.
  EXPECT_EQ(Q.UltimoPlano(), "");
  Q.Params()[0].AsInteger(1);
  Q.Open();
  EXPECT_EQ(Q.UltimoPlano(), "PLAN (MESTRE INDEX (PK_MESTRE))");
  EXPECT_NE(Q.PlanoDetalhado().find("-> Index \"PK_MESTRE\" Unique Scan"), std::string::npos) << Q.PlanoDetalhado();
  Q.Close();
  EXPECT_EQ(Q.UltimoPlano(), "PLAN (MESTRE INDEX (PK_MESTRE))");
}

// A colon alone does not mean a server. One that follows a directory, as in dados/x:y.fdb, belongs
// to the file name, but a slash followed by a port number before the colon still names a server,
// as does a protocol prefix.
TEST(EhBancoEmServidor, OServidorVemAntesDosDoisPontos) {
  const struct {
    const char* Nome;
    bool Servidor;
  } Casos[] = {
      {"/dados/kovra.fdb", false},
      {"kovra.fdb", false},
      {"/dados/com:dois-pontos.fdb", false},
      {"dados/x:y.fdb", false},
      {"", false},
      {"servidor:/dados/kovra.fdb", true},
      {"127.0.0.1/3050:/dados/kovra.fdb", true},
      {"localhost:kovra", true},
      {"inet://127.0.0.1:3050//dados/kovra.fdb", true},
  };
  for (const auto& C : Casos) EXPECT_EQ(EhBancoEmServidor(C.Nome), C.Servidor) << C.Nome;
}

namespace {

// The statements of the connection prepared with the text (its parameter
// :PK sent as "?"), as the engine's monitoring shows them to another query.
int PreparadosDoTexto(TKvDataBase& Banco, std::string Texto) {
  // The text must contain :PK, because replace throws when find has no match. Only the first one
  // is replaced, so a text may hold the parameter once.
  Texto.replace(Texto.find(":PK"), 3, "?");
  TKvQuery M;
  M.SetDatabase(&Banco);
  // The comparison is by prefix, so a text that begins another would count both; the cast fixes
  // the parameter's length, so texts must fit in 200 characters. Firebird's monitoring tables keep
  // one snapshot for a whole transaction, so a fresh count depends on this query starting and
  // ending its own.
  M.SetSQL(
      {"select count(*) from MON$STATEMENTS where MON$ATTACHMENT_ID = current_connection"
       " and MON$SQL_TEXT starting with cast(:TEXTO as varchar(200))"});
  M.Params()[0].AsString(Texto);
  M.Open();
  const int N = static_cast<int>(M.Valores()[0].ComoInteiro());
  M.Close();
  return N;
}

}  // namespace

TEST(TKvQuery, GuardaOsPreparadosPeloTexto) {
  TConexaoTeste C;
  C.Executa({"insert into MESTRE (PK, CODIGO, DESCRICAO) values (1, 10, 'UM')",
             "insert into MESTRE (PK, CODIGO, DESCRICAO) values (2, 20, 'DOIS')"});
  const std::string Textos[] = {"select PK, DESCRICAO from MESTRE where PK = :PK",
                                "select CODIGO from MESTRE where PK = :PK",
                                "select DESCRICAO, CODIGO, PK from MESTRE where CODIGO = :PK / 10",
                                "select count(*) as N from MESTRE where PK <= :PK"};
  TKvQuery Q("QGuarda");
  Q.SetDatabase(&C.Banco);
  // The limit leaves out the current text: with 2, up to three statements stay prepared.
  Q.GuardaPreparados(2);
  const auto Abre = [&Q](const std::string& Texto, int Pk) {
    Q.SetSQLText(Texto);
    Q.Params()[0].AsInteger(Pk);
    Q.Open();
  };
  for (const std::string& T : Textos) {
    Abre(T, 1);
    Q.Close();
  }
  // The current text and the two before it are prepared; the first went.
  const int Esperados[] = {0, 1, 1, 1};
  for (size_t I = 0; I < std::size(Textos); ++I) {
    SCOPED_TRACE(Textos[I]);
    EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[I]), Esperados[I]);
  }
  // A text taken back has its own columns and reads the rows as they are now.
  C.Executa({"update MESTRE set DESCRICAO = 'DOIS NOVO' where PK = 2"});
  // The third text divides its parameter by 10, so 200 finds code 20, which is row 2.
  Abre(Textos[2], 200);
  ASSERT_EQ(Q.Fields().size(), 3u);
  EXPECT_EQ(Q.Fields()[0].Nome, "DESCRICAO");
  EXPECT_EQ(Q.FieldByName("DESCRICAO"), TValor::Texto("DOIS NOVO"));
  EXPECT_EQ(Q.FieldByName("PK"), TValor::Inteiro32(2));
  Q.Close();
  Abre(Textos[3], 2);
  ASSERT_EQ(Q.Fields().size(), 1u);
  EXPECT_EQ(Q.FieldByName("N").ComoInteiro(), 2);
  Q.Close();
  // Texts go out by last use, not by first. After [2] and [3] were opened again, [1] is the
  // oldest, so taking [0] back drops it, as the two counts below show.
  Abre(Textos[0], 2);
  EXPECT_EQ(Q.FieldByName("DESCRICAO"), TValor::Texto("DOIS NOVO"));
  Q.Close();
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[0]), 1);
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[1]), 0);

  // Fewer kept: the oldest go; none: only the current one stays.
  Q.GuardaPreparados(0);
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[2]), 0);
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[3]), 0);
  // With nothing kept, moving from [0] to [1] releases [0] at once.
  Abre(Textos[1], 1);
  Q.Close();
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[0]), 0);
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[1]), 1);

  // The connection closed, nothing it prepared is kept.
  Q.GuardaPreparados(2);
  Abre(Textos[2], 100);
  Q.Close();
  C.Banco.Close();
  // Opening connects again by itself. The statement now belongs to a new connection, so it has to
  // be prepared afresh there instead of being taken from the kept ones.
  Abre(Textos[1], 2);
  EXPECT_EQ(Q.FieldByName("CODIGO"), TValor::Inteiro32(20));
  Q.Close();
  EXPECT_EQ(PreparadosDoTexto(C.Banco, Textos[2]), 0);
}

// A long call is cancelled at its limit, whether the watchdog waits for a
// longer limit than its (told of the new one) or a shorter one (seeing it
// when it wakes).
TEST(TKvQuery, ComandoLongoCanceladoNoSeuLimite) {
  TConexaoTeste Folgada, Apertada;
  Folgada.Banco.SetLimiteComando(std::chrono::seconds(600));
  Apertada.Banco.SetLimiteComando(std::chrono::seconds(1));
  // The quick query leaves the watchdog waiting on the limit of its connection, 600 seconds in the
  // first round and 1 in the second. The long query always runs under 1 second, so the first round
  // would hang for minutes if the new limit went unnoticed.
  for (TConexaoTeste* Antes : {&Folgada, &Apertada}) {
    SCOPED_TRACE(Antes == &Folgada ? "depois de um limite maior" : "depois de um limite igual");
    TKvQuery Rapida;
    Rapida.SetDatabase(&Antes->Banco);
    Rapida.SetSQLText("select count(*) from MESTRE");
    Rapida.Open();
    Rapida.Close();
    TKvQuery Longa;
    Longa.SetDatabase(&Apertada.Banco);
    // Joining a table to itself four times without a condition multiplies its rows: 200 would
    // already give 1.6 billion combinations, far more than can be counted in one second.
    Longa.SetSQLText("select count(*) from RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D");
    EXPECT_THROW(Longa.Open(), EKvComandoCancelado);
  }
}

// One prepared insert run for rows whose values change form from one to the
// next (null, a text shorter than its column, at its length, a number given
// as a text, a value of another type): each row reads back as given, and a
// text longer than its column is refused without spoiling the rows after it.
TEST(TKvQuery, ValoresDeFormasDiferentesNoMesmoPreparado) {
  TConexaoTeste C;
  C.Executa({"delete from TIPOS"});
  struct TCaso {
    const char* Nome;
    TValor Texto, Fixo, Moeda, Inteiro;
  };
  const std::string Quarenta(40, 'q');
  const TCaso Casos[] = {
      {"tudo nulo", {}, {}, {}, {}},
      {"textos curtos", TValor::Texto("a"), TValor::Texto("b"), TValor::Decimal(TDecimal(150, 2)),
       TValor::Inteiro32(7)},
      {"textos no limite", TValor::Texto(Quarenta), TValor::Texto("ççççç"), TValor::Decimal(TDecimal(-1, 2)),
       TValor::Inteiro32(-7)},
      {"nulos de novo", {}, TValor::Texto("x"), {}, {}},
      {"números como texto", TValor::Texto("ação"), TValor::Texto("12345"), TValor::Texto("12.34"),
       TValor::Texto("42")},
      {"inteiro no decimal", TValor::Texto(""), TValor::Texto(""), TValor::Inteiro32(3), TValor::Inteiro64(8)},
  };
  TKvQuery Q("QFormas");
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText("insert into TIPOS (PK, TEXTO, FIXO, MOEDA, INTEIRO) values (:PK, :TEXTO, :FIXO, :MOEDA, :INTEIRO)");
  // The SQL is not set again between rows, so every call reuses the statement with whatever forms
  // of value the previous row left behind.
  const auto Insere = [&Q](int Pk, const TCaso& Caso) {
    Q.Params()[0].AsInteger(Pk);
    Q.Params()[1].SetValue(Caso.Texto);
    Q.Params()[2].SetValue(Caso.Fixo);
    Q.Params()[3].SetValue(Caso.Moeda);
    Q.Params()[4].SetValue(Caso.Inteiro);
    Q.ExecutaSQL();
  };
  int Pk = 0;
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Insere(++Pk, Caso);
    // A 41-character text for a column of 40, with the other values left null. It fails after
    // every good row, so each good row but the first runs right after a refused one.
    EXPECT_THROW(Insere(100 + Pk, {.Nome = "longo", .Texto = TValor::Texto(Quarenta + "q")}), EKvErroBanco);
  }
  EXPECT_EQ(C.ContaLinhas("TIPOS"), static_cast<int>(std::size(Casos)));
  const auto D = [](int64_t Unidades) { return TValor::Decimal(TDecimal(Unidades, 2)); };
  // Values come back in the column's form, not in the one given: the text "12.34" as 1234 units at
  // scale 2, the integer 3 as 300 units, the text "42" as an integer, and "b" with four spaces
  // after it.
  const std::vector<std::vector<TValor>> Esperadas = {
      {{}, {}, {}, {}},
      {TValor::Texto("a"), TValor::Texto("b    "), D(150), TValor::Inteiro32(7)},
      {TValor::Texto(Quarenta), TValor::Texto("ççççç"), D(-1), TValor::Inteiro32(-7)},
      {{}, TValor::Texto("x    "), {}, {}},
      {TValor::Texto("ação"), TValor::Texto("12345"), D(1234), TValor::Inteiro32(42)},
      {TValor::Texto(""), TValor::Texto("     "), D(300), TValor::Inteiro32(8)},
  };
  TKvQuery L("QLidas");
  L.SetDatabase(&C.Banco);
  L.SetSQLText("select TEXTO, FIXO, MOEDA, INTEIRO from TIPOS order by PK");
  size_t Linha = 0;
  for (L.Open(); !L.Eof(); L.Next(), ++Linha) {
    // Stops before an extra row can index past the expected list; the check after the loop catches
    // missing rows.
    ASSERT_LT(Linha, Esperadas.size());
    SCOPED_TRACE(Casos[Linha].Nome);
    EXPECT_EQ(L.Valores(), Esperadas[Linha]);
  }
  L.Close();
  EXPECT_EQ(Linha, Esperadas.size());
}
