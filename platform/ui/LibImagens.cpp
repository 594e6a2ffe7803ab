/*
 * Draws the stock pictures in code from one table: each row gives a name, a size, a shape and a
 * colour. The first call of ImagemPadrao has Desenhadas build all the bitmaps, which goes through
 * the rows and has Desenha paint each shape through a TPincel, a brush confined to one area of the
 * bitmap. The bitmaps then stay in a static list in the table's order, so an index found by
 * IndiceImagemPadrao serves both the table and the list. Callers get plain pointers and must not
 * free them.
 */
#include "platform/ui/LibImagens.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The four Seta values must stay together and in this order: Desenha subtracts SetaEsq from them
// to get the direction 0 to 3 that Triangulo takes.
enum TDesenho { Disquete, Xis, Mais, Menos, Lapis, Lupa, Ficha, Grade, Pontos, SetaEsq, SetaDir,
                SetaCima, SetaBaixo, Impressora, Alerta, Erro, Informacao, Pergunta, Circular, Funil };

struct TModelo {
  const char* Nome;
  // The size of the whole bitmap: with Par set, 32 x 16 means two looks of 16 x 16.
  int Largura, Altura;
  TDesenho Desenho;
  // The main colour only; details such as paper, marks and handles have fixed colours in Desenha.
  uint32_t Cor;
  bool Par;    // enabled and disabled looks side by side
  int Barra;   // -1 none; else the side of a stop bar: 0 left, 1 right, 2 top, 3 bottom
  const char* Icone;  // the freedesktop icon name
};

// The top byte is the opacity, 0xFF in all of these, followed by red, green and blue.
constexpr uint32_t Verde = 0xFF1E8C1E, Vermelho = 0xFFC81E1E, Azul = 0xFF1E4EC8, Amarelo = 0xFFE8C020,
                   Cinza = 0xFF808080, Preto = 0xFF000000, Branco = 0xFFFFFFFF;

// The position of a row is the picture's public index, so a row moved or inserted in the middle
// changes what the callers' indexes show. The row count must match the constant: a missing row
// would leave a null Nome, which IndiceImagemPadrao would compare with.
constexpr TModelo Modelos[QuantidadeImagensPadrao] = {
    {"GRAVA", 32, 16, Disquete, Azul, true, -1, "document-save"},
    {"CANCELA", 32, 16, Xis, Vermelho, true, -1, "process-stop"},
    {"INCLUE", 32, 16, Mais, Verde, true, -1, "list-add"},
    {"EXCLUE", 32, 16, Menos, Vermelho, true, -1, "list-remove"},
    {"ALTERA", 32, 16, Lapis, Amarelo, true, -1, "accessories-text-editor"},
    {"PESQUISA", 32, 16, Lupa, Azul, true, -1, "edit-find"},
    {"EDIT", 32, 16, Ficha, Azul, true, -1, "x-office-document"},
    {"GRID", 32, 16, Grade, Azul, true, -1, "x-office-spreadsheet"},
    {"PONTOS", 32, 16, Pontos, Preto, true, -1, "view-more"},
    {"PRIMEIRO", 32, 16, SetaEsq, Azul, true, 0, "go-first"},
    {"ANTERIOR", 32, 16, SetaEsq, Azul, true, -1, "go-previous"},
    {"POSTERIOR", 32, 16, SetaDir, Azul, true, -1, "go-next"},
    {"ULTIMO", 32, 16, SetaDir, Azul, true, 1, "go-last"},
    {"IMPRIME", 32, 16, Impressora, Preto, true, -1, "document-print"},
    {"SETAPARABAIXO", 32, 16, SetaBaixo, Preto, true, -1, "go-down"},
    {"WARNING", 35, 35, Alerta, Amarelo, false, -1, "dialog-warning"},
    {"ERROR", 35, 35, Erro, Vermelho, false, -1, "dialog-error"},
    {"INFORMATION", 35, 35, Informacao, Azul, false, -1, "dialog-information"},
    {"CONFIRMATION", 35, 35, Pergunta, Azul, false, -1, "dialog-question"},
    {"PRIMEIROVERTICAL", 32, 16, SetaCima, Azul, true, 2, "go-top"},
    {"ANTERIORVERTICAL", 32, 16, SetaCima, Azul, true, -1, "go-up"},
    {"POSTERIORVERTICAL", 32, 16, SetaBaixo, Azul, true, -1, "go-down"},
    {"ULTIMOVERTICAL", 32, 16, SetaBaixo, Azul, true, 3, "go-bottom"},
    {"EXECUTA", 16, 16, SetaDir, Verde, false, -1, "media-playback-start"},
    {"ATUALIZA", 32, 16, Circular, Verde, true, -1, "view-refresh"},
    {"RETORNAREGISTRO", 46, 23, SetaEsq, Verde, true, 1, "edit-undo"},
    {"GRAVADETALHE", 32, 16, Disquete, Verde, true, -1, "document-save-as"},
    {"FILTRO_ON", 38, 23, Funil, Verde, true, -1, "edit-find-replace"},
    {"FILTRO_OFF", 38, 23, Funil, Cinza, true, -1, "edit-clear"},
};

