#pragma once
// The baseline of the printout benchmarks: the texts, boxes, lines, bars and
// pictures of prepared pages, taken out once and drawn straight with cairo
// and pango into a PDF (a layout per text, a path per stroke).
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/report/Documento.h"
#include "platform/report/Paginas.h"

namespace BaseCairo {

struct TTexto {
  Rel::TRetangulo Caixa;
  std::shared_ptr<PangoFontDescription> Fonte;
  std::string Texto;
  Rel::TCor Cor;
  double Rotacao;
  bool Quebra;
};

struct TTraco {
  double X1, Y1, X2, Y2, Largura;
  Rel::TCor Cor;
};

// In the page's order, later ones over earlier ones.
using TDesenho = std::variant<TTexto, Rel::TItemCaixa, TTraco, Rel::TItemBarras, Rel::TItemImagem>;

struct TPagina {
  double Largura, Altura;  // report units
  std::vector<TDesenho> Desenhos;
};

// What the document's pages show.
std::vector<TPagina> Conteudo(const Rel::TDocumento& Documento);
// Those pages written to a PDF.
std::string Pdf(const std::vector<TPagina>& Paginas);

}  // namespace BaseCairo
