#include "platform/xml/DocumentoXml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <mutex>

#include "platform/base/TextoLivre.h"

namespace {

// Entities stay references and nothing outside the text is read.
constexpr int OpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// What the parser's hooks watch while a document is read.
struct TVigia {
  bool Entidade = false;
  size_t Limite;
  size_t Texto = 0;  // bytes of the text node being read
  bool TextoExcedido = false;
};

TVigia& VigiaDe(void* Contexto) { return *static_cast<TVigia*>(static_cast<xmlParserCtxt*>(Contexto)->_private); }

// Reading an element's text would expand a declared entity at each of its
// references, without bound; no document we read needs one. The first
// declaration stops the parser, before any reference is read.
void RecusaEntidade(void* Contexto, const xmlChar*, int, const xmlChar*, const xmlChar*,
                    xmlChar*) {
  VigiaDe(Contexto).Entidade = true;
  xmlStopParser(static_cast<xmlParserCtxt*>(Contexto));
}

// A text node is counted as its pieces arrive, and the parser stopped as
// soon as it passes the limit, before the node is built whole.
bool TextoCabe(void* Contexto, int Tamanho) {
  TVigia& Vigia = VigiaDe(Contexto);
  Vigia.Texto += static_cast<size_t>(Tamanho);
  if (Vigia.Texto <= Vigia.Limite) return true;
  Vigia.TextoExcedido = true;
  xmlStopParser(static_cast<xmlParserCtxt*>(Contexto));
  return false;
}

void Caracteres(void* Contexto, const xmlChar* Texto, int Tamanho) {
  if (TextoCabe(Contexto, Tamanho)) xmlSAX2Characters(Contexto, Texto, Tamanho);
}

void BlocoCData(void* Contexto, const xmlChar* Texto, int Tamanho) {
  if (TextoCabe(Contexto, Tamanho)) xmlSAX2CDataBlock(Contexto, Texto, Tamanho);
}

void AbreElemento(void* Contexto, const xmlChar* Local, const xmlChar* Prefixo, const xmlChar* Uri, int Namespaces,
                  const xmlChar** DeclaracoesNs, int Atributos, int Padrao, const xmlChar** ValoresAtributos) {
  VigiaDe(Contexto).Texto = 0;
  xmlSAX2StartElementNs(Contexto, Local, Prefixo, Uri, Namespaces, DeclaracoesNs, Atributos, Padrao, ValoresAtributos);
}

void FechaElemento(void* Contexto, const xmlChar* Local, const xmlChar* Prefixo, const xmlChar* Uri) {
  VigiaDe(Contexto).Texto = 0;
  xmlSAX2EndElementNs(Contexto, Local, Prefixo, Uri);
}

bool TemDeclaracao(std::string_view Xml) {
  if (Xml.starts_with("\xEF\xBB\xBF")) Xml.remove_prefix(3);
  return Xml.starts_with("<?xml");
}

}  // namespace

void RecusaEntidadesDeclaradas(std::string_view Xml) {
  constexpr size_t Ausente = std::string_view::npos;
  bool SemDeclaracaoAdiante = false;
  for (size_t Pos = ProcuraTrecho(Xml, "<!", 0); Pos != Ausente; Pos = ProcuraTrecho(Xml, "<!", Pos + 2)) {
    const std::string_view Resto = Xml.substr(Pos);
    if (Resto.starts_with("<!--")) {
      Pos = ProcuraTrecho(Xml, "-->", Pos + 4);
    } else if (Resto.starts_with("<![CDATA[")) {
      Pos = ProcuraTrecho(Xml, "]]>", Pos + 9);
    } else if (Resto.starts_with("<!ENTITY")) {
      throw EXmlInvalido(MensagemEntidadesDeclaradas);
    } else if (Resto.starts_with("<!DOCTYPE") && !SemDeclaracaoAdiante) {
      // A declaration the skipping above could miss, within a quoted value.
      if (ProcuraTrecho(Xml, "<!ENTITY", Pos) != Ausente) throw EXmlInvalido(MensagemEntidadesDeclaradas);
      SemDeclaracaoAdiante = true;
    }
    if (Pos == Ausente) return;
  }
}

void IniciaLibXml2() {
  static std::once_flag Iniciado;
  std::call_once(Iniciado, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  });
}

void TDocumentoXml::TLibera::operator()(_xmlDoc* Doc) const { xmlFreeDoc(Doc); }

TDocumentoXml::TDocumentoXml(std::string_view Xml, size_t LimiteTexto) : FDeclaracao(TemDeclaracao(Xml)) {
  IniciaLibXml2();
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> Contexto(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
  if (!Contexto) throw std::bad_alloc();
  TVigia Vigia{.Limite = LimiteTexto};
  Contexto->_private = &Vigia;
  xmlSAXHandler& Sax = *Contexto->sax;
  Sax.entityDecl = RecusaEntidade;
  Sax.characters = Caracteres;
  Sax.ignorableWhitespace = Caracteres;
  Sax.cdataBlock = BlocoCData;
  Sax.startElementNs = AbreElemento;
  Sax.endElementNs = FechaElemento;
  FDoc.reset(xmlCtxtReadMemory(Contexto.get(), Xml.data(), static_cast<int>(Xml.size()), nullptr,
                               nullptr, OpcoesLeitura));
  const xmlError* Erro = xmlCtxtGetLastError(Contexto.get());
  // Declarations out of place, inside an element, end in the parser's own
  // entity check instead.
  if (Vigia.Entidade || (Erro && Erro->code == XML_ERR_ENTITY_LOOP)) {
    FDoc.reset();
    throw EXmlInvalido(MensagemEntidadesDeclaradas);
  }
  if (Vigia.TextoExcedido) {
    FDoc.reset();
    throw EXmlInvalido(MensagemTextoAcimaDoLimite(LimiteTexto));
  }
  if (FDoc) return;
  std::string Mensagem = "XML inválido";
  if (Erro && Erro->message) {
    Mensagem += " (linha " + std::to_string(Erro->line) + "): " + Erro->message;
    while (!Mensagem.empty() && (Mensagem.back() == '\n' || Mensagem.back() == ' '))
      Mensagem.pop_back();
  }
  throw EXmlInvalido(Mensagem);
}

std::string TDocumentoXml::Texto() const {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> Buffer(xmlBufferCreate(),
                                                                    xmlBufferFree);
  if (!Buffer) throw std::bad_alloc();
  xmlSaveCtxtPtr Saida = xmlSaveToBuffer(Buffer.get(), "UTF-8", FDeclaracao ? 0 : XML_SAVE_NO_DECL);
  if (!Saida) throw std::bad_alloc();
  xmlSaveDoc(Saida, FDoc.get());
  xmlSaveClose(Saida);
  std::string R(reinterpret_cast<const char*>(xmlBufferContent(Buffer.get())),
                static_cast<size_t>(xmlBufferLength(Buffer.get())));
  // The writer ends the document with a line break the text read may not have had.
  if (R.ends_with('\n')) R.pop_back();
  return R;
}
