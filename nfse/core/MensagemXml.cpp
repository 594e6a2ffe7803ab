/*
 * Builds request XML by appending to the text of one owned TGerador. The opening, closing and
 * field calls first store their prefix in that generator, then write, and they return the same
 * object so that calls can be chained. Order is the caller's duty: what is opened has to be
 * closed, innermost first, since no stack of open groups is kept here. The free functions run a
 * short-lived message to get a single tag or a header.
 */
#include "nfse/core/MensagemXml.h"

#include <cstdint>
#include <string>

#include "fiscal/core/Gerador.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

// Empty fields are written in the long form by default; Vazio relies on that setting and puts it
// back after its own field.
TMensagemXml::TMensagemXml() : FGerador(std::make_unique<TGerador>()) {
  TGeradorOpcoes& Opcoes = FGerador->Opcoes;
  Opcoes.RetirarAcentos = false;
  Opcoes.RetirarEspacos = false;
  Opcoes.TagVaziaNoFormatoResumido = false;
}

TMensagemXml::~TMensagemXml() = default;

TMensagemXml& TMensagemXml::Abre(std::string_view Prefixo, std::string_view Nome, std::string_view Atributos) {
  FGerador->Prefixo = Prefixo;
  // Name and attributes are joined with nothing between them, so an attribute text without its
  // leading blank would run into the name.
  FGerador->GravaGrupo(std::string(Nome) + std::string(Atributos));
  return *this;
}

TMensagemXml& TMensagemXml::Fecha(std::string_view Prefixo, std::string_view Nome) {
  FGerador->Prefixo = Prefixo;
  FGerador->GravaGrupo("/" + std::string(Nome));
  return *this;
}

TMensagemXml& TMensagemXml::Campo(std::string_view Prefixo, std::string_view Nome,
                                  std::string_view Valor, std::string_view Atributos) {
  FGerador->Prefixo = Prefixo;
  FGerador->GravaCampo(ctTexto, "", Nome, 0, INT16_MAX, 1, Valor, "", false, Atributos);
  return *this;
}

TMensagemXml& TMensagemXml::Envolve(std::string_view Prefixo, std::string_view Nome, std::string_view Xml,
                                    std::string_view Atributos) {
  return Abre(Prefixo, Nome, Atributos).Pronto(Xml).Fecha(Prefixo, Nome);
}

TMensagemXml& TMensagemXml::Escapado(std::string_view Prefixo, std::string_view Nome, std::string_view Valor,
                                     std::string_view Atributos) {
  // Escaping happens here because Envolve passes its content through untouched; a value that is
  // already escaped would be escaped twice.
  return Envolve(Prefixo, Nome, EscapaTextoXml(Valor), Atributos);
}

TMensagemXml& TMensagemXml::Vazio(std::string_view Prefixo, std::string_view Nome, std::string_view Atributos) {
  // The option belongs to the shared generator, so it is on for this one field only; left on,
  // later empty fields would shrink too.
  FGerador->Opcoes.TagVaziaNoFormatoResumido = true;
  Campo(Prefixo, Nome, "", Atributos);
  FGerador->Opcoes.TagVaziaNoFormatoResumido = false;
  return *this;
}

TMensagemXml& TMensagemXml::Pronto(std::string_view Xml) {
  FGerador->GravaTexto(Xml);
  return *this;
}

const std::string& TMensagemXml::Xml() const { return FGerador->ArquivoFormatoXML; }

std::string AberturaXml(std::string_view Prefixo, std::string_view Nome) {
  // The string is copied out before the temporary message, which owns the buffer, is destroyed.
  return TMensagemXml().Abre(Prefixo, Nome).Xml();
}

std::string FechamentoXml(std::string_view Prefixo, std::string_view Nome) {
  return TMensagemXml().Fecha(Prefixo, Nome).Xml();
}

std::string AtributoNamespace(std::string_view Prefixo, std::string_view Uri) {
  std::string Nome = "xmlns";
  // This prefix comes without a colon, unlike the "nfse:" kind that Abre takes.
  if (!Prefixo.empty()) Nome += ":" + std::string(Prefixo);
  return Nome + "=\"" + EscapaTextoXml(Uri) + "\"";
}

std::string DeclaracaoNamespace(std::string_view Prefixo, std::string_view Uri) {
  return " " + AtributoNamespace(Prefixo, Uri);
}

std::string DeclaracaoNamespacePadrao(std::string_view Uri) { return DeclaracaoNamespace("", Uri); }

std::string CabecalhoVersaoXml(std::string_view Prefixo, std::string_view PrefixoDados,
                               std::string_view Versao, std::string_view VersaoDados,
                               std::string_view AtributoNamespace, std::string_view Namespace) {
  std::string Atributos = " versao=\"" + EscapaTextoXml(Versao) + "\"";
  // Inside this function the parameter hides the function of the same name. Namespace is ignored
  // when no attribute name is given.
  if (!AtributoNamespace.empty())
    Atributos += " " + std::string(AtributoNamespace) + "=\"" + EscapaTextoXml(Namespace) + "\"";
  return TMensagemXml()
      .Abre(Prefixo, "cabecalho", Atributos)
      .Campo(PrefixoDados, "versaoDados", VersaoDados)
      .Fecha(Prefixo, "cabecalho")
      .Xml();
}

}  // namespace NFSe
