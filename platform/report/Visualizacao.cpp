/*
 * Renders a document page into a plain pixel array and sends preview requests to one viewer
 * callback shared by the whole process. Visualiza calls it if one is installed and otherwise only
 * logs the title and page count.
 */
#include "platform/report/Visualizacao.h"

#include <cstring>
#include <memory>

#include "platform/base/Log.h"
#include "platform/report/Desenho.h"

namespace Rel {

namespace {
// Built on first use, so a viewer can be installed even during static initialization elsewhere.
TVisualizador& Instalado() {
  static TVisualizador Visualizador;
  return Visualizador;
}
}  // namespace

TImagemPagina ImagemPagina(const TDocumento& Documento, int Pagina, double Dpi) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> S(
      RenderizaPagina(Documento, Pagina, Dpi), cairo_surface_destroy);
  TImagemPagina Imagem;
  Imagem.Largura = cairo_image_surface_get_width(S.get());
  Imagem.Altura = cairo_image_surface_get_height(S.get());
  Imagem.Pixels.resize(static_cast<size_t>(Imagem.Largura) * Imagem.Altura);
  const unsigned char* Dados = cairo_image_surface_get_data(S.get());
  const int Passo = cairo_image_surface_get_stride(S.get());
  for (int Y = 0; Y < Imagem.Altura; ++Y) {
    std::uint32_t* Linha = Imagem.Pixels.data() + static_cast<size_t>(Y) * Imagem.Largura;
    // Copied row by row because cairo may pad its rows: Passo is the row length in bytes and can
    // exceed Largura * 4, while Pixels has no gaps.
    std::memcpy(Linha, Dados + static_cast<size_t>(Y) * Passo, static_cast<size_t>(Imagem.Largura) * 4);
    for (int X = 0; X < Imagem.Largura; ++X) Linha[X] |= 0xFF000000u;  // RGB24 leaves the top byte undefined
  }
  return Imagem;
}

TVisualizador InstalaVisualizador(TVisualizador Visualizador) {
  // After the swap the parameter holds the previous viewer, which lets a caller put it back later.
  std::swap(Instalado(), Visualizador);
  return Visualizador;
}

void Visualiza(const TDocumento& Documento, const std::string& Titulo) {
  if (Instalado()) {
    Instalado()(Documento, Titulo);
    return;
  }
  RegistraLog("Visualização sem janela: \"" + Titulo + "\", " + std::to_string(Documento.QuantidadePaginas()) +
              " página(s).");
}

}  // namespace Rel
