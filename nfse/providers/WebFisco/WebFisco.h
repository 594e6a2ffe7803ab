#pragma once
// The provider of the municipalities on WebFisco (and PriMax, the same
// family with another SOAP action base): one flat EnvNfe per note, issued
// unit by unit, the queries by RPS and by number and the cancellation, each
// a SOAP 1.1 call whose values are all typed as XML Schema strings.
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilWebFisco();
// WebFisco's settings with PriMax's action base.
const TPerfilProvedor& PerfilPriMax();

class TNFSeW_WebFisco : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_WebFisco"; }
  bool GeraXml() override;

private:
  // One child of the root, always written and typed as a string.
  void Adiciona(TElementoXml Raiz, TipoCampoXml Tipo, const std::string& Tag, int Min, int Max,
                const TValorCampoXml& Valor, bool ParseTexto = true);
};

class TNFSeR_WebFisco : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_WebFisco"; }
  bool LeXml() override;

private:
  void LeXmlNFSe(TElementoXml Raiz);
  void LeXmlRps(TElementoXml Raiz);
};

class TVEZuNFSeXWebserviceWebFisco : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceWebFisco(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                               std::string BaseAcao);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

  // The start of every SOAP action, ending in "/issqn/wservice/".
  const std::string& PegaBaseAcaoSoap() const { return FBaseAcao; }
  // The emission's action tail of the configured environment.
  std::string PegaAcaoEmissao() const;

private:
  std::string Envia(const std::string& Cauda, const std::string& Mensagem);
  std::string FBaseAcao;
};

class TVEZuNFSeProviderWebFisco : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  // The service's address of the environment, or the message that it has none.
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  virtual std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebNaUrl(TOperacaoNFSe Servico,
                                                                     const std::string& URL);

  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;

  // One error per Elemento under the root's child Pai (or the root).
  void LeMensagensRetorno(TElementoXml Raiz, const std::string& Pai, const std::string& Elemento,
                          TNFSeWebserviceResponse& Resposta);

private:
  // The credentials' checks after the operation's own; when all pass, the
  // request's root opened with them and true.
  bool Credenciais(TMensagemXml& Xml, const char* Raiz, TNFSeWebserviceResponse& Resposta);
  // The answer of both queries read into the response and the note.
  void TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta);
};

class TNFSeW_PriMax : public TNFSeW_WebFisco {
public:
  using TNFSeW_WebFisco::TNFSeW_WebFisco;
  std::string NomeClasse() const override { return "TNFSeW_PriMax"; }
};

class TNFSeR_PriMax : public TNFSeR_WebFisco {
public:
  using TNFSeR_WebFisco::TNFSeR_WebFisco;
  std::string NomeClasse() const override { return "TNFSeR_PriMax"; }
};

class TVEZuNFSeXWebservicePriMax : public TVEZuNFSeXWebserviceWebFisco {
public:
  using TVEZuNFSeXWebserviceWebFisco::TVEZuNFSeXWebserviceWebFisco;
};

class TVEZuNFSeProviderPriMax : public TVEZuNFSeProviderWebFisco {
public:
  using TVEZuNFSeProviderWebFisco::TVEZuNFSeProviderWebFisco;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebNaUrl(TOperacaoNFSe Servico,
                                                             const std::string& URL) override;
};

}  // namespace NFSe
