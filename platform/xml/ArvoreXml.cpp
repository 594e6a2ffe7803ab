/*
 * Builds, reads, searches and writes libxml2 trees. TArvoreXml owns the document and frees it; a
 * TElementoXml is a bare pointer into that tree, so copying a handle copies no element. Reading
 * from an empty handle gives an empty result, which lets lookups be chained without a check at
 * each step. Both the whole document and a single element are turned into text by Salva.
 */
#include "platform/xml/ArvoreXml.h"

#include <libxml/entities.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <new>

namespace {

// The pointer is borrowed from Texto. Callers therefore copy a string_view into a named
// std::string first, which also supplies the ending zero that libxml2 expects.
const xmlChar* X(const std::string& Texto) { return reinterpret_cast<const xmlChar*>(Texto.c_str()); }

std::string ParaTexto(const xmlChar* Valor) {
  return Valor ? std::string(reinterpret_cast<const char*>(Valor)) : std::string();
}

// For the strings libxml2 allocates for its caller, such as those of xmlNodeGetContent and
// xmlGetProp: copied, then released with xmlFree. Null gives an empty text.
std::string TextoLiberado(xmlChar* Valor) {
  std::string R = ParaTexto(Valor);
  xmlFree(Valor);
  return R;
}

bool EhElemento(const xmlNode* No) { return No && No->type == XML_ELEMENT_NODE; }

// A parsed element normally keeps its prefix in ns, but one created with a qualified name has it
// inside name. Cutting at the colon serves both: "ns2:Numero" has it at position 3 and gives
// "Numero".
std::string NomeLocalDe(const xmlNode* No) {
  const std::string Nome = ParaTexto(No->name);
  const size_t Dois = Nome.find(':');
  return Dois == std::string::npos ? Nome : Nome.substr(Dois + 1);
}

std::string NomeCompletoDe(const xmlNode* No) {
  const std::string Nome = ParaTexto(No->name);
  if (No->ns && No->ns->prefix) return ParaTexto(No->ns->prefix) + ":" + Nome;
  return Nome;
}

// With No null the whole document is written, otherwise that element alone.
std::string Salva(xmlDoc* Doc, xmlNode* No, bool Declaracao) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> Buffer(xmlBufferCreate(),
                                                                    xmlBufferFree);
  if (!Buffer) throw std::bad_alloc();
  xmlSaveCtxtPtr Saida = xmlSaveToBuffer(Buffer.get(), "UTF-8", Declaracao ? 0 : XML_SAVE_NO_DECL);
  if (!Saida) throw std::bad_alloc();
  if (No)
    xmlSaveTree(Saida, No);
  else
    xmlSaveDoc(Saida, Doc);
  // Closing flushes what the writer still holds, so the buffer can be read only after it.
  xmlSaveClose(Saida);
  std::string R(reinterpret_cast<const char*>(xmlBufferContent(Buffer.get())),
                static_cast<size_t>(xmlBufferLength(Buffer.get())));
  if (R.ends_with('\n')) R.pop_back();
  return R;
}

}  // namespace

std::string TElementoXml::Nome() const { return FNo ? NomeCompletoDe(FNo) : std::string(); }

std::string TElementoXml::NomeLocal() const { return FNo ? NomeLocalDe(FNo) : std::string(); }

std::string TElementoXml::Namespace() const {
  return FNo && FNo->ns ? ParaTexto(FNo->ns->href) : std::string();
}

std::string TElementoXml::Texto() const {
  return FNo ? TextoLiberado(xmlNodeGetContent(FNo)) : std::string();
}

// xmlNodeSetContent would interpret entity references, so it only clears here. xmlNodeAddContent
// takes raw text: "A & B" is stored as it is and written as "A &amp; B". Clearing frees the former
// children, and handles to them stop being valid.
void TElementoXml::DefineTexto(std::string_view Valor) {
  xmlNodeSetContent(FNo, nullptr);
  const std::string V(Valor);
  xmlNodeAddContent(FNo, X(V));
}

// Here the interpretation is wanted: "A &amp; B" is stored as "A & B" and escaped again when
// written, not twice. The former children are freed too.
void TElementoXml::DefineTextoEscapado(std::string_view Valor) {
  const std::string V(Valor);
  xmlNodeSetContent(FNo, X(V));
}

void TElementoXml::DefineAtributo(std::string_view Nome, std::string_view Valor) {
  const std::string N(Nome), V(Valor);
  xmlSetProp(FNo, X(N), X(V));
}

// A missing attribute and an empty one both give an empty text.
std::string TElementoXml::Atributo(std::string_view Nome) const {
  const std::string N(Nome);
  return FNo ? TextoLiberado(xmlGetProp(FNo, X(N))) : std::string();
}

// Once attached, the child is freed with the document; the caller's handle still points to it.
void TElementoXml::Adiciona(TElementoXml Filho) {
  if (!Filho) return;
  xmlAddChild(FNo, Filho.FNo);
}

