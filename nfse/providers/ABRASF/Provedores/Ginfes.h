#pragma once
// Ginfes: the ABRASF 1 family on its version 3 schemas, whose cancellation
// is a message of its own without prefixes and with a four-digit code.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

class TVEZuNFSeProviderGinfes : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  // None: the cancellation carries no Id attribute.
  std::string MontaAtributoIdCancelamento(const std::string& A, const std::string& B,
                                          const std::string& C) override;
  // The family's preparation and signature with both prefixes empty,
  // restored afterwards: the signed "Pedido" has no prefix.
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void AssinaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override;
};

}  // namespace NFSe
