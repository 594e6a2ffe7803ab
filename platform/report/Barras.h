#pragma once
// Barcodes encoded by zint and drawn as filled rectangles.
#include <vector>

#include "platform/report/Paginas.h"

namespace Rel {

// The bars of the code placed in Caixa; none for an empty text. Raises
// ERelatorio when the text cannot be encoded.
std::vector<TRetangulo> BarrasCodigo(const TCodigoBarras& Codigo, const TRetangulo& Caixa);

}  // namespace Rel
