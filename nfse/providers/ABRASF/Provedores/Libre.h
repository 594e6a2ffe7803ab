#pragma once
// Libre: the ABRASF 2 family whose error answer of its own ("CodigoErro"
// and "MensagemErro" beside an empty list) is read as one message of the list.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TVEZuNFSeProviderLibre : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // An answer holding "CodigoErro" and an empty "ListaMensagemRetorno"
  // rebuilt as the batch answer with that one message, then the family's
  // reading.
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
};

}  // namespace NFSe
