#pragma once
// The processed MDF-e "mdfeProc": the signed "MDFe" element followed by its
// authorisation protocol "protMDFe". Inside a manifest it holds the
// manifest's protocol fields; standing alone it builds the processed
// document from the two texts, or from an MDF-e file and a protocol taken
// from a stored lot-return answer, a stored situation answer or its own
// fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "platform/base/DataHora.h"

namespace MDFe {

inline constexpr std::string_view NamespaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

class TProcMDFe {
 public:
  TGerador Gerador;  // the processed document and the alerts
  std::string CaminhoMDFe;
  std::string CaminhoRetornoRecibo;    // a stored "retConsReciMDFe" with "protMDFe" groups
  std::string CaminhoRetornoSituacao;  // a stored "retConsSitMDFe"
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string chMDFe;
  TDateTime dhRecbto = 0;
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string Versao;  // of the "protMDFe" and "mdfeProc" elements
  int32_t cMsg = 0;
  std::string xMsg;
  std::string XmlMDFe;
  std::string XmlProtocolo;

  // When XmlMDFe and XmlProtocolo are both empty they are first taken from
  // CaminhoMDFe and from one answer file or, with no answer file, from the
  // fields. The document goes into Gerador.ArquivoFormatoXML; true when no
  // alert was registered.
  bool GeraXml();

  // The "protMDFe" of the fields, its versao attribute AtributoVersao (as
  // versao="3.00"). With ComFuso dhRecbto carries the UTC offset of the
  // state of CodigoUf. Values are escaped.
  std::string ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso, int CodigoUf) const;

 private:
  void PreparaTextos();
  std::string ProtocoloDoRecibo();
  std::string ProtocoloDaSituacao();
};

}  // namespace MDFe
