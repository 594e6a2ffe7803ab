/*
 * Builds the command text for labels on a thermal printer, in the Eltron or the Datamax language
 * as the layout says, and hands it to the callback given at construction. Labels go side by side
 * in strips of Colunas positions. AdicionaRegistro fills strips from a record: each strip starts
 * with Cabecalho, takes its labels through Etiqueta, Campo and Item, and closes with Envia. A
 * strip not yet full stays in FComandos, with FNaTira counting its used positions, so the next
 * record can continue it. Finaliza must follow the last record to send what is still open.
 */
#include "Lib/printing/EtiquetasTermicas.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

const std::string CRLF = "\r\n";
const std::string STX = "\x02";

std::string N(int Valor) { return std::to_string(Valor); }
std::string Z2(int Valor) { return StrZero(2, 0, Valor); }
std::string Z3(int Valor) { return StrZero(3, 0, Valor); }
std::string Z4(int Valor) { return StrZero(4, 0, Valor); }
std::string D1(int Valor) { return Str(1, 0, false, Valor); }

// One character per value: 0 to 9 stay digits, 10 to 35 become A to Z (12 + 55 = 67, "C").
std::string B36(int Valor) {
  if (Valor >= 0 && Valor <= 9) return N(Valor);
  if (Valor >= 10) return std::string(1, static_cast<char>(Valor + 55));
  return N(Valor);
}

// Quarter turns counted from 0; an angle other than 90, 180 or 270 prints unrotated. Datamax
// counts from 1, so Campo adds one.
int RotacaoEltron(int Graus) {
  switch (Graus) {
    case 90: return 1;
    case 180: return 2;
    case 270: return 3;
    default: return 0;
  }
}

// EPL data between double quotes: a quote and a backslash are escaped.
std::string DadoEltron(const std::string& Valor) {
  std::string R;
  for (const char C : Valor) {
    if (C == '"' || C == '\\') R += '\\';
    R += C;
  }
  return '"' + R + '"';
}

// A Datamax record ends at the line end: no control character inside.
std::string DadoDatamax(const std::string& Valor) {
  std::string R;
  // The cast keeps accented bytes: as a signed char they would be negative and fail the >= 32
  // test.
  for (const char C : Valor)
    if (static_cast<unsigned char>(C) >= 32 && C != 127) R += C;
  return R;
}

std::string SoLetrasEDigitos(const std::string& Texto, std::size_t Limite) {
  std::string R;
  for (const char C : Texto)
    if (std::isalnum(static_cast<unsigned char>(C)) && R.size() < Limite) R += C;
  return R;
}

// True for an empty value and for one made only of zeros, such as "000".
bool SemCodigo(const std::string& Valor) {
  return Valor.find_first_not_of('0') == std::string::npos;
}

}  // namespace

TComandosTermicos::TComandosTermicos(const TLayoutTermico& Layout, std::vector<TCampoTermico> Campos,
                                     std::vector<TItemTermico> Itens, TEnvio Envia)
    : FLayout(Layout), FCampos(std::move(Campos)), FItens(std::move(Itens)), FEnvia(std::move(Envia)) {
  // AdicionaRegistro divides by Colunas, so zero must be stopped here.
  if (FLayout.Colunas < 1)
    throw std::runtime_error("Configuração de etiqueta térmica sem colunas: informe ao menos uma coluna.");
}

void TComandosTermicos::Cabecalho() {
  if (Eltron()) {
    FComandos += CRLF + "N" + CRLF + "JF" + CRLF + "D" + N(FLayout.Temperatura) + CRLF + "S2" + CRLF;
    if (FLayout.Altura != 0 || FLayout.EspacoEntreCarreiras != 0)
      FComandos += "Q" + N(FLayout.Altura) + "," + N(FLayout.EspacoEntreCarreiras) + CRLF;
  } else {
    FComandos += STX + "L" + CRLF + STX + "m" + CRLF + STX + "Q" + CRLF + "H" + Z2(FLayout.Temperatura) + CRLF +
                 "D11" + CRLF;
  }
}

