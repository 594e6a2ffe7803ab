/*
 * Checks who begins a transaction, who ends it and what other connections see of it. A query that
 * finds none running begins one and ends it when its work is over, while one begun by
 * StartTransaction lasts until a commit, a rollback or the closing of the connection. Second
 * connections to the same database see only committed data, so their counts show what was really
 * stored. The last tests apply this to provider reads made in a snapshot. Counts assume that CONTA
 * starts empty, so each test leaves it that way.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "BancoTemporario.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Provider.h"
#include "platform/db/Query.h"

namespace {

// The query keeps a pointer to Banco, which must outlive it, and works in the database's default
// transaction unless given another. Used as a temporary, it is destroyed at the end of the
// statement.
std::unique_ptr<TKvQuery> NovaQuery(TKvDataBase& Banco, const std::string& Sql) {
  auto Q = std::make_unique<TKvQuery>();
  Q->SetDatabase(&Banco);
  Q->SetSQLText(Sql);
  return Q;
}

// Requires the exact message. A missing error is recorded without stopping the test, while an
// exception of another type passes through and fails it.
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
    // Declared after T, so it is destroyed first; T then goes out of scope with its transaction
    // still active and undoes the insert.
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
  // Closing the connection closes the open dataset and undoes the pending insert, so the count
  // below, made on a new connection, is 0.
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
  // This insert joins the transaction already running and so does not end it; its row waits for
  // the commit below.
  NovaQuery(C.Banco, "insert into CONTA values (2, 20)")->ExecutaSQL();
  Segunda->Open();
  Primeira->Close();
  EXPECT_TRUE(C.Transacao.InTransaction()) << "another dataset is still open";
  Segunda->Close();
  EXPECT_TRUE(C.Transacao.InTransaction()) << "the second dataset did not start it";
  // Reopened inside a running transaction, this query is no longer the one that began it, so the
  // test has to commit explicitly.
  Primeira->Open();
  EXPECT_TRUE(C.Transacao.InTransaction());
  C.Transacao.Commit();
  EXPECT_FALSE(Primeira->Active()) << "ending the transaction closes its datasets";

  // Here the same query both begins the transaction and is the last to close, so closing it
  // commits.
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
  // The text is checked before any connection is made. These cases have to stay ahead of the first
  // successful open, or the check that nothing connected would fail.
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
    // -204 is the SQL code Firebird reports for an unknown table. The caller gets it along with
    // the engine's message, which names the table.
    EXPECT_EQ(E.SQLCode(), -204);
    EXPECT_NE(std::string(E.what()).find("TABELA_QUE_NAO_EXISTE"), std::string::npos) << E.what();
  }
  EXPECT_FALSE(C.Transacao.InTransaction());

  EsperaErro([&] { NovaQuery(C.Banco, "delete from CONTA")->Open(); }, "CommandText does not return a result set");
}

// The rows of a provider's read of every row, at once.
size_t LinhasDaLeitura(TKvDataSetProvider& P) {
  return DecodificaPacote(P.GetRecords(-1, false, "", TParams(), size_t{1} << 20)).Linhas.size();
}

// A provider's read of every row in a snapshot finds a row however often other
// connections change and commit it meanwhile. The database's read-committed
// record-version reads miss such a row now and then under that traffic.
TEST(TKvDataSetProvider, LeituraInteiraAchaALinhaQueOutrasConexoesAlteram) {
  constexpr int Leitores = 4, LeiturasPorLeitor = 8000, Escritores = 6;
  TConexaoTeste Dono;
  Dono.Executa({"insert into CONTA values (1, 0)"});
  // Counts the readers still at work; the writers loop until it reaches 0, so every read takes
  // place under traffic.
  std::atomic<int> Lendo = Leitores;
  std::atomic<long> Perdidas = 0, Gravadas = 0;
  std::vector<std::thread> Threads;
  for (int I = 0; I < Escritores; ++I)
    Threads.emplace_back([&] {
      // Each thread has its own connection, so no transaction is shared between threads.
      TConexaoTeste C;
      auto Soma = NovaQuery(C.Banco, "update CONTA set SALDO = SALDO + 1 where PK = 1");
      while (Lendo > 0) {
        // Begun explicitly, so that the update does not commit by itself and a conflict can be
        // rolled back before the next attempt.
        C.Transacao.StartTransaction();
        try {
          Soma->ExecutaSQL();
          C.Transacao.Commit();
          ++Gravadas;
        } catch (const EKvErroBanco&) {
          C.Transacao.Rollback();  // a lock conflict with another writer
        }
      }
    });
  for (int I = 0; I < Leitores; ++I)
    Threads.emplace_back([&] {
      TConexaoTeste C;
      auto Le = NovaQuery(C.Banco, "select SALDO from CONTA where PK = 1");
      TKvDataSetProvider P("dspConta");
      P.SetDataSet(Le.get());
      P.LeituraInstantanea = true;
      for (int N = 0; N < LeiturasPorLeitor; ++N) {
        if (LinhasDaLeitura(P) != 1) ++Perdidas;
        // The snapshot ends with each read; if it stayed open, later reads would keep seeing the
        // same old state and prove nothing.
        EXPECT_FALSE(C.Transacao.InTransaction());
      }
      --Lendo;
    });
  for (std::thread& T : Threads) T.join();
  EXPECT_EQ(Perdidas, 0);
  // Without at least one committed write, finding the row every time would say nothing.
  EXPECT_GT(Gravadas, 0);
  Dono.Executa({"delete from CONTA"});
}

// A select that writes, read by a provider of snapshot reads in a transaction
// it begins, runs in one that may write and commits; one kept open past its reads (auto-stop
// none) stays read committed and sees what another connection commits.
TEST(TKvDataSetProvider, LeituraQueGravaEMantidaAbertaComoAsOpcoesDaTransacao) {
  TConexaoTeste Dono, C;
  Dono.Executa({"insert into CONTA values (1, 10)"});
  TKvQuery Procedimento;
  Procedimento.SetDatabase(&Dono.Banco);
  // The body uses :SALDO as a variable of the procedure. With parameter checking on, it would be
  // taken for a query parameter.
  Procedimento.SetParamCheck(false);
  Procedimento.SetSQLText(
      "create or alter procedure SOMA_CONTA returns (SALDO numeric(18,2)) as begin"
      " update CONTA set SALDO = SALDO + 1 where PK = 1 returning SALDO into :SALDO; suspend; end");
  Dono.Transacao.StartTransaction();
  Procedimento.ExecutaSQL();
  // Committed first, because the other connection can only select from the procedure once its
  // definition is visible.
  Dono.Transacao.Commit();
  auto Soma = NovaQuery(C.Banco, "select SALDO from SOMA_CONTA");
  TKvDataSetProvider P("dspSoma");
  P.SetDataSet(Soma.get());
  P.LeituraInstantanea = true;
  // The select itself adds 1 to the balance of 10, giving 11.00, or 1100 units at scale 2.
  EXPECT_EQ(DecodificaPacote(P.GetRecords(-1, false, "", TParams(), size_t{1} << 20)).Linhas.at(0).Valores.at(0),
            TValor::Decimal(TDecimal(1100, 2)));
  EXPECT_FALSE(C.Transacao.InTransaction());

  TKvTransaction Mantida("TrMantida");
  Mantida.SetDefaultDatabase(&C.Banco);
  // With no auto-stop, the transaction begun by the first read is still active for the second.
  Mantida.SetAutoStopAction(TAutoStopAction::saNone);
  auto Le = NovaQuery(C.Banco, "select SALDO from CONTA where PK = 1");
  Le->SetTransaction(&Mantida);
  TKvDataSetProvider Saldo("dspSaldo");
  Saldo.SetDataSet(Le.get());
  Saldo.LeituraInstantanea = true;
  const auto LeSaldo = [&] {
    return DecodificaPacote(Saldo.GetRecords(-1, false, "", TParams(), size_t{1} << 20)).Linhas.at(0).Valores.at(0);
  };
  // Read in another transaction, 11.00 also shows that the write made by the provider's read was
  // committed.
  EXPECT_EQ(LeSaldo(), TValor::Decimal(TDecimal(1100, 2)));
  ASSERT_TRUE(Mantida.InTransaction());
  Dono.Executa({"update CONTA set SALDO = 20 where PK = 1"});
  // Both reads share one transaction. A snapshot would still give 11.00; seeing 20.00 shows that
  // it reads committed data.
  EXPECT_EQ(LeSaldo(), TValor::Decimal(TDecimal(2000, 2)));
  Mantida.Commit();
  Dono.Executa({"delete from CONTA"});
}
