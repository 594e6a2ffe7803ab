#pragma once
// Preview: the forms layer installs a window that shows the page images;
// without one the request goes to the log.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/Documento.h"

namespace Rel {

// Pixels 0xFFRRGGBB, row by row from the top (the layout of a 32-bit RGB or
// premultiplied ARGB picture).
struct TImagemPagina {
  int Largura = 0, Altura = 0;
  std::vector<std::uint32_t> Pixels;
};

TImagemPagina ImagemPagina(const TDocumento& Documento, int Pagina, double Dpi);

using TVisualizador = std::function<void(const TDocumento& Documento, const std::string& Titulo)>;

// Puts a window in use (empty: none) and answers the one it replaces.
TVisualizador InstalaVisualizador(TVisualizador Visualizador);
// Shows the pages; returns when the window closes.
void Visualiza(const TDocumento& Documento, const std::string& Titulo);

}  // namespace Rel
