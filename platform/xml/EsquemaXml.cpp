/*
 * Validates a text in three steps: get the compiled schema, parse the text, run the validator over
 * the tree. Compiled schemas are shared by all callers through a cache under a mutex. Each
 * validation holds its own reference, so replacing a cache entry does not free a schema still in
 * use.
 */
#include "platform/xml/EsquemaXml.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/xml/DocumentoXml.h"

namespace {

using TEsquema = std::shared_ptr<xmlSchema>;

// Called by libxml2 for each problem, in compiling and in validating; Destino is the std::string
// registered with it. Problems are joined by line breaks, with none at the end.
void JuntaErro(void* Destino, xmlErrorPtr Erro) {
  if (!Erro || !Erro->message) return;
  std::string Linha = Erro->message;
  while (!Linha.empty() && (Linha.back() == '\n' || Linha.back() == ' ')) Linha.pop_back();
  if (Erro->line > 0) Linha = "Linha " + std::to_string(Erro->line) + ": " + Linha;
  std::string& Erros = *static_cast<std::string*>(Destino);
  if (!Erros.empty()) Erros += '\n';
  Erros += Linha;
}

TEsquema CompilaEsquema(const std::string& Arquivo) {
  std::string Erros;
  const std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> Leitor(
      xmlSchemaNewParserCtxt(Arquivo.c_str()), xmlSchemaFreeParserCtxt);
  if (!Leitor) throw std::bad_alloc();
  xmlSchemaSetParserStructuredErrors(Leitor.get(), JuntaErro, &Erros);
  xmlSchemaPtr Esquema = xmlSchemaParse(Leitor.get());
  if (!Esquema) throw EXmlInvalido("Não foi possível ler o Schema " + Arquivo + ": " + Erros);
  return TEsquema(Esquema, xmlSchemaFree);
}

// A compiled schema is kept while its file stays the same: a batch of
// documents validates against it many times.
TEsquema Esquema(const std::string& Arquivo) {
  static std::mutex Trava;
  static std::map<std::string, std::pair<std::filesystem::file_time_type, TEsquema>> Compilados;
  std::error_code Erro;
  const auto Alterado = std::filesystem::last_write_time(Arquivo, Erro);
  if (Erro) throw EXmlInvalido("Não foi possível ler o Schema " + Arquivo + ": " + Erro.message());
  // Held while compiling too, so threads asking for the same new schema compile it once; requests
  // for other files wait meanwhile.
  const std::lock_guard Guarda(Trava);
  auto& Item = Compilados[Arquivo];
  // When compiling throws, the assignment does not happen, and the next call tries again. The date
  // compared is that of Arquivo alone.
  if (!Item.second || Item.first != Alterado) Item = {Alterado, CompilaEsquema(Arquivo)};
  return Item.second;
}

}  // namespace

bool ValidaXmlPorEsquema(std::string_view Xml, const std::string& ArquivoEsquema,
                         std::string& Erros) {
  // Must come before the schema is compiled, since its imports are loaded through the loader set
  // here.
  IniciaLibXml2();
  Erros.clear();
  // Outside the try on purpose: a schema failure reaches the caller as an exception, while a
  // malformed document only returns false.
  const TEsquema Compilado = Esquema(ArquivoEsquema);
  std::unique_ptr<TDocumentoXml> Documento;
  try {
    Documento = std::make_unique<TDocumentoXml>(Xml);
  } catch (const EXmlInvalido& E) {
    Erros = E.what();
    return false;
  }
  const std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> Validador(
      xmlSchemaNewValidCtxt(Compilado.get()), xmlSchemaFreeValidCtxt);
  if (!Validador) throw std::bad_alloc();
  xmlSchemaSetValidStructuredErrors(Validador.get(), JuntaErro, &Erros);
  if (xmlSchemaValidateDoc(Validador.get(), Documento->Documento()) == 0) return true;
  // A failure that reported no message still leaves the caller something to show.
  if (Erros.empty()) Erros = "XML inválido";
  return false;
}
