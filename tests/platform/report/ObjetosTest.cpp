/*
 * Checks how report objects are laid out and drawn by building small reports, preparing them and
 * examining the output. Most tests place objects in the single band of TPaginaUnica, whose zero
 * margins let band coordinates serve as page coordinates. Colours and edges are read with Pixel
 * from a page image at 96 dpi, where one report unit is one pixel. Text positions are read back
 * from a generated PDF through Palavras, in millimetres, so expected units go through Mm. Where
 * text size decides the layout, MedeTexto supplies the expected width or growth instead of a fixed
 * number.
 */
#include "platform/report/Objetos.h"

#include <sstream>

#include <gtest/gtest.h>

#include "Ferramentas.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"
#include "platform/report/Unidades.h"

using namespace Rel;

namespace {

constexpr TCor Vermelho = Cor(255, 0, 0), Azul = Cor(0, 0, 255), Verde = Cor(0, 160, 0);

// A report whose title band starts at the top-left corner of the page, so
// that band units are page units.
struct TPaginaUnica {
  // Must be declared before Banda: members are initialised in declaration order, and Banda refers
  // to a band created inside R.
  TRelatorio R;
  TBanda& Banda;
  explicit TPaginaUnica(double Altura = 600) : Banda(R.AdicionaBanda(TTipoBanda::Titulo, "tit", Altura)) {
    R.Margens = {0, 0, 0, 0};
  }
};

// The colour at a point in report units of a page image at 96 dpi.
TCor Pixel(const TImagemPagina& Imagem, double X, double Y) {
  // The index is row by row, with fractions cut off. The mask drops the top byte so that the value
  // compares equal to a TCor.
  return Imagem.Pixels.at(static_cast<size_t>(Y) * Imagem.Largura + static_cast<size_t>(X)) & 0xFFFFFF;
}

// Despite the name, Formato decides the encoding. The box covers the whole 20 x 10 mm page and has
// no border, so the picture is red up to its edges.
std::string PngVermelho(TFormatoImagem Formato) {
  TRelatorio R;
  R.Papel = {20, 10};
  R.Margens = {0, 0, 0, 0};
  auto& Caixa = R.AdicionaBanda(TTipoBanda::Titulo, "t", UnidadesDeMm(10))
                    .Adiciona<TCaixa>("c", 0, 0, UnidadesDeMm(20), UnidadesDeMm(10));
  Caixa.CorFundo = Vermelho;
  Caixa.LarguraBorda = 0;
  std::ostringstream Saida;
  GravaImagem(R.Prepara(), 0, Saida, {Formato, 96, 95});
  return Saida.str();
}

// JPEG is lossy, so pure red may come back slightly changed; a red above 200 with green and blue
// below 60 is accepted.
bool Avermelhado(TCor C) { return (C >> 16) > 200 && ((C >> 8) & 0xFF) < 60 && (C & 0xFF) < 60; }

}  // namespace

