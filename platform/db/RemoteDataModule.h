#pragma once
// A server module: the components it owns (transactions, queries, update
// statements, data sources, stored procedures, providers), freed in the
// reverse order of their creation, and the provider interface that reaches
// its providers by name.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/AppServer.h"
#include "platform/db/DataSet.h"
#include "platform/db/Provider.h"

class TKvQuery;
class TKvTransaction;

// The answer to what would go on in a transaction rolled back because its session idled.
inline constexpr const char* MensagemTransacaoDesfeita =
    "A transação foi desfeita por ficar sem uso; as alterações não foram gravadas. Repita a operação.";

class TRemoteDataModule : public IAppServer {
public:
  TRemoteDataModule() = default;
  ~TRemoteDataModule() override;
  TRemoteDataModule(const TRemoteDataModule&) = delete;
  TRemoteDataModule& operator=(const TRemoteDataModule&) = delete;

  // A new component of the module, named.
  template <class T>
  T& Cria(std::string Nome) {
    auto Componente = std::make_unique<T>(std::move(Nome));
    T& Criado = *Componente;
    if constexpr (std::is_base_of_v<TKvDataSet, T>) Registra(Criado);
    if constexpr (std::is_base_of_v<TKvDataSetProvider, T>) FProvedores.push_back(&Criado);
    FComponentes.emplace_back(Componente.release(), [](void* C) { delete static_cast<T*>(C); });
    return Criado;
  }

  // The module's queries in the order they were created.
  const std::vector<TKvQuery*>& Queries() const { return FQueries; }
  // The provider of that name, compared without regard to case; raises
  // EKvErroBanco "Provider not exported: <name>" when there is none.
  TKvDataSetProvider& ProviderByName(std::string_view Nome) const;

  // The most bytes of a data packet its providers answer.
  size_t LimitePacote = TamanhoMaximoPacote;
  // Whether a transaction that a data request 1 began is still open.
  bool TemTransacaoPedida() const;
  // Rolls back the transactions that data requests 1 began and left open.
  // Until the client begins (1) or rolls back (3) again, what would go on
  // in one of them (an apply, an execute, a commit) raises
  // MensagemTransacaoDesfeita, so that no part of a save is kept alone.
  void DesfazTransacoesPedidas();

  std::string AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                            const std::string& CommandText, const TParams& Params) override;
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& ProviderName, const std::string& Delta,
                                              int MaxErrors) override;
  // The same for a delta already decoded.
  virtual std::vector<TErroAplicacao> AplicaAlteracoes(const std::string& ProviderName, const TDelta& Alteracoes,
                                                       int MaxErrors);
  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override;
  void AS_Execute(const std::string& ProviderName, const std::string& CommandText, TParams& Params) override;

private:
  void Registra(TKvDataSet& DataSet);
  void ConfereNaoDesfeita(const TKvDataSetProvider& Provedor) const;

  std::vector<TKvTransaction*> FPedidas;    // begun by a data request 1
  std::vector<TKvTransaction*> FDesfeitas;  // rolled back while the session idled
  std::vector<std::unique_ptr<void, void (*)(void*)>> FComponentes;
  std::vector<TKvQuery*> FQueries;
  std::vector<TKvDataSetProvider*> FProvedores;
};
