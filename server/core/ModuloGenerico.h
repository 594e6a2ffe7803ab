#pragma once
// The base of the child modules and the one class that builds a child
// module from its definition.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/RemoteDataModule.h"
#include "server/core/DefinicaoModulo.h"

class TKvDataBase;
class TKvTransaction;
class TKvUpdateSql;

// The secret columns of a definition and of its data modules, "TABELA.COLUNA" in upper case.
std::set<std::string> SegredosDaDefinicao(const DefinicaoModulo& Definicao);

class TRDMAbstractKovraEmpresarial : public TRemoteDataModule {
public:
  // DefaultDataBase: every dataset of the module gets the database, every
  // transaction it as its default database.
  void AtribuiBancoPadrao(TKvDataBase* Banco);

protected:
  std::vector<TKvTransaction*> FTransacoes;
  std::vector<TKvDataSet*> FDataSets;
};

class TModuloGenerico : public TRDMAbstractKovraEmpresarial {
public:
  explicit TModuloGenerico(const DefinicaoModulo& Definicao);
  const DefinicaoModulo& Definicao() const { return FDefinicao; }

  std::vector<std::string> ProviderNames() const;

  // The datasets of the providers whose select the server builds
  // (MontaSelect) on the client's database move to this connection, to read
  // in its read-only transaction Leitura.
  void AtribuiBancoGenerico(TKvDataBase* Banco, TKvTransaction* Leitura);
  // The providers whose select the server builds answer these columns ("TABELA.COLUNA") blank,
  // whatever text the client sends.
  void OcultaSegredos(const std::set<std::string>& Segredos);
  // The select built by the server for a provider of MontaSelect, prepared:
  // raises MensagemSoUmSelect unless the engine takes it as one select.
  void DefineSelect(const std::string& Provedor, const std::string& Sql);

  // Prepares every query, procedure and update statement of the module on
  // its database: the client's, or a data module's own (generating the
  // standard update statements first); raises the database's error.
  void PreparaComandos();

  std::vector<TErroAplicacao> AplicaAlteracoes(const std::string& ProviderName, const TDelta& Alteracoes,
                                               int MaxErrors) override;
  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override;

private:
  struct TAtualizacaoGerada {
    const DefinicaoAtualizacao* Definicao;
    TKvUpdateSql* Componente;
  };
  void GeraAtualizacoes();
  void CriaComponentes(const DefinicaoModulo& Definicao);
  // The provider of a query with secret columns masks them (or, EmClaro,
  // deciphers them) as it reads and enciphers the new values it applies.
  static void GuardaSegredos(TKvDataSetProvider& Provedor, const DefinicaoQuery& Query, bool EmClaro);
  std::set<std::string> SegredosDaQuery(const std::string& Nome) const;

  const DefinicaoModulo& FDefinicao;
  std::vector<TAtualizacaoGerada> FAGerar;
  // The datasets of the data modules with a database of their own, which
  // the client's database does not reach.
  std::vector<TKvDataSet*> FDataSetsBancoProprio;
  // The datasets of the providers whose select the server builds, on the generic connection.
  std::vector<TKvDataSet*> FGenericos;
  std::vector<TKvDataSetProvider*> FProvedoresGenericos;
  // The stock recomputations a transaction owes before its commit: the
  // earliest date written of each company (PostagemEstoqueAdiada).
  std::map<TKvTransaction*, std::map<int64_t, TValor>> FRecalculosEstoque;
};
