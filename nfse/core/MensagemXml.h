#pragma once
// A request's message written through the document writer: each group and
// field under the prefix it is given (such as "nfse:"), the values escaped
// as the writer escapes them, and ready parts (a signed list of RPS, a part
// another step wrote) kept as they stand.
#include <memory>
#include <string>
#include <string_view>

class TGerador;

namespace NFSe {

class TMensagemXml {
public:
  TMensagemXml();
  ~TMensagemXml();
  TMensagemXml(const TMensagemXml&) = delete;
  TMensagemXml& operator=(const TMensagemXml&) = delete;

  // "<PrefixoNome Atributos>", the attributes with their leading blank.
  TMensagemXml& Abre(std::string_view Prefixo, std::string_view Nome, std::string_view Atributos = {});
  TMensagemXml& Fecha(std::string_view Prefixo, std::string_view Nome);
  // A field always written, empty or not, with the attributes given.
  TMensagemXml& Campo(std::string_view Prefixo, std::string_view Nome, std::string_view Valor,
                      std::string_view Atributos = {});
  // The element around a ready part, kept as it stands.
  TMensagemXml& Envolve(std::string_view Prefixo, std::string_view Nome, std::string_view Xml,
                        std::string_view Atributos = {});
  // A field whose value is only escaped: kept untrimmed, its line breaks and
  // characters as they stand.
  TMensagemXml& Escapado(std::string_view Prefixo, std::string_view Nome, std::string_view Valor,
                         std::string_view Atributos = {});
  // An empty element in its short form: "<PrefixoNome Atributos/>".
  TMensagemXml& Vazio(std::string_view Prefixo, std::string_view Nome, std::string_view Atributos = {});
  TMensagemXml& Pronto(std::string_view Xml);
  const std::string& Xml() const;

private:
  std::unique_ptr<TGerador> FGerador;
};

// A group's opening and closing tags as the writer writes them, to find a
// place in a written request.
std::string AberturaXml(std::string_view Prefixo, std::string_view Nome);
std::string FechamentoXml(std::string_view Prefixo, std::string_view Nome);
// 'xmlns:Prefixo="Uri"' ('xmlns="Uri"' without a prefix), the namespace
// escaped as the writer escapes values; the second with its leading blank,
// as an attribute of Abre.
std::string AtributoNamespace(std::string_view Prefixo, std::string_view Uri);
std::string DeclaracaoNamespace(std::string_view Prefixo, std::string_view Uri);
// ' xmlns="Uri"'.
std::string DeclaracaoNamespacePadrao(std::string_view Uri);

// The version header of a message, through the document writer:
// "<PrefixoRaiz versao=...>" with its "versaoDados" field (under
// PrefixoDados); AtributoNamespace (such as "xmlns:ns2") declares Namespace
// on the root when given.
std::string CabecalhoVersaoXml(std::string_view Prefixo, std::string_view PrefixoDados,
                               std::string_view Versao, std::string_view VersaoDados,
                               std::string_view AtributoNamespace = {},
                               std::string_view Namespace = {});

}  // namespace NFSe
