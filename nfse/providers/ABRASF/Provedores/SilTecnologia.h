#pragma once
// SilTecnologia 2.03: the ABRASF 2 family, whose failed emission answers
// may carry their error as the text of a "return" element.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TVEZuNFSeProviderSilTecnologia203 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // The family's reading; a failure whose answer holds "<return>" gets one
  // more error, without a code, holding the first "return" element's content.
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
};

}  // namespace NFSe
