#pragma once
// Text laid out by pango the same way for measuring and for drawing: fonts at
// their size in report units, no hinting and no rounding of glyph positions,
// so a text measures the same on every output.
#include <string>
#include <string_view>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/report/Objetos.h"

namespace Rel {

struct TItemTexto;

class TLayoutTexto {
public:
  // LarguraQuebra above 0 wraps the text at that width.
  TLayoutTexto(const TFonte& Fonte, std::string_view Texto, double LarguraQuebra,
               TAlinhamento Alinhamento = TAlinhamento::Esquerda);
  ~TLayoutTexto();
  TLayoutTexto(const TLayoutTexto&) = delete;
  TLayoutTexto& operator=(const TLayoutTexto&) = delete;

  TTamanho Tamanho() const;
  PangoLayout* Layout() const { return FLayout; }
  // Below 1 for a narrowed face: pango lays the text out at full width and
  // the sizes and drawing are narrowed by it.
  double EscalaHorizontal() const { return FEscalaHorizontal; }
  // Where, in bytes of the text, the line at X starts a character.
  size_t IndiceEm(double X) const;
  // False on another thread than the one that made it (pango's contexts are
  // per thread).
  bool DestaThread() const;

private:
  PangoLayout* FLayout;
  double FEscalaHorizontal = 1;
};

// Each line cut to the characters that fit in Largura.
std::string CortaLinhas(const TFonte& Fonte, std::string_view Texto, double Largura);

// The bottoms of the lines an item draws, from the top of its box.
std::vector<double> FimLinhasItem(const TItemTexto& Item);

void DesenhaTexto(cairo_t* Contexto, const TItemTexto& Item);

}  // namespace Rel