// Draws one look into the square area (X0, Y0, L x A) of the picture.
class TPincel {
public:
  TPincel(TBitmap& B, int X0, int Y0, int L, int A) : FB(B), FX(X0), FY(Y0), FL(L), FA(A) {}
  // Coordinates count from the area's corner, and points outside it are dropped. The shapes can
  // thus overrun their area without painting into the other look of a pair.
  void Ponto(int X, int Y, uint32_t Cor) {
    if (X >= 0 && Y >= 0 && X < FL && Y < FA) FB.SetPixel(FX + X, FY + Y, Cor);
  }
  // A width or height of zero or less paints nothing, so small areas need no check in the callers.
  void Retangulo(int X, int Y, int L, int A, uint32_t Cor) {
    for (int J = Y; J < Y + A; ++J)
      for (int I = X; I < X + L; ++I) Ponto(I, J, Cor);
  }
  // Stamps a square of side Espessura at each step along the longer axis, which leaves no gaps.
  // Thickness 3 covers X - 1 to X + 1, thickness 4 covers X - 2 to X + 1.
  void Linha(int X1, int Y1, int X2, int Y2, int Espessura, uint32_t Cor) {
    const int Passos = std::max(std::abs(X2 - X1), std::abs(Y2 - Y1));
    for (int P = 0; P <= Passos; ++P) {
      // Multiplying before dividing makes the last step land exactly on X2, Y2. When both ends
      // coincide Passos is 0, and the test avoids the division and leaves one stamp.
      const int X = X1 + (Passos ? (X2 - X1) * P / Passos : 0), Y = Y1 + (Passos ? (Y2 - Y1) * P / Passos : 0);
      Retangulo(X - Espessura / 2, Y - Espessura / 2, Espessura, Espessura, Cor);
    }
  }
  // Paints the pixels whose centre lies within R and farther than Interno. The default of -1 is
  // below any distance, so it gives a full disc; a positive value gives a ring.
  void Circulo(double Cx, double Cy, double R, uint32_t Cor, double Interno = -1) {
    for (int Y = 0; Y < FA; ++Y)
      for (int X = 0; X < FL; ++X) {
        const double D = std::hypot(X + 0.5 - Cx, Y + 0.5 - Cy);
        if (D <= R && D > Interno) Ponto(X, Y, Cor);
      }
  }
  // A triangle pointing in the direction (0 left, 1 right, 2 up, 3 down) inside the box.
  void Triangulo(int X, int Y, int L, int A, int Direcao, uint32_t Cor) {
    for (int J = 0; J < A; ++J)
      for (int I = 0; I < L; ++I) {
        bool Dentro = false;
        // The pixel's centre as a fraction of the box, so the slopes fit any box. In an 8 x 8 box
        // pointing left, column 1 has Fx 0.1875 and admits 0.094 around the middle, which is two
        // rows; column 7 admits 0.469, which is all eight.
        const double Fx = (I + 0.5) / L, Fy = (J + 0.5) / A;
        switch (Direcao) {
          case 0: Dentro = std::abs(Fy - 0.5) <= Fx / 2; break;
          case 1: Dentro = std::abs(Fy - 0.5) <= (1 - Fx) / 2; break;
          case 2: Dentro = std::abs(Fx - 0.5) <= Fy / 2; break;
          default: Dentro = std::abs(Fx - 0.5) <= (1 - Fy) / 2; break;
        }
        if (Dentro) Ponto(X + I, Y + J, Cor);
      }
  }
  int L() const { return FL; }
  int A() const { return FA; }

private:
  TBitmap& FB;
  int FX, FY, FL, FA;
};

