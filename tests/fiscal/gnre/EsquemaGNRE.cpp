#include "tests/fiscal/gnre/EsquemaGNRE.h"

#include <unistd.h>

#include <filesystem>

#include "fiscal/gnre/ConversaoGNRE.h"
#include "platform/xml/EsquemaXml.h"

namespace fs = std::filesystem;

namespace {

// The schemas of both versions in one folder, so that their includes meet,
// with the tests' stand-in for the unpublished 1.00 guide groups.
class TPastaEsquemas {
public:
  TPastaEsquemas()
      : Pasta(fs::temp_directory_path() / ("kv_gnre_xsd_" + std::to_string(getpid()))) {
    fs::create_directories(Pasta);
    for (const char* Versao : {"v1", "v2"})
      for (const fs::directory_entry& E :
           fs::directory_iterator(fs::path(KV_ESQUEMAS_GNRE) / Versao))
        fs::copy_file(E.path(), Pasta / E.path().filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(KV_PASTA_FIXTURES) / "fiscal/gnre/dados_gnre_v1.00.xsd",
                  Pasta / "dados_gnre_v1.00.xsd", fs::copy_options::overwrite_existing);
  }
  ~TPastaEsquemas() { fs::remove_all(Pasta); }
  fs::path Pasta;
};

}  // namespace

std::string ValidaGNRE(const std::string& Xml, const std::string& Esquema) {
  static const TPastaEsquemas Esquemas;
  std::string Erros;
  ValidaXmlPorEsquema(Xml, (Esquemas.Pasta / Esquema).string(), Erros);
  return Erros;
}

std::string LoteGNRE(const std::string& Guias, bool Versao200) {
  return std::string("<TLote_GNRE ") + (Versao200 ? "versao=\"2.00\" " : "") + "xmlns=\"" +
         std::string(NamespaceGNRE) + "\"><guias>" + Guias + "</guias></TLote_GNRE>";
}
