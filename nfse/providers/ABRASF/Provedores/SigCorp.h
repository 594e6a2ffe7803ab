#pragma once
// SigCorp 2.03: the cancellation time read from its own element, and its
// cancellation answer.
#include <memory>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TNFSeR_SigCorp203 : public TNFSeR_ABRASFv2 {
public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeR_SigCorp203"; }

  // "DataHoraCancelamento" in place of "DataHora".
  TDateTime LeDataHoraCancelamento(TElementoXml No) override;
};

class TVEZuNFSeProviderSigCorp203 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
};

}  // namespace NFSe
