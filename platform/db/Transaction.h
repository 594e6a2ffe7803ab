#pragma once
// A transaction on one database. By default "read_committed", "rec_version"
// and "nowait": a statement sees what was committed before it started, and a
// lock conflict raises at once. A transaction that the component ends by
// itself (freed, or its connection closed) commits only when its default
// action is commit; rollback (the default) and commit-retaining, whose
// retained context ends with it, roll back, so that work left half done is
// never committed. When the last dataset that started it closes, it takes
// the auto-stop action (commit).
#include <string>
#include <vector>

namespace Firebird {
class ITransaction;
}
class TKvDataBase;
class TKvDataSet;

enum class TTransactionAction { TARollback, TACommit, TACommitRetaining };
enum class TAutoStopAction { saNone, saRollback, saCommit };

class TKvTransaction {
public:
  explicit TKvTransaction(std::string Nome = {}) : FNome(std::move(Nome)) {}
  ~TKvTransaction();
  TKvTransaction(const TKvTransaction&) = delete;
  TKvTransaction& operator=(const TKvTransaction&) = delete;

  const std::string& Name() const { return FNome; }
  TKvDataBase* DefaultDatabase() const { return FBanco; }
  void SetDefaultDatabase(TKvDataBase* Banco);

  // One option per line: read_committed, rec_version, no_rec_version,
  // nowait, wait, concurrency, consistency, read, write.
  const std::vector<std::string>& Params() const { return FParams; }
  void SetParams(std::vector<std::string> Linhas) { FParams = std::move(Linhas); }
  TTransactionAction DefaultAction() const { return FAcaoPadrao; }
  void SetDefaultAction(TTransactionAction Acao) { FAcaoPadrao = Acao; }
  TAutoStopAction AutoStopAction() const { return FAcaoAutoStop; }
  void SetAutoStopAction(TAutoStopAction Acao) { FAcaoAutoStop = Acao; }

  bool InTransaction() const { return FTransacao != nullptr; }
  void StartTransaction();  // connects the database when needed
  // Begins the transaction for a read. One that ends with the read (an
  // auto-stop action other than none) takes a read-only snapshot of what was
  // committed before it, its wait option kept: the database's read-committed
  // reads now and then miss a row that another transaction changes and
  // commits meanwhile. One kept open past the read begins as its options
  // say. Answers whether it took the snapshot.
  bool IniciaLeitura();
  // Both close the datasets open in the transaction first; both raise
  // "Transaction is not active" when it is not.
  void Commit();
  void Rollback();
  // Takes the auto-stop action when no dataset is open in the transaction.
  void CheckAutoStop();
  // Whether a dataset is open in the transaction.
  bool TemAbertos() const { return !FAbertos.empty(); }

  // Internal to the layer.
  Firebird::ITransaction* Handle() const { return FTransacao; }
  void RegistraUsuario(TKvDataSet* DataSet);  // datasets that name it
  void RetiraUsuario(TKvDataSet* DataSet);
  void RegistraAberto(TKvDataSet* DataSet);  // datasets open in it
  void RetiraAberto(TKvDataSet* DataSet);
  void Desliga();  // the database closes: ends by the default action
  void EsqueceBanco() { FBanco = nullptr; }

private:
  enum class TFim { Commit, Rollback };
  void Termina(TFim Fim);
  void Inicia(bool Instantaneo);
  std::vector<unsigned char> MontaTpb(bool Instantaneo) const;

  std::string FNome;
  TKvDataBase* FBanco = nullptr;
  std::vector<std::string> FParams{"read_committed", "rec_version", "nowait"};
  TTransactionAction FAcaoPadrao = TTransactionAction::TARollback;
  TAutoStopAction FAcaoAutoStop = TAutoStopAction::saCommit;
  Firebird::ITransaction* FTransacao = nullptr;
  std::vector<TKvDataSet*> FUsuarios;
  std::vector<TKvDataSet*> FAbertos;
  bool FTerminando = false;
};
