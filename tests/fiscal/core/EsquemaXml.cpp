#include "tests/fiscal/core/EsquemaXml.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

std::string PastaFixtures() {
  const char* Pasta = std::getenv("KV_FIXTURES");
  if (!Pasta) throw std::runtime_error("KV_FIXTURES não definida");
  return Pasta;
}

void JuntaErro(void* Destino, const char* Formato, ...) {
  va_list Args;
  va_start(Args, Formato);
  char Buf[1024];
  std::vsnprintf(Buf, sizeof Buf, Formato, Args);
  va_end(Args);
  *static_cast<std::string*>(Destino) += Buf;
}

}  // namespace

std::string LeFixture(const std::string& Caminho) {
  std::ifstream Arquivo(PastaFixtures() + "/" + Caminho, std::ios::binary);
  if (!Arquivo) throw std::runtime_error("fixture ausente: " + Caminho);
  std::ostringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

std::string ValidaContraEsquema(const std::string& Xml, const std::string& Esquema) {
  std::string Erros;
  const std::string Caminho = PastaFixtures() + "/fiscal/esquemas/" + Esquema;
  std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> Parser(
      xmlSchemaNewParserCtxt(Caminho.c_str()), xmlSchemaFreeParserCtxt);
  xmlSchemaSetParserErrors(Parser.get(), JuntaErro, JuntaErro, &Erros);
  std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> Schema(xmlSchemaParse(Parser.get()),
                                                              xmlSchemaFree);
  if (!Schema) return "esquema ilegível: " + Erros;
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> Doc(
      xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), nullptr, "UTF-8", XML_PARSE_NONET),
      xmlFreeDoc);
  if (!Doc) return "XML mal formado";
  std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> Validador(
      xmlSchemaNewValidCtxt(Schema.get()), xmlSchemaFreeValidCtxt);
  xmlSchemaSetValidErrors(Validador.get(), JuntaErro, JuntaErro, &Erros);
  if (xmlSchemaValidateDoc(Validador.get(), Doc.get()) != 0 && Erros.empty()) Erros = "inválido";
  return Erros;
}
