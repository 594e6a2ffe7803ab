#pragma once
// A decoded picture. A JPEG keeps its file so that PDFs embed it as it is.
#include <memory>
#include <string>

#include <cairo.h>

namespace Rel {

struct TDadosImagem {
  std::string Arquivo;
  cairo_surface_t* Superficie = nullptr;
  int Largura = 0, Altura = 0;

  TDadosImagem() = default;
  TDadosImagem(const TDadosImagem&) = delete;
  TDadosImagem& operator=(const TDadosImagem&) = delete;
  ~TDadosImagem() {
    if (Superficie) cairo_surface_destroy(Superficie);
  }
};

// Null when the bytes are not a PNG, JPEG or BMP picture.
std::shared_ptr<const TDadosImagem> DecodificaImagem(std::string Bytes);

// A 32-bit RGB surface as a JPEG file.
std::string CodificaJpeg(cairo_surface_t* Superficie, int Qualidade);

}  // namespace Rel