void Desenha(TPincel& P, const TModelo& M, uint32_t Cor) {
  // Most shapes are laid out in the largest centred square, of side C. One look of a 38 x 23 pair
  // is 19 x 23, so C is 19, Mx 0 and My 2.
  const int L = P.L(), A = P.A(), C = std::min(L, A);
  const int Mx = (L - C) / 2, My = (A - C) / 2;
  switch (M.Desenho) {
    case Disquete:
      P.Retangulo(Mx + 1, My + 1, C - 2, C - 2, Cor);
      P.Retangulo(Mx + 4, My + 2, C - 8, C / 3, Branco);
      P.Retangulo(Mx + 5, My + C - 6, C - 10, 4, Cinza);
      break;
    case Xis:
      P.Linha(Mx + 3, My + 3, Mx + C - 4, My + C - 4, 3, Cor);
      P.Linha(Mx + C - 4, My + 3, Mx + 3, My + C - 4, 3, Cor);
      break;
    // The plus is the upright bar here and then the level bar of the minus, hence the fall
    // through.
    case Mais: P.Retangulo(Mx + C / 2 - 2, My + 2, 4, C - 4, Cor); [[fallthrough]];
    case Menos: P.Retangulo(Mx + 2, My + C / 2 - 2, C - 4, 4, Cor); break;
    case Lapis:
      P.Linha(Mx + 3, My + C - 4, Mx + C - 4, My + 3, 4, Cor);
      P.Linha(Mx + 2, My + C - 3, Mx + 3, My + C - 4, 2, Preto);
      break;
    case Lupa:
      // A ring for the lens; the handle is drawn after it so that it covers the rim where they
      // meet.
      P.Circulo(Mx + C * 0.4, My + C * 0.4, C * 0.33, Cor, C * 0.2);
      P.Linha(Mx + C * 6 / 10, My + C * 6 / 10, Mx + C - 2, My + C - 2, 3, Preto);
      break;
    case Ficha:
      P.Retangulo(Mx + 2, My + 1, C - 4, C - 2, Cor);
      // White inside the coloured sheet leaves a border of one pixel; the lines of text follow
      // every third row, at 4, 7 and 10 when C is 16.
      P.Retangulo(Mx + 3, My + 2, C - 6, C - 4, Branco);
      for (int Y = 4; Y < C - 3; Y += 3) P.Retangulo(Mx + 5, My + Y, C - 10, 1, Cor);
      break;
    case Grade:
      P.Retangulo(Mx + 1, My + 1, C - 2, C - 2, Branco);
      // With C at 16 the lines fall at 1, 5, 9 and 13, which leaves cells of three pixels.
      for (int I = 1; I < C; I += 4) {
        P.Retangulo(Mx + I, My + 1, 1, C - 2, Cor);
        P.Retangulo(Mx + 1, My + I, C - 2, 1, Cor);
      }
      break;
    case Pontos:
      for (int I = 0; I < 3; ++I) P.Retangulo(Mx + 2 + I * (C - 4) / 3, My + C / 2 - 1, 2, 2, Cor);
      break;
    case SetaEsq:
    case SetaDir:
    case SetaCima:
    case SetaBaixo: {
      // Gives 0 left, 1 right, 2 up or 3 down from the order of the enum.
      const int Direcao = M.Desenho - SetaEsq;
      P.Triangulo(Mx + C / 4, My + C / 4, C / 2, C / 2, Direcao, Cor);
      // The stop bar lies just beyond the triangle's box: with C at 16 the box spans 4 to 11, the
      // left bar 2 to 3 and the right bar 12 to 13.
      switch (M.Barra) {
        case 0: P.Retangulo(Mx + C / 4 - 2, My + C / 4, 2, C / 2, Cor); break;
        case 1: P.Retangulo(Mx + 3 * C / 4, My + C / 4, 2, C / 2, Cor); break;
        case 2: P.Retangulo(Mx + C / 4, My + C / 4 - 2, C / 2, 2, Cor); break;
        case 3: P.Retangulo(Mx + C / 4, My + 3 * C / 4, C / 2, 2, Cor); break;
        default: break;
      }
      break;
    }
    case Impressora:
      P.Retangulo(Mx + 4, My + 1, C - 8, 5, Branco);
      P.Retangulo(Mx + 1, My + 6, C - 2, C / 2 - 1, Cor);
      P.Retangulo(Mx + 4, My + C - 5, C - 8, 4, Branco);
      break;
    case Alerta:
      P.Triangulo(1, 1, L - 2, A - 3, 2, Cor);
      P.Retangulo(L / 2 - 2, A / 3, 4, A / 3, Preto);
      P.Retangulo(L / 2 - 2, A * 3 / 4, 4, 3, Preto);
      break;
    case Erro:
      P.Circulo(L / 2.0, A / 2.0, C / 2.0 - 1, Cor);
      P.Linha(L / 4 + 2, A / 4 + 2, L * 3 / 4 - 2, A * 3 / 4 - 2, 4, Branco);
      P.Linha(L * 3 / 4 - 2, A / 4 + 2, L / 4 + 2, A * 3 / 4 - 2, 4, Branco);
      break;
    case Informacao:
      P.Circulo(L / 2.0, A / 2.0, C / 2.0 - 1, Cor);
      P.Retangulo(L / 2 - 2, A / 5, 4, 4, Branco);
      P.Retangulo(L / 2 - 2, A * 2 / 5, 4, A * 2 / 5, Branco);
      break;
    case Pergunta:
      P.Circulo(L / 2.0, A / 2.0, C / 2.0 - 1, Cor);
      // The hook of the question mark is a whole ring four pixels thick, with the stem and the dot
      // below it.
      P.Circulo(L / 2.0, A * 0.38, C * 0.18, Branco, C * 0.18 - 4);
      P.Retangulo(L / 2 - 2, A / 2, 4, A / 6, Branco);
      P.Retangulo(L / 2 - 2, A * 3 / 4, 4, 3, Branco);
      break;
    case Circular:
      P.Circulo(Mx + C / 2.0, My + C / 2.0, C / 2.0 - 1, Cor, C / 2.0 - 4);
      P.Triangulo(Mx + C / 2, My, C / 3, C / 3, 1, Cor);
      break;
    case Funil:
      P.Triangulo(Mx + 1, My + 2, C - 2, C / 2, 3, Cor);
      P.Retangulo(Mx + C / 2 - 2, My + C / 2, 4, C / 2 - 2, Cor);
      break;
  }
}

