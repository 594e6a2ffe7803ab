#pragma once
// The ISSCambe provider: one flat RPS per request over SOAP 1.1 with the
// user, password and CNPJ in a SOAP header, the issued NFS-e read back from
// its mirror document, and the NFS-e query by number or date range.
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

// The ISSCambe settings and its two code tables.
const TPerfilProvedor& PerfilISSCambe();

class TVEZuNFSeProviderISSCambe : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The RPS goes as written.
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;

  // Each MensagemRetorno with a Mensagem under the root's ListaMensagemRetorno, as an error.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);

private:
  // The reply of an emission or a range query: the messages, then the
  // mirrored NFS-e loaded into the note of its number or a new one.
  void TrataRetorno(TNFSeWebserviceResponse& Resposta);
};

class TVEZuNFSeXWebserviceISSCambe : public TVEZuNFSeXWebserviceSoap11 {
public:
  // The two namespaces are the municipality's host followed by their paths.
  TVEZuNFSeXWebserviceISSCambe(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                               const std::string& Host);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorFaixa(const std::string& Cabecalho,
                                    const std::string& Mensagem) override;

protected:
  // The SOAP body with its entities decoded and no standard prefixes.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const char* Elemento, const std::string& Mensagem);
  std::string Autenticacao() const;
  std::string FNameSpaceSchema, FNameSpaceSeguranca;
};

}  // namespace NFSe
