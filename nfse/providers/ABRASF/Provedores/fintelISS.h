#pragma once
// fintelISS: 2.02 takes its namespace from the municipality's production
// XMLNameSpace and writes one "Servico" per service item, the totals in
// "ValoresServico".
#include <memory>
#include <vector>

#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TNFSeW_fintelISS202 : public TNFSeW_ABRASFv2 {
public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeW_fintelISS202"; }

  // "rps" + the RPS number and series as typed.
  void DefineIdRps() override;
  // Nothing: the items are listed after "Rps".
  TElementoXml GeraServico() override;
  // "ListaServicos", always, one "Servico" per item.
  TElementoXml GeraListaServicos() override;
  void GeraServicos(std::vector<TElementoXml>& Nos) override;
  // The item's "Valores".
  void GeraValoresServico(int Indice, std::vector<TElementoXml>& Nos) override;
  // "ValoresServico": the note's totals.
  TElementoXml GeraGrupoFinalDeclaracao() override;
};

class TVEZuNFSeProviderfintelISS202 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // The namespace and header of the production XMLNameSpace, in either environment.
  void ConfiguraProvedor() override;
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
};

}  // namespace NFSe
