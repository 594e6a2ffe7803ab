#pragma once
// ISSFortaleza: the ABRASF 1 family on the version 3 schemas, whose
// cancellation is a short request of its own in the version 2 schema.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

class TVEZuNFSeProviderISSFortaleza : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  // The provider and the note number, without code or reason.
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  // The messages, then the root's "Sucesso" and "DataHora".
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
};

}  // namespace NFSe
