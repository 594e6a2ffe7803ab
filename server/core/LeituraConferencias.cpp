/*
 * Sets up the read-only transaction of the checks and makes it the connection's default for the
 * guard's lifetime.
 */
#include "server/core/LeituraConferencias.h"

#include "platform/db/DataBase.h"
#include "platform/db/Transaction.h"

void PreparaTransacaoLeitura(TKvDataBase& Banco, TKvTransaction& Leitura) {
  Leitura.SetParams({"read_committed", "rec_version", "nowait", "read"});
  Leitura.SetAutoStopAction(TAutoStopAction::saNone);
  Leitura.SetDefaultAction(TTransactionAction::TACommit);
  Leitura.SetDefaultDatabase(&Banco);
}

TLeituraConferencias::TLeituraConferencias(TKvDataBase& Banco, TKvTransaction& Leitura)
    : FBanco(Banco), FAnterior(Banco.DefaultTransaction()) {
  // Without an active default the checks' transaction steps in; the destructor puts back the
  // earlier one, even a null.
  if (!FAnterior || !FAnterior->InTransaction()) FBanco.SetDefaultTransaction(&Leitura);
}

TLeituraConferencias::~TLeituraConferencias() { FBanco.SetDefaultTransaction(FAnterior); }
