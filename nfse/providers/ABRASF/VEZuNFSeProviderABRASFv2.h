#pragma once
// The provider of the ABRASF 2.00 to 2.04 family: its defaults, the RPS
// batch sent in its three modes and the test mode, and the answers read
// into the response, with every returned NFS-e loaded into the notes. A
// municipality that differs only in settings is a profile of this class.
// Until the queries, the cancellation and the replacement are written, they
// stop as services not implemented.
#include <memory>
#include <string>

#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TVEZuNFSeProviderABRASFv2 : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The lists of messages of an answer's element: the errors of ListaNome
  // (or of "MensagemRetorno") and of "ListaMensagemRetornoLote", the alerts
  // of "ListaMensagemAlertaRetorno"; a code holding "L000" is an alert.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& ListaNome = "ListaMensagemRetorno",
                          const std::string& MensagemNome = "MensagemRetorno");
  // One returned NFS-e loaded into its note (found by RPS, else by number)
  // or into a new one; false when the element lacks the declaration.
  bool CarregaNFSeRetornada(TElementoXml Nfse, TElementoXml CompNfse,
                            TNFSeWebserviceResponse& Resposta);
  bool CarregaNFSeRetornadaConsulta(TElementoXml Nfse, TElementoXml CompNfse,
                                    TNFSeConsultaNFSeResponse& Resposta);

protected:
  void ConfiguraProvedor() override;

  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;

private:
  // The note is sought by its RPS when the RPS number read is a number above
  // 0, or with PorRpsLido (the emission) when it is not empty.
  bool CarregaNFSe(TElementoXml Nfse, TElementoXml CompNfse, TNFSeWebserviceResponse& Resposta,
                   TipoCampoXml FormatoData, bool PorRpsLido);
};

}  // namespace NFSe
