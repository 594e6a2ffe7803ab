#pragma once
// A decoded picture. A JPEG keeps its file so that PDFs embed it as it is.
#include <memory>
#include <optional>
#include <string>

#include <cairo.h>

namespace Rel {

// cairo's write callback appending to the std::string given as closure.
inline cairo_status_t AcrescentaTexto(void* Destino, const unsigned char* Dados,
                                      unsigned int Tamanho) {
  static_cast<std::string*>(Destino)->append(reinterpret_cast<const char*>(Dados), Tamanho);
  return CAIRO_STATUS_SUCCESS;
}

// The surface as a PNG file's bytes; nothing when cairo cannot write it.
inline std::optional<std::string> PngDaSuperficie(cairo_surface_t* Superficie) {
  std::string Dados;
  if (cairo_surface_write_to_png_stream(Superficie, AcrescentaTexto, &Dados) != CAIRO_STATUS_SUCCESS)
    return std::nullopt;
  return Dados;
}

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
