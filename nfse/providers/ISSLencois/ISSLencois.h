#pragma once
// The provider of Lençóis Paulista: one note per request from its Nota
// document, sent escaped inside a SOAP 1.2 parameter beside the municipal
// registration and the password, and the cancellation; no query.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

// The ISSLencois settings; the web-service rows hold the "apl2" namespace.
const TPerfilProvedor& PerfilISSLencois();

class TVEZuNFSeProviderISSLencois : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The RPS text as written.
  std::string TrocaRaizRps(const std::string& Xml) override;
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // Each Erro of the root's Erros (or of the root) into Erros.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);

private:
  // The answer read and its messages; none after "X201".
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
};

class TNFSeW_ISSLencois : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_ISSLencois"; }
  bool GeraXml() override;

private:
  TElementoXml GeraTomador();
};

class TNFSeR_ISSLencois : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_ISSLencois"; }
  bool LeXml() override;

private:
  void LeXmlRps(TElementoXml Raiz);
  void LeXmlNFSe(TElementoXml Raiz);
};

// GerarNotaFiscal and CancelarNotaFiscal: the registration, the password
// and the document escaped, in the body of the row's operation.
class TVEZuNFSeXWebserviceISSLencois : public TVEZuNFSeXWebserviceSoap12 {
public:
  TVEZuNFSeXWebserviceISSLencois(TVEZuNFSeX& Componente, const TPerfilServicoWeb& Linha,
                                 std::string URL);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
  const TPerfilServicoWeb& FLinha;
};

}  // namespace NFSe
