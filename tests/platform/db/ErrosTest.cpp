/*
 * Provokes real database errors and checks the SQL code and message that EKvErroBanco carries.
 * Executa runs a statement in the connection's own transaction and leaves it open, and ErroDe
 * turns the expected exception into a value to inspect. Since a failed statement leaves that
 * transaction active, the tests roll back before going on. All tests share one database file, so
 * each deletes its rows at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BancoTemporario.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// Runs the statement in the connection's transaction, which stays active.
void Executa(TConexaoTeste& C, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText(Sql);
  // Started only when none is active, so several calls can belong to one transaction until the
  // test commits or rolls back.
  if (!C.Transacao.InTransaction()) C.Transacao.StartTransaction();
  Q.ExecutaSQL();
}

// Returns a copy of the error, so the checks can follow outside the catch. Exceptions of other
// types pass through and fail the test.
EKvErroBanco ErroDe(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const EKvErroBanco& E) {
    return E;
  }
  // When nothing is thrown the test is marked as failed but goes on, with an error that has no
  // message.
  ADD_FAILURE() << "o comando não falhou";
  return EKvErroBanco("");
}

}  // namespace

// Two attachments change the same row: the second, nowait, fails at once.
TEST(EKvErroBanco, ConflitoDeTravamentoEntreDuasConexoesE901) {
  TConexaoTeste Inicio;
  // Committed first, so that both A and B find the row.
  Inicio.Executa({"insert into CONTA values (10, 100)"});
  TConexaoTeste A, B;
  Executa(A, "update CONTA set SALDO = SALDO + 1 where PK = 10");
  const EKvErroBanco Erro = ErroDe([&] { Executa(B, "update CONTA set SALDO = SALDO - 1 where PK = 10"); });
  EXPECT_EQ(Erro.SQLCode(), -901);
  // Firebird 3 reports this conflict as a "deadlock", not as a lock conflict.
  EXPECT_NE(std::string(Erro.what()).find("update conflicts with concurrent update"), std::string::npos)
      << Erro.what();
  // Ends B's failed transaction, so its delete below starts in a new one.
  B.Transacao.Rollback();
  A.Transacao.Commit();

  // Deleting a row that another attachment has changed and not committed.
  Executa(A, "update CONTA set SALDO = 0 where PK = 10");
  EXPECT_EQ(ErroDe([&] { Executa(B, "delete from CONTA where PK = 10"); }).SQLCode(), -901);
  // Both transactions must end before the cleanup, since A's uncommitted change would make the
  // delete conflict too.
  B.Transacao.Rollback();
  A.Transacao.Rollback();
  Inicio.Executa({"delete from CONTA"});
}

TEST(EKvErroBanco, ChaveDuplicadaE803ComONomeDoIndice) {
  TConexaoTeste C;
  C.Executa({"insert into MESTRE values (1, 10, 'um')"});
  // Each row breaks one constraint only: the first repeats PK 1 with a new CODIGO, the second
  // repeats CODIGO 10 with a new PK.
  const struct { const char* Sql; const char* Indice; } Casos[] = {
      {"insert into MESTRE values (1, 11, 'outra')", "\"PK_MESTRE\""},
      {"insert into MESTRE values (2, 10, 'outro código')", "\"UK_MESTRE_CODIGO\""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Sql);
    const EKvErroBanco Erro = ErroDe([&] { Executa(C, Caso.Sql); });
    EXPECT_EQ(Erro.SQLCode(), -803);
    const std::string Mensagem = Erro.what();
    EXPECT_NE(Mensagem.find(Caso.Indice), std::string::npos) << Mensagem;
    EXPECT_NE(Mensagem.find("\r\n"), std::string::npos) << "the database's full message: " << Mensagem;
    C.Transacao.Rollback();
  }
  C.Executa({"delete from MESTRE"});
}

TEST(EKvErroBanco, ChaveEstrangeiraE530) {
  TConexaoTeste C;
  C.Executa({"insert into MESTRE values (1, 10, 'um')", "insert into DETALHE values (1, 1, 'a')"});
  // Both sides of the key: a detail whose master 99 does not exist, and a master that still has a
  // detail.
  const char* Comandos[] = {"insert into DETALHE values (2, 99, 'sem mestre')", "delete from MESTRE where PK = 1"};
  for (const char* Sql : Comandos) {
    SCOPED_TRACE(Sql);
    const EKvErroBanco Erro = ErroDe([&] { Executa(C, Sql); });
    EXPECT_EQ(Erro.SQLCode(), -530);
    EXPECT_NE(std::string(Erro.what()).find("\"FK_DETALHE_MESTRE\""), std::string::npos) << Erro.what();
    C.Transacao.Rollback();
  }
  // Details go first, because FK_DETALHE_MESTRE has no cascade and would refuse the masters'
  // removal.
  C.Executa({"delete from DETALHE", "delete from MESTRE"});
}
