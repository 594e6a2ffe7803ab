#pragma once
// The Prescon layout of one note: the JSON the provider sends, the issued
// note document read back, and the texts of the provider's error codes.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

// The text of a reply message's code (the message up to its first "-"):
// empty for "erro"; a "DT" or "NF" code carries its digits into the text;
// L002 names the support address when there is one.
std::string DescreveErro(const std::string& Mensagem, const std::string& EmailSuporte);

class TNFSeW_Prescon : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Prescon"; }
  // The service code as digits without a leading zero.
  void ConfiguraParametros() override;
  // One JSON array of one object in TextoSaida.
  bool GeraXml() override;
};

class TNFSeR_Prescon : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Prescon"; }
  // Always an NFS-e; a root without its header loads nothing.
  bool LeXml() override;
};

}  // namespace NFSe
