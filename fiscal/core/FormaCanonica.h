#pragma once
// Follows the writer while it writes a document that will carry an enveloped
// signature: the signed element's canonical form (inclusive C14N, without
// comments) goes into its digest as it is written, and the places where an
// XML library would write the text back otherwise are kept, so that the
// signed document is made without reading the text again. Anything the
// writer writes that this does not follow (ready text, indentation, CDATA,
// prefixes, unusual attributes) leaves it not ready, and the caller signs
// the text with the XML signature library instead.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fiscal/core/Gerador.h"
#include "platform/crypto/Resumo.h"

class TFormaCanonica {
public:
  // Documento is the element the signature goes into (as its last child),
  // Elemento the one signed, found by name; Resumo the digest kind.
  TFormaCanonica(std::string_view Documento, std::string_view Elemento, TSSLDgst Resumo);

  // Forgets what was followed: the writer starts a new text.
  void Reinicia();

  // What the writer has just written at the end of Xml, its text, from
  // Inicio. Tag as TGerador::GravaGrupo takes it: "name attributes", "/name"
  // or "name attributes/".
  void Grupo(std::string_view Tag, const std::string& Xml, size_t Inicio);
  // The same for a group opened with no attribute, its name one of NomeXml.
  void GrupoSimples(std::string_view Nome, const std::string& Xml, size_t Inicio);
  // A field: "<Nome Atributo/>" when Resumido, else its escaped text from
  // PosTexto up to its closing tag.
  void Campo(std::string_view Nome, std::string_view Atributo, const std::string& Xml,
             size_t Inicio, bool Resumido, size_t PosTexto);
  // A field without attribute whose text, not empty, asks for nothing:
  // printable ASCII but '&', '<' and '>', and whole UTF-8 characters.
  // NomeValido tells whether its name is one of NomeXml.
  void CampoSimples(bool NomeValido) {
    if (FValida && (FAbertos.empty() || !NomeValido)) Descarta();
  }
  // Something it cannot follow was written.
  void Descarta() { FValida = false; }

  // The whole document was followed and the signed element closed.
  bool Pronta() const;
  // The signed element was followed to its end, whatever was written after
  // it: its Id and digest are known.
  bool ElementoSeguido() const { return FAssinado; }
  // The signed element's Id attribute.
  const std::string& Id() const { return FId; }
  // The digest of the signed element's canonical form (raw bytes).
  std::string Resumo() { return FResumo.Final(); }
  // Escrito as an XML library writes it back after reading it, with its
  // declaration, and Assinatura before the closing tag of Documento.
  std::string DocumentoAssinado(std::string_view Escrito, std::string_view Assinatura) const;
  // The same, made in Escrito's own storage when nothing written differs
  // from what the library writes back.
  std::string DocumentoAssinado(std::string&& Escrito, std::string_view Assinatura) const;

private:
  struct TAberto {
    size_t Pos, Tamanho;  // of its name in the written text
    size_t Namespace;     // in FNamespaces
  };
  struct TAtributo {
    std::string_view Nome, Valor;
  };
  // Where the text written differs from what the library writes back.
  struct TTroca {
    size_t Pos, Tamanho;
    std::string_view Novo;
  };

  bool LeAtributos(std::string_view Texto);
  bool ConfereAtributos(bool Assinado, size_t& Namespace);
  // The attribute of a field, off the path of the fields without one; false
  // when it cannot be followed.
  [[gnu::noinline]] bool AtributoDoCampo(std::string_view Nome, std::string_view Atributo,
                                         const std::string& Xml, size_t Inicio);
  [[gnu::noinline]] void FechoResumido(std::string_view Nome, const std::string& Xml);
  void Abre(std::string_view Nome, const std::string& Xml, size_t Inicio, size_t FimInicio);
  void Fecha(const std::string& Xml, size_t Inicio);
  void Texto(const std::string& Xml, size_t De, size_t Ate);
  // The same from the first byte that asks for more than a copy.
  [[gnu::noinline]] void TextoDesde(const std::string& Xml, size_t De, size_t Ate);
  // The written bytes from De to Ate are Canonica in the canonical form.
  void Difere(const std::string& Xml, size_t De, size_t Ate, std::string_view Canonica);
  // Canonical "<Nome" with the namespace and the attributes in order.
  const std::string& InicioCanonico(std::string_view Nome, std::string_view Namespace);

  std::string FDocumento, FElemento;
  TCalculoResumo FResumo;
  bool FValida = true;
  std::vector<TAberto> FAbertos;         // the open elements, the root first
  std::vector<std::string> FNamespaces;  // default namespaces declared; the first is none
  std::vector<TAtributo> FAtributos;     // of the tag being followed
  size_t FNivelAssinado = 0;             // FAbertos' size inside the signed element
  bool FDentro = false, FAssinado = false, FRaizFechada = false;
  size_t FNivelDocumento = 0;  // FAbertos' size inside Documento
  size_t FFimDocumento = std::string::npos;
  // Inside the signed element the written text is its own canonical form
  // from here on, until the next difference; what is before is digested.
  size_t FCorrida = 0;
  std::string FId;
  std::string FCanonica;  // a canonical piece being made
  std::vector<TTroca> FTrocas;
};

// Points the writer at a TFormaCanonica (or at none) while it writes.
class TAcompanhaEscrita {
public:
  TAcompanhaEscrita(TGerador& Gerador, TFormaCanonica* Forma) : FGerador(Gerador) {
    Gerador.FormaCanonica = Forma;
  }
  ~TAcompanhaEscrita() { FGerador.FormaCanonica = nullptr; }
  TAcompanhaEscrita(const TAcompanhaEscrita&) = delete;
  TAcompanhaEscrita& operator=(const TAcompanhaEscrita&) = delete;

private:
  TGerador& FGerador;
};
