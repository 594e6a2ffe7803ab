#pragma once
// The Prescon provider: notes as JSON inside SOAP string parameters with an
// access token, the next free NFS-e number, the issued note fetched by an
// HTTP GET, the cancellation and the token.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

// The Prescon settings; the support address is the municipality table's
// parameter "EmailSuporte".
const TPerfilProvedor& PerfilPrescon();

class TVEZuNFSeProviderPrescon : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) override;
  void TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) override;

  // The retorno of every reply element of that name, unless it is one of
  // the success forms, into Erros.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& Elemento);

private:
  // The answer wrapped in "grupo", read, its messages and Sucesso; none
  // after "X201".
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta,
                                      const std::string& Elemento);
  // The token, "X125" when it is missing.
  bool ExigeToken(TNFSeWebserviceResponse& Resposta);
};

// Recepcionar, ConsultarNFSePorFaixa, Cancelar and GerarToken send the
// prepared element as the body; ConsultarNFSePorRps fetches the note by GET.
class TVEZuNFSeXWebservicePrescon : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebservicePrescon(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao);

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorFaixa(const std::string& Cabecalho,
                                    const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string GerarToken(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;
  // The copies of the token's answer keep the token blank.
  void SalvaRetornoSoap(const std::string& Retorno) override;
  void SalvaRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
  std::string SemToken(const std::string& Retorno) const;
};

}  // namespace NFSe
