// The pages as one HTML file: every item placed where it prints, texts
// escaped, pictures embedded; no script and no outside file.
#include "platform/report/Saida.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <variant>

#include "platform/crypto/Base64.h"
#include "platform/report/DadosImagem.h"
#include "platform/report/Paginas.h"

namespace Rel {

namespace {

// Looking at single bytes is enough for UTF-8: the bytes of a multi-byte character are all above
// 127 and pass through default. Both kinds of quote are escaped, so the result also fits inside a
// quoted attribute.
std::string Escapa(const std::string& Texto) {
  std::string S;
  S.reserve(Texto.size());
  for (char C : Texto) {
    switch (C) {
      case '<': S += "&lt;"; break;
      case '>': S += "&gt;"; break;
      case '&': S += "&amp;"; break;
      case '"': S += "&quot;"; break;
      case '\'': S += "&#39;"; break;
      // Dropped so that a CR LF pair leaves just the line feed to break the line.
      case '\r': break;
      default: S += C;
    }
  }
  return S;
}

// The mask keeps the number to six digits, so the hash, the digits and the terminator fill Texto
// exactly. Example: 0x0000FF gives #0000ff.
std::string CorCss(TCor Cor) {
  char Texto[8];
  std::snprintf(Texto, sizeof Texto, "#%06x", Cor & 0xFFFFFFu);
  return Texto;
}

std::string Numero(double Valor) {
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%.2f", Valor);
  return Texto;
}

// Report units are written as CSS pixels one to one, which agrees with the page size set in Html.
std::string Posicao(const TRetangulo& R) {
  return "left:" + Numero(R.X) + "px;top:" + Numero(R.Y) + "px;width:" + Numero(R.L) +
         "px;height:" + Numero(R.A) + "px;";
}

// Matches on part of the name, so Courier New Compactada also gets the monospaced family, and a
// name with neither word gets the sans-serif one. The size goes out in points, unlike the
// positions.
std::string FonteCss(const TFonte& F) {
  const char* Familia = F.Nome.find("Courier") != std::string::npos ? "'Liberation Mono',monospace"
                        : F.Nome.find("Times") != std::string::npos ? "'Liberation Serif',serif"
                                                                     : "'Liberation Sans',sans-serif";
  return std::string("font-family:") + Familia + ";font-size:" + Numero(F.Tamanho) + "pt;" +
         (F.Negrito ? "font-weight:bold;" : "") + (F.Italico ? "font-style:italic;" : "") +
         (F.Sublinhado ? "text-decoration:underline;" : "") + "color:" + CorCss(F.Cor) + ";";
}

void Escreve(std::ostream& S, const TItemTexto& T) {
  // Indexed by the value of TAlinhamento, so the order here must follow that of the enum.
  static const char* Alinhamentos[] = {"left", "center", "right", "justify"};
  S << "<div style=\"" << Posicao(T.Caixa) << FonteCss(T.Fonte)
    << "text-align:" << Alinhamentos[static_cast<int>(T.Alinhamento)] << ";white-space:"
    << (T.QuebraLinha ? "pre-wrap" : "pre") << ";overflow:hidden;line-height:1.15;";
  // CSS turns clockwise for positive angles and Rotacao counts the other way, hence the sign;
  // DesenhaTexto negates it too.
  if (T.Rotacao != 0) S << "transform:rotate(" << Numero(-T.Rotacao) << "deg);";
  S << "\">" << Escapa(T.Texto) << "</div>\n";
}

void Escreve(std::ostream& S, const TItemCaixa& C) {
  // border-box keeps the border inside the given size; without it a box 100 wide with a border of
  // 2 would take 104.
  S << "<div style=\"" << Posicao(C.Caixa) << "box-sizing:border-box;";
  if (C.Elipse) S << "border-radius:50%;";
  if (C.Fundo) S << "background:" << CorCss(*C.Fundo) << ";";
  if (C.LarguraBorda > 0)
    S << "border:" << Numero(C.LarguraBorda) << "px "
      << (C.Estilo == TEstiloLinha::Continua ? "solid" : C.Estilo == TEstiloLinha::Tracejada ? "dashed" : "dotted")
      << " " << CorCss(C.Borda) << ";";
  S << "\"></div>\n";
}

void Escreve(std::ostream& S, const TItemLinha& L) {
  // A line is an empty box with one border drawn. Example: from (10, 20) to (60, 20) gives left
  // 10, top 20, width 50 and a top border.
  const bool Vertical = L.X1 == L.X2;
  const TRetangulo R{std::min(L.X1, L.X2), std::min(L.Y1, L.Y2), Vertical ? 0 : std::abs(L.X2 - L.X1),
                     Vertical ? std::abs(L.Y2 - L.Y1) : 0};
  const char* Estilo = L.Estilo == TEstiloLinha::Continua ? "solid" : L.Estilo == TEstiloLinha::Tracejada ? "dashed" : "dotted";
  S << "<div style=\"" << Posicao(R) << (Vertical ? "border-left:" : "border-top:") << Numero(L.Largura) << "px "
    << Estilo << " " << CorCss(L.Cor) << ";\"></div>\n";
}

void Escreve(std::ostream& S, const TItemImagem& I) {
  const std::optional<std::string> Png = PngDaSuperficie(I.Imagem->Superficie);
  // A picture that cannot be turned into PNG is left out, and the rest of the page is still
  // written.
  if (!Png) return;
  // The outer div is the clip frame and the image is placed relative to it, so the origin of
  // Recorte is taken off. With Destino.X 30 and Recorte.X 50 the image starts at -20 and its first
  // 20 pixels are hidden.
  S << "<div style=\"" << Posicao(I.Recorte) << "overflow:hidden;\"><img alt=\"\" style=\"position:absolute;left:"
    << Numero(I.Destino.X - I.Recorte.X) << "px;top:" << Numero(I.Destino.Y - I.Recorte.Y)
    << "px;width:" << Numero(I.Destino.L) << "px;height:" << Numero(I.Destino.A)
    << "px;\" src=\"data:image/png;base64," << CodificaBase64(*Png) << "\"></div>\n";
}

void Escreve(std::ostream& S, const TItemBarras& B) {
  for (const TRetangulo& R : B.Barras)
    S << "<div style=\"" << Posicao(R) << "background:" << CorCss(B.Cor) << ";\"></div>\n";
}

std::string Html(const TDocumento& Documento) {
  if (Documento.QuantidadePaginas() == 0) throw ERelatorio("O documento não tem páginas.");
  std::ostringstream S;
  // The style makes each page the positioning parent of its items, so their coordinates count from
  // the page's corner, and cuts what runs past its edges.
  S << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << Escapa(Documento.Titulo())
    << "</title>\n<style>.pagina{position:relative;overflow:hidden;background:#fff;margin:0 auto 16px;"
       "box-shadow:0 0 4px #888}.pagina div{position:absolute}</style></head>\n<body style=\"background:#ddd\">\n";
  for (const TPagina& P : Documento.Dados().Paginas) {
    S << "<div class=\"pagina\" style=\"width:" << Numero(P.Largura) << "px;height:" << Numero(P.Altura) << "px\">\n";
    // The item's type picks the overload of Escreve, so a new kind of item needs one here to
    // compile. Items go out in list order, which paints later ones over earlier ones.
    for (const TItem& Item : P.Itens) std::visit([&](const auto& I) { Escreve(S, I); }, Item);
    S << "</div>\n";
  }
  S << "</body></html>\n";
  return S.str();
}

}  // namespace

void GravaHtml(const TDocumento& Documento, std::ostream& Saida) {
  // The text is complete before the first byte goes out, so an error while building it leaves the
  // stream untouched.
  const std::string Dados = Html(Documento);
  Saida.write(Dados.data(), static_cast<std::streamsize>(Dados.size()));
  if (!Saida) throw ERelatorio("Não foi possível gravar o documento.");
}

void GravaHtml(const TDocumento& Documento, const std::string& Arquivo) {
  // Binary mode keeps the line ends as written on platforms that would translate them.
  std::ofstream Saida(Arquivo, std::ios::binary | std::ios::trunc);
  if (!Saida) throw ERelatorio("Não foi possível gravar o arquivo " + Arquivo + ".");
  GravaHtml(Documento, Saida);
}

}  // namespace Rel
