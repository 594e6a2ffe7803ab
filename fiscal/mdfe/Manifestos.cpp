#include "fiscal/mdfe/Manifestos.h"

#include "fiscal/core/Auxiliar.h"

namespace MDFe {

std::string Manifesto::LeNumeroId() const { return SomenteDigitos(MDFe.infMDFe.ID); }

Manifesto& TManifestos::AdicionaManifesto() {
  return *FItens.emplace_back(std::make_unique<Manifesto>());
}

}  // namespace MDFe
