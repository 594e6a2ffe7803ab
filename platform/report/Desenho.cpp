/*
 * Paints the stored items of a page on a cairo context, in report units. DesenhaPagina sends each
 * item to the Desenha overload for its type, in stored order, so later items cover earlier ones.
 * RenderizaPagina prepares a white bitmap, scales the context from report units to pixels and uses
 * the same routine, so a bitmap and another cairo target get the same drawing.
 */
#include "platform/report/Desenho.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/report/DadosImagem.h"
#include "platform/report/Documento.h"
#include "platform/report/LayoutTexto.h"
#include "platform/report/Paginas.h"
#include "platform/report/Unidades.h"

namespace Rel {

namespace {

void DefineTraco(cairo_t* C, double Largura, TEstiloLinha Estilo) {
  cairo_set_line_width(C, Largura);
  // Dashes follow the line width but never go below a base of 1: a width of 3 gives dashes of 12
  // and gaps of 6, a width of 0.5 still gives 4 and 2.
  const double Base = std::max(Largura, 1.0);
  const double Tracejado[] = {4 * Base, 2 * Base};
  const double Pontilhado[] = {Base, Base};
  if (Estilo == TEstiloLinha::Tracejada) cairo_set_dash(C, Tracejado, 2, 0);
  else if (Estilo == TEstiloLinha::Pontilhada) cairo_set_dash(C, Pontilhado, 2, 0);
  else cairo_set_dash(C, nullptr, 0, 0);
}

void Desenha(cairo_t* C, const TItemTexto& T) { DesenhaTexto(C, T); }

// The outline of the box or of the ellipse it holds.
void Contorno(cairo_t* C, const TItemCaixa& Caixa) {
  const TRetangulo& R = Caixa.Caixa;
  // An ellipse without width or height is drawn as a rectangle, since scaling by 0 would put the
  // context in an error state.
  if (!Caixa.Elipse || R.L <= 0 || R.A <= 0) return cairo_rectangle(C, R.X, R.Y, R.L, R.A);
  cairo_save(C);
  cairo_translate(C, R.X + R.L / 2, R.Y + R.A / 2);
  cairo_scale(C, R.L / 2, R.A / 2);
  cairo_new_sub_path(C);
  cairo_arc(C, 0, 0, 1, 0, 2 * std::numbers::pi);
  // Restored before the caller strokes, or the pen would be stretched with the ellipse. The path
  // itself survives the restore.
  cairo_restore(C);
}

void Desenha(cairo_t* C, const TItemCaixa& Caixa) {
  if (Caixa.Fundo) {
    DefineCor(C, *Caixa.Fundo);
    Contorno(C, Caixa);
    cairo_fill(C);
  }
  if (Caixa.LarguraBorda <= 0) return;
  DefineCor(C, Caixa.Borda);
  DefineTraco(C, Caixa.LarguraBorda, Caixa.Estilo);
  // cairo_fill consumed the path, so it is built again. The border comes after the fill, which
  // would otherwise cover its inner half.
  Contorno(C, Caixa);
  cairo_stroke(C);
}

void Desenha(cairo_t* C, const TItemLinha& L) {
  if (L.Largura <= 0) return;
  DefineCor(C, L.Cor);
  DefineTraco(C, L.Largura, L.Estilo);
  cairo_move_to(C, L.X1, L.Y1);
  cairo_line_to(C, L.X2, L.Y2);
  cairo_stroke(C);
}

void Desenha(cairo_t* C, const TItemImagem& I) {
  const TDadosImagem& D = *I.Imagem;
  cairo_save(C);
  // The clip is set before the translation and scaling because Recorte is in page units, not in
  // pixels of the picture.
  cairo_rectangle(C, I.Recorte.X, I.Recorte.Y, I.Recorte.L, I.Recorte.A);
  cairo_clip(C);
  cairo_translate(C, I.Destino.X, I.Destino.Y);
  // From here on one unit is one pixel of the picture: 200 pixels across a Destino 100 wide scale
  // by 0.5.
  cairo_scale(C, I.Destino.L / D.Largura, I.Destino.A / D.Altura);
  cairo_set_source_surface(C, D.Superficie, 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(C), CAIRO_FILTER_GOOD);
  cairo_paint(C);
  cairo_restore(C);
}

void Desenha(cairo_t* C, const TItemBarras& B) {
  DefineCor(C, B.Cor);
  for (const TRetangulo& R : B.Barras) cairo_rectangle(C, R.X, R.Y, R.L, R.A);
  cairo_fill(C);
}

}  // namespace

void DefineCor(cairo_t* C, TCor Cor) {
  // The colour is 0xRRGGBB: 0xFF8000 gives 1, about 0.5 and 0. Higher bits are ignored.
  cairo_set_source_rgb(C, ((Cor >> 16) & 0xFF) / 255.0, ((Cor >> 8) & 0xFF) / 255.0, (Cor & 0xFF) / 255.0);
}

void DesenhaPagina(cairo_t* C, const TPagina& Pagina) {
  for (const TItem& Item : Pagina.Itens) std::visit([&](const auto& I) { Desenha(C, I); }, Item);
}

cairo_surface_t* RenderizaPagina(const TDocumento& Documento, int Pagina, double Dpi) {
  if (Pagina < 0 || Pagina >= Documento.QuantidadePaginas())
    throw ERelatorio("O documento não tem a página " + std::to_string(Pagina + 1) + ".");
  const TPagina& P = Documento.Dados().Paginas[static_cast<size_t>(Pagina)];
  const double Fator = Dpi / UnidadesPorPolegada;
  // Rounded up so that a fraction of a pixel at the right or bottom edge is not cut off.
  cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(P.Largura * Fator)),
                                                  static_cast<int>(std::ceil(P.Altura * Fator)));
  cairo_t* C = cairo_create(S);
  cairo_set_source_rgb(C, 1, 1, 1);
  cairo_paint(C);
  cairo_scale(C, Fator, Fator);
  DesenhaPagina(C, P);
  // The context holds its own reference to the surface; destroying it leaves the caller's
  // reference valid.
  cairo_destroy(C);
  cairo_surface_flush(S);
  return S;
}

}  // namespace Rel
