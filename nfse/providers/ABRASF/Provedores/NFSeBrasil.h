#pragma once
// NFSeBrasil's reduced ABRASF 1 RPS (no item list code, the taker's contact
// directly in "Tomador") and the reader of the notes its service returns
// (bare RPS number, dates "DD/MM/YYYY", values with the decimal comma).
#include <string>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"

namespace NFSe {

class TNFSeW_NFSeBrasil : public TNFSeW_ABRASFv1 {
public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string NomeClasse() const override { return "TNFSeW_NFSeBrasil"; }
  bool GeraXml() override;
  void DefineIdRps() override;
  TElementoXml GeraServico() override;
  TElementoXml GeraTomador() override;
  TElementoXml GeraEnderecoTomador() override;
};

class TNFSeR_NFSeBrasil : public TNFSeR_ABRASFv1 {
public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string NomeClasse() const override { return "TNFSeR_NFSeBrasil"; }
  bool LeXml() override;

  // The text without its points, read with "," or "." as the separator (the
  // last one left); 0 when empty or not a number.
  static double NumeroComVirgula(const std::string& Texto);
  // A date "DD/MM/YYYY"; 0 for any other text.
  static TDateTime DataBarras(const std::string& Texto);

private:
  bool LeXmlNfse(TElementoXml Raiz);
  void LeInfNfseBrasil(TElementoXml No);
  void LeIdentificacaoRpsBrasil(TElementoXml No);
  void LeServicoBrasil(TElementoXml No);
  void LeValoresBrasil(TElementoXml No);
  void LePrestadorServicoBrasil(TElementoXml No);
  void LeTomadorServicoBrasil(TElementoXml No);
  std::string Texto(TElementoXml No, const char* Nome) const;
  bool FOk = false;
};

}  // namespace NFSe
