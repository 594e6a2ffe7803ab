#pragma once
// The steps a provider's profile applies, in its order, to every answer after
// the web service's base adjustment (which takes the SOAP body).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace NFSe {

struct TPassoAjusteRetorno {
  std::function<std::string(std::string_view)> Aplica;
  // Takes the base's place for an answer that is plain text (or, with
  // Contem, that holds Contem and ContemTambem), and its result is then
  // final; any other answer skips the step.
  bool EmVezDaBase = false;
  std::string Contem, ContemTambem;
};
using TAjusteRetorno = std::vector<TPassoAjusteRetorno>;

// The answer through the base (or a step that takes its place) and the
// steps in order.
std::string AplicaAjusteRetorno(const TAjusteRetorno& Passos, const std::string& Retorno,
                                const std::function<std::string(const std::string&)>& Base);

// The steps' own text operations.
std::string SubstituiTexto(std::string_view Texto, std::string_view De, std::string_view Para);
// SubstituiTexto only when the text holds Contem.
std::string SubstituiSeContem(std::string_view Texto, std::string_view Contem,
                              std::string_view De, std::string_view Para);
// The contents of every element of that local name, its tags as markup or
// escaped once, the name compared without letter case.
std::vector<std::string> ConteudosDoElemento(std::string_view Texto, std::string_view Nome);
// The family's list of one message: "ListaMensagemRetorno" whose
// "MensagemRetorno" holds Codigo and Mensagem as they stand (markup or
// escaped text) and an empty "Correcao".
std::string ListaDeUmaMensagem(std::string_view Codigo, std::string_view Mensagem);
// A plain-text answer as the one-message list under the root "a": empty
// code, the answer's text (entities decoded, escaped once) as the message.
std::string RetornoTextoComoMensagem(std::string_view Texto);
// An HTML page as that list: the text of its division of class "error",
// else its title, else its text without tags, blanks collapsed, cut at 255
// characters; line breaks removed.
std::string RetornoHtmlComoMensagem(std::string_view Pagina);

// A message document for a plain-text answer: the elements of Caminho, one
// inside the other, around the elements of Filhos in order, each empty but
// FilhoTexto, which holds the text.
struct TModeloRetornoTexto {
  std::vector<std::string> Caminho, Filhos;
  std::string FilhoTexto;
};
// The text, entities decoded, inserted escaped once into the model's document.
std::string RetornoTextoPorModelo(const TModeloRetornoTexto& Modelo, std::string_view Texto);

TPassoAjusteRetorno PassoDecodificaEntidadesHtml(bool LeComoUtf8 = false);
TPassoAjusteRetorno PassoRemoveDeclaracaoXml(bool Todas = true);
TPassoAjusteRetorno PassoRemoveEspacosEntreTags();
TPassoAjusteRetorno PassoLimpaQuebrasDeLinha();
TPassoAjusteRetorno PassoRemovePrefixosPadrao();
TPassoAjusteRetorno PassoDesescapaEntidades();
TPassoAjusteRetorno PassoRemoveCData();
TPassoAjusteRetorno PassoApara();
// The UTF-8 declaration put at the head of a text that has none.
TPassoAjusteRetorno PassoDeclaracaoUtf8();
TPassoAjusteRetorno PassoSubstitui(std::string De, std::string Para);
TPassoAjusteRetorno PassoSubstituiSeContem(std::string Contem, std::string De, std::string Para);
TPassoAjusteRetorno PassoRetornoTexto();
// RetornoTextoPorModelo for a plain-text answer, in place of the base.
TPassoAjusteRetorno PassoRetornoTextoModelo(TModeloRetornoTexto Modelo);
// The JSON of an answer whose object closes as '"}"}' repaired to '"}}'.
TPassoAjusteRetorno PassoReparaFechoJson();
// Every "&" made "&amp;", then the ends trimmed.
TPassoAjusteRetorno PassoEscapaEComercial();
// RetornoHtmlComoMensagem for an answer holding "<!DOCTYPE html>".
TPassoAjusteRetorno PassoRetornoHtml();

}  // namespace NFSe
