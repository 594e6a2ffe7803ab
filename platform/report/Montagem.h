#pragma once
// Bands laid out into page items: auto-sized objects measured, what lies
// below a grown object moved down, boxes and lines around it stretched.
#include <vector>

#include "platform/report/Paginas.h"

namespace Rel {

class TBanda;

struct TBandaMontada {
  double Altura = 0;
  std::vector<TItem> Itens;  // from the top-left corner of the band
};

TBandaMontada MontaBanda(const TBanda& Banda, double Largura);
// A panel at its own size, from its top-left corner.
TBandaMontada MontaPainel(const TPainel& Painel);

// Cuts a laid-out band at Corte or at the nearest point above it where only
// text (between lines), boxes and vertical lines are crossed, and answers the
// part above (empty, leaving the band as it was, when no such point lies
// below the top); the band keeps the rest, moved to its top. With Forca, when
// no such point lies below the top, the cut is at Corte and what cannot be
// cut there stays whole above it.
TBandaMontada Divide(TBandaMontada& Banda, double Corte, bool Forca);

// Writes the system fields of a numbered page.
void ResolveCampos(TPagina& Pagina, const TInfoPagina& Info);

}  // namespace Rel
