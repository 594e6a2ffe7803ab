#pragma once
// Drawing the page store with cairo.
#include <cairo.h>

#include "platform/report/Objetos.h"

namespace Rel {

class TDocumento;
struct TPagina;

void DefineCor(cairo_t* Contexto, TCor Cor);
// Draws in report units: the caller scales the context to its device.
void DesenhaPagina(cairo_t* Contexto, const TPagina& Pagina);
// The page on white, Dpi pixels per inch, 32-bit RGB; the caller destroys it.
cairo_surface_t* RenderizaPagina(const TDocumento& Documento, int Pagina, double Dpi);

}  // namespace Rel
