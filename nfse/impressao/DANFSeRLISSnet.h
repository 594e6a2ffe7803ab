#pragma once
// The DANFSe layout of the ISSnet provider: header, provider with the QR
// code, note data, taker, services, construction, taxes, additional
// information, print line with the site and receipt stub.
#include <memory>
#include <string>

#include "nfse/impressao/DANFSeRL.h"

namespace NFSe {

class TfrlXDANFSeRLISSnet : public TfrlXDANFSeRL {
public:
  TfrlXDANFSeRLISSnet(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe);

  static void AtribuiQuebraDeLinha(const std::string& Texto) { FQuebraDeLinha = Texto; }
  static std::unique_ptr<TfrlXDANFSeRL> Cria(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe) {
    return std::make_unique<TfrlXDANFSeRLISSnet>(NFSe, DANFSe);
  }

private:
  static inline std::string FQuebraDeLinha;

  void MontaCabecalho();
  void MontaPrestador();
  void MontaDadosNota();
  void MontaTomador();
  void MontaServicos();
  void MontaValores();
  void MontaRodape();
};

}  // namespace NFSe
