#pragma once
// SimplISS 1.x: the ABRASF 1 family under its own message namespace, with
// the service items and the login inside every request. SimplISS 2.03: the
// ABRASF 2 family with "OutrasInformacoes" in the service group and its own
// regime table.
#include <memory>
#include <string>
#include <vector>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TNFSeW_SimplISS : public TNFSeW_ABRASFv1 {
public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeW_SimplISS"; }
  // One "ItensServico" per item; 1000 or more add the "#54" alert.
  void GeraItensServico(std::vector<TElementoXml>& Nos) override;
};

class TVEZuNFSeProviderSimplISS : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
};

class TNFSeW_SimplISS203 : public TNFSeW_ABRASFv2 {
public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string NomeClasse() const override { return "TNFSeW_SimplISS203"; }
  // The base group and "OutrasInformacoes" at its end.
  TElementoXml GeraServico() override;
};

class TNFSeR_SimplISS203 : public TNFSeR_ABRASFv2 {
public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string NomeClasse() const override { return "TNFSeR_SimplISS203"; }
  // The base reading, then the service's "OutrasInformacoes" when the note
  // has none.
  void LeServico(TElementoXml No) override;
};

class TVEZuNFSeProviderSimplISS203 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

  std::string DescreveRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
};

}  // namespace NFSe
