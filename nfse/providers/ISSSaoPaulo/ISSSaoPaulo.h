#pragma once
// The provider of São Paulo's own layout: batches, single RPS and test
// batches of RPS elements each signed over a fixed-width text, the whole
// request signed and sent escaped inside MensagemXML; the situation, batch,
// by-RPS, NFS-e and services-taken queries and the signed cancellation.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TMensagemXml;

// The São Paulo settings, with one web-service row per operation.
const TPerfilProvedor& PerfilISSSaoPaulo();

class TVEZuNFSeProviderISSSaoPaulo : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The note's signature text signed with the certificate (SHA-1, Base64)
  // into Assinatura.
  void CalculaAssinaturaRps(TNFSe& NFSe);
  // The NumeroNFe of the ChaveNFe, the NumeroRPS of the ChaveRPS of an NFe
  // element; empty when absent.
  static std::string PegaNumeroNFe(TElementoXml NFe);
  static std::string PegaNumeroRps(TElementoXml NFe);

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // Each Erro child of the root into Erros, each Alerta with a description
  // into Alertas.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& Elemento);

private:
  // The request's root in the element's namespace opened, then its header
  // with the sender; the caller writes the header's fields and the rest.
  void AbrePedido(TMensagemXml& Xml, const TDocElement& Elemento) const;
  // The answer read, its messages and Sucesso; none after "X201".
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The notes of an answer, each into its note or a new one.
  void CarregaNotas(TNFSeWebserviceResponse& Resposta);
};

// The operations of the rows: the body element with VersaoSchema and the
// escaped MensagemXML; the answer's entities decoded once so RetornoXML
// holds the municipality's document.
class TVEZuNFSeXWebserviceISSSaoPaulo
    : public TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11> {
public:
  using TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>::TVEZuNFSeXWebservicePorPerfil;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;
};

}  // namespace NFSe
