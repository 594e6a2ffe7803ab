#pragma once
// How a provider's requests are shaped: one shape for every operation (the
// wrapper elements, the header and data parts, the SOAP action, where the
// answer is) and a table of operations that gives only names and the
// exceptions to the shape. A request is resolved from them for each call,
// with the URI roles of the configured environment.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/CabecalhoSeguranca.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/tables/VEZuNFSeXConversao.h"

namespace NFSe {

class TVEZuNFSeXConfigParams;

enum class TTransporteWS : uint8_t {
  twSoap11, twSoap12, twNoSoap, twRest, twRest2, twMulti1, twMulti2
};

// How a part travels inside its element: as child XML, as escaped text
// (every "&", "<" and ">" escaped), as a CDATA section (a "]]>" of the
// text split over two sections) or as the content of its root element, the
// root's own tags left out.
enum class TConteudoParte : uint8_t { cpFilhoXml, cpEscapado, cpCData, cpConteudoRaiz };

// Where a wrapper's namespace is declared.
enum class TLocalNamespace : uint8_t { lnNenhum, lnNoElemento, lnNoEnvelope };

struct TEnvoltorio {
  // "{Op}" stands for the operation's name, "{Acao}" for its action word
  std::string Nome;
  std::string Prefixo;
  // In a profile, the URI role of the prefix (of the default namespace
  // without a prefix); in a resolved request, the URI.
  std::string Namespace;
  TLocalNamespace Local = TLocalNamespace::lnNenhum;
  std::vector<std::string> Atributos;  // whole attribute texts
};

struct TParteRequisicao {
  // None for the header: the header text is not sent; none for the data:
  // the message goes in directly.
  std::string Elemento;
  TConteudoParte Conteudo = TConteudoParte::cpFilhoXml;
  std::string Antes;  // put before the text, carried as the text is
};

// The SOAP header of a request, from the provider's header text.
using TCabecalhoSoap = std::function<std::string(const std::string& DadosCabecalho)>;
// The header text itself as the SOAP header.
std::string CabecalhoSoapDadosCabecalho(const std::string& DadosCabecalho);

struct TFormaRequisicao {
  std::vector<TEnvoltorio> Envoltorios;  // outermost first, at most two
  TParteRequisicao Cabecalho, Dados;
  TCabecalhoSoap CabecalhoSoap;  // none: an empty SOAP header
  // A WS-Security header built for each request, in place of CabecalhoSoap.
  TCabecalhoSeguranca Seguranca = TCabecalhoSeguranca::csNenhum;
  // The trailing blocks: after the parts as child XML, or closing the
  // message inside the data part, carried as the data is.
  std::vector<TBlocoCredenciais> Credenciais;
  bool CredenciaisNosDados = false;
  // The trailing blocks go between the header part and the data part.
  bool CredenciaisAntesDosDados = false;
  // The header text goes before the data as it stands, with no element.
  bool CabecalhoSemElemento = false;
  // The trailing blocks close the header text inside its root instead.
  bool CredenciaisNoCabecalho = false;
  // A text put before the outermost wrapper; "{Acao}" is the row's action word.
  std::string Antes;
  // Blocks that make the SOAP header, in place of CabecalhoSoap.
  std::vector<TBlocoCredenciais> CredenciaisSoap;
  bool SemDados = false;  // no data part
};

// The SOAP action: the table's SoapAction, a literal or a URI role (or its
// production value in both environments), then the separator and the row's
// action word, then the environment's suffix.
enum class TOrigemAcao : uint8_t { oaTabela, oaLiteral, oaPapel, oaPapelProducao };
struct TAcaoSoap {
  TOrigemAcao Origem = TOrigemAcao::oaTabela;
  std::string Texto;  // the literal, or the role
  std::string Separador;
  bool ComPalavra = true;  // off: the row's word is not appended
  std::string SufixoProducao, SufixoHomologacao;
};

// One operation: its name ("{Op}"), the action word (empty: the name), the
// response element ("{Resposta}"), the data element when it is not the
// shape's, and its exceptions to the shape.
struct TLinhaOperacao {
  TOperacaoNFSe Servico = TOperacaoNFSe::opRecepcionar;
  std::string Op, Resposta, Acao, Dados;
  std::optional<TConteudoParte> Conteudo;
  bool SemCabecalho = false;
  std::optional<TLocalNamespace> Local;
  std::vector<std::string> Caminho;  // the row's own answer path, in place of the shape's
  // Replacements made in the message before it is wrapped (the kept
  // message unchanged); "{Uri:role}" in a new text is the role's value.
  std::vector<std::pair<std::string, std::string>> TrocasDados;
  // The name and action word in homologation, when they differ.
  std::string OpHomologacao, AcaoHomologacao;
  // The URI role of the wrappers' namespace, in place of the shape's.
  std::string Namespace;
  bool SemDados = false;  // the operation element goes empty
  // Prefix and URI role of declarations the envelope carries besides the shape's.
  std::vector<std::pair<std::string, std::string>> Namespaces;
  // Blocks of this row put before the shape's trailing blocks.
  std::vector<TBlocoCredenciais> Blocos;
};

struct TOperacoesPerfil {
  TTransporteWS Transporte = TTransporteWS::twSoap11;
  std::string ContentType = "text/xml";
  TFormaRequisicao Forma;
  // Prefix and URI role of each declaration the envelope carries.
  std::vector<std::pair<std::string, std::string>> Namespaces;
  TAcaoSoap Acao;
  // The answer's path: "{Op}", "{Resposta}" and "{Param:Name}" (a
  // municipality parameter) are replaced; a step that comes out empty is left out.
  std::vector<std::string> Caminho;
  bool RetornoComoTexto = false;
  // Off: an answer is never refused for its HTTP status.
  bool VerificaStatusHttp = true;
  std::vector<TLinhaOperacao> Linhas;
  // Changes a row for the request made now, by the count of the
  // component's notes.
  std::function<void(TLinhaOperacao&, size_t Notas)> RegraLinha;
  // An answer that is a SOAP fault is raised even when the path is empty.
  bool FalhaSemCaminho = false;
  // "Authorization" with WSChaveAutoriz on every request, whatever
  // UseAuthorizationHeader says.
  bool AutorizacaoSempre = false;
  // Credential headers of every request.
  std::vector<TCabecalhoCredencial> Cabecalhos;

