/*
 * Adds ready-styled labels, memos, frames, lines, pictures and barcodes to a report band and hands
 * the new control back, so that callers can adjust it further. Campo and CampoMemo are composed
 * from Moldura, Texto and Memo, and what they return is the value control, not the frame or the
 * caption. Text sizes come in as pixels and pass through Px before they reach a font. A control
 * given an empty name is out of reach of the later fills, which look controls up by name.
 */
#include "boleto/impressao/Desenho.h"

#include "platform/report/Unidades.h"

namespace Boletos {

// Fonts take points: 8 pixels at 96 per inch become 6 points, the value of TamanhoTitulo.
double Px(double Pixels) { return Rel::PontosDeUnidades(Pixels); }

Rel::TRotulo& Texto(Rel::TContainer& Banda, const std::string& Nome, const std::string& Conteudo,
                    double X, double Y, double L, double A, double Pixels, bool Negrito,
                    Rel::TAlinhamento Alinhamento) {
  auto& R = Banda.Adiciona<Rel::TRotulo>(Nome, X, Y, L, A);
  R.Texto = Conteudo;
  R.Fonte.Tamanho = Px(Pixels);
  R.Fonte.Negrito = Negrito;
  R.Alinhamento = Alinhamento;
  return R;
}

Rel::TMemo& Memo(Rel::TContainer& Banda, const std::string& Nome, double X, double Y, double L,
                 double A, double Pixels, bool Negrito) {
  auto& M = Banda.Adiciona<Rel::TMemo>(Nome, X, Y, L, A);
  M.Fonte.Tamanho = Px(Pixels);
  M.Fonte.Negrito = Negrito;
  return M;
}

Rel::TCaixa& Moldura(Rel::TContainer& Banda, double X, double Y, double L, double A,
                     const std::string& Nome) {
  auto& C = Banda.Adiciona<Rel::TCaixa>(Nome, X, Y, L, A);
  C.LarguraBorda = 0.75;
  return C;
}

Rel::TLinha& Linha(Rel::TContainer& Banda, double X, double Y, double L) {
  auto& Traco = Banda.Adiciona<Rel::TLinha>({}, X, Y, L, 0);
  Traco.LarguraLinha = 0.75;
  return Traco;
}

Rel::TRotulo& Campo(Rel::TContainer& Banda, const std::string& Titulo, const std::string& Nome,
                    double X, double Y, double L, double A, double Pixels, bool Negrito,
                    Rel::TAlinhamento Alinhamento, const std::string& NomeTitulo) {
  Moldura(Banda, X, Y, L, A);
  Texto(Banda, NomeTitulo, Titulo, X + 2, Y + 1, L - 4, 10, 8);
  // With Y = 100 and A = 24 the value runs from 110 to 123, one unit inside the frame's bottom at
  // 124. A must stay above 11, or the value has no height left.
  return Texto(Banda, Nome, {}, X + 3, Y + 10, L - 6, A - 11, Pixels, Negrito, Alinhamento);
}

Rel::TMemo& CampoMemo(Rel::TContainer& Banda, const std::string& Titulo, const std::string& Nome,
                      double X, double Y, double L, double A, double Pixels,
                      const std::string& NomeTitulo) {
  Moldura(Banda, X, Y, L, A);
  Texto(Banda, NomeTitulo, Titulo, X + 2, Y + 1, L - 4, 10, 8);
  return Memo(Banda, Nome, X + 3, Y + 11, L - 6, A - 12, Pixels);
}

Rel::TImagem& Logo(Rel::TContainer& Banda, const std::string& Nome, double X, double Y, double L,
                   double A) {
  auto& I = Banda.Adiciona<Rel::TImagem>(Nome, X, Y, L, A);
  I.Escalonada = true;
  return I;
}

Rel::TCodigoBarras& Barras(Rel::TContainer& Banda, const std::string& Nome, double X, double Y,
                           double L, double A) {
  auto& B = Banda.Adiciona<Rel::TCodigoBarras>(Nome, X, Y, L, A);
  B.Tipo = Rel::TTipoCodigoBarras::Interleaved2de5;
  B.MargemEsquerda = B.MargemDireita = Rel::UnidadesDeMm(1);
  return B;
}

Rel::TCodigoBarras& QrCode(Rel::TContainer& Banda, const std::string& Nome, double X, double Y,
                           double Lado) {
  auto& Q = Banda.Adiciona<Rel::TCodigoBarras>(Nome, X, Y, Lado, Lado);
  Q.Tipo = Rel::TTipoCodigoBarras::QRCode;
  Q.ZonaSilenciosa = 0;
  // Starts hidden, so it prints only after later code makes it visible.
  Q.Visivel = false;
  return Q;
}

void Corte(Rel::TBanda& Banda, double Largura) {
  // Placed from the band's foot, so Altura must be final before this call: a height of 203 puts
  // the line at 197 and the scissors from 189 to 203.
  auto& L = Banda.Adiciona<Rel::TLinha>({}, 0, Banda.Altura - 6, Largura, 0);
  L.Estilo = Rel::TEstiloLinha::Pontilhada;
  // The scissors: the symbol font's '"' glyph.
  Texto(Banda, {}, "\u2702", 0, Banda.Altura - 14, 14, 14, 12);
}

}  // namespace Boletos
