#pragma once
// Which provider class serves each provider and layout version: a row per
// provider for every version, or rows for the versions it serves. The
// program fills its registry at start (RegistraProvedoresNFSe of the
// provider library); tests fill their own.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "nfse/core/VEZuNFSeXProvider.h"

namespace NFSe {

class TVEZuNFSeX;

// Creates a provider of the component, configured.
using TFabricaProvedor = std::function<std::unique_ptr<TVEZuNFSeXProvider>(TVEZuNFSeX&)>;

// The factory of class T with the profile, which must outlive the registry.
template <class T>
TFabricaProvedor FabricaDe(const TPerfilProvedor* Perfil = nullptr) {
  return [Perfil](TVEZuNFSeX& Componente) -> std::unique_ptr<TVEZuNFSeXProvider> {
    auto Provedor = std::make_unique<T>(Componente, Perfil);
    Provedor->Configura();
    return Provedor;
  };
}

struct TLinhaProvedor {
  TnfseProvedor Provedor;
  std::optional<TVersaoNFSe> Versao;  // none: every version
  TFabricaProvedor Fabrica;
};

class TRegistroProvedores {
public:
  // For every version.
  void Registra(TnfseProvedor Provedor, TFabricaProvedor Fabrica);
  // For each version listed.
  void Registra(TnfseProvedor Provedor, std::initializer_list<TVersaoNFSe> Versoes,
                TFabricaProvedor Fabrica);
  // The row of the version, else the provider's row for every version; none
  // for proNenhum and for a provider without rows.
  const TLinhaProvedor* Busca(TnfseProvedor Provedor, TVersaoNFSe Versao) const;
  const std::vector<TLinhaProvedor>& Linhas() const { return FLinhas; }

private:
  std::vector<TLinhaProvedor> FLinhas;
};

// The program's registry.
TRegistroProvedores& RegistroProvedoresPrograma();

// The URI roles a profile's requests name.
std::set<std::string> PapeisUsados(const TPerfilProvedor& Perfil);

// The provider's name as the municipality table writes it.
std::string NomeProvedor(TnfseProvedor Provedor);

class TVEZuNFSeXProviderManager {
public:
  // The provider of the component's configured provider and version; none,
  // with a log line naming them, when the registry has no row for them.
  static std::unique_ptr<IVEZuNFSeXProvider> SelecionaProvedor(
      TVEZuNFSeX& Componente, const TRegistroProvedores& Registro);
};

// The problems of the registry's rows: a row that does not create its
// provider, a provider registered both for every version and by version, a
// schema a profile names that is not among the files of PastaSchemas (or
// its sub-folders) nor "***" nor one of the names the installation supplies,
// and a service offered without a schema (among those the profile says it
// validates, when it says so); a provider that does not validate is spared
// both schema rules. For a profile with an operation table, also: a service
// offered without an operation, an operation of a service not offered (unless
// its schema is "***"), a URI role its requests name without a source, and
// an empty reply-adjustment step or writer rule.
std::vector<std::string> ConfereRegistroProvedores(
    const TRegistroProvedores& Registro, TVEZuNFSeX& Componente, const std::string& PastaSchemas,
    const std::vector<std::string>& SchemasDaInstalacao = {});

}  // namespace NFSe
