#include "nfse/core/AjusteRetorno.h"

#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Texto.h"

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
  if (TextoSimples(Retorno))
    for (const TPassoAjusteRetorno& Passo : Passos)
      if (Passo.EmVezDaBase) return Passo.Aplica(Retorno);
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

std::string RetornoTextoComoMensagem(std::string_view Texto) {
  return "<a><ListaMensagemRetorno><MensagemRetorno><Codigo></Codigo><Mensagem>" +
         EscapaTextoXml(DecodificaEntidadesHtml(Texto)) +
         "</Mensagem><Correcao></Correcao></MensagemRetorno></ListaMensagemRetorno></a>";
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

}  // namespace NFSe
