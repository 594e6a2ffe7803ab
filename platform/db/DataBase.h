#pragma once
// A connection to one Firebird database, with SQL dialect 3 and UTF-8 text.
// The connection opens on first use (the first statement that needs it) and
// closes with Close or when the object is freed.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Firebird {
class IAttachment;
}
class TKvTransaction;
class TKvDataSet;
class TKvQuery;

class TKvDataBase {
public:
  explicit TKvDataBase(std::string Nome = {});
  ~TKvDataBase();
  TKvDataBase(const TKvDataBase&) = delete;
  TKvDataBase& operator=(const TKvDataBase&) = delete;

  const std::string& Name() const { return FNome; }
  int SQLDialect() const { return 3; }

  // "path" for the embedded engine, or "host:path" for a server.
  const std::string& DatabaseName() const { return FDatabaseName; }
  void SetDatabaseName(std::string Nome);
  // What connecting without a database name raises (EKvErroBanco), in place
  // of the engine's error on an empty file name.
  void SetMensagemSemNome(std::string Mensagem) { FMensagemSemNome = std::move(Mensagem); }

  // Connection parameters, one "name=value" per line: User_Name, Password,
  // force_write, sql_role_name.
  const std::vector<std::string>& Params() const { return FParams; }
  void SetParams(std::vector<std::string> Linhas) { FParams = std::move(Linhas); }

  // A statement's call that runs longer is cancelled (0: no limit); the
  // dataset then raises EKvComandoCancelado and rolls its transaction back.
  std::chrono::seconds LimiteComando() const { return FLimiteComando; }
  void SetLimiteComando(std::chrono::seconds Limite) { FLimiteComando = Limite; }

  TKvTransaction* DefaultTransaction() const { return FTransacaoPadrao; }
  void SetDefaultTransaction(TKvTransaction* Transacao) { FTransacaoPadrao = Transacao; }

  bool Connected() const { return FAnexo != nullptr; }
  void Open();
  // Closes every dataset on the connection, ends every active transaction
  // by its default action and disconnects.
  void Close();
  // Creates the database file (UTF8, page size 8192) and leaves it connected.
  void CreateDatabase();
  // Removes the connected database, its file on a server too.
  void DropDatabase();

  // Runs a statement without parameters nor rows in Transacao, prepared
  // once on the connection and kept for the next run of the same text.
  void ExecutaGuardado(TKvTransaction& Transacao, const std::string& Sql);

  // Internal to the layer: the open connection (connecting when needed).
  Firebird::IAttachment* Anexo();
  void RegistraTransacao(TKvTransaction* Transacao);
  void RetiraTransacao(TKvTransaction* Transacao);
  void RegistraDataSet(TKvDataSet* DataSet);
  void RetiraDataSet(TKvDataSet* DataSet);

private:
  std::vector<unsigned char> MontaDpb(bool Criacao) const;

  std::string FNome;
  std::string FDatabaseName;
  std::string FMensagemSemNome = "Nenhum banco de dados configurado para a conexão.";
  std::vector<std::string> FParams;
  std::chrono::seconds FLimiteComando{0};
  TKvTransaction* FTransacaoPadrao = nullptr;
  Firebird::IAttachment* FAnexo = nullptr;
  std::vector<TKvTransaction*> FTransacoes;
  std::vector<TKvDataSet*> FDataSets;
  std::map<std::string, std::unique_ptr<TKvQuery>> FGuardados;
};

// Whether the database name is a server's ("host:path", "host/port:path",
// "inet://…") rather than a local file's.
bool EhBancoEmServidor(std::string_view NomeBanco);
