#pragma once
// CIGA: an ABRASF 1 unit in the ABRASF 2 namespace, its header and message
// as CDATA in ABRASF 2 style requests, answering HTML pages on failures and
// its cancellation without the "Confirmacao" level.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

class TVEZuNFSeProviderCIGA : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
};

}  // namespace NFSe