// The grey look of a colour: its weighted brightness squeezed into 128 to 191, so that even black
// turns into a middle grey. Azul (30, 78, 200) weighs 7702, divided by 400 gives 19, and the grey
// is 147.
uint32_t Desabilitada(uint32_t Cor) {
  const uint32_t R = (Cor >> 16) & 0xFF, G = (Cor >> 8) & 0xFF, B = Cor & 0xFF;
  const uint32_t Cinzento = 128 + (R * 30 + G * 59 + B * 11) / 400;
  return 0xFF000000 | Cinzento << 16 | Cinzento << 8 | Cinzento;
}

std::vector<std::unique_ptr<TBitmap>> Desenhadas() {
  std::vector<std::unique_ptr<TBitmap>> R;
  for (const TModelo& M : Modelos) {
    auto B = std::make_unique<TBitmap>(M.Largura, M.Altura, 0);
    B->SetNomeIcone(M.Icone);
    // The width of one look; the second starts at this same offset.
    const int L = M.Par ? M.Largura / 2 : M.Largura;
    TPincel Habilitada(*B, 0, 0, L, M.Altura);
    Desenha(Habilitada, M, M.Cor);
    if (M.Par) {
      TPincel Cinzenta(*B, L, 0, L, M.Altura);
      // Only the main colour turns grey; the white, black and grey details of Desenha look the
      // same in both halves.
      Desenha(Cinzenta, M, Desabilitada(M.Cor));
    }
    R.push_back(std::move(B));
  }
  return R;
}

}  // namespace

TEstruturaImagem ImagemPadrao(int Indice) {
  // Built once, at the first call, even when that call's index is out of range. The list is not
  // changed afterwards, so the pointers hold until the program ends.
  static const auto Imagens = Desenhadas();
  if (Indice < 0 || Indice >= QuantidadeImagensPadrao) return {"", nullptr};
  return {Modelos[Indice].Nome, Imagens[Indice].get()};
}

// Compares exactly, case included, and draws nothing.
int IndiceImagemPadrao(const std::string& Nome) {
  for (int I = 0; I < QuantidadeImagensPadrao; ++I)
    if (Nome == Modelos[I].Nome) return I;
  return -1;
}