TEST(Texto, AlinhamentoQuebraECorte) {
  TPaginaUnica P;
  // Boxes start at X 100. With the default width of 400 the right edge is at 500 and the centre at
  // 300, the numbers checked below. Wrapped boxes get a height of 100 to hold several lines, the
  // others 16.
  auto Caixa = [&](const std::string& Texto, double Y, TAlinhamento Alinhamento, bool Quebra, double Largura = 400) {
    auto& R = P.Banda.Adiciona<TRotulo>("r", 100, Y, Largura, Quebra ? 100 : 16);
    R.Texto = Texto;
    R.Alinhamento = Alinhamento;
    R.QuebraLinha = Quebra;
    return &R;
  };
  Caixa("Esquerda", 0, TAlinhamento::Esquerda, false);
  Caixa("Centro", 20, TAlinhamento::Centro, false);
  Caixa("Direita", 40, TAlinhamento::Direita, false);
  Caixa("Cortado rente ao limite da caixa estreita", 60, TAlinhamento::Esquerda, false, 90);
  Caixa("quebra em palavras numa coluna fina de cento e vinte", 80, TAlinhamento::Esquerda, true, 120);
  Caixa("justificado justificado justificado justificado justificado justificado fim", 200,
        TAlinhamento::Justificado, true, 200);
  auto Vertical = [&](const std::string& Texto, double X, TAlinhamentoVertical Alinhamento) {
    // These boxes span Y 400 to 500, so centred text has its middle at 450 and bottom-aligned text
    // ends at 500.
    auto& R = P.Banda.Adiciona<TRotulo>("v", X, 400, 150, 100);
    R.Texto = Texto;
    R.AlinhamentoVertical = Alinhamento;
  };
  Vertical("Meio", 100, TAlinhamentoVertical::Centro);
  Vertical("Base", 300, TAlinhamentoVertical::Base);

  TPastaTemporaria Pasta;
  const auto W = Palavras(P.R.Prepara(), Pasta);
  EXPECT_NEAR(Procura(W, "Esquerda").X0, Mm(100), Tolerancia);
  EXPECT_NEAR((Procura(W, "Centro").X0 + Procura(W, "Centro").X1) / 2, Mm(300), Tolerancia);
  EXPECT_NEAR(Procura(W, "Direita").X1, Mm(500), Tolerancia);
  // Cut: only what fits in the box is written.
  EXPECT_EQ(Procura(W, "Cortado").Pagina, 1);
  for (const auto& Palavra : W) {
    EXPECT_NE(Palavra.Texto, "estreita");
    // This range holds just the row laid out at Y 60. Its box runs from 100 to 190, and 0.3 mm is
    // allowed for glyph rounding.
    if (Palavra.Y0 > Mm(55) && Palavra.Y0 < Mm(75)) {
      EXPECT_LE(Palavra.X1, Mm(190) + 0.3) << Palavra.Texto;
    }
  }
  // Wrapped: several lines, none wider than its box.
  double Linhas = 0, UltimoY = 0;
  for (const auto& Palavra : W) {
    // Keeps the wrapped box at Y 80 and leaves out the cut row above it and the justified box at
    // 200. The wrapped box's right edge is 100 + 120 = 220.
    if (Palavra.Y0 < Mm(78) || Palavra.Y0 > Mm(190)) continue;
    EXPECT_LE(Palavra.X1, Mm(220) + 0.3) << Palavra.Texto;
    // Words of one line share their top, so a step down of more than 0.5 mm counts as a new line.
    // Starting from 0 makes the first line count too.
    if (Palavra.Y0 > UltimoY + 0.5) {
      ++Linhas;
      UltimoY = Palavra.Y0;
    }
  }
  EXPECT_GE(Linhas, 3);
  // Justified: full lines reach the right edge, the last one does not.
  EXPECT_NEAR((Procura(W, "Meio").Y0 + Procura(W, "Meio").Y1) / 2, Mm(450), Tolerancia);
  EXPECT_NEAR(Procura(W, "Base").Y1, Mm(500), Tolerancia);
  const TPalavra& Fim = Procura(W, "fim");
  // The justified box ends at 300. Its last line has to stop at least 5 mm short of that, since it
  // is not stretched.
  EXPECT_LT(Fim.X1, Mm(300) - 5);
  // Looks at the lines above the one with "fim", and there only at words that end beyond 250,
  // which are the last of their line. Words further left say nothing about the right edge.
  for (const auto& Palavra : W)
    if (Palavra.Y0 > Mm(195) && Palavra.Y0 < Fim.Y0 - 0.5 && Palavra.X1 > Mm(250)) {
      EXPECT_NEAR(Palavra.X1, Mm(300), 0.3) << Palavra.Texto;
    }
}

