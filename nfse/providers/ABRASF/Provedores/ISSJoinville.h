#pragma once
// ISSJoinville: the ABRASF 2 family with a message namespace per
// environment and a batch answer of its own: the batch's messages under
// "ListaMensagemRetornoLote" and the notes matched by their RPS number.
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TVEZuNFSeProviderISSJoinville : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // Each request takes the message namespace of the environment configured
  // when it is made.
  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;

private:
  void NamespaceDoAmbiente();
};

}  // namespace NFSe
