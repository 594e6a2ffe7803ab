/*
 * Reads fixture files and checks XML against schema files, taking both folders from constants set
 * by the build.
 */
#include "tests/fiscal/core/EsquemaXml.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/xml/EsquemaXml.h"

namespace {

std::string PastaFixtures() {
  return KV_PASTA_FIXTURES;
}

}  // namespace

std::string LeFixture(const std::string& Caminho) {
  // Binary mode keeps line ends as stored, so texts compared byte for byte are the same on every
  // platform.
  std::ifstream Arquivo(PastaFixtures() + "/" + Caminho, std::ios::binary);
  if (!Arquivo) throw std::runtime_error("fixture ausente: " + Caminho);
  std::ostringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

std::string ValidaContraEsquema(const std::string& Xml, const std::string& Esquema) {
  std::string Erros;
  ValidaXmlPorEsquema(Xml, std::string(KV_ESQUEMAS_NFE) + "/" + Esquema, Erros);
  return Erros;
}
