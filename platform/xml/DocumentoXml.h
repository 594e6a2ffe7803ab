#pragma once
// XML from outside read into a libxml2 tree, never with network access, DTD
// loading or entity substitution, and refused when it declares entities; the
// text the tree gives back.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct _xmlDoc;

struct EXmlInvalido : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Why a document that declares an entity is refused.
inline constexpr const char* MensagemEntidadesDeclaradas =
    "XML inválido: o documento declara entidades, que não são aceitas.";

// The most bytes one text node (an element's text or a CDATA section) may
// hold, libxml2's own limit outside its huge mode.
inline constexpr size_t LimiteTextoXmlPadrao = 10'000'000;
// Why a document with a longer text node is refused.
inline std::string MensagemTextoAcimaDoLimite(size_t Limite) {
  return "XML inválido: um texto do documento passa de " + std::to_string(Limite) + " bytes.";
}

// For the readers that cut outside XML by text search, which never expand an
// entity: raises EXmlInvalido with MensagemEntidadesDeclaradas when the text
// declares one, outside comments and CDATA sections, or has a document type
// with an entity declaration anywhere after it. The text is read once.
void RecusaEntidadesDeclaradas(std::string_view Xml);

// Every external resource libxml2 may load (schemas and their imports)
// refused when it is a network address. Called by the readers of this
// library; harmless to call again.
void IniciaLibXml2();

class TDocumentoXml {
public:
  // Raises EXmlInvalido with the parser's error and its line, when the
  // document type declares an entity, or when a text node passes
  // LimiteTexto bytes (the parser stops there).
  explicit TDocumentoXml(std::string_view Xml, size_t LimiteTexto = LimiteTextoXmlPadrao);

  _xmlDoc* Documento() const { return FDoc.get(); }
  // Hands the tree over to the caller, who frees it.
  _xmlDoc* Solta() { return FDoc.release(); }
  // The tree as UTF-8 text; the XML declaration only when the text read had one.
  std::string Texto() const;

private:
  struct TLibera {
    void operator()(_xmlDoc* Doc) const;
  };
  std::unique_ptr<_xmlDoc, TLibera> FDoc;
  bool FDeclaracao = false;
};