TEST(Texto, AutoTamanhoERotacao) {
  TPaginaUnica P;
  auto& Auto = P.Banda.Adiciona<TRotulo>("auto", 100, 0, 300, 16);
  Auto.Texto = "Largura do texto";
  Auto.AutoTamanho = true;
  // Right alignment decides which edge stays fixed when the label shrinks to its text: the box
  // spans 100 to 400, so 400 remains and the left edge moves to 400 - Largura.
  Auto.Alinhamento = TAlinhamento::Direita;
  Auto.CorFundo = Azul;
  auto& Girado = P.Banda.Adiciona<TRotulo>("girado", 100, 100, 16, 200);
  Girado.Texto = "Vertical";
  Girado.Rotacao = 90;
  Girado.Alinhamento = TAlinhamento::Centro;

  const auto Documento = P.R.Prepara();
  // Held by its right edge, as wide as its text: the background shows where.
  const double Largura = MedeTexto(Auto.Fonte, Auto.Texto).Largura;
  const TImagemPagina Imagem = ImagemPagina(Documento, 0, 96);
  // Three units left of the text's start the page must be white, and one unit to its right the
  // background must be blue. Together they pin the label's left edge.
  EXPECT_EQ(Pixel(Imagem, 400 - Largura - 3, 8), clBranco);
  EXPECT_EQ(Pixel(Imagem, 400 - Largura + 1, 1), Azul);
  // Turned 90 degrees: taller than wide, centred along the box's height.
  TPastaTemporaria Pasta;
  const auto W = Palavras(Documento, Pasta);
  // The box is 16 wide and 200 high from (100, 100), so the turned word must be centred at Y 200
  // and stay between X 100 and 116.
  const TPalavra& V = Procura(W, "Vertical");
  EXPECT_GT(V.Y1 - V.Y0, 2 * (V.X1 - V.X0));
  EXPECT_NEAR((V.Y0 + V.Y1) / 2, Mm(200), Tolerancia);
  EXPECT_GE(V.X0, Mm(100) - 0.3);
  EXPECT_LE(V.X1, Mm(116) + 0.3);
}

TEST(Texto, QuebrasDeLinha) {
  const TFonte Fonte;
  // Called without a width, MedeTexto breaks only at line breaks in the text, so this is the
  // height of one line.
  const double Linha = MedeTexto(Fonte, "a").Altura;
  EXPECT_NEAR(MedeTexto(Fonte, "a\nb").Altura, 2 * Linha, 0.01);
  // A carriage return and line feed pair is one break; counting each character would give three
  // lines.
  EXPECT_NEAR(MedeTexto(Fonte, "a\r\nb").Altura, 2 * Linha, 0.01);
  // The limit is one unit wider than "uma linha", so a third word does not fit and the text wraps
  // into exactly two lines.
  EXPECT_NEAR(MedeTexto(Fonte, "uma linha uma linha", MedeTexto(Fonte, "uma linha").Largura + 1).Altura, 2 * Linha,
              0.01);
}

TEST(Texto, CorESublinhado) {
  TPaginaUnica P;
  auto& R = P.Banda.Adiciona<TRotulo>("r", 100, 100, 300, 30);
  R.Texto = "sublinhado";
  // The flags after the size are bold, italic and underline, followed by the colour.
  R.Fonte = {"Arial", 14, false, false, true, Vermelho};
  const TImagemPagina Imagem = ImagemPagina(P.R.Prepara(), 0, 96);
  const double Largura = MedeTexto(R.Fonte, R.Texto).Largura;
  int Escuros = 0, MaiorLinha = 0;
  for (int Y = 100; Y < 130; ++Y) {
    int NaLinha = 0;
    for (int X = 100; X < 400; ++X) {
      const TCor C = Pixel(Imagem, X, Y);
      // Pixels at glyph edges are blends of red and white. Both have a red channel of 255, so each
      // pixel that is not white must keep 0xFF there; a lower value would mean another colour was
      // drawn.
      if (C == clBranco) continue;
      ++Escuros;
      EXPECT_EQ(C >> 16, 0xFFu) << X << ", " << Y;  // red on white, never black
      ++NaLinha;
    }
    // Rows through the letters have gaps between the strokes. A row with more than 90% of the
    // text's width coloured can only be the underline.
    MaiorLinha = std::max(MaiorLinha, NaLinha);
  }
  EXPECT_GT(Escuros, 100);
  EXPECT_GT(MaiorLinha, 0.9 * Largura);  // the underline runs under the whole word
}

