#pragma once
// The processed NF-e "nfeProc": the signed "NFe" element followed by its
// authorisation protocol "protNFe". Inside a note it holds the note's
// protocol fields; standing alone it builds the processed document from an
// NF-e file and a protocol taken from a stored batch-receipt answer, a stored
// situation-query answer or its own fields.
#include <string>
#include <string_view>

#include "fiscal/core/ProcDFe.h"

inline constexpr std::string_view NamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

class TProcNFe final : public TProcDFe {
public:
  TProcNFe();

  std::string CaminhoNFe;
  std::string CaminhoRetornoConsulta;  // a stored "retConsSitNFe"
  std::string chNFe;
  std::string versao;  // of the "protNFe" and "nfeProc" elements
  std::string XmlNFe;

protected:
  std::string& Chave() override { return chNFe; }
  const std::string& Chave() const override { return chNFe; }
  const std::string& VersaoProcessado() const override { return versao; }
  std::string& XmlDocumento() override { return XmlNFe; }
  const std::string& CaminhoDocumento() const override { return CaminhoNFe; }
  const std::string& CaminhoSituacao() const override { return CaminhoRetornoConsulta; }
};