void TComandosTermicos::Envia(int Quantidade) {
  if (Eltron())
    FComandos += "P" + N(Quantidade) + CRLF;
  else
    FComandos += "Q" + Z4(Quantidade) + CRLF + "E" + CRLF;
  // The buffer is emptied before the callback runs, so the next strip starts clean even if the
  // callback throws.
  const std::string Texto = std::move(FComandos);
  FComandos.clear();
  FEnvia(Texto);
}

// Example with 3 columns, 2 already used, and 8 labels: one completes the open strip, which is
// sent; 7 remain, so one full strip is sent with quantity 2; the last label opens a new strip and
// FNaTira becomes 1.
void TComandosTermicos::AdicionaRegistro(int Quantidade, const TMacroMetodo& Resolve) {
  const int C = FLayout.Colunas;
  int Resta = Quantidade;
  if (Resta < 1) return;
  // The open strip already has its header, so labels are only appended. If the record ends before
  // the strip is full, Resta reaches 0 and the steps below do nothing.
  if (FNaTira > 0) {
    const int Ate = std::min(FNaTira + Resta, C);
    for (int P = FNaTira + 1; P <= Ate; ++P) Etiqueta(P, Resolve);
    Resta -= Ate - FNaTira;
    FNaTira = Ate;
    if (FNaTira == C) {
      Envia(1);
      FNaTira = 0;
    }
  }
  const int Tiras = Resta / C;
  // Full strips hold identical labels, so one is composed and the printer repeats it.
  if (Tiras > 0) {
    Cabecalho();
    for (int P = 1; P <= C; ++P) Etiqueta(P, Resolve);
    Envia(Tiras);
  }
  const int Sobra = Resta - Tiras * C;
  if (Sobra > 0) {
    Cabecalho();
    for (int P = 1; P <= Sobra; ++P) Etiqueta(P, Resolve);
    FNaTira = Sobra;
  }
}

void TComandosTermicos::Finaliza() {
  if (FNaTira == 0) return;
  FNaTira = 0;
  Envia(1);
}

void TComandosTermicos::Etiqueta(int Posicao, const TMacroMetodo& Resolve) {
  // With margin 10 and width 200, position 3 starts at 10 + 200 * 2 = 410.
  const int X0 = FLayout.MargemEsquerda + FLayout.Largura * (Posicao - 1);
  for (const TCampoTermico& C : FCampos) Campo(C, C.Coluna + X0, Resolve);
  for (const TItemTermico& I : FItens) Item(I, I.Esquerda + X0);
}

