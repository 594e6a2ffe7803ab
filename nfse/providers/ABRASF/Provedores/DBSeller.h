#pragma once
// DBSeller 2.04: the ABRASF 2 family whose services-rendered query carries
// the inner "ConsultarNfseEnvio" without a page.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TVEZuNFSeProviderDBSeller204 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  void GeraMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta,
                                               TNFSeParamsResponse& Params) override;
};

}  // namespace NFSe
