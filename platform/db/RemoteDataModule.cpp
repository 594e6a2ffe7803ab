/*
 * Routes a client's requests to the provider of the given name and tracks the transactions the
 * client began itself. A data request 1 puts its transaction in FPedidas; DesfazTransacoesPedidas
 * rolls back those still open and moves them to FDesfeitas. While a transaction is there,
 * ConfereNaoDesfeita refuses applies, executes and commits, until a request 1 or 3 takes it out.
 */
#include "platform/db/RemoteDataModule.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

bool EstaNaLista(const std::vector<TKvTransaction*>& Lista, const TKvTransaction* T) {
  return std::find(Lista.begin(), Lista.end(), T) != Lista.end();
}

// Answers whether it was there.
bool TiraDaLista(std::vector<TKvTransaction*>& Lista, const TKvTransaction* T) {
  const auto It = std::find(Lista.begin(), Lista.end(), T);
  if (It == Lista.end()) return false;
  Lista.erase(It);
  return true;
}

}  // namespace

// Popping from the back fixes the order, which the vector's own destructor does not promise: a
// component goes before the older ones it may refer to.
TRemoteDataModule::~TRemoteDataModule() {
  while (!FComponentes.empty()) FComponentes.pop_back();
}

void TRemoteDataModule::Registra(TKvDataSet& DataSet) {
  DataSet.SetOwner(this);
  if (auto* Q = dynamic_cast<TKvQuery*>(&DataSet)) FQueries.push_back(Q);
}

TKvDataSetProvider& TRemoteDataModule::ProviderByName(std::string_view Nome) const {
  // If two providers share a name, the one created first answers.
  for (TKvDataSetProvider* P : FProvedores)
    if (Utf8::IguaisSemCaixa(P->Name(), Nome)) return *P;
  throw EKvErroBanco("Provider not exported: " + std::string(Nome));
}

bool TRemoteDataModule::TemTransacaoPedida() const {
  // A listed transaction may have ended by another way, so its state is asked as well.
  return std::any_of(FPedidas.begin(), FPedidas.end(), [](const TKvTransaction* T) { return T->InTransaction(); });
}

void TRemoteDataModule::DesfazTransacoesPedidas() {
  for (TKvTransaction* T : FPedidas) {
    if (!T->InTransaction()) continue;
    T->Rollback();
    FDesfeitas.push_back(T);
  }
  FPedidas.clear();
}

void TRemoteDataModule::ConfereNaoDesfeita(const TKvDataSetProvider& Provedor) const {
  // The list holds no null, so a provider without a transaction passes.
  if (EstaNaLista(FDesfeitas, Provedor.Transacao())) throw EKvErroBanco(MensagemTransacaoDesfeita);
}

std::string TRemoteDataModule::AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                                             const std::string& CommandText, const TParams& Params) {
  return ProviderByName(ProviderName).GetRecords(Count, Continuacao, CommandText, Params, LimitePacote);
}

std::vector<TErroAplicacao> TRemoteDataModule::AS_ApplyUpdates(const std::string& ProviderName,
                                                               const std::string& Delta, int MaxErrors) {
  // Goes through the virtual method, so an override sees encoded deltas too.
  return AplicaAlteracoes(ProviderName, DecodificaDelta(Delta), MaxErrors);
}

std::vector<TErroAplicacao> TRemoteDataModule::AplicaAlteracoes(const std::string& ProviderName,
                                                                const TDelta& Alteracoes, int MaxErrors) {
  TKvDataSetProvider& Provedor = ProviderByName(ProviderName);
  // Without this test ApplyUpdates would find the transaction inactive, start a new one and commit
  // the rest of a save whose beginning was rolled back.
  ConfereNaoDesfeita(Provedor);
  return Provedor.ApplyUpdates(Alteracoes, MaxErrors);
}

TValor TRemoteDataModule::AS_DataRequest(const std::string& ProviderName, const TValor& Data) {
  TKvDataSetProvider& Provedor = ProviderByName(ProviderName);
  TKvTransaction* T = Provedor.Transacao();
  // Data that is not a 32-bit integer becomes 0 and goes to the provider without touching the
  // lists.
  const int Pedido = Data.Tipo() == TTipoValor::Inteiro32 ? static_cast<int>(Data.ComoInteiro()) : 0;
  if (!T || Pedido < 1 || Pedido > 4) return Provedor.DataRequest(Data);
  // The client that begins or rolls back again knows its save was lost; the rollback is done.
  if ((Pedido == 1 || Pedido == 3) && TiraDaLista(FDesfeitas, T) && Pedido == 3) return TValor();
  if (Pedido == 2) ConfereNaoDesfeita(Provedor);
  TValor Resposta = Provedor.DataRequest(Data);
  // Taken off before it is added again, so a repeated request 1 does not list it twice. If the
  // provider raises, FPedidas stays as it was.
  TiraDaLista(FPedidas, T);
  if (Pedido == 1 && T->InTransaction()) FPedidas.push_back(T);
  return Resposta;
}

void TRemoteDataModule::AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                                   TParams& Params) {
  TKvDataSetProvider& Provedor = ProviderByName(ProviderName);
  ConfereNaoDesfeita(Provedor);
  Provedor.Execute(CommandText, Params);
}