// Arial, Times New Roman and Courier New are drawn with the Liberation fonts,
// which have their metrics.
TEST(Texto, FamiliasComAsMetricasDasOriginais) {
  const struct {
    const char* Nome;
    bool Negrito, Italico;
    const char* Familia;
    const char* Embutida;
  } Casos[] = {{"Arial", true, false, "Liberation Sans", "LiberationSans-Bold"},
               {"Times New Roman", false, true, "Liberation Serif", "LiberationSerif-Italic"},
               {"Courier New", false, false, "Liberation Mono", "LiberationMono"}};
  TPaginaUnica P;
  double Y = 0;
  for (const auto& C : Casos) {
    // Each label gets its own row, 20 units below the previous one, starting at 20.
    auto& R = P.Banda.Adiciona<TRotulo>(C.Nome, 0, Y += 20, 400, 16);
    R.Texto = C.Nome;
    R.Fonte = {C.Nome, 10, C.Negrito, C.Italico};
  }
  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "fontes.pdf";
  GravaPdf(P.R.Prepara(), Arquivo);
  std::string Fontes;
  // Stops the test on failure, because the checks below would have no font list to search.
  ASSERT_EQ(Executa({"pdffonts", Arquivo}, &Fontes), 0);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Searched as a substring, since pdffonts puts a subset tag before the name of a partly
    // embedded font and adds further columns.
    EXPECT_NE(Fontes.find(C.Embutida), std::string::npos) << Fontes;
    // Both names must lead to the same font, so the widths are compared exactly, without a
    // tolerance.
    EXPECT_EQ(MedeTexto({C.Nome, 10}, "Medida").Largura, MedeTexto({C.Familia, 10}, "Medida").Largura);
  }
  // Courier New is fixed-width: 0.6 of the size per character.
  EXPECT_NEAR(MedeTexto({"Courier New", 10}, "iiiiiiiiii").Largura, UnidadesDePontos(60), 0.01);
  // The widest letter must measure the same as the narrowest: 10 characters x 0.6 x 10 points = 60
  // points.
  EXPECT_NEAR(MedeTexto({"Courier New", 10}, "MMMMMMMMMM").Largura, UnidadesDePontos(60), 0.01);
}

// Colours of boxes, lines, borders and backgrounds; the later object drawn
// over the earlier, unless brought to the front; a box around a growing memo
// and a vertical line beside it stretch with it.
TEST(Objetos, CaixasLinhasCoresEOrdem) {
  TPaginaUnica P(100);
  P.Banda.CorFundo = Cor(230, 230, 230);
  auto& Caixa = P.Banda.Adiciona<TCaixa>("caixa", 10, 10, 100, 40);
  Caixa.CorFundo = Vermelho;
  Caixa.CorBorda = Verde;
  Caixa.LarguraBorda = 4;
  // Covers X 60 to 160 and Y 20 to 40, overlapping the red box, which ends at X 110. The point
  // (80, 30) lies in both and shows which is on top.
  auto& Cobre = P.Banda.Adiciona<TCaixa>("cobre", 60, 20, 100, 20);
  Cobre.CorFundo = Azul;
  Cobre.LarguraBorda = 0;
  auto& Linha = P.Banda.Adiciona<TLinha>("linha", 200, 30, 100, 0);
  Linha.Cor = Azul;
  Linha.LarguraLinha = 3;
  auto& Moldura = P.Banda.Adiciona<TCaixa>("moldura", 400, 60, 120, 16);
  Moldura.LarguraBorda = 2;
  auto& Divisor = P.Banda.Adiciona<TLinha>("divisor", 530, 0, 0, 100);
  Divisor.Orientacao = TOrientacaoLinha::Vertical;
  Divisor.LarguraLinha = 2;
  auto& Sublinhado = P.Banda.Adiciona<TRotulo>("bordas", 600, 10, 100, 20);
  Sublinhado.Bordas.Inferior = true;
  Sublinhado.Bordas.Cor = Vermelho;
  Sublinhado.Bordas.Largura = 2;
  auto& Tracejada = P.Banda.Adiciona<TLinha>("tracejada", 10, 70, 120, 0);
  Tracejada.Estilo = TEstiloLinha::Tracejada;
  Tracejada.LarguraLinha = 2;
  auto& Diagonal = P.Banda.Adiciona<TLinha>("diagonal", 200, 50, 40, 40);
  Diagonal.Orientacao = TOrientacaoLinha::Diagonal;
  Diagonal.LarguraLinha = 2;
  // Sits 2 units inside the frame on each side: the frame spans 400 to 520 by 60 to 76, the memo
  // 402 to 518 by 62 to 74.
  auto& Memo = P.Banda.Adiciona<TMemo>("memo", 402, 62, 116, 12);
  Memo.Texto = "um memorando que cresce por várias linhas dentro da sua moldura";
  Memo.AutoTamanho = true;
  // The memo's text height at its width of 116, less its designed height of 12. The frame, the
  // divider and the band must all lengthen by this much.
  const double Crescimento = MedeTexto(Memo.Fonte, Memo.Texto, 116).Altura - 12;
  // With little or no growth, the points below could not tell a stretched object from one that
  // kept its size.
  ASSERT_GT(Crescimento, 20);

  auto Confere = [&](std::initializer_list<std::tuple<double, double, TCor>> Pontos) {
    // The report is prepared again on each call, so the second call sees the drawing order changed
    // in between.
    const TImagemPagina Imagem = ImagemPagina(P.R.Prepara(), 0, 96);
    for (const auto& [X, Y, Esperada] : Pontos)
      EXPECT_EQ(Pixel(Imagem, X, Y), Esperada) << X << ", " << Y;
  };
  // Points near an edge come in pairs, one on the object and one just off it. The frame's bottom
  // moves from 76 to 76 + Crescimento, so 3 above that its left side is black and 4 below it the
  // band's background shows. The dashed line starts at 10: its first dash runs to 18 and the gap
  // to 22, so 12 is black and 20 is not. The diagonal from (200, 50) to (240, 90) passes through
  // (220, 70) but not (230, 70).
  Confere({{30, 30, Vermelho},
           {10, 30, Verde},
           {80, 30, Azul},
           {250, 30, Azul},
           {250, 26, Cor(230, 230, 230)},
           {400, 76 + Crescimento - 3, clPreto},
           {460, 76 + Crescimento, clPreto},
           {400, 76 + Crescimento + 4, Cor(230, 230, 230)},
           {530, 100 + Crescimento - 3, clPreto},
           {600, 100 + Crescimento - 3, Cor(230, 230, 230)},
           {650, 30, Vermelho},
           {650, 10, Cor(230, 230, 230)},
           {12, 70, clPreto},  // dashes of 8 with gaps of 4
           {20, 70, Cor(230, 230, 230)},
           {220, 70, clPreto},
           {230, 70, Cor(230, 230, 230)}});
  // The overlap at (80, 30), blue until now, must turn red.
  P.Banda.TrazParaFrente(Caixa);
  Confere({{80, 30, Vermelho}});
}

