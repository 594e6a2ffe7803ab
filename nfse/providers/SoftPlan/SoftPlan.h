#pragma once
// The provider of the municipalities on SoftPlan: a REST service whose
// calls carry an OAuth bearer token, the RPS, the replacing RPS and the
// cancellation as signed XML bodies of the provider's own layout, and the
// queries as GET requests with their values in the path.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RequisicaoRest.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

const TPerfilProvedor& PerfilSoftPlan();

class TNFSeW_SoftPlan : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_SoftPlan"; }
  // The substitute layout when NfseSubstituida is filled, else the normal one.
  bool GeraXml() override;

private:
  void GeraNormal(TElementoXml Raiz);
  void GeraSubstituta(TElementoXml Raiz);
  TElementoXml GeraItens(bool SoDescricao);
  void Texto(TElementoXml Pai, const std::string& Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor);
};

class TNFSeR_SoftPlan : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_SoftPlan"; }
  bool LeXml() override;

private:
  void LeXmlNFSe(TElementoXml Raiz);
  void LeXmlRps(TElementoXml Raiz);
  // Both layouts' taker fields.
  void LeTomador(TElementoXml Raiz);
  // The lines of itensServico in place of the note's, when it is there.
  void LeItens(TElementoXml Raiz);
};

class TVEZuNFSeXWebserviceSoftPlan : public TVEZuNFSeXWebserviceRest {
public:
  using TVEZuNFSeXWebserviceRest::TVEZuNFSeXWebserviceRest;

  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string SubstituirNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string GerarToken(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarDFe(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // Basic with the client's credentials for the token, else the bearer token.
  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override;
  // The base's, plus the secrets as the token form carries them, the
  // token held and any access token of an answer.
  std::string OcultaSegredos(std::string Texto) const override;

private:
  std::string Envia(TOperacaoNFSe Metodo, const std::string& Mensagem);
  TOperacaoNFSe FMetodo = TOperacaoNFSe::opGerarNFSe;
};

class TVEZuNFSeProviderSoftPlan : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The request of the next web service.
  TRequisicaoRest Requisicao;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  // Builds nothing while a substitution runs: its request stands alone.
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void AssinaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;
  void TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;
  void PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) override;
  void GeraMsgDadosGeraToken(TNFSeGerarTokenResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) override;
  void PreparaConsultaDFe(TNFSeConsultarDFeResponse& Resposta) override;
  void GeraMsgDadosConsultaDFe(TNFSeConsultarDFeResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoConsultaDFe(TNFSeConsultarDFeResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;

  // The message element of an XML answer as one error.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);
  // "error" and "error_description" of a JSON answer as one error.
  void LeErroJson(const nlohmann::json& Json, TNFSeWebserviceResponse& Resposta);

private:
  // Each note's RPS written, signed on Elemento when Assinar, kept and saved.
  void PreparaRpsAssinados(TNFSeWebserviceResponse& Resposta, bool Assinar,
                           const TDocElement& Elemento);
  // The answer of emission, cancellation and substitution; NumeroDe names
  // the element of the NFS-e number.
  void TrataRetornoDocumento(TNFSeWebserviceResponse& Resposta, const char* NumeroDe);
  bool Substituindo() const;
};

}  // namespace NFSe
