#pragma once
// The municipalities on SigISSWeb: a REST service where a login answers a
// bearer token, the RPS is posted as a flat notafiscal document in
// ISO-8859-1 and a cancellation is a GET whose values sit in the path.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/RequisicaoRest.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TNFSeW_SigISSWeb : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;

  std::string NomeClasse() const override { return "TNFSeW_SigISSWeb"; }
  bool GeraXml() override;
};

class TNFSeR_SigISSWeb : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;

  std::string NomeClasse() const override { return "TNFSeR_SigISSWeb"; }
  // A text holding "<numero_nf>" is a returned note, any other an RPS.
  bool LeXml() override;

private:
  void LeXmlNFSe(TElementoXml Raiz);
  void LeXmlRps(TElementoXml Raiz);
  // The fields the note and the RPS read alike.
  void LeComuns(TElementoXml Raiz);
};

class TVEZuNFSeXWebserviceSigISSWeb : public TVEZuNFSeXWebserviceRest {
public:
  // Token: the provider's token text, sent by the calls that carry it.
  TVEZuNFSeXWebserviceSigISSWeb(TVEZuNFSeX& Componente, std::string ContentType,
                                std::string MetodoHttp, std::string URL, TOperacaoNFSe Operacao,
                                std::string Token);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string GerarToken(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

  // The content of the first descricao element of a reply; empty when none.
  static std::string DescricaoRetorno(const std::string& Retorno);

protected:
  // The token text as it is, when the call carries it and the text holds
  // no control character.
  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override;
  // Plain text wrapped as one error of an "a" document; XML reduced to its
  // body, entities decoded once and cleaned.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;
  // The copies of a login answer show asterisks in place of the token.
  void SalvaRetornoSoap(const std::string& Retorno) override;
  void SalvaRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem, bool ComToken);
  std::string SemToken(const std::string& Retorno) const;

  std::string FToken;
  bool FComToken = false;
};

class TVEZuNFSeProviderSigISSWeb : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The codes are the profile's digits "1" to "9".
  std::string DescreveTributacao(TTributacao Valor) override;

  // The request of the next web service.
  TRequisicaoRest Requisicao;
  // The token text of the last login answer of this provider, "Bearer"
  // and the token; emission and cancellation send it.
  std::string Token;

protected:
  void ConfiguraProvedor() override;
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) override;
  void GeraMsgDadosGeraToken(TNFSeGerarTokenResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) override;

  // Each erro of the root's erros (or of the root) as one error.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);

private:
  // The reply's document; none, with "X201" or "X999", when there is none.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
};

extern const TPerfilProvedor PerfilSigISSWeb;

void RegistraSigISSWeb(TRegistroProvedores& Registro);

}  // namespace NFSe
