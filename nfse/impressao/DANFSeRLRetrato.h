#pragma once
// The portrait DANFSe every provider prints but ISSnet and SimplISS: header,
// provider, taker, discrimination or items, values, other information with
// the note's QR code, print line and receipt stub.
#include <memory>
#include <string>

#include "nfse/impressao/DANFSeRL.h"

namespace NFSe {

class TfrlXDANFSeRLRetrato : public TfrlXDANFSeRL {
public:
  TfrlXDANFSeRLRetrato(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe);

  static void AtribuiQuebraDeLinha(const std::string& Texto) { FQuebraDeLinha = Texto; }
  static std::unique_ptr<TfrlXDANFSeRL> Cria(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe) {
    return std::make_unique<TfrlXDANFSeRLRetrato>(NFSe, DANFSe);
  }

private:
  static inline std::string FQuebraDeLinha;

  void MontaCabecalho();
  void MontaPrestador();
  void MontaTomador();
  void MontaServicos();
  void MontaValores();
  void MontaOutrasInformacoes();
  void MontaRodape();
};

}  // namespace NFSe
