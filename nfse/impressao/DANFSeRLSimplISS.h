#pragma once
// The DANFSe layout of the SimplISS provider: header, provider, taker,
// discrimination with the status, items, values with the service and other
// information, observations and receipt stub.
#include <memory>
#include <string>

#include "nfse/impressao/DANFSeRL.h"

namespace NFSe {

class TfrlXDANFSeRLSimplISS : public TfrlXDANFSeRL {
public:
  TfrlXDANFSeRLSimplISS(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe);

  static void AtribuiQuebraDeLinha(const std::string& Texto) { FQuebraDeLinha = Texto; }
  static std::unique_ptr<TfrlXDANFSeRL> Cria(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe) {
    return std::make_unique<TfrlXDANFSeRLSimplISS>(NFSe, DANFSe);
  }

private:
  static inline std::string FQuebraDeLinha;

  void MontaCabecalho();
  void MontaPrestador();
  void MontaTomador();
  void MontaServicos();
  void MontaValores();
  void MontaRodape();
};

}  // namespace NFSe