// The prefix counts: "Numero" does not find "ns2:Numero". FilhoLocal does.
TElementoXml TElementoXml::Filho(std::string_view Nome) const {
  if (!FNo) return {};
  for (xmlNode* C = FNo->children; C; C = C->next)
    if (EhElemento(C) && NomeCompletoDe(C) == Nome) return TElementoXml(C);
  return {};
}

TElementoXml TElementoXml::FilhoLocal(std::string_view NomeLocal) const {
  if (!FNo) return {};
  for (xmlNode* C = FNo->children; C; C = C->next)
    if (EhElemento(C) && NomeLocalDe(C) == NomeLocal) return TElementoXml(C);
  return {};
}

std::vector<TElementoXml> TElementoXml::Filhos(std::string_view NomeLocal) const {
  std::vector<TElementoXml> R;
  if (!FNo) return R;
  for (xmlNode* C = FNo->children; C; C = C->next)
    if (EhElemento(C) && NomeLocalDe(C) == NomeLocal) R.emplace_back(C);
  return R;
}

// Depth first, in document order: a match deep inside the first child comes before a second child
// that matches directly.
TElementoXml TElementoXml::LocalizaLocal(std::string_view NomeLocal) const {
  if (!FNo) return {};
  if (NomeLocalDe(FNo) == NomeLocal) return *this;
  for (xmlNode* C = FNo->children; C; C = C->next)
    if (EhElemento(C))
      if (TElementoXml Achado = TElementoXml(C).LocalizaLocal(NomeLocal)) return Achado;
  return {};
}

TElementoXml TElementoXml::PrimeiroFilho() const {
  if (!FNo) return {};
  for (xmlNode* C = FNo->children; C; C = C->next)
    if (EhElemento(C)) return TElementoXml(C);
  return {};
}

std::string TElementoXml::XmlExterno() const {
  if (!FNo) return {};
  // Copied into a document of its own, the element takes along the
  // declarations of the namespaces it uses.
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> Copia(
      xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")), xmlFreeDoc);
  if (!Copia) throw std::bad_alloc();
  xmlNode* No = xmlDocCopyNode(FNo, Copia.get(), 1);
  if (!No) throw std::bad_alloc();
  // As its root the copy belongs to Copia and is freed with it.
  xmlDocSetRootElement(Copia.get(), No);
  return Salva(Copia.get(), No, false);
}

// Comments and processing instructions are left out. A CDATA section comes out as escaped text:
// its "a<b" becomes "a&lt;b".
std::string TElementoXml::XmlInterno() const {
  std::string R;
  if (!FNo) return R;
  for (xmlNode* C = FNo->children; C; C = C->next) {
    if (EhElemento(C)) {
      R += TElementoXml(C).XmlExterno();
    } else if (C->type == XML_TEXT_NODE || C->type == XML_CDATA_SECTION_NODE) {
      xmlChar* Escapado = xmlEncodeSpecialChars(nullptr, C->content);
      R += TextoLiberado(Escapado);
    }
  }
  return R;
}

void TArvoreXml::TLibera::operator()(_xmlDoc* Doc) const { xmlFreeDoc(Doc); }

TArvoreXml::TArvoreXml() : FDoc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {
  if (!FDoc) throw std::bad_alloc();
}

TArvoreXml TArvoreXml::Le(std::string_view Xml) {
  TDocumentoXml Lido(Xml);
  TArvoreXml R;
  // Frees the empty document made by the constructor and takes over the parsed tree, which Lido no
  // longer frees.
  R.FDoc.reset(Lido.Solta());
  return R;
}

// Freeing the document reaches only attached nodes, so the element needs Adiciona or DefineRaiz.
// The prefix goes in Prefixo, not in Nome: "Numero" with "ns2" makes Nome() return "ns2:Numero".
TElementoXml TArvoreXml::CriaElemento(std::string_view Nome, std::string_view Namespace,
                                      std::string_view Prefixo) {
  const std::string N(Nome);
  xmlNode* No = xmlNewDocNode(FDoc.get(), nullptr, X(N), nullptr);
  if (!No) throw std::bad_alloc();
  if (!Namespace.empty()) {
    const std::string Ns(Namespace), P(Prefixo);
    // A null prefix is how libxml2 declares the default namespace.
    xmlNs* Declarado = xmlNewNs(No, X(Ns), P.empty() ? nullptr : X(P));
    xmlSetNs(No, Declarado);
  }
  return TElementoXml(No);
}

TElementoXml TArvoreXml::Raiz() const { return TElementoXml(xmlDocGetRootElement(FDoc.get())); }

void TArvoreXml::DefineRaiz(TElementoXml Elemento) {
  xmlNode* Antiga = xmlDocSetRootElement(FDoc.get(), Elemento.No());
  // libxml2 detaches the old root and hands it back, so it is freed here, and handles into it stop
  // being valid. The comparison spares the element just set.
  if (Antiga && Antiga != Elemento.No()) xmlFreeNode(Antiga);
}

std::string TArvoreXml::Texto(bool Declaracao) const {
  if (!Raiz()) return {};
  return Salva(FDoc.get(), nullptr, Declaracao);
}
