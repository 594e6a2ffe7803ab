#include "nfse/core/AjusteRetorno.h"

#include <cctype>
#include <utility>

#include "fiscal/core/DFeUtil.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

bool TextoSimples(std::string_view Texto) {
  return Texto.find('<') == std::string_view::npos || Texto.find('>') == std::string_view::npos;
}

template <std::string (*Funcao)(std::string_view)>
TPassoAjusteRetorno PassoDe() {
  return {[](std::string_view Texto) { return Funcao(Texto); }};
}

}  // namespace

std::string AplicaAjusteRetorno(const TAjusteRetorno& Passos, const std::string& Retorno,
                                const std::function<std::string(const std::string&)>& Base) {
  for (const TPassoAjusteRetorno& Passo : Passos)
    if (Passo.EmVezDaBase &&
        (Passo.Contem.empty() ? TextoSimples(Retorno)
                              : Retorno.find(Passo.Contem) != std::string::npos &&
                                    Retorno.find(Passo.ContemTambem) != std::string::npos))
      return Passo.Aplica(Retorno);
  std::string Texto = Base(Retorno);
  for (const TPassoAjusteRetorno& Passo : Passos)
    if (!Passo.EmVezDaBase) Texto = Passo.Aplica(Texto);
  return Texto;
}

std::string SubstituiTexto(std::string_view Texto, std::string_view De, std::string_view Para) {
  std::string Resultado(Texto);
  if (!De.empty()) TrocaTodos(Resultado, De, Para);
  return Resultado;
}

std::string SubstituiSeContem(std::string_view Texto, std::string_view Contem,
                              std::string_view De, std::string_view Para) {
  if (Texto.find(Contem) == std::string_view::npos) return std::string(Texto);
  return SubstituiTexto(Texto, De, Para);
}

std::vector<std::string> ConteudosDoElemento(std::string_view Texto, std::string_view Nome) {
  std::vector<std::string> R;
  const auto Minusculas = [](std::string_view V) {
    std::string T(V);
    for (char& C : T) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return T;
  };
  const std::string Baixo = Minusculas(Texto), Alvo = Minusculas(Nome);
  for (const auto& [Abre, Fecha] : {std::pair<std::string, std::string>{"<", ">"}, {"&lt;", "&gt;"}}) {
    for (size_t P = Baixo.find(Alvo + Fecha); P != std::string::npos;
         P = Baixo.find(Alvo + Fecha, P + 1)) {
      // The name closes a start tag: "<" or "<prefix:" right before it.
      size_t Inicio = P;
      if (Inicio > 0 && Baixo[Inicio - 1] == ':')
        while (Inicio > 0 && Baixo[Inicio - 1] != '<' && Baixo[Inicio - 1] != ';' &&
               Baixo[Inicio - 1] != '/')
          --Inicio;
      if (Inicio < Abre.size() || Baixo.compare(Inicio - Abre.size(), Abre.size(), Abre) != 0)
        continue;
      const size_t De = P + Alvo.size() + Fecha.size();
      const size_t Ate = Baixo.find(Abre, De);
      if (Ate == std::string::npos) continue;
      if (Ate > De) R.emplace_back(Texto.substr(De, Ate - De));
    }
  }
  return R;
}

std::string ListaDeUmaMensagem(std::string_view Codigo, std::string_view Mensagem) {
  TMensagemXml Xml;
  return Xml.Abre("", "ListaMensagemRetorno")
      .Abre("", "MensagemRetorno")
      .Envolve("", "Codigo", Codigo)
      .Envolve("", "Mensagem", Mensagem)
      .Envolve("", "Correcao", "")
      .Fecha("", "MensagemRetorno")
      .Fecha("", "ListaMensagemRetorno")
      .Xml();
}

std::string RetornoTextoComoMensagem(std::string_view Texto) {
  return TMensagemXml().Envolve("", "a", ListaDeUmaMensagem("", EscapaTextoXml(DecodificaEntidadesHtml(Texto)))).Xml();
}

TPassoAjusteRetorno PassoDecodificaEntidadesHtml(bool LeComoUtf8) {
  return {[LeComoUtf8](std::string_view Texto) {
    return DecodificaEntidadesHtml(Texto, LeComoUtf8);
  }};
}

TPassoAjusteRetorno PassoRemoveDeclaracaoXml(bool Todas) {
  return {[Todas](std::string_view Texto) { return RemoveDeclaracaoXml(Texto, Todas); }};
}

