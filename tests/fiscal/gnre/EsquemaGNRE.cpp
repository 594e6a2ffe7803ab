/*
 * Wraps guide XML in a lot message and validates XML against a GNRE schema file, returning the
 * errors as text.
 */
#include "tests/fiscal/gnre/EsquemaGNRE.h"

#include <filesystem>

#include "fiscal/gnre/ConversaoGNRE.h"
#include "platform/xml/EsquemaXml.h"

namespace fs = std::filesystem;

std::string ValidaGNRE(const std::string& Xml, const std::string& Esquema) {
  // The folder follows from the file name: "lote_gnre_v2.00.xsd" leads to v2, other names to v1.
  const char* Versao = Esquema.find("_v2.00") != std::string::npos ? "v2" : "v1";
  std::string Erros;
  ValidaXmlPorEsquema(Xml, (fs::path(KV_ESQUEMAS_GNRE) / Versao / Esquema).string(), Erros);
  return Erros;
}

std::string LoteGNRE(const std::string& Guias, bool Versao200) {
  return std::string("<TLote_GNRE ") + (Versao200 ? "versao=\"2.00\" " : "") + "xmlns=\"" +
         std::string(NamespaceGNRE) + "\"><guias>" + Guias + "</guias></TLote_GNRE>";
}
