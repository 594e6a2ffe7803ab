/*
 * Turns a prepared document into a plain list of drawings and paints that list into a PDF held in
 * memory. Conteudo does the conversion, settling fonts and dropping what would not show; Pdf then
 * visits each drawing, and its type picks the Desenha overload. Pdf only reads the pages, so one
 * result of Conteudo can be drawn repeatedly. Coordinates stay in report units until the scale set
 * for each page turns them into points.
 */
#include "tests/platform/report/BaseCairo.h"

#include <cmath>
#include <map>
#include <numbers>

#include <cairo-pdf.h>

#include "platform/report/DadosImagem.h"
#include "platform/report/Unidades.h"

namespace BaseCairo {

namespace {

// Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; 0xC80000 gives 200 / 255 = 0.78 of
// red.
void Cor(cairo_t* C, Rel::TCor Cor) {
  cairo_set_source_rgb(C, ((Cor >> 16) & 0xFF) / 255.0, ((Cor >> 8) & 0xFF) / 255.0, (Cor & 0xFF) / 255.0);
}

std::string Familia(const std::string& Nome) {
  if (Nome == "Arial") return "Liberation Sans";
  if (Nome == "Times New Roman") return "Liberation Serif";
  if (Nome == "Courier New") return "Liberation Mono";
  return Nome;
}

// The fill comes first because the border is centred on the edge and half its width lies inside
// the box. cairo_fill clears the path, hence the second rectangle.
void Desenha(cairo_t* C, PangoContext*, const Rel::TItemCaixa& Caixa) {
  const Rel::TRetangulo& R = Caixa.Caixa;
  if (Caixa.Fundo) {
    Cor(C, *Caixa.Fundo);
    cairo_rectangle(C, R.X, R.Y, R.L, R.A);
    cairo_fill(C);
  }
  if (Caixa.LarguraBorda <= 0) return;
  Cor(C, Caixa.Borda);
  cairo_set_line_width(C, Caixa.LarguraBorda);
  cairo_rectangle(C, R.X, R.Y, R.L, R.A);
  cairo_stroke(C);
}

void Desenha(cairo_t* C, PangoContext*, const TTraco& L) {
  Cor(C, L.Cor);
  cairo_set_line_width(C, L.Largura);
  cairo_move_to(C, L.X1, L.Y1);
  cairo_line_to(C, L.X2, L.Y2);
  cairo_stroke(C);
}

// All bars go into one path and are filled once.
void Desenha(cairo_t* C, PangoContext*, const Rel::TItemBarras& B) {
  Cor(C, B.Cor);
  for (const Rel::TRetangulo& R : B.Barras) cairo_rectangle(C, R.X, R.Y, R.L, R.A);
  cairo_fill(C);
}

void Desenha(cairo_t* C, PangoContext*, const Rel::TItemImagem& I) {
  cairo_save(C);
  cairo_translate(C, I.Destino.X, I.Destino.Y);
  // Stretches the picture's pixels over the destination: 2 pixels across a width of 100 give a
  // factor of 50. The save and restore keep this scale from the next drawings.
  cairo_scale(C, I.Destino.L / I.Imagem->Largura, I.Destino.A / I.Imagem->Altura);
  cairo_set_source_surface(C, I.Imagem->Superficie, 0, 0);
  cairo_paint(C);
  cairo_restore(C);
}

// A layout per text.
void Desenha(cairo_t* C, PangoContext* Contexto, const TTexto& T) {
  PangoLayout* L = pango_layout_new(Contexto);
  pango_layout_set_font_description(L, T.Fonte.get());
  pango_layout_set_text(L, T.Texto.data(), static_cast<int>(T.Texto.size()));
  // Without a width the text is not wrapped. Pango counts in 1/PANGO_SCALE units, and WORD_CHAR
  // lets a word wider than the box break inside.
  if (T.Quebra) {
    pango_layout_set_width(L, static_cast<int>(T.Caixa.L * PANGO_SCALE));
    pango_layout_set_wrap(L, PANGO_WRAP_WORD_CHAR);
  }
  Cor(C, T.Cor);
  cairo_save(C);
  cairo_translate(C, T.Caixa.X, T.Caixa.Y);
  // With Y growing downwards, cairo's positive angles turn clockwise; the minus makes a positive
  // Rotacao turn anticlockwise, about the box's top left corner.
  if (T.Rotacao != 0) cairo_rotate(C, -T.Rotacao * std::numbers::pi / 180);
  pango_cairo_show_layout(C, L);
  cairo_restore(C);
  g_object_unref(L);
}

}  // namespace

std::vector<TPagina> Conteudo(const Rel::TDocumento& Documento) {
  // One description per name, size, bold and italic, shared by the texts that use it; colour is
  // left out of the key because it is set when drawing. The shared pointers keep the descriptions
  // alive after this map is gone.
  std::map<std::tuple<std::string, double, bool, bool>, std::shared_ptr<PangoFontDescription>> Fontes;
  auto Fonte = [&](const Rel::TFonte& F) {
    auto& D = Fontes[{F.Nome, F.Tamanho, F.Negrito, F.Italico}];
    if (!D) {
      D.reset(pango_font_description_new(), pango_font_description_free);
      pango_font_description_set_family(D.get(), Familia(F.Nome).c_str());
      pango_font_description_set_weight(D.get(), F.Negrito ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
      pango_font_description_set_style(D.get(), F.Italico ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
      // An absolute size is not scaled by the font resolution, so the text follows the page's
      // units like everything else.
      pango_font_description_set_absolute_size(D.get(), Rel::UnidadesDePontos(F.Tamanho) * PANGO_SCALE);
    }
    return D;
  };
  std::vector<TPagina> Paginas;
  for (const Rel::TPagina& P : Documento.Dados().Paginas) {
    // This reference holds only until the next page is added, so it must not be kept beyond the
    // iteration.
    TPagina& B = Paginas.emplace_back(TPagina{P.Largura, P.Altura, {}});
    for (const Rel::TItem& Item : P.Itens) {
      if (auto* T = std::get_if<Rel::TItemTexto>(&Item)) {
        if (!T->Texto.empty())
          B.Desenhos.emplace_back(
              TTexto{T->Caixa, Fonte(T->Fonte), T->Texto, T->Fonte.Cor, T->Rotacao, T->QuebraLinha});
      } else if (auto* C = std::get_if<Rel::TItemCaixa>(&Item)) {
        B.Desenhos.emplace_back(*C);
      } else if (auto* L = std::get_if<Rel::TItemLinha>(&Item)) {
        if (L->Largura > 0) B.Desenhos.emplace_back(TTraco{L->X1, L->Y1, L->X2, L->Y2, L->Largura, L->Cor});
      } else if (auto* Barras = std::get_if<Rel::TItemBarras>(&Item)) {
        B.Desenhos.emplace_back(*Barras);
      } else {
        // The last kind left; std::get throws if TItem gains another one not handled above.
        B.Desenhos.emplace_back(std::get<Rel::TItemImagem>(Item));
      }
    }
  }
  return Paginas;
}

std::string Pdf(const std::vector<TPagina>& Paginas) {
  constexpr double Pontos = Rel::PontosDeUnidades(1);
  std::string Saida;
  // Needs at least one page, as the first gives the initial size. The surface writes into Saida,
  // which must outlive it.
  cairo_surface_t* S = cairo_pdf_surface_create_for_stream(Rel::AcrescentaTexto, &Saida,
                                                           Paginas[0].Largura * Pontos, Paginas[0].Altura * Pontos);
  cairo_t* C = cairo_create(S);
  PangoContext* Contexto = pango_cairo_create_context(C);
  for (const TPagina& P : Paginas) {
    cairo_pdf_surface_set_size(S, P.Largura * Pontos, P.Altura * Pontos);
    // Scaling multiplies the current matrix, so without this reset the second page would be scaled
    // twice.
    cairo_identity_matrix(C);
    cairo_scale(C, Pontos, Pontos);
    for (const TDesenho& D : P.Desenhos) std::visit([&](const auto& Item) { Desenha(C, Contexto, Item); }, D);
    cairo_show_page(C);
  }
  g_object_unref(Contexto);
  cairo_destroy(C);
  // Finishing writes out the rest of the PDF, so it has to come before Saida is returned.
  cairo_surface_finish(S);
  cairo_surface_destroy(S);
  return Saida;
}

}  // namespace BaseCairo
