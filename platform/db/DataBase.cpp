/*
 * Keeps one attachment to the database, opened lazily: code that needs it asks Anexo, which calls
 * Open, which builds the parameter block and attaches. FAnexo is the state the class turns on,
 * null while disconnected. Datasets and transactions register here, so that Close and DropDatabase
 * can first unprepare the statements, then end the transactions, and only then give up the
 * attachment that both depend on. The destructor makes those still registered forget the object.
 * ExecutaGuardado adds a cache of queries by SQL text.
 */
#include "platform/db/DataBase.h"

#include <algorithm>
#include <utility>

#include "platform/base/Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Firebird.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

using namespace Firebird;

TKvDataBase::TKvDataBase(std::string Nome) : FNome(std::move(Nome)) {}

TKvDataBase::~TKvDataBase() {
  // The kept queries are destroyed first, while the connection and the lists they may leave are
  // still there.
  FGuardados.clear();
  Close();
  for (TKvTransaction* T : FTransacoes) T->EsqueceBanco();
  // Walks the list itself, not a copy: TKvDataSet::EsqueceBanco clears the dataset's pointer and
  // does not come back to RetiraDataSet.
  for (TKvDataSet* D : FDataSets) D->EsqueceBanco();
}

void TKvDataBase::SetDatabaseName(std::string Nome) {
  // The same name leaves the connection open; another one closes it, so that the next use attaches
  // to the new database.
  if (Nome != FDatabaseName) Close();
  FDatabaseName = std::move(Nome);
}

std::vector<unsigned char> TKvDataBase::MontaDpb(bool Criacao) const {
  KvFb::TStatus St;
  IXpbBuilder* Dpb = KvFb::Util()->getXpbBuilder(St.P(), IXpbBuilder::DPB, nullptr, 0);
  std::vector<unsigned char> Buffer;
  try {
    Dpb->insertInt(St.P(), isc_dpb_sql_dialect, SQLDialect());
    Dpb->insertString(St.P(), isc_dpb_lc_ctype, "UTF8");
    if (Criacao) {
      Dpb->insertString(St.P(), isc_dpb_set_db_charset, "UTF8");
      Dpb->insertInt(St.P(), isc_dpb_page_size, 8192);
    }
    for (const std::string& Linha : FParams) {
      const size_t Igual = Linha.find('=');
      // A line without '=' is all name, with an empty value. The name is trimmed and lowercased,
      // the value is taken as written: "Force_Write =0" gives "force_write" and "0".
      const std::string Nome = Utf8::Minusculas(Utf8::Apara(Linha.substr(0, Igual)));
      const std::string Valor = Igual == std::string::npos ? "" : Linha.substr(Igual + 1);
      // Blank lines are skipped, and an empty user or password is left out of the block instead of
      // being sent as an empty text.
      if (Nome.empty() || (Valor.empty() && (Nome == "user_name" || Nome == "password"))) continue;
      if (Nome == "user_name")
        Dpb->insertString(St.P(), isc_dpb_user_name, Valor.c_str());
      else if (Nome == "password")
        Dpb->insertString(St.P(), isc_dpb_password, Valor.c_str());
      else if (Nome == "sql_role_name")
        Dpb->insertString(St.P(), isc_dpb_sql_role_name, Valor.c_str());
      else if (Nome == "force_write")
        Dpb->insertInt(St.P(), isc_dpb_force_write, Valor == "0" ? 0 : 1);
      else
        throw EKvErroBanco("Unknown database parameter: " + Nome);
    }
    const unsigned char* Inicio = Dpb->getBuffer(St.P());
    // getBuffer points into the builder's own memory, so the bytes are copied before dispose.
    Buffer.assign(Inicio, Inicio + Dpb->getBufferLength(St.P()));
  } catch (...) {
    Dpb->dispose();
    throw;
  }
  Dpb->dispose();
  return Buffer;
}

void TKvDataBase::Open() {
  if (FAnexo) return;
  if (Utf8::Apara(FDatabaseName).empty()) throw EKvErroBanco(FMensagemSemNome);
  const std::vector<unsigned char> Dpb = KvFb::Chama([&] { return MontaDpb(false); });
  KvFb::TStatus St;
  IProvider* Provedor = KvFb::Mestre()->getDispatcher();
  // FAnexo takes a value only when the attach succeeds; a failure raises and leaves the object
  // disconnected, so that a later use tries again.
  FAnexo = KvFb::Chama([&] {
    return Provedor->attachDatabase(St.P(), FDatabaseName.c_str(), static_cast<unsigned>(Dpb.size()),
                                    Dpb.data());
  });
  Provedor->release();
}

