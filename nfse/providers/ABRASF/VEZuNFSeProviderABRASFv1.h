#pragma once
// The provider of the ABRASF 1.x family: its defaults, the asynchronous RPS
// batch, the situation, batch, by-RPS and NFS-e queries, the cancellation,
// and every answer read into the response with the returned NFS-e loaded
// into the notes. The services the family does not offer stop as not
// implemented. A municipality that differs only in settings is a profile.
#include <functional>
#include <memory>
#include <string>

#include "nfse/core/GerarNfseV1.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TVEZuNFSeProviderABRASFv1 : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The messages of the answer's list (NomeLista, "ListaMensagemRetornoLote",
  // "Listamensagemretorno" or the root itself), each an error.
  virtual void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                                  const std::string& NomeItem = "MensagemRetorno",
                                  const std::string& NomeLista = "ListaMensagemRetorno");
  // One returned NFS-e loaded into its note (by RPS number above 0, else by
  // NFS-e number) or into a new one, its code in the summary; false when
  // the element lacks "InfNfse".
  bool CarregaNFSeRetornada(TElementoXml Nfse, TElementoXml Comp,
                            TNFSeWebserviceResponse& Resposta);
  // The cancellation date of a returned note and "Nota Cancelada".
  void LeConfirmacaoCancelamento(TElementoXml Comp, TNFSeConsultaNFSeporRpsResponse& Resposta);

protected:
  void ConfiguraProvedor() override;

  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  // The asynchronous batch, and the modes the profile serves through
  // GerarNfse; the other modes are "X001".
  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  bool ExigeMinimoRps(TModoEnvioNFSe Modo) const override;
  const TDocElement& ElementoDoLote(TModoEnvioNFSe Modo) override;
  bool AssinaRpsDoLote(TModoEnvioNFSe Modo) override;
  // The profile's GerarNfse when it serves the mode; none otherwise.
  const TGerarNfseV1* GerarNfseDoModo(TModoEnvioNFSe Modo) const;
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;

  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void GeraMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta,
                                    TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;

  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                   TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;

  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta,
                                      TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;

  // By number, period, taker and intermediary (kinds 0 and 2); the other
  // kinds are "X001".
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta,
                                TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;

  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The replacement is not offered: "X001" and the raise in its prepare
  // step, the raise alone in its wrap and reply steps.
  void PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;
  void GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                 TNFSeParamsResponse& Params) override;
  void TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;

private:
  // The emitter's "Cnpj" and municipal registration, prefixed t.
  std::string CnpjEmitente(const std::string& t);
  // "<p Prestador>" with the emitter's identification.
  std::string PrestadorEmitente(const TNFSeParamsResponse& Params);
  // The request Envio of a batch's protocol: the emitter and the protocol.
  std::string PedidoDoProtocolo(const std::string& Envio, const TNFSeParamsResponse& Params,
                                const std::string& Protocolo);
  // The reply of a situation or batch query and of the NFS-e query: the
  // notes of "ListaNfse" (or of the root) loaded, Situacao "4" after each.
  void LeListaNfse(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);
  // A reply step reading the root's "MensagemRetorno" messages first.
  void TrataRetornoV1(TNFSeWebserviceResponse& Resposta,
                      const std::function<void(TElementoXml)>& Passo);
};

}  // namespace NFSe
