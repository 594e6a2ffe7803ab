#include <gtest/gtest.h>

#include <memory>

#include "BancoTemporario.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

std::unique_ptr<TKvQuery> NovaQuery(TKvDataBase& Banco, const std::string& Sql) {
  auto Q = std::make_unique<TKvQuery>();
  Q->SetDatabase(&Banco);
  Q->SetSQLText(Sql);
  return Q;
}

void EsperaErro(const std::function<void()>& Acao, const char* Texto) {
  try {
    Acao();
    ADD_FAILURE() << "sem erro; esperado: " << Texto;
  } catch (const EKvErroBanco& E) {
    EXPECT_STREQ(E.what(), Texto);
  }
}

}  // namespace

TEST(TKvTransaction, AcaoPadraoDesfazAoSerLiberada) {
  TConexaoTeste C;
  {
    TKvTransaction T("TrTemporaria");
    T.SetDefaultDatabase(&C.Banco);
    T.StartTransaction();
    auto Q = NovaQuery(C.Banco, "insert into CONTA values (1, 10)");
    Q->SetTransaction(&T);
    Q->ExecutaSQL();
    EXPECT_TRUE(T.InTransaction());
  }
  EXPECT_EQ(C.ContaLinhas("CONTA"), 0);

  // Closing the connection also ends its transactions by their default action.
  C.Transacao.StartTransaction();
  NovaQuery(C.Banco, "insert into CONTA values (1, 10)")->ExecutaSQL();
  auto Aberta = NovaQuery(C.Banco, "select * from CONTA");
  Aberta->Open();
  C.Banco.Close();
  EXPECT_FALSE(Aberta->Active());
  EXPECT_FALSE(C.Transacao.InTransaction());
  EXPECT_EQ(C.ContaLinhas("CONTA"), 0);
}

TEST(TKvTransaction, CommitOuRollbackSemTransacaoAtiva) {
  TConexaoTeste C;
  EsperaErro([&] { C.Transacao.Commit(); }, "Transaction is not active");
  EsperaErro([&] { C.Transacao.Rollback(); }, "Transaction is not active");
  C.Transacao.StartTransaction();
  EsperaErro([&] { C.Transacao.StartTransaction(); }, "Transaction is active");
  C.Transacao.Rollback();
}

TEST(TKvTransaction, AutoStopConfirmaQuandoFechaOUltimoDataSetQueAIniciou) {
  TConexaoTeste C;
  TConexaoTeste Outra;
  auto Primeira = NovaQuery(C.Banco, "select * from CONTA");
  auto Segunda = NovaQuery(C.Banco, "select * from MESTRE");
  Primeira->Open();  // starts the transaction
  EXPECT_TRUE(C.Transacao.InTransaction());
  NovaQuery(C.Banco, "insert into CONTA values (2, 20)")->ExecutaSQL();
  Segunda->Open();
  Primeira->Close();
  EXPECT_TRUE(C.Transacao.InTransaction()) << "another dataset is still open";
  Segunda->Close();
  EXPECT_TRUE(C.Transacao.InTransaction()) << "the second dataset did not start it";
  Primeira->Open();
  EXPECT_TRUE(C.Transacao.InTransaction());
  C.Transacao.Commit();
  EXPECT_FALSE(Primeira->Active()) << "ending the transaction closes its datasets";

  Primeira->Open();
  Primeira->Close();
  EXPECT_FALSE(C.Transacao.InTransaction());
  EXPECT_EQ(Outra.ContaLinhas("CONTA"), 1);

  // A transaction started by the client (data request 1) outlives the reads.
  C.Transacao.StartTransaction();
  NovaQuery(C.Banco, "delete from CONTA")->ExecutaSQL();
  Primeira->Open();
  Primeira->Close();
  EXPECT_TRUE(C.Transacao.InTransaction());
  C.Transacao.Rollback();
  EXPECT_EQ(Outra.ContaLinhas("CONTA"), 1);
  C.Executa({"delete from CONTA"});
}

TEST(TKvCustomQuery, ExecutaSQLTerminaATransacaoQueIniciou) {
  TConexaoTeste C;
  TConexaoTeste Outra;
  auto Q = NovaQuery(C.Banco, "insert into CONTA values (3, 30)");
  Q->ExecutaSQL();
  EXPECT_FALSE(C.Transacao.InTransaction());
  EXPECT_EQ(Outra.ContaLinhas("CONTA"), 1);

  // Even when the statement fails, the transaction it started ends.
  EXPECT_THROW(Q->ExecutaSQL(), EKvErroBanco);
  EXPECT_FALSE(C.Transacao.InTransaction());

  // With a dataset still open in it, the auto-stop waits for that one.
  auto Leitura = NovaQuery(C.Banco, "select * from CONTA");
  C.Transacao.StartTransaction();
  Leitura->Open();
  NovaQuery(C.Banco, "delete from CONTA")->ExecutaSQL();
  EXPECT_TRUE(C.Transacao.InTransaction());
  C.Transacao.Commit();
  EXPECT_EQ(Outra.ContaLinhas("CONTA"), 0);
}

TEST(TKvCustomQuery, ErrosDeExecutaSQL) {
  TConexaoTeste C;
  EsperaErro([&] { NovaQuery(C.Banco, "")->ExecutaSQL(); }, "Empty SQL Statement");
  EsperaErro([&] { NovaQuery(C.Banco, " \r\n ")->ExecutaSQL(); }, "Empty SQL Statement");
  EsperaErro([&] { NovaQuery(C.Banco, ";")->Open(); }, "Empty SQL Statement");
  EXPECT_FALSE(C.Banco.Connected()) << "nothing connects for an empty statement";

  auto Aberta = NovaQuery(C.Banco, "select * from CONTA");
  Aberta->Open();
  EsperaErro([&] { Aberta->ExecutaSQL(); }, "Cannot perform this operation on an open dataset");
  Aberta->Close();

  TKvQuery SemBanco;
  SemBanco.SetSQLText("delete from CONTA");
  EsperaErro([&] { SemBanco.ExecutaSQL(); }, "Database not assigned");

  TKvDataBase SemTransacao;
  SemTransacao.SetDatabaseName(ArquivoBancoTemporario());
  EsperaErro([&] { NovaQuery(SemTransacao, "delete from CONTA")->ExecutaSQL(); }, "Transaction not assigned");

  try {
    NovaQuery(C.Banco, "delete from TABELA_QUE_NAO_EXISTE")->ExecutaSQL();
    FAIL();
  } catch (const EKvErroBanco& E) {
    EXPECT_EQ(E.SQLCode(), -204);
    EXPECT_NE(std::string(E.what()).find("TABELA_QUE_NAO_EXISTE"), std::string::npos) << E.what();
  }
  EXPECT_FALSE(C.Transacao.InTransaction());

  EsperaErro([&] { NovaQuery(C.Banco, "delete from CONTA")->Open(); }, "CommandText does not return a result set");
}
