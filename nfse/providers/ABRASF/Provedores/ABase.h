#pragma once
// ABase: the ABRASF 2 family whose note in the answer of the query by RPS
// carries its RPS identification directly under "InfNfse".
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TVEZuNFSeProviderABase : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // A cancellation without its confirmation, a note without "InfNfse" or
  // one unknown by number without an RPS identification ends the reading
  // without loading a note and without an error.
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
};

}  // namespace NFSe