  const TLinhaOperacao* Linha(TOperacaoNFSe Servico) const {
    for (const TLinhaOperacao& L : Linhas)
      if (L.Servico == Servico) return &L;
    return nullptr;
  }
};

// The landed way to adjust an answer of one row.
enum class TAjusteRetornoWS : uint8_t { arNenhum, arDesescapa, arRemoveCData };

// A request ready to send: names and roles resolved.
struct TRequisicaoOperacao {
  TOperacaoNFSe Operacao = TOperacaoNFSe::opRecepcionar;
  TTransporteWS Transporte = TTransporteWS::twSoap11;
  std::string ContentType = "text/xml", MetodoHttp = "POST";
  std::string Acao;
  TFormaRequisicao Forma;
  std::vector<std::string> Namespaces;  // whole declarations of the envelope
  std::vector<std::string> TagsRetorno;
  bool RetornoComoTexto = false;
  bool VerificaStatusHttp = true;
  TAjusteRetornoWS Ajuste = TAjusteRetornoWS::arNenhum;
  TAjusteRetorno Passos;
  std::vector<std::pair<std::string, std::string>> TrocasDados;  // roles resolved
  bool FalhaSemCaminho = false;
  bool AutorizacaoSempre = false;
  std::vector<TCabecalhoCredencial> Cabecalhos;
};

// The request of the row under the profile's shape; Params are the
// municipality's parameters.
TRequisicaoOperacao ResolveRequisicao(const TOperacoesPerfil& Operacoes,
                                      const TLinhaOperacao& Linha,
                                      const std::vector<TPapelUri>& Papeis,
                                      const TContextoUris& Contexto,
                                      const TVEZuNFSeXConfigParams& Params);

// The body of a resolved request around the header text and the message,
// the trailing blocks after the parts.
std::string MontaCorpo(const TFormaRequisicao& Forma, const std::string& Cabecalho,
                       const std::string& Mensagem,
                       const std::vector<std::string>& BlocosFinais = {});
// The declarations of the envelope: the request's own and those of the
// wrappers declared on it.
std::vector<std::string> NamespacesEnvelope(const TRequisicaoOperacao& Requisicao);

}  // namespace NFSe
