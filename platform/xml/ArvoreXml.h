#pragma once
// A document built or read element by element over libxml2: elements with a
// name, a namespace and a prefix, attributes, text, children and the text of
// the whole or of one element. Reading goes through TDocumentoXml, so no
// network, DTD or entity substitution.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/DocumentoXml.h"

struct _xmlDoc;
struct _xmlNode;

// A handle to an element of a TArvoreXml; valid while the document lives.
class TElementoXml {
public:
  TElementoXml() = default;
  explicit TElementoXml(_xmlNode* No) : FNo(No) {}

  explicit operator bool() const { return FNo != nullptr; }
  _xmlNode* No() const { return FNo; }

  std::string Nome() const;       // with its prefix: "ns2:Numero"
  std::string NomeLocal() const;  // "Numero"
  std::string Namespace() const;

  // The text content of the element and all below it.
  std::string Texto() const;
  // Free text, escaped once by the document.
  void DefineTexto(std::string_view Texto);
  // Text whose special characters are already escaped ("A &amp; B").
  void DefineTextoEscapado(std::string_view Texto);

  void DefineAtributo(std::string_view Nome, std::string_view Valor);
  std::string Atributo(std::string_view Nome) const;

  // Appends an element not yet attached; an empty handle is ignored.
  void Adiciona(TElementoXml Filho);

  // The first direct child whose whole name is Nome.
  TElementoXml Filho(std::string_view Nome) const;
  // The first direct child whose name, without its prefix, is NomeLocal.
  TElementoXml FilhoLocal(std::string_view NomeLocal) const;
  std::vector<TElementoXml> Filhos(std::string_view NomeLocal) const;
  // The first element below this one, at any depth, whose local name is
  // NomeLocal; the element itself counts.
  TElementoXml LocalizaLocal(std::string_view NomeLocal) const;
  // The first direct child element, whatever its name.
  TElementoXml PrimeiroFilho() const;

  // The element with its tags, as UTF-8.
  std::string XmlExterno() const;
  // What lies between its tags: child elements as XmlExterno, text escaped.
  std::string XmlInterno() const;

private:
  _xmlNode* FNo = nullptr;
};

class TArvoreXml {
public:
  TArvoreXml();  // an empty document
  // Raises EXmlInvalido.
  static TArvoreXml Le(std::string_view Xml);

  // A new element, not yet attached. A non-empty Namespace is declared on it
  // with Prefixo (empty: the default namespace) and the element takes it.
  TElementoXml CriaElemento(std::string_view Nome, std::string_view Namespace = {},
                            std::string_view Prefixo = {});
  TElementoXml Raiz() const;
  void DefineRaiz(TElementoXml Elemento);
  // The whole document as UTF-8; empty without a root.
  std::string Texto(bool Declaracao) const;

private:
  struct TLibera {
    void operator()(_xmlDoc* Doc) const;
  };
  std::unique_ptr<_xmlDoc, TLibera> FDoc;
};
