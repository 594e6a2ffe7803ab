#pragma once
// Tecnos: the declaration and the service data wrapped in type-named
// elements, the emitter's name put into two queries, the notes of its
// emission answer one level deeper and its own retention descriptions.
#include <memory>
#include <string>

#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TNFSeW_Tecnos201 : public TNFSeW_ABRASFv2 {
public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeW_Tecnos201"; }

  // "tcDeclaracaoPrestacaoServico" around the family's declaration.
  TElementoXml GeraInfDeclaracaoPrestacaoServico() override;
  // "tcDadosServico": the family's "Valores", then the service's tags.
  TElementoXml GeraValores() override;
};

class TVEZuNFSeProviderTecnos201 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

  std::string DescreveResponsavelRetencao(TnfseResponsavelRetencao Valor) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  void AssinaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void AssinaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  TElementoXml ComposicaoNota(TElementoXml CompNfse) override;
  bool DeclaracaoEmRps() const override { return false; }

private:
  // "<RazaoSocial>" with the emitter's name before the request's first
  // "<InscricaoMunicipal>", else in front of it.
  void InsereRazaoSocial(std::string& Xml);
};

// The emitter's name in plain characters: accents taken off, any other
// character outside the printable ASCII range (backspace, line feed and
// carriage return aside) made a blank.
std::string NomeSimplesTecnos(const std::string& Nome);

}  // namespace NFSe
