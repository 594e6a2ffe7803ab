#pragma once
// The manifests held by the MDF-e component, in the order they were added.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/mdfe/MDFe.h"

namespace MDFe {

class Manifesto {
 public:
  TMDFe MDFe;
  // The digits of infMDFe.Id: the access key.
  std::string LeNumeroId() const;
};

class TManifestos {
 public:
  Manifesto& AdicionaManifesto();
  Manifesto& PegaItem(size_t Indice) const { return *FItens.at(Indice); }
  size_t Quantidade() const { return FItens.size(); }
  void Limpa() { FItens.clear(); }

 private:
  std::vector<std::unique_ptr<Manifesto>> FItens;
};

}  // namespace MDFe
