/*
 * Turns the text of a rich edit into an HTML page by walking it one character at a time. At each
 * position the selection is moved there, so that the control reports the attributes of that
 * character, and these become six marks. A mark is written at the first position and then only
 * where it differs from the one before. The character itself follows its marks, escaped.
 */
#include "Lib/core/LibFuncoesHtml.h"

#include <array>
#include <cstdio>

#include "platform/base/Texto.h"
#include "platform/ui/RichEdit.h"

namespace {
std::string Escapa(std::string_view Texto) {
  std::string R;
  for (const char C : Texto) {
    switch (C) {
      case '&': R += "&amp;"; break;
      case '<': R += "&lt;"; break;
      case '>': R += "&gt;"; break;
      case '"': R += "&quot;"; break;
      case '\'': R += "&#39;"; break;
      default: R += C;
    }
  }
  return R;
}

// Point sizes fall into the seven sizes of the HTML font tag: 10 gives 2, 12 gives 3, 22 to 31
// give 6 and 32 or more gives 7.
int ClasseTamanho(int Pontos) {
  if (Pontos <= 9) return 1;
  if (Pontos <= 11) return 2;
  if (Pontos <= 13) return 3;
  if (Pontos <= 17) return 4;
  if (Pontos <= 21) return 5;
  return Pontos >= 32 ? 7 : 6;
}

// System colours (the window text among them) are black; any other is its
// red, green and blue: the sixteen named colours give their web values.
std::string CorHtml(TColor Cor) {
  if (Cor & clSistema) return "#000000";
  char Texto[8];
  // Red is in the lowest byte of the colour, so 0x0000FF becomes "#FF0000". The buffer holds
  // exactly the "#", six digits and the terminator.
  std::snprintf(Texto, sizeof Texto, "#%02X%02X%02X", Cor & 0xFF, (Cor >> 8) & 0xFF, (Cor >> 16) & 0xFF);
  return Texto;
}

// The six marks of a character: bold, underline, italic, font, centring, right alignment.
std::array<std::string, 6> Marcas(const TAtributosTexto& A) {
  // Each entry is the tag of the current state, opening when the attribute is on and closing when
  // it is off. A changed entry is therefore itself the tag to write.
  return {A.Style & fsBold ? "<b>" : "</b>",
          A.Style & fsUnderline ? "<u>" : "</u>",
          A.Style & fsItalic ? "<i>" : "</i>",
          "</font><font face=\"" + Escapa(A.Name) + "\" size=" + std::to_string(ClasseTamanho(A.Size)) + " color=\"" +
              CorHtml(A.Color) + "\">",
          A.Alinhamento == taCenter ? "<center>" : "</center>",
          A.Alinhamento == taRightJustify ? "<div align=\"right\">" : "</div>"};
}
}  // namespace

std::string RichEditParaHtml(TRichEdit& Controle, const std::string& Acrescimo) {
  const int Inicio = Controle.SelStart(), Tamanho = Controle.SelLength();
  // Whole code points, so that one step of the index is one character and no UTF-8 sequence is
  // split.
  const std::u32string Texto = Utf8::ParaUtf32(Controle.Text());
  std::string Corpo;
  std::array<std::string, 6> Anteriores;
  // The extra turn at the end of the text writes the marks that change there, then leaves before a
  // character is read.
  for (size_t I = 0; I <= Texto.size(); ++I) {
    Controle.SetSelStart(static_cast<int>(I));
    Controle.SetSelLength(1);
    const auto Atuais = Marcas(Controle.SelAttributes());
    for (size_t M = 0; M < Atuais.size(); ++M)
      if (I == 0 || Atuais[M] != Anteriores[M]) Corpo += Atuais[M];
    Anteriores = Atuais;
    if (I == Texto.size()) break;
    if (Texto[I] == U'\r') Corpo += "<br>";
    std::string Caractere;
    Utf8::Acrescenta(Caractere, Texto[I]);
    Corpo += Escapa(Caractere);
  }
  Controle.SetSelStart(Inicio);
  Controle.SetSelLength(Tamanho);
  return "<html><body><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=2>" + Corpo + Acrescimo +
         "</FONT></FONT></body></html>";
}
