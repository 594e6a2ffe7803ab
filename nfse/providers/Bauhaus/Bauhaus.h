#pragma once
// The provider of the municipalities on Bauhaus: a REST service of JSON
// documents authorised by the emitter's key, one RPS per request, the
// queries as GET parameters and the cancellation as a JSON body.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RequisicaoRest.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

const TPerfilProvedor& PerfilBauhaus();

class TNFSeW_Bauhaus : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Bauhaus"; }
  // {"DadosNota":{...}} in the text output.
  bool GeraXml() override;

private:
  using ojson = nlohmann::ordered_json;
  ojson GeraJsonNota();
  ojson GeraAtividade();
  ojson GeraPrestador();
  ojson GeraTomador();
  ojson GeraEndereco();
  ojson GeraContato();
  ojson GeraRps();
  ojson GeraServicos();
  ojson GeraValores();
};

class TNFSeR_Bauhaus : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Bauhaus"; }
  // An RPS document (DadosNota) or an NFS-e document (DadosNfse); false
  // without the main object.
  bool LeXml() override;

private:
  using json = nlohmann::json;
  bool LeJsonNfse();
  bool LeJsonRps();
  void LeDadosNota(const json& Dados, bool ModoNfse);
  void LeCancelamento(const json& Dados);
  void LePrestadorRps(const json& Dados);
  void LePrestador(const json& Dados);
  void LeTomador(const json& Dados);
  void LeEndereco(const json& Parte, TEndereco& Endereco);
  void LeContato(const json& Parte, TContato& Contato);
  void LeRps(const json& Dados);
  void LeServicos(const json& Dados);
};

class TVEZuNFSeXWebserviceBauhaus : public TVEZuNFSeXWebserviceRest {
public:
  using TVEZuNFSeXWebserviceRest::TVEZuNFSeXWebserviceRest;

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string SubstituirNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // "Authorization" = the emitter's authorisation key.
  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override;
  // As it came, the declaration removed and the object's close repaired.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
};

class TVEZuNFSeProviderBauhaus : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The request of the next web service.
  TRequisicaoRest Requisicao;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  // The query by NFS-e number.
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  // The replacement has no message of its own: it stops before anything is sent.
  void PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse&) override { NaoImplementado(); }

  // The reply's "Message" object as one error.
  void LeMensagemErro(const nlohmann::json& Json, TNFSeWebserviceResponse& Resposta);

private:
  // The start of every reply: "X201" for an empty one, else the parsed
  // object with its error read and Sucesso set; none when nothing follows.
  std::optional<nlohmann::json> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The note of a query reply found, loaded and saved.
  void TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta);
};

}  // namespace NFSe