TPassoAjusteRetorno PassoRemoveEspacosEntreTags() { return PassoDe<RemoveEspacosEntreTags>(); }
TPassoAjusteRetorno PassoLimpaQuebrasDeLinha() { return PassoDe<LimpaQuebrasDeLinha>(); }
TPassoAjusteRetorno PassoRemovePrefixosPadrao() { return PassoDe<RemovePrefixosPadrao>(); }
TPassoAjusteRetorno PassoDesescapaEntidades() { return PassoDe<DesescapaEntidades>(); }
TPassoAjusteRetorno PassoRemoveCData() { return PassoDe<RemoveCData>(); }

TPassoAjusteRetorno PassoDeclaracaoUtf8() {
  return {[](std::string_view Texto) {
    if (Texto.starts_with("<?xml")) return std::string(Texto);
    return std::string(DeclaracaoXmlUtf8) + std::string(Texto);
  }};
}

TPassoAjusteRetorno PassoApara() { return PassoDe<Utf8::Apara>(); }

TPassoAjusteRetorno PassoSubstitui(std::string De, std::string Para) {
  return {[De = std::move(De), Para = std::move(Para)](std::string_view Texto) {
    return SubstituiTexto(Texto, De, Para);
  }};
}

TPassoAjusteRetorno PassoSubstituiSeContem(std::string Contem, std::string De, std::string Para) {
  return {[Contem = std::move(Contem), De = std::move(De), Para = std::move(Para)](
              std::string_view Texto) { return SubstituiSeContem(Texto, Contem, De, Para); }};
}

TPassoAjusteRetorno PassoRetornoTexto() { return {RetornoTextoComoMensagem, true}; }

std::string RetornoTextoPorModelo(const TModeloRetornoTexto& Modelo, std::string_view Texto) {
  TMensagemXml Xml;
  for (const std::string& Nome : Modelo.Caminho) Xml.Abre("", Nome);
  for (const std::string& Nome : Modelo.Filhos)
    Xml.Escapado("", Nome, Nome == Modelo.FilhoTexto ? DecodificaEntidadesHtml(Texto) : "");
  for (auto It = Modelo.Caminho.rbegin(); It != Modelo.Caminho.rend(); ++It) Xml.Fecha("", *It);
  return Xml.Xml();
}

TPassoAjusteRetorno PassoRetornoTextoModelo(TModeloRetornoTexto Modelo) {
  return {[Modelo = std::move(Modelo)](std::string_view Texto) {
            return RetornoTextoPorModelo(Modelo, Texto);
          },
          true};
}

TPassoAjusteRetorno PassoReparaFechoJson() { return PassoSubstitui("\"}\"}", "\"}}"); }

TPassoAjusteRetorno PassoEscapaEComercial() {
  return {[](std::string_view Texto) { return Utf8::Apara(SubstituiTexto(Texto, "&", "&amp;")); }};
}

std::string RetornoHtmlComoMensagem(std::string_view Pagina) {
  const auto Entre = [&](std::string_view Abre, std::string_view Fecha) -> std::string {
    size_t Inicio = Pagina.find(Abre);
    if (Inicio == std::string_view::npos) return {};
    Inicio = Pagina.find('>', Inicio + Abre.size() - 1);
    if (Inicio == std::string_view::npos) return {};
    const size_t Fim = Pagina.find(Fecha, Inicio + 1);
    return std::string(Pagina.substr(Inicio + 1, Fim == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : Fim - Inicio - 1));
  };
  std::string Texto = Entre("<div class=\"error\"", "</div>");
  if (Texto.empty()) Texto = Entre("<title", "</title>");
  if (Texto.empty()) {
    bool Marca = false, Branco = false;
    for (char Letra : Pagina) {
      if (Letra == '<') Marca = true;
      if (Marca) {
        Marca = Letra != '>';
        Branco = Branco || !Texto.empty();
        continue;
      }
      if (std::isspace(static_cast<unsigned char>(Letra))) {
        Branco = !Texto.empty();
        continue;
      }
      if (Branco) Texto += ' ';
      Branco = false;
      Texto += Letra;
    }
    Texto = Utf8::Copia(Texto, 0, 255);
  }
  return RetornoTextoComoMensagem(LimpaQuebrasDeLinha(Texto));
}

TPassoAjusteRetorno PassoRetornoHtml() {
  return {RetornoHtmlComoMensagem, true, "<!DOCTYPE html>"};
}

}  // namespace NFSe
