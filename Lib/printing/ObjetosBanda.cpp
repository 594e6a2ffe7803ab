/*
 * Places texts, bar codes, lines, boxes and pictures on a report band. Each function converts its
 * millimetres with U, has the band create the object under the given name, sets its looks and
 * returns a reference, so the caller can adjust it further. Bar codes are the one case where the
 * box is worked out from the justification instead of taken from the caller.
 */
#include "Lib/printing/ObjetosBanda.h"

#include <algorithm>

#include "platform/report/Banda.h"
#include "platform/report/Unidades.h"

namespace {

// The comparison is exact: a lower-case "d" or an empty code aligns left.
Rel::TAlinhamento Alinhamento(const std::string& Codigo) {
  if (Codigo == "D") return Rel::TAlinhamento::Direita;
  if (Codigo == "C") return Rel::TAlinhamento::Centro;
  return Rel::TAlinhamento::Esquerda;
}

double U(double Mm) { return Rel::UnidadesDeMm(Mm); }

}  // namespace

Rel::TRotulo& PoeTexto(Rel::TBanda& Banda, const std::string& Nome, const Rel::TFonte& Fonte,
                       const std::string& Justificacao, double Rotacao, double Esquerda, double Topo, double Largura,
                       double Altura, const std::string& Texto) {
  auto& T = Banda.Adiciona<Rel::TRotulo>(Nome, U(Esquerda), U(Topo), U(Largura), U(Altura));
  T.Fonte = Fonte;
  T.Alinhamento = Alinhamento(Justificacao);
  T.Rotacao = Rotacao;
  // A negative width counts as 0 here and also lets the text set the width.
  T.AutoTamanho = Largura <= 0;
  T.Texto = Texto;
  return T;
}

Rel::TMemo& PoeMemo(Rel::TBanda& Banda, const std::string& Nome, const Rel::TFonte& Fonte,
                    const std::string& Justificacao, double Esquerda, double Topo, double Largura, double Altura,
                    const std::string& Texto) {
  auto& M = Banda.Adiciona<Rel::TMemo>(Nome, U(Esquerda), U(Topo), U(Largura), U(Altura));
  M.Fonte = Fonte;
  M.Alinhamento = Alinhamento(Justificacao);
  M.Texto = Texto;
  return M;
}

Rel::TCodigoBarras& PoeCodigoBarras(Rel::TBanda& Banda, double LarguraBanda, int Rotacao, Rel::TTipoCodigoBarras Tipo,
                                    const std::string& Justificacao, const std::string& Nome, double Esquerda,
                                    double Topo, double Altura, double LarguraBarra, const std::string& Valor) {
  const Rel::TAlinhamento Lado = Alinhamento(Justificacao);
  // The engine aligns the code inside a box, so the box is chosen to make Esquerda the code's
  // anchor. For left justification it runs from Esquerda to the band's right edge.
  double X = Esquerda, L = LarguraBanda - Esquerda;
  // The box ends at Esquerda, which puts the code's right side there.
  if (Lado == Rel::TAlinhamento::Direita) X = 0, L = Esquerda;
  if (Lado == Rel::TAlinhamento::Centro) {
    // The widest box centred on Esquerda that stays within the band. In a band of 100, Esquerda 30
    // gives a half of 30 and a box from 0 to 60; Esquerda 80 gives a half of 20 and a box from 60
    // to 100.
    const double Meia = std::min(Esquerda, LarguraBanda - Esquerda);
    X = Esquerda - Meia, L = 2 * Meia;
  }
  auto& C = Banda.Adiciona<Rel::TCodigoBarras>(Nome, U(X), U(Topo), U(L), U(Altura));
  C.Tipo = Tipo;
  C.Texto = Valor;
  C.LarguraModulo = U(LarguraBarra);
  C.Alinhamento = Lado;
  C.Rotacao = Rotacao;
  return C;
}

Rel::TLinha& PoeLinha(Rel::TBanda& Banda, const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                      double Esquerda, double Topo, double Largura, double Altura) {
  auto& L = Banda.Adiciona<Rel::TLinha>(Nome, U(Esquerda), U(Topo), U(Largura), U(Altura));
  // The width is tested first, so a line with both sizes 0 is vertical.
  L.Orientacao = Largura <= 0  ? Rel::TOrientacaoLinha::Vertical
                 : Altura <= 0 ? Rel::TOrientacaoLinha::Horizontal
                               : Rel::TOrientacaoLinha::Diagonal;
  L.Cor = Cor;
  // The line width is passed on as given, without the conversion the position and size go through;
  // PoeCaixa does the same with its border.
  L.LarguraLinha = LarguraLinha;
  return L;
}

Rel::TCaixa& PoeCaixa(Rel::TBanda& Banda, const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                      double LarguraLinha, double Esquerda, double Topo, double Largura, double Altura, bool Elipse) {
  auto& C = Banda.Adiciona<Rel::TCaixa>(Nome, U(Esquerda), U(Topo), U(Largura), U(Altura));
  C.Elipse = Elipse;
  C.CorBorda = Cor;
  C.CorFundo = CorFundo;
  C.LarguraBorda = LarguraLinha;
  return C;
}

Rel::TImagem& PoeImagem(Rel::TBanda& Banda, const std::string& Nome, std::string_view Imagem, double Esquerda,
                        double Topo, double Largura, double Altura) {
  auto& I = Banda.Adiciona<Rel::TImagem>(Nome, U(Esquerda), U(Topo), U(Largura), U(Altura));
  I.Esticada = true;
  I.CarregaDados(Imagem);
  return I;
}
