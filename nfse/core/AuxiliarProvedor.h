#pragma once
// Small helpers shared by the provider bases, the note list and the configuration.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "nfse/core/MensagensNFSe.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "platform/base/Texto.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

// The folder with a final "/"; empty stays empty.
inline std::string ComDelimitador(const std::string& Pasta) {
  if (Pasta.empty() || Pasta.back() == '/') return Pasta;
  return Pasta + "/";
}

// The text less a leading XML declaration.
inline std::string SemDeclaracaoXml(const std::string& Xml) {
  const size_t Inicio = Xml.find_first_not_of(" \t\r\n");
  if (Inicio == std::string::npos || Xml.compare(Inicio, 5, "<?xml") != 0) return Xml;
  const size_t Fim = Xml.find("?>", Inicio);
  return Fim == std::string::npos ? Xml : Xml.substr(Fim + 2);
}

// Fixed-width pieces of the layouts' texts, in characters: a longer text
// keeps its first Largura characters, a shorter one is filled with
// Caractere on the left or on the right.
inline std::string CompletaEsquerda(std::string_view Texto, size_t Largura, char Caractere) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  if (Tamanho >= Largura) return Utf8::Copia(Texto, 0, Largura);
  return std::string(Largura - Tamanho, Caractere) + std::string(Texto);
}
inline std::string CompletaDireita(std::string_view Texto, size_t Largura, char Caractere) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  if (Tamanho >= Largura) return Utf8::Copia(Texto, 0, Largura);
  return std::string(Texto) + std::string(Largura - Tamanho, Caractere);
}
// A file name built from outside data: letters, digits, "-" and "_" only.
inline bool NomeArquivoSeguro(const std::string& Nome) {
  if (Nome.empty()) return false;
  for (unsigned char C : Nome)
    if (!std::isalnum(C) && C != '-' && C != '_') return false;
  return true;
}

// Each line-break marker of the text, letter case aside, made CR LF.
inline std::string QuebrasDaMarca(const std::string& Texto, const std::string& Marca) {
  if (Marca.empty()) return Texto;
  const std::string Procurada = Utf8::Minusculas(Marca);
  const std::string Minusculo = Utf8::Minusculas(Texto);
  if (Minusculo.size() != Texto.size()) return Texto;
  std::string R;
  size_t Inicio = 0;
  for (size_t P = Minusculo.find(Procurada); P != std::string::npos;
       P = Minusculo.find(Procurada, Inicio)) {
    R += Texto.substr(Inicio, P - Inicio) + "\r\n";
    Inicio = P + Procurada.size();
  }
  return R + Texto.substr(Inicio);
}

// The error added, for its correction where the caller has one.
inline TNFSeEventoCollectionItem& AdicionaErro(TNFSeWebserviceResponse& Resposta,
                                               const std::string& Codigo,
                                               const std::string& Descricao) {
  TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
  Erro.Codigo = Codigo;
  Erro.Descricao = Descricao;
  return Erro;
}

// The message of the table, followed by the caller's complement.
inline TNFSeEventoCollectionItem& AdicionaErro(TNFSeWebserviceResponse& Resposta,
                                               TMensagemNFSe Mensagem,
                                               const std::string& Complemento = {}) {
  const TTextoMensagemNFSe& M = TextoMensagem(Mensagem);
  return AdicionaErro(Resposta, M.Codigo, M.Texto + Complemento);
}

// The message of the table, its first "{}" filled by Limite and the second
// by Quantidade.
inline TNFSeEventoCollectionItem& AdicionaErroQuantidade(TNFSeWebserviceResponse& Resposta, TMensagemNFSe Mensagem,
                                                         int64_t Limite, size_t Quantidade) {
  const TTextoMensagemNFSe& M = TextoMensagem(Mensagem);
  std::string Texto = M.Texto;
  for (const std::string& Numero : {std::to_string(Limite), std::to_string(Quantidade)})
    if (const size_t P = Texto.find("{}"); P != std::string::npos) Texto.replace(P, 2, Numero);
  return AdicionaErro(Resposta, M.Codigo, Texto);
}

// "X002" without notes, and Mensagem ("X003") with more than Maximo.
inline void ConfereMaximoNotas(TNFSeWebserviceResponse& Resposta, size_t Quantidade, int Maximo,
                               TMensagemNFSe Mensagem = TMensagemNFSe::msgMaximoRps) {
  if (Quantidade == 0) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumRps);
  if (static_cast<size_t>(std::max(Maximo, 0)) < Quantidade)
    AdicionaErroQuantidade(Resposta, Mensagem, Maximo, Quantidade);
}

// The table's text of the provider's situation code Valor among its pairs;
// empty for a code it does not list.
inline std::string DescricaoSituacao(int Valor, std::initializer_list<std::pair<int, TMensagemNFSe>> Pares) {
  for (const auto& [Codigo, Mensagem] : Pares)
    if (Codigo == Valor) return TextoMensagem(Mensagem).Texto;
  return {};
}

// A cancellation the answer does not confirm ("X204", "X209", "X210"): the
// error, and no success whatever the answer's messages said.
inline void CancelamentoNaoConfirmado(TNFSeWebserviceResponse& Resposta,
                                      TMensagemNFSe Mensagem) {
  AdicionaErro(Resposta, Mensagem);
  Resposta.Sucesso = false;
}

// The message for an exchange or an answer that failed, and no success.
inline TNFSeEventoCollectionItem& ErroLeitura(TNFSeWebserviceResponse& Resposta,
                                              TMensagemNFSe Mensagem,
                                              const std::string& Complemento = {}) {
  Resposta.Sucesso = false;
  return AdicionaErro(Resposta, Mensagem, Complemento);
}
inline void ErroLeitura(TNFSeWebserviceResponse& Resposta, const std::exception& E) {
  ErroLeitura(Resposta, TMensagemNFSe::msgErroConexao, E.what());
}

// The element holding an answer's "CompNfse": its "ListaNfse" or, where the
// provider puts them directly under it, the root; none without either.
inline TElementoXml ListaNfseDe(TElementoXml Raiz) {
  if (const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse")) return Lista;
  return Raiz.FilhoLocal("CompNfse") ? Raiz : TElementoXml();
}

// "X201" and no success for an empty answer; the answer's document otherwise.
inline std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta) {
  if (Resposta.XmlRetorno.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  return TArvoreXml::Le(Resposta.XmlRetorno);
}

}  // namespace NFSe
