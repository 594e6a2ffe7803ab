/*
 * Builds a module catalogue for tests: it copies the library module's definition, adds a query and
 * a provider for each given select, and places that copy ahead of the server's own definitions.
 */
#include "tests/server/comum/LeiturasFixas.h"

#include <stdexcept>
#include <vector>

#include "server/modules/Modulos.h"

namespace {

DefinicaoModulo LibComLeituras(std::initializer_list<TLeituraFixa> Leituras) {
  const DefinicaoModulo* Lib = CatalogoModulos().Procura("TRDMLib");
  if (!Lib) throw std::logic_error("catálogo sem TRDMLib");
  DefinicaoModulo R = *Lib;
  R.Transacoes.push_back({.Nome = "TrLeiturasFixas"});
  for (const TLeituraFixa& L : Leituras) {
    // For Provedor "Itens" the query is "QItens", which the provider then names as its data set.
    const std::string Query = "Q" + L.Provedor;
    R.Queries.push_back({.Nome = Query, .Sql = L.Sql, .Transacao = "TrLeiturasFixas"});
    R.Provedores.push_back({.Nome = L.Provedor, .DataSet = Query});
  }
  return R;
}

// The extended library first, so that its class finds it.
std::vector<const DefinicaoModulo*> ComALib(const DefinicaoModulo& Lib) {
  std::vector<const DefinicaoModulo*> R{&Lib};
  for (const DefinicaoModulo* M : CatalogoModulos().Definicoes()) R.push_back(M);
  return R;
}

}  // namespace

// FCatalogo is built from the address of FLib, so FLib must stay declared before it.
TCatalogoLeiturasFixas::TCatalogoLeiturasFixas(std::initializer_list<TLeituraFixa> Leituras)
    : FLib(LibComLeituras(Leituras)), FCatalogo(ComALib(FLib)) {}
