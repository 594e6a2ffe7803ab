#pragma once
// The processed MDF-e "mdfeProc": the signed "MDFe" element followed by its
// authorisation protocol "protMDFe". Inside a manifest it holds the
// manifest's protocol fields; standing alone it builds the processed
// document from the two texts, or from an MDF-e file and a protocol taken
// from a stored lot-return answer, a stored situation answer or its own
// fields.
#include <string>
#include <string_view>

#include "fiscal/core/ProcDFe.h"

namespace MDFe {

inline constexpr std::string_view NamespaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

class TProcMDFe final : public TProcDFe {
 public:
  TProcMDFe();

  std::string CaminhoMDFe;
  std::string CaminhoRetornoSituacao;  // a stored "retConsSitMDFe"
  std::string chMDFe;
  std::string Versao;  // of the "protMDFe" and "mdfeProc" elements
  std::string XmlMDFe;

  // The "protMDFe" of the fields, its versao attribute AtributoVersao (as
  // versao="3.00"). With ComFuso dhRecbto carries the UTC offset of the
  // state of CodigoUf. Values are escaped.
  std::string ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso, int CodigoUf) const;

 protected:
  std::string& Chave() override { return chMDFe; }
  const std::string& Chave() const override { return chMDFe; }
  const std::string& VersaoProcessado() const override { return Versao; }
  std::string& XmlDocumento() override { return XmlMDFe; }
  const std::string& CaminhoDocumento() const override { return CaminhoMDFe; }
  const std::string& CaminhoSituacao() const override { return CaminhoRetornoSituacao; }
};

}  // namespace MDFe
