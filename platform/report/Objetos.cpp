/*
 * Finds objects by name, depth first through nested panels, and reorders them for drawing.
 */
#include "platform/report/Objetos.h"

#include <algorithm>

namespace Rel {

TObjeto::~TObjeto() = default;

TObjeto* TContainer::Procura(std::string_view Nome) const {
  for (const auto& O : FObjetos) {
    if (O->Nome == Nome) return O.get();
    if (const TContainer* Dentro = O->Conteudo())
      if (TObjeto* Achado = Dentro->Procura(Nome)) return Achado;
  }
  return nullptr;
}

void TContainer::TrazParaFrente(const TObjeto& Objeto) {
  auto It = std::find_if(FObjetos.begin(), FObjetos.end(), [&](const auto& O) { return O.get() == &Objeto; });
  if (It == FObjetos.end()) return;
  // Later objects keep their order: bringing B forward turns A B C into A C B.
  std::rotate(It, It + 1, FObjetos.end());
  // The order decides which of two equal names is found first, so name indexes built earlier must
  // expire.
  ++FVersao;
}

}  // namespace Rel