TEST(Objetos, PainelAgrupaECresceComSeusObjetos) {
  TPaginaUnica P(100);
  // Margins are in millimetres, so the expected positions below add 10 outside Mm.
  P.R.Margens = {10, 10, 10, 10};
  auto& Painel = P.Banda.Adiciona<TPainel>("painel", 50, 20, 200, 30);
  Painel.CorFundo = Cor(200, 200, 255);
  // Positions inside a panel are relative to it: the label at (10, 2) in a panel at (50, 20)
  // appears at (60, 22) of the band.
  auto& Dentro = Painel.Adiciona<TRotulo>("dentro", 10, 2, 100, 14);
  Dentro.Texto = "Dentro";
  auto& Memo = Painel.Adiciona<TMemo>("memo", 10, 16, 180, 12);
  Memo.Texto = "texto do painel que cresce e faz o painel crescer também por mais linhas";
  Memo.AutoTamanho = true;
  // Starts below the panel, which ends at 50, so it has to move down by as much as the panel
  // grows.
  auto& Abaixo = P.Banda.Adiciona<TRotulo>("abaixo", 50, 60, 100, 14);
  Abaixo.Texto = "Abaixo";
  // The band's search also reaches objects nested in a panel, and an unknown name gives a null
  // pointer.
  EXPECT_EQ(P.Banda.Procura("memo"), &Memo);
  EXPECT_EQ(P.Banda.Procura("nenhum"), nullptr);

  TPastaTemporaria Pasta;
  const auto W = Palavras(P.R.Prepara(), Pasta);
  const double Crescimento = MedeTexto(Memo.Fonte, Memo.Texto, 180).Altura - 12;
  EXPECT_NEAR(Procura(W, "Dentro").X0, 10 + Mm(60), Tolerancia);
  EXPECT_NEAR(Procura(W, "Dentro").Y0, 10 + Mm(22), Tolerancia);
  EXPECT_NEAR(Procura(W, "Abaixo").Y0, 10 + Mm(60 + Crescimento), Tolerancia);
}