void TComandosTermicos::Campo(const TCampoTermico& C, int X, const TMacroMetodo& Resolve) {
  std::string V;
  // A blank expression is not evaluated and leaves V empty; a text field still emits its command,
  // while a barcode is skipped.
  if (!Utf8::Apara(C.Expressao).empty())
    V = TKvInterpretador::TiraAspas(FInterpretador.AvaliaComMetodo(C.Expressao, Resolve));
  V = RetiraEnter(Utf8::Apara(V), " ");
  const int F = C.FK_FormatoImpressaoCampo;
  const int RE = RotacaoEltron(C.Rotacao);
  const int RD = RE + 1;
  const std::string Y = N(C.Linha);
  if (F == 1 || F == 8) {
    if (Eltron())
      FComandos += "A" + Z3(X) + "," + Y + "," + N(RE) + "," + N(C.Fonte) + ",1,1," + (C.Reverso ? "R" : "N") +
                   "," + DadoEltron(V) + CRLF;
    else
      FComandos += D1(RD) + D1(C.Fonte) + "11" + Z3(C.SubtipoFonte) + Z4(C.Linha) + Z4(X) + DadoDatamax(V) + CRLF;
  } else if (F >= 2 && F <= 7) {
    if (SemCodigo(V)) return;
    static const char* const TiposEltron[] = {"", "UA0", "3", "1", "2", "P"};
    static const char TiposDatamax[] = {' ', 'B', 'A', 'E', 'D', 'P'};
    const bool Ean13 = V.size() == 13;
    if (Eltron()) {
      // Format 2 picks its type by length: 13 characters give E30, another length E80. Formats 3
      // to 7 index the table from 1, so its first entry is never read.
      const std::string T = F == 2 ? (Ean13 ? "E30" : "E80") : TiposEltron[F - 2];
      FComandos += "B" + Z3(X) + "," + Y + "," + N(RE) + "," + T + "," + N(C.LarguraBarraFina) + "," +
                   N(C.LarguraBarraLarga) + "," + N(C.Altura) + "," + (C.CodBarrasVisivel ? "B" : "N") + "," +
                   DadoEltron(V) + CRLF;
    } else {
      const char T = F == 2 ? (Ean13 ? 'F' : 'G') : TiposDatamax[F - 2];
      // In Datamax the letter's case carries the readable text option: upper case prints it, lower
      // case omits it.
      const char Tipo = static_cast<char>(C.CodBarrasVisivel ? std::toupper(static_cast<unsigned char>(T))
                                                             : std::tolower(static_cast<unsigned char>(T)));
      FComandos += D1(RD) + Tipo + B36(C.LarguraBarraLarga) + B36(C.LarguraBarraFina) + Z3(C.Altura) +
                   Z4(C.Linha) + Z4(X) + DadoDatamax(V) + CRLF;
    }
  } else if (F == 9) {
    if (Eltron())
      FComandos += "b" + N(X) + "," + Y + ",P," + N(C.Comprimento) + "," + N(C.Altura) +
                   ",0,0,p000,000,00,0,1,6,4,0,0," + N(RE) + "," + DadoEltron(V) + CRLF;
    else
      FComandos += D1(RD) + "z" + B36(C.Comprimento) + B36(C.Altura) + "000" + Z4(C.Linha) + Z4(X) + "F0000000" +
                   DadoDatamax(V) + CRLF;
  }
}

void TComandosTermicos::Item(const TItemTermico& I, int X) {
  // An image is called by this name alone, Pk 42 giving "I0000042"; its graphic data is not part
  // of these commands.
  const std::string Nome = "I" + StrZero(7, 0, I.Pk);
  const int Y = I.Topo, E = I.EspessuraLinha, H = I.Altura;
  // Type 5 is a square: its height serves as width too and Largura is ignored.
  const int W = I.FK_TipoImagem == 5 ? I.Altura : I.Largura;
  const std::string CabecaDatamax = "1X11000" + Z4(Y) + Z4(X);
  switch (I.FK_TipoImagem) {
    case 1:
      if (Eltron())
        FComandos += "GG" + Z3(X) + "," + N(Y) + ",\"" + SoLetrasEDigitos(Nome, 8) + "\"" + CRLF;
      else
        FComandos += "1Y11000" + Z4(Y) + Z4(X) + SoLetrasEDigitos(Nome, 16) + CRLF;
      break;
    case 3:
      FComandos += Eltron() ? "LO" + N(X) + "," + N(Y) + "," + N(W) + "," + N(E) + CRLF
                            : CabecaDatamax + "l" + Z4(W) + Z4(E) + CRLF;
      break;
    case 4:
      FComandos += Eltron() ? "LO" + N(X) + "," + N(Y) + "," + N(E) + "," + N(H) + CRLF
                            : CabecaDatamax + "l" + Z4(E) + Z4(H) + CRLF;
      break;
    case 5:
    case 6:
      // Eltron takes the opposite corner, Datamax the size. At X 100, Y 20 with W and H 50, Eltron
      // gets 150 and 70, Datamax 50 and 50.
      FComandos += Eltron() ? "X" + N(X) + "," + N(Y) + "," + N(E) + "," + N(X + W) + "," + N(H + Y) + CRLF
                            : CabecaDatamax + "b" + Z4(W) + Z4(H) + Z4(E) + Z4(E) + CRLF;
      break;
    default:
      break;
  }
}