void TKvDataBase::CreateDatabase() {
  if (FAnexo) throw EKvErroBanco("Database already open");
  const std::vector<unsigned char> Dpb = KvFb::Chama([&] { return MontaDpb(true); });
  KvFb::TStatus St;
  IProvider* Provedor = KvFb::Mestre()->getDispatcher();
  FAnexo = KvFb::Chama([&] {
    return Provedor->createDatabase(St.P(), FDatabaseName.c_str(), static_cast<unsigned>(Dpb.size()),
                                    Dpb.data());
  });
  Provedor->release();
}

void TKvDataBase::DropDatabase() {
  // Connects when needed, because the drop is requested through the attachment itself.
  IAttachment* Anexo = this->Anexo();
  for (TKvDataSet* D : std::vector<TKvDataSet*>(FDataSets)) D->Desprepara();
  for (TKvTransaction* T : std::vector<TKvTransaction*>(FTransacoes)) T->Desliga();
  KvFb::TStatus St;
  KvFb::Chama([&] { Anexo->dropDatabase(St.P()); });
  // A successful dropDatabase has already released the attachment, so the pointer is just cleared.
  // When it raises, this line is not reached and the object still counts as connected.
  FAnexo = nullptr;
}

void TKvDataBase::Close() {
  if (!FAnexo) return;
  // Goes over copies, so that a dataset or transaction leaving its list meanwhile does not break
  // the loop.
  for (TKvDataSet* D : std::vector<TKvDataSet*>(FDataSets)) D->Desprepara();
  for (TKvTransaction* T : std::vector<TKvTransaction*>(FTransacoes)) T->Desliga();
  // Cleared before the detach, so that Connected is false whatever the server answers.
  IAttachment* Anexo = std::exchange(FAnexo, nullptr);
  try {
    KvFb::TStatus St;
    KvFb::Chama([&] { Anexo->detach(St.P()); });
  } catch (const EKvErroBanco&) {
    // A connection that the server has already lost cannot be detached.
    Anexo->release();
  }
}

IAttachment* TKvDataBase::Anexo() {
  Open();
  return FAnexo;
}

void TKvDataBase::ExecutaGuardado(TKvTransaction& Transacao, const std::string& Sql) {
  // The exact text is the key, so the same statement spelled in two ways is prepared twice.
  // Entries stay until the database object is destroyed.
  std::unique_ptr<TKvQuery>& Q = FGuardados[Sql];
  if (!Q) {
    Q = std::make_unique<TKvQuery>();
    Q->SetDatabase(this);
    Q->SetSQLText(Sql);
  }
  // Kept in no transaction between runs: a transaction freed meanwhile is not named.
  Q->SetTransaction(&Transacao);
  try {
    Q->ExecutaSQL();
  } catch (...) {
    Q->SetTransaction(nullptr);
    throw;
  }
  Q->SetTransaction(nullptr);
}

// The lists hold pointers without owning them. Registering does not look for duplicates; leaving
// drops every equal entry and ignores an unknown one.
void TKvDataBase::RegistraTransacao(TKvTransaction* Transacao) { FTransacoes.push_back(Transacao); }
void TKvDataBase::RetiraTransacao(TKvTransaction* Transacao) { std::erase(FTransacoes, Transacao); }
void TKvDataBase::RegistraDataSet(TKvDataSet* DataSet) { FDataSets.push_back(DataSet); }
void TKvDataBase::RetiraDataSet(TKvDataSet* DataSet) { std::erase(FDataSets, DataSet); }

// "srv:/d/a.fdb" and "srv/3051:/d/a.fdb" are a server's. "/d/a:b.fdb" is local because its slash
// comes first, and "d/a:b.fdb" because "a" is not a port number.
bool EhBancoEmServidor(std::string_view NomeBanco) {
  if (NomeBanco.find("://") != std::string_view::npos) return true;
  const size_t DoisPontos = NomeBanco.find(':');
  if (DoisPontos == std::string_view::npos || DoisPontos == 0) return false;
  // "host" or "host/port" before the colon; a local path has a slash first.
  const std::string_view Servidor = NomeBanco.substr(0, DoisPontos);
  const size_t Barra = Servidor.find('/');
  if (Barra == std::string_view::npos) return true;
  const std::string_view Porta = Servidor.substr(Barra + 1);
  return Barra > 0 && !Porta.empty() &&
         std::all_of(Porta.begin(), Porta.end(), [](char C) { return C >= '0' && C <= '9'; });
}
