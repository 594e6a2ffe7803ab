#pragma once
// The processed NF-e "nfeProc": the signed "NFe" element followed by its
// authorisation protocol "protNFe". Inside a note it holds the note's
// protocol fields; standing alone it builds the processed document from an
// NF-e file and a protocol taken from a stored batch-receipt answer, a stored
// situation-query answer or its own fields.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "platform/base/DataHora.h"

inline constexpr std::string_view NamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

class TProcNFe {
public:
  TGerador Gerador;  // the processed document and the alerts
  std::string CaminhoNFe;
  std::string CaminhoRetornoRecibo;    // a stored "retConsReciNFe" with "protNFe" groups
  std::string CaminhoRetornoConsulta;  // a stored "retConsSitNFe"
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string chNFe;
  TDateTime dhRecbto = 0;
  TFusoLido FusoRecbto;  // the authority's offset, kept from a read protocol
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string versao;  // of the "protNFe" and "nfeProc" elements
  int32_t cMsg = 0;
  std::string xMsg;
  std::string Id;  // of "infProt", kept from a read protocol ("ID" + nProt)
  std::string XmlNFe;
  std::string XmlProtocolo;

  // When XmlNFe and XmlProtocolo are both empty they are first taken from
  // CaminhoNFe and from one answer file or, with no answer file, from the
  // fields. The document goes into Gerador.ArquivoFormatoXML; true when it
  // was written, false with the reasons in Gerador.ListaDeAlertas.
  bool GeraXml();

private:
  void PreparaTextos();
  std::string ProtocoloDosCampos() const;
  std::string ProtocoloDoRecibo();
  std::string ProtocoloDaConsulta();
};
