/*
 * Runs one Firebird transaction at a time for the datasets attached to it. Inicia turns the
 * options into a parameter block and starts it; Termina closes the open datasets and then commits
 * or rolls back. Explicit calls, the auto-stop and the closing of the database all end through
 * Termina. Two lists are kept, the datasets that name the transaction and those open in it.
 */
#include "platform/db/Transaction.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/db/DataBase.h"
#include "platform/db/DataSet.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Firebird.h"

using namespace Firebird;

TKvTransaction::~TKvTransaction() {
  if (InTransaction()) {
    try {
      Desliga();
    } catch (const EKvErroBanco&) {
      // Freed with its connection gone: the server has already rolled it back.
    }
  }
  // Walks a copy, so that a dataset may take itself off FUsuarios during the call. This comes
  // after the transaction has ended, while the datasets could still be closed through it.
  for (TKvDataSet* D : std::vector<TKvDataSet*>(FUsuarios)) D->SetTransaction(nullptr);
  if (FBanco) {
    if (FBanco->DefaultTransaction() == this) FBanco->SetDefaultTransaction(nullptr);
    FBanco->RetiraTransacao(this);
  }
}

void TKvTransaction::SetDefaultDatabase(TKvDataBase* Banco) {
  if (Banco == FBanco) return;
  // The running handle belongs to the present database's attachment, so the database stays fixed
  // until the transaction ends.
  if (InTransaction()) throw EKvErroBanco("Cannot change database of an active transaction");
  if (FBanco) FBanco->RetiraTransacao(this);
  FBanco = Banco;
  if (FBanco) FBanco->RegistraTransacao(this);
}

// Instantaneo: the isolation and access options give way to a read-only snapshot.
std::vector<unsigned char> TKvTransaction::MontaTpb(bool Instantaneo) const {
  std::vector<unsigned char> Tpb = Instantaneo ? std::vector<unsigned char>{isc_tpb_version3, isc_tpb_concurrency, isc_tpb_read}
                                               : std::vector<unsigned char>{isc_tpb_version3};
  for (const std::string& Linha : FParams) {
    const std::string Opcao = Utf8::Minusculas(Utf8::Apara(Linha));
    if (Opcao.empty()) continue;
    static const struct { const char* Nome; unsigned char Codigo; } Opcoes[] = {
        {"read_committed", isc_tpb_read_committed}, {"rec_version", isc_tpb_rec_version},
        {"no_rec_version", isc_tpb_no_rec_version}, {"nowait", isc_tpb_nowait},
        {"wait", isc_tpb_wait}, {"concurrency", isc_tpb_concurrency},
        {"consistency", isc_tpb_consistency}, {"read", isc_tpb_read}, {"write", isc_tpb_write},
    };
    const auto Achou = std::find_if(std::begin(Opcoes), std::end(Opcoes),
                                    [&](const auto& O) { return Opcao == O.Nome; });
    // Tested before the snapshot filter below, so an unknown option raises for a snapshot too.
    if (Achou == std::end(Opcoes)) throw EKvErroBanco("Unknown transaction parameter: " + Opcao);
    // With the default options a snapshot gets concurrency, read and nowait: read_committed and
    // rec_version are dropped here, as they would contradict the isolation already in the block.
    if (Instantaneo && Opcao != "wait" && Opcao != "nowait") continue;
    Tpb.push_back(Achou->Codigo);
  }
  return Tpb;
}

void TKvTransaction::StartTransaction() { Inicia(false); }

bool TKvTransaction::IniciaLeitura() {
  const bool Instantaneo = FAcaoAutoStop != TAutoStopAction::saNone;
  Inicia(Instantaneo);
  return Instantaneo;
}

void TKvTransaction::Inicia(bool Instantaneo) {
  if (InTransaction()) throw EKvErroBanco("Transaction is active");
  if (!FBanco) throw EKvErroBanco("Database not assigned");
  // Built before the attachment is asked for, so a wrong option raises first.
  const std::vector<unsigned char> Tpb = MontaTpb(Instantaneo);
  IAttachment* Anexo = FBanco->Anexo();
  KvFb::TStatus St;
  FTransacao = KvFb::Chama([&] {
    return Anexo->startTransaction(St.P(), static_cast<unsigned>(Tpb.size()), Tpb.data());
  });
}

void TKvTransaction::Termina(TFim Fim) {
  if (!InTransaction()) throw EKvErroBanco("Transaction is not active");
  // Closing the last dataset may lead to CheckAutoStop; this flag makes it return instead of
  // ending the transaction a second time from within.
  FTerminando = true;
  try {
    // A copy again, since closing a dataset may remove it from FAbertos.
    for (TKvDataSet* D : std::vector<TKvDataSet*>(FAbertos)) D->Close();
    KvFb::TStatus St;
    KvFb::Chama([&] {
      if (Fim == TFim::Commit)
        FTransacao->commit(St.P());
      else
        FTransacao->rollback(St.P());
    });
  } catch (...) {
    // The handle is kept on failure: the transaction still counts as active, and the caller can
    // try again or roll back.
    FTerminando = false;
    throw;
  }
  // A successful commit or rollback frees the interface itself, so the pointer is dropped without
  // a release.
  FTransacao = nullptr;
  FTerminando = false;
}

void TKvTransaction::Commit() { Termina(TFim::Commit); }
void TKvTransaction::Rollback() { Termina(TFim::Rollback); }

void TKvTransaction::Desliga() {
  if (!InTransaction()) return;
  try {
    Termina(FAcaoPadrao == TTransactionAction::TACommit ? TFim::Commit : TFim::Rollback);
  } catch (const EKvErroBanco&) {
    // Termina left the handle in place when it failed; it is released here so that InTransaction
    // turns false even though the error goes on to the caller.
    FTransacao->release();
    FTransacao = nullptr;
    throw;
  }
}

void TKvTransaction::CheckAutoStop() {
  // With two datasets open, closing the first leaves FAbertos with one entry and nothing happens;
  // closing the second empties it and the transaction ends.
  if (FTerminando || !InTransaction() || FAcaoAutoStop == TAutoStopAction::saNone || !FAbertos.empty())
    return;
  Termina(FAcaoAutoStop == TAutoStopAction::saCommit ? TFim::Commit : TFim::Rollback);
}

void TKvTransaction::RegistraUsuario(TKvDataSet* DataSet) { FUsuarios.push_back(DataSet); }
void TKvTransaction::RetiraUsuario(TKvDataSet* DataSet) { std::erase(FUsuarios, DataSet); }
void TKvTransaction::RegistraAberto(TKvDataSet* DataSet) { FAbertos.push_back(DataSet); }
void TKvTransaction::RetiraAberto(TKvDataSet* DataSet) { std::erase(FAbertos, DataSet); }
