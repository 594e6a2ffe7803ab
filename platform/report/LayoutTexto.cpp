/*
 * Measures, cuts and draws text through pango, in report units. TLayoutTexto builds one pango
 * layout from a font, a text and a wrap width; LayoutDoItem takes the one an item carries or
 * builds another, and DispoeLinhas turns it into placed lines, which FimLinhasItem reads for
 * cutting and DesenhaTexto draws. Pango knows nothing of narrowed faces, so widths are divided by
 * the horizontal scale on the way in and multiplied by it on the way out. A layout is used only on
 * the thread whose context made it.
 */
#include "platform/report/LayoutTexto.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/base/Texto.h"
#include "platform/report/Desenho.h"
#include "platform/report/Paginas.h"
#include "platform/report/Unidades.h"

namespace Rel {

namespace {

// A double, so that dividing pango's integer units by it keeps the fraction.
constexpr double EscalaPango = PANGO_SCALE;

struct TFamiliaSubstituta {
  const char* Nome;
  const char* Substituta;
  double EscalaHorizontal;
};
// Same metrics as the families the layouts name. The compressed face of text
// printers is the monospaced one narrowed from 10 to 17 characters per inch
// (at 12 points).
constexpr TFamiliaSubstituta Substitutas[] = {
    {"Arial", "Liberation Sans", 1},
    {"Times New Roman", "Liberation Serif", 1},
    {"Courier New", "Liberation Mono", 1},
    {"Courier New Compactada", "Liberation Mono", 10.0 / 17.0},
};

// Null for a name outside the table; the constructor then hands the name to pango as it is.
const TFamiliaSubstituta* Substituta(const std::string& Nome) {
  for (const auto& S : Substitutas)
    if (Utf8::IguaisSemCaixa(Nome, S.Nome)) return &S;
  return nullptr;
}

// One context per thread (pango's font maps are per thread).
PangoContext* Contexto() {
  struct TContexto {
    PangoContext* C;
    TContexto() : C(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
      cairo_font_options_t* Opcoes = cairo_font_options_create();
      cairo_font_options_set_hint_style(Opcoes, CAIRO_HINT_STYLE_NONE);
      cairo_font_options_set_hint_metrics(Opcoes, CAIRO_HINT_METRICS_OFF);
      pango_cairo_context_set_font_options(C, Opcoes);
      cairo_font_options_destroy(Opcoes);
      pango_context_set_round_glyph_positions(C, FALSE);
    }
    ~TContexto() { g_object_unref(C); }
  };
  // Built at a thread's first use and released when that thread ends.
  thread_local TContexto Unico;
  return Unico.C;
}

// True within half a degree of a quarter turn either way: 270 leaves 90 after fmod, a difference
// of 0, while 180 leaves 0, a difference of 90.
bool Girado(double Rotacao) { return std::fabs(std::fmod(std::fabs(Rotacao), 180.0) - 90.0) < 0.5; }

struct TLinhaPosta {
  // Owned by the layout, so a placed line must not outlive it.
  PangoLayoutLine* Linha;
  double X, Linhabase, Topo, Base;
};

// The item's lines placed in its frame (its box, turned with the text).
std::vector<TLinhaPosta> DispoeLinhas(const TItemTexto& Item, const TLayoutTexto& Layout, double LarguraQuadro,
                                      double AlturaQuadro) {
  std::vector<TLinhaPosta> Linhas;
  PangoLayoutIter* It = pango_layout_get_iter(Layout.Layout());
  size_t Indice = 0;
  do {
    // An item cut between pages keeps its full text, so Indice counts all the layout's lines and
    // only the item's own range is placed.
    if (Indice >= Item.PrimeiraLinha && Indice < Item.FimLinhas) {
      PangoRectangle Logico;
      pango_layout_iter_get_line_extents(It, nullptr, &Logico);
      int Y0, Y1;
      pango_layout_iter_get_line_yrange(It, &Y0, &Y1);
      // Only the horizontal position is narrowed; heights are the same in a narrowed face.
      Linhas.push_back({pango_layout_iter_get_line_readonly(It), Logico.x / EscalaPango * Layout.EscalaHorizontal(),
                        pango_layout_iter_get_baseline(It) / EscalaPango, Y0 / EscalaPango, Y1 / EscalaPango});
    }
    ++Indice;
  } while (pango_layout_iter_next_line(It));
  pango_layout_iter_free(It);
  // front() and back() below need at least one line.
  if (Linhas.empty()) return Linhas;

  const double Topo = Linhas.front().Topo;
  const double Altura = Linhas.back().Base - Topo;
  double Dy = -Topo;
  if (Item.AlinhamentoVertical == TAlinhamentoVertical::Centro) Dy += (AlturaQuadro - Altura) / 2;
  if (Item.AlinhamentoVertical == TAlinhamentoVertical::Base) Dy += AlturaQuadro - Altura;
  // Without wrapping pango aligns the lines among themselves; the block is
  // aligned in the frame here.
  const double Dx =
      Item.QuebraLinha ? 0 : (LarguraQuadro - Layout.Tamanho().Largura) * FatorAlinhamento(Item.Alinhamento);
  for (auto& L : Linhas) {
    L.X += Dx;
    L.Linhabase += Dy;
    L.Topo += Dy;
    L.Base += Dy;
  }
  return Linhas;
}

// The item's layout as measured, or one made in Proprio.
const TLayoutTexto& LayoutDoItem(const TItemTexto& Item, double LarguraQuebra, std::optional<TLayoutTexto>& Proprio) {
  // A carried layout from another thread is passed over. Proprio belongs to the caller, which
  // keeps the new layout alive while its lines are in use.
  if (Item.Layout && Item.Layout->DestaThread()) return *Item.Layout;
  return Proprio.emplace(Item.Fonte, Item.Texto, Item.QuebraLinha ? LarguraQuebra : 0, Item.Alinhamento);
}

}  // namespace

TLayoutTexto::TLayoutTexto(const TFonte& Fonte, std::string_view Texto, double LarguraQuebra,
                           TAlinhamento Alinhamento)
    : FLayout(pango_layout_new(Contexto())) {
  const TFamiliaSubstituta* S = Substituta(Fonte.Nome);
  // Set before the wrap width is worked out, which divides by it.
  if (S) FEscalaHorizontal = S->EscalaHorizontal;
  PangoFontDescription* Descricao = pango_font_description_new();
  pango_font_description_set_family(Descricao, S ? S->Substituta : Fonte.Nome.c_str());
  pango_font_description_set_weight(Descricao, Fonte.Negrito ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(Descricao, Fonte.Italico ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size, so pango does not apply a resolution of its own.
  pango_font_description_set_absolute_size(Descricao, UnidadesDePontos(Fonte.Tamanho) * EscalaPango);
  pango_layout_set_font_description(FLayout, Descricao);
  pango_font_description_free(Descricao);

  if (Fonte.Sublinhado) {
    PangoAttrList* Atributos = pango_attr_list_new();
    pango_attr_list_insert(Atributos, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(FLayout, Atributos);
    pango_attr_list_unref(Atributos);
  }
  // Pango expects valid UTF-8, so other text is rebuilt by way of its code points.
  if (Utf8::Valido(Texto)) {
    pango_layout_set_text(FLayout, Texto.data(), static_cast<int>(Texto.size()));
  } else {
    const std::string Valido = Utf8::DeUtf32(Utf8::ParaUtf32(Texto));
    pango_layout_set_text(FLayout, Valido.data(), static_cast<int>(Valido.size()));
  }
  if (LarguraQuebra > 0) {
    // Example: 100 units at a scale of 10/17 ask pango for 170, which come back to 100 once
    // narrowed.
    pango_layout_set_width(FLayout, static_cast<int>(std::lround(LarguraQuebra / FEscalaHorizontal * EscalaPango)));
    // Breaks between words, and inside a word only when it does not fit on a line.
    pango_layout_set_wrap(FLayout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_justify(FLayout, Alinhamento == TAlinhamento::Justificado);
  }
  switch (Alinhamento) {
    case TAlinhamento::Centro: pango_layout_set_alignment(FLayout, PANGO_ALIGN_CENTER); break;
    case TAlinhamento::Direita: pango_layout_set_alignment(FLayout, PANGO_ALIGN_RIGHT); break;
    // Justified text comes here too, so the lines pango does not stretch stay at the left.
    default: pango_layout_set_alignment(FLayout, PANGO_ALIGN_LEFT); break;
  }
}

TLayoutTexto::~TLayoutTexto() { g_object_unref(FLayout); }

// Looks at the first line only, with X widened back to pango's scale. Final is not used: the index
// is where the character under X starts, so a cut there leaves that character out.
size_t TLayoutTexto::IndiceEm(double X) const {
  int Indice = 0, Final = 0;
  pango_layout_xy_to_index(FLayout, static_cast<int>(X / FEscalaHorizontal * EscalaPango), 0, &Indice, &Final);
  return static_cast<size_t>(Indice);
}

// Contexto answers one context per thread, so comparing the pointers is enough.
bool TLayoutTexto::DestaThread() const { return pango_layout_get_context(FLayout) == Contexto(); }

TTamanho TLayoutTexto::Tamanho() const {
  PangoRectangle Logico;
  pango_layout_get_extents(FLayout, nullptr, &Logico);
  return {Logico.width / EscalaPango * FEscalaHorizontal, Logico.height / EscalaPango};
}

TTamanho MedeTexto(const TFonte& Fonte, std::string_view Texto, double LarguraMaxima) {
  return TLayoutTexto(Fonte, Texto, LarguraMaxima).Tamanho();
}

std::string CortaLinhas(const TFonte& Fonte, std::string_view Texto, double Largura) {
  std::string Resultado;
  size_t Inicio = 0;
  for (;;) {
    const size_t Fim = Texto.find('\n', Inicio);
    std::string Linha(Texto.substr(Inicio, Fim == std::string_view::npos ? std::string_view::npos : Fim - Inicio));
    TLayoutTexto Layout(Fonte, Linha, 0);
    // The small margin absorbs rounding, so a line exactly as wide as the box keeps its last
    // character.
    if (Layout.Tamanho().Largura > Largura + 0.01) Linha.resize(Layout.IndiceEm(Largura));
    Resultado += Linha;
    // The last piece gets no line feed, so the result has as many lines as the text; an empty text
    // gives an empty result.
    if (Fim == std::string_view::npos) return Resultado;
    Resultado += '\n';
    Inicio = Fim + 1;
  }
}

// Uses the box unturned, so it suits texts with Rotacao 0, the ones PontoDeCorte and Divide call
// it for. Entry 0 is the line at PrimeiraLinha, not the first of the layout.
std::vector<double> FimLinhasItem(const TItemTexto& Item) {
  std::optional<TLayoutTexto> Proprio;
  const TLayoutTexto& Layout = LayoutDoItem(Item, Item.Caixa.L, Proprio);
  std::vector<double> Fins;
  for (const auto& L : DispoeLinhas(Item, Layout, Item.Caixa.L, Item.Caixa.A)) Fins.push_back(L.Base);
  return Fins;
}

void DesenhaTexto(cairo_t* C, const TItemTexto& Item) {
  if (Item.Texto.empty()) return;
  const bool Vertical = Girado(Item.Rotacao);
  // A text at a quarter turn runs along the height of its box, so the sides change places.
  const double Largura = Vertical ? Item.Caixa.A : Item.Caixa.L;
  const double Altura = Vertical ? Item.Caixa.L : Item.Caixa.A;
  std::optional<TLayoutTexto> Proprio;
  const TLayoutTexto& Layout = LayoutDoItem(Item, Largura, Proprio);
  const auto Linhas = DispoeLinhas(Item, Layout, Largura, Altura);

  cairo_save(C);
  if (Item.Rotacao != 0) {
    // Turns about the centre of the box: the origin goes there, rotates, and then backs up by half
    // the frame. The angle is negated because cairo turns clockwise when y grows downwards.
    cairo_translate(C, Item.Caixa.X + Item.Caixa.L / 2, Item.Caixa.Y + Item.Caixa.A / 2);
    cairo_rotate(C, -Item.Rotacao * std::numbers::pi / 180);
    cairo_translate(C, -Largura / 2, -Altura / 2);
  } else {
    cairo_translate(C, Item.Caixa.X, Item.Caixa.Y);
  }
  DefineCor(C, Item.Fonte.Cor);
  // Lines run downwards, so the first one that starts past the frame ends the loop. The first line
  // is drawn even in a box too low for it.
  for (size_t I = 0; I < Linhas.size(); ++I) {
    // Lines that start below a box that does not grow are not drawn.
    if (I > 0 && Item.AlinhamentoVertical == TAlinhamentoVertical::Topo && Linhas[I].Topo >= Altura - 0.01) break;
    cairo_save(C);
    cairo_translate(C, Linhas[I].X, Linhas[I].Linhabase);
    // Comes after the move, since X is already narrowed and only the glyphs are still at full
    // width.
    cairo_scale(C, Layout.EscalaHorizontal(), 1);
    cairo_move_to(C, 0, 0);
    pango_cairo_show_layout_line(C, Linhas[I].Linha);
    cairo_restore(C);
  }
  cairo_restore(C);
}

}  // namespace Rel
