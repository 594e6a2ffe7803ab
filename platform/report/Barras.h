#pragma once
// Barcodes encoded by zint and drawn as filled rectangles.
#include <vector>

#include "platform/report/Paginas.h"

namespace Rel {

// The bars of the code placed in Caixa; none for an empty text. Raises
// ERelatorio when the text cannot be encoded. A PDF417 code gets at least
// ColunasMinimas data columns (0: as many as zint chooses).
std::vector<TRetangulo> BarrasCodigo(const TCodigoBarras& Codigo, const TRetangulo& Caixa, int ColunasMinimas = 0);

}  // namespace Rel
