#include "platform/db/RemoteDataModule.h"

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

TRemoteDataModule::~TRemoteDataModule() {
  while (!FComponentes.empty()) FComponentes.pop_back();
}

void TRemoteDataModule::Registra(TKvDataSet& DataSet) {
  DataSet.SetOwner(this);
  if (auto* Q = dynamic_cast<TKvQuery*>(&DataSet)) FQueries.push_back(Q);
}

TKvDataSetProvider& TRemoteDataModule::ProviderByName(std::string_view Nome) const {
  for (TKvDataSetProvider* P : FProvedores)
    if (Utf8::IguaisSemCaixa(P->Name(), Nome)) return *P;
  throw EKvErroBanco("Provider not exported: " + std::string(Nome));
}

std::string TRemoteDataModule::AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                                             const std::string& CommandText, const TParams& Params) {
  return ProviderByName(ProviderName).GetRecords(Count, Continuacao, CommandText, Params);
}

std::vector<TErroAplicacao> TRemoteDataModule::AS_ApplyUpdates(const std::string& ProviderName,
                                                               const std::string& Delta, int MaxErrors) {
  return ProviderByName(ProviderName).ApplyUpdates(Delta, MaxErrors);
}

TValor TRemoteDataModule::AS_DataRequest(const std::string& ProviderName, const TValor& Data) {
  return ProviderByName(ProviderName).DataRequest(Data);
}

void TRemoteDataModule::AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                                   TParams& Params) {
  ProviderByName(ProviderName).Execute(CommandText, Params);
}

std::string PegaSqlQueryPorNome(const TRemoteDataModule& Modulo, std::string_view Nome) {
  for (const TKvQuery* Q : Modulo.Queries())
    if (Nome.empty() || Utf8::IguaisSemCaixa(Q->Name(), Nome)) return Q->TextoAnalisado();
  return {};
}
