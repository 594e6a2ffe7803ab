/*
 * Has zint encode a text into a vector picture and converts that picture into filled rectangles in
 * report units. BarrasCodigo chooses the options, encodes, and works out the scale and origin from
 * the box. Two-dimensional codes keep their proportions and are centred, while linear ones stretch
 * to the height of the box. GiraBarras turns the finished rectangles last, so the layout is
 * computed as if there were no rotation.
 */
#include "platform/report/Barras.h"

#include <algorithm>
#include <memory>

#include <zint.h>

namespace Rel {

namespace {

// Lets unique_ptr free the symbol, with the vector it owns, on each way out, including the throw.
struct TApagaSimbolo {
  void operator()(zint_symbol* S) const { ZBarcode_Delete(S); }
};

int Simbologia(TTipoCodigoBarras Tipo) {
  switch (Tipo) {
    case TTipoCodigoBarras::Code128: return BARCODE_CODE128;
    case TTipoCodigoBarras::Interleaved2de5: return BARCODE_C25INTER;
    case TTipoCodigoBarras::Ean13: return BARCODE_EANX;
    case TTipoCodigoBarras::QRCode: return BARCODE_QRCODE;
    case TTipoCodigoBarras::Pdf417: return BARCODE_PDF417;
    case TTipoCodigoBarras::UpcA: return BARCODE_UPCA;
    case TTipoCodigoBarras::Code39: return BARCODE_CODE39;
    case TTipoCodigoBarras::PostNet: return BARCODE_POSTNET;
  }
  return BARCODE_CODE128;
}

const char* NomeTipo(TTipoCodigoBarras Tipo) {
  switch (Tipo) {
    case TTipoCodigoBarras::Code128: return "Code 128";
    case TTipoCodigoBarras::Interleaved2de5: return "Interleaved 2 de 5";
    case TTipoCodigoBarras::Ean13: return "EAN-13";
    case TTipoCodigoBarras::QRCode: return "QR Code";
    case TTipoCodigoBarras::Pdf417: return "PDF417";
    case TTipoCodigoBarras::UpcA: return "UPC-A";
    case TTipoCodigoBarras::Code39: return "Code 39";
    case TTipoCodigoBarras::PostNet: return "PostNet";
  }
  return "";
}

// Turns the bars counter-clockwise by a quarter turn, a half or three
// quarters about the centre of the space they cover.
void GiraBarras(std::vector<TRetangulo>& Barras, int Graus) {
  if (Barras.empty() || (Graus != 90 && Graus != 180 && Graus != 270)) return;
  // The bounds start from the first bar, not from 0, which would wrongly join the space of a code
  // placed away from the origin.
  double X0 = Barras[0].X, Y0 = Barras[0].Y, X1 = Barras[0].Direita(), Y1 = Barras[0].Base();
  for (const TRetangulo& B : Barras) {
    X0 = std::min(X0, B.X), Y0 = std::min(Y0, B.Y);
    X1 = std::max(X1, B.Direita()), Y1 = std::max(Y1, B.Base());
  }
  const double Cx = (X0 + X1) / 2, Cy = (Y0 + Y1) / 2;
  for (TRetangulo& B : Barras) {
    if (Graus == 180) {
      B = {2 * Cx - B.Direita(), 2 * Cy - B.Base(), B.L, B.A};
    } else if (Graus == 90) {  // y grows downwards: right turns to up
      // Width and height change places. In a space of 100 by 20 at the origin, the centre is 50,
      // 10 and the leftmost bar {0, 0, 2, 20} becomes {40, 58, 20, 2}, the lowest one.
      B = {Cx + (B.Y - Cy), Cy - (B.Direita() - Cx), B.A, B.L};
    } else {
      B = {Cx - (B.Base() - Cy), Cy + (B.X - Cx), B.A, B.L};
    }
  }
}

bool Bidimensional(TTipoCodigoBarras Tipo) {
  return Tipo == TTipoCodigoBarras::QRCode || Tipo == TTipoCodigoBarras::Pdf417;
}

}  // namespace

std::vector<TRetangulo> BarrasCodigo(const TCodigoBarras& Codigo, const TRetangulo& Caixa, int ColunasMinimas) {
  if (Codigo.Texto.empty()) return {};
  std::unique_ptr<zint_symbol, TApagaSimbolo> S(ZBarcode_Create());
  S->symbology = Simbologia(Codigo.Tipo);
  // No readable text under the bars, so the vector holds the code alone.
  S->show_hrt = 0;
  // The bytes are encoded as given, without being interpreted as UTF-8.
  S->input_mode = DATA_MODE;
  // A level of 0 or less takes the default: 2 for QR Code, which is zint's level M, and on the
  // next line -1 for PDF417, which leaves the choice to zint.
  if (Codigo.Tipo == TTipoCodigoBarras::QRCode) S->option_1 = Codigo.NivelCorrecao > 0 ? Codigo.NivelCorrecao : 2;
  if (Codigo.Tipo == TTipoCodigoBarras::Pdf417) S->option_1 = Codigo.NivelCorrecao > 0 ? Codigo.NivelCorrecao : -1;
  const auto Codifica = [&Codigo](zint_symbol* Simbolo) {
    return ZBarcode_Encode_and_Buffer_Vector(Simbolo, reinterpret_cast<const unsigned char*>(Codigo.Texto.data()),
                                             static_cast<int>(Codigo.Texto.size()), 0);
  };
  // Codes below ZINT_ERROR are warnings, and the symbol is still usable.
  int Erro = Codifica(S.get());
  // A PDF417 row is 17 modules a data column plus 69 of start, stop and row indicators and 1 of the last bar.
  if (Erro < ZINT_ERROR && Codigo.Tipo == TTipoCodigoBarras::Pdf417 && (S->width - 70) / 17 < ColunasMinimas) {
    // Drops the output of the first pass but keeps the options. For example, a width of 121
    // modules is (121 - 70) / 17 = 3 columns, so a minimum of 5 encodes again with option_2 at 5.
    ZBarcode_Clear(S.get());
    S->option_2 = ColunasMinimas;
    Erro = Codifica(S.get());
  }
  if (Erro >= ZINT_ERROR)
    throw ERelatorio(std::string("Código de barras ") + NomeTipo(Codigo.Tipo) + " inválido: \"" + Codigo.Texto +
                     "\" (" + S->errtxt + ").");

  // The vector is in zint's units; one module is Largura / width of them.
  const zint_vector& V = *S->vector;
  const double Modulo = V.width / S->width;
  double Fx, Fy, X0, Y0;
  if (Bidimensional(Codigo.Tipo)) {
    // The quiet zone on both sides, in zint's units. With 21 modules of 2 units and a zone of 4,
    // the code is 42 and the margin 16, so a box 116 wide gives a scale of 116 / 58 = 2. The code
    // is then 84 wide and centring leaves 16 on each side.
    const double Margem = 2.0 * Codigo.ZonaSilenciosa * Modulo;
    Fx = Codigo.LarguraModulo > 0 ? Codigo.LarguraModulo / Modulo
                                  : std::min(Caixa.L / (V.width + Margem), Caixa.A / (V.height + Margem));
    Fy = Fx;
    X0 = Caixa.X + (Caixa.L - V.width * Fx) / 2;
    Y0 = Caixa.Y + (Caixa.A - V.height * Fy) / 2;
  } else {
    const double Area = Caixa.L - Codigo.MargemEsquerda - Codigo.MargemDireita;
    Fx = Codigo.LarguraModulo > 0 ? Codigo.LarguraModulo / Modulo : Area / V.width;
    Fy = Caixa.A / V.height;
    // Space is left over only when the module width is fixed; otherwise the code fills the area.
    // With 200 of area and a code of 150, the shift is 25 for centre, 50 for right and 0 for the
    // others.
    double Sobra = Area - V.width * Fx;
    if (Codigo.Alinhamento == TAlinhamento::Centro) Sobra /= 2;
    else if (Codigo.Alinhamento != TAlinhamento::Direita) Sobra = 0;
    X0 = Caixa.X + Codigo.MargemEsquerda + Sobra;
    Y0 = Caixa.Y;
  }
  std::vector<TRetangulo> Barras;
  // zint links its rectangles in a list and marks those in the plain foreground colour with -1.
  for (const zint_vector_rect* R = V.rectangles; R; R = R->next)
    if (R->colour == -1) Barras.push_back({X0 + R->x * Fx, Y0 + R->y * Fy, R->width * Fx, R->height * Fy});
  GiraBarras(Barras, Codigo.Rotacao);
  return Barras;
}

}  // namespace Rel
