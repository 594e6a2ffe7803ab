#include "server/modules/Modulos.h"

extern const DefinicaoModulo DMCadEmpresas;
extern const DefinicaoModulo RDMLib;

const TCatalogoModulos& CatalogoModulos() {
  static const TCatalogoModulos Catalogo({&DMCadEmpresas, &RDMLib});
  return Catalogo;
}