TEST(Objetos, InformacoesDoSistema) {
  TPaginaUnica P;
  const struct {
    TTipoInfo Info;
    const char* Prefixo;
  } Casos[] = {{TTipoInfo::NumeroPagina, "fl."}, {TTipoInfo::TotalPaginas, "de"}, {TTipoInfo::PaginaDeTotal, "Folha"},
               {TTipoInfo::Data, "Data"},        {TTipoInfo::Hora, "Hora"},       {TTipoInfo::DataHora, "Impresso"}};
  double Y = 0;
  for (const auto& C : Casos) {
    // One row per case, 20 units apart, so the page's words read in the order of Casos.
    auto& I = P.Banda.Adiciona<TInfoSistema>("info", 0, Y += 20, 400, 16);
    I.Info = C.Info;
    I.Texto = std::string(C.Prefixo) + " ";
  }
  const TDateTime Antes = Now();
  TPastaTemporaria Pasta;
  const std::string Texto = TextoDaPagina(Palavras(P.R.Prepara(), Pasta), 1);
  const std::string Data = FormatDateTime("dd/mm/yyyy", Antes);
  // A find result of 0 means that the page begins with this text. The expectation stops after
  // "Hora " because the time itself depends on the clock; for the same reason the line below looks
  // for "Impresso" at any position.
  EXPECT_EQ(Texto.find("fl. 1 de 1 Folha 1/1 Data " + Data + " Hora "), 0u) << Texto;
  EXPECT_NE(Texto.find("Impresso " + Data + " "), std::string::npos) << Texto;
}

// Logos: a picture fitted to its box keeping its shape and centred, stretched
// to the box, or at one unit per pixel from the corner.
TEST(Imagem, PngEJpegEscalonadosECentralizados) {
  for (TFormatoImagem Formato : {TFormatoImagem::Png, TFormatoImagem::Jpeg}) {
    SCOPED_TRACE(Formato == TFormatoImagem::Png ? "PNG" : "JPEG");
    const std::string Dados = PngVermelho(Formato);  // 76 x 38 pixels
    TPaginaUnica P;
    auto Imagem = [&](double X, bool Escalonada, bool Centralizada, bool Esticada) {
      auto& I = P.Banda.Adiciona<TImagem>("img", X, 0, 200, 200);
      EXPECT_TRUE(I.CarregaDados(Dados));
      I.Escalonada = Escalonada;
      I.Centralizada = Centralizada;
      I.Esticada = Esticada;
    };
    // Fitted: 76 x 38 grows to 200 x 100 and is centred in the 200-high box, filling Y 50 to 150.
    // That makes (5, 55) red and leaves Y 40 and 160 white.
    Imagem(0, true, true, false);
    // Stretched: the picture fills the whole box from 250 to 450, so points near two opposite
    // corners are red.
    Imagem(250, false, false, true);
    // Natural size: the picture covers X 500 to 576 and Y 0 to 38, so (570, 30) is red and (580,
    // 45) is white.
    Imagem(500, false, false, false);
    const auto Documento = P.R.Prepara();
    const TImagemPagina Pagina = ImagemPagina(Documento, 0, 96);
    EXPECT_TRUE(Avermelhado(Pixel(Pagina, 100, 100)));
    EXPECT_TRUE(Avermelhado(Pixel(Pagina, 5, 55)));
    EXPECT_EQ(Pixel(Pagina, 100, 40), clBranco);
    EXPECT_EQ(Pixel(Pagina, 100, 160), clBranco);
    EXPECT_TRUE(Avermelhado(Pixel(Pagina, 260, 10)));
    EXPECT_TRUE(Avermelhado(Pixel(Pagina, 440, 190)));
    EXPECT_TRUE(Avermelhado(Pixel(Pagina, 570, 30)));
    EXPECT_EQ(Pixel(Pagina, 580, 45), clBranco);
    // A JPEG goes into the PDF as it is.
    std::ostringstream Pdf;
    GravaPdf(Documento, Pdf);
    // DCTDecode is the PDF filter for JPEG data. It must appear for the JPEG and be absent for the
    // PNG.
    EXPECT_EQ(Pdf.str().find("/DCTDecode") != std::string::npos, Formato == TFormatoImagem::Jpeg);
  }
  TImagem I;
  EXPECT_FALSE(I.CarregaDados("não é uma imagem"));
  EXPECT_TRUE(I.Vazia());
  EXPECT_TRUE(I.CarregaDados(PngVermelho(TFormatoImagem::Png)));
  // Loaded after a successful load on purpose: a failure must clear the earlier picture, not keep
  // it.
  EXPECT_FALSE(I.CarregaArquivo("/nao/existe/logo.png"));
  EXPECT_TRUE(I.Vazia());
}
