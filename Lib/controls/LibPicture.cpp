#include "Lib/controls/LibPicture.h"

#include <algorithm>
#include <string_view>

#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

namespace {
constexpr std::u32string_view LetrasAcentuadas = U"ÁÉÍÓÚÀÂÊÔÃÕÜÇáéíóúàâêôãõüç";

bool Letra(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || LetrasAcentuadas.find(c) != std::u32string_view::npos;
}
bool Digito(char32_t c) { return c >= U'0' && c <= U'9'; }
bool Entrada(char32_t c) { return std::u32string_view(U"XANxan9").find(c) != std::u32string_view::npos; }

// The picture character at i (from 1); 0 outside.
char32_t Em(const std::u32string& P, int i) {
  return i >= 1 && i <= static_cast<int>(P.size()) ? P[static_cast<size_t>(i - 1)] : 0;
}

int Tamanho(const std::u32string& P) { return static_cast<int>(P.size()); }

// The segment's picture from p up to the next literal.
std::u32string Segmento(const std::u32string& P, int p) {
  std::u32string S;
  for (int i = p; i <= Tamanho(P) && Entrada(P[static_cast<size_t>(i - 1)]); ++i) S += P[static_cast<size_t>(i - 1)];
  return S;
}

bool EhN(char32_t c) { return c == U'N' || c == U'n'; }
bool EhX(char32_t c) { return c == U'X' || c == U'x'; }

bool TodosIguais(std::u32string_view S) {
  return std::all_of(S.begin(), S.end(), [&](char32_t c) { return c == S.front(); });
}

// A run of N/n, then (Depois) or before it (Antes) a run of one other character only.
bool NComOutro(std::u32string_view S, bool NNoFim) {
  if (S.empty()) return false;
  const size_t Total = S.size();
  size_t N = 0;
  if (NNoFim) {
    while (N < Total && EhN(S[Total - 1 - N])) ++N;
    return N > 0 && TodosIguais(S.substr(0, Total - N));
  }
  while (N < Total && EhN(S[N])) ++N;
  return N > 0 && TodosIguais(S.substr(N));
}

bool DeslocaInsercao(const std::u32string& P, int p) {
  std::u32string S = Segmento(P, p);
  while (!S.empty() && EhX(S.back())) S.pop_back();
  return S.empty() || TodosIguais(S) || NComOutro(S, true);
}

bool DeslocaExclusao(const std::u32string& P, int p) {
  std::u32string S = Segmento(P, p);
  const size_t Inicio = std::min(S.size(), S.find_first_not_of(U"Xx"));
  S.erase(0, Inicio);
  return S.empty() || TodosIguais(S) || NComOutro(S, false);
}

// The text at least as long as the picture, so that every position can be written.
std::u32string Completo(const std::string& Text, const std::u32string& P) {
  std::u32string T = Utf8::ParaUtf32(Text);
  if (T.size() < P.size()) T.resize(P.size(), U' ');
  return T;
}

int FimSegmento(const std::u32string& P, int p) {
  const int Literal = ProximoLiteral(Utf8::DeUtf32(P), p);
  return Literal ? Literal - 1 : Tamanho(P);
}

void Escreve(std::u32string& T, const std::u32string& P, char32_t ch, bool Insere, int p) {
  if (Insere && Entrada(Em(P, p)) && DeslocaInsercao(P, p)) {
    const int Fim = FimSegmento(P, p);
    for (int i = Fim; i > p; --i) T[static_cast<size_t>(i - 1)] = T[static_cast<size_t>(i - 2)];
  }
  T[static_cast<size_t>(p - 1)] = ch;
}

void Apaga(std::u32string& T, const std::u32string& P, int p) {
  if (!DeslocaExclusao(P, p)) {
    T[static_cast<size_t>(p - 1)] = U' ';
    return;
  }
  const int Fim = FimSegmento(P, p);
  for (int i = p; i < Fim; ++i) T[static_cast<size_t>(i - 1)] = T[static_cast<size_t>(i)];
  T[static_cast<size_t>(Fim - 1)] = U' ';
}

int SoLiterais(const std::string& Picture) {
  Mensagem("A Picture:" + Picture + " só contém literias", 1, bmOk);
  return 0;
}
}  // namespace

bool PictureVazia(const std::string& Picture) { return Utf8::Apara(Picture).empty(); }

bool EhPosicaoEntrada(const std::string& Picture, int i) { return Entrada(Em(Utf8::ParaUtf32(Picture), i)); }

bool CaractereValido(char32_t ch, const std::string& Picture, int i) {
  switch (Em(Utf8::ParaUtf32(Picture), i)) {
    case U'9': return Digito(ch) || ch == U' ';
    case U'A':
    case U'a': return Letra(ch) || ch == U' ';
    case U'N':
    case U'n': return Letra(ch) || Digito(ch) || ch == U' ';
    case U'X':
    case U'x': return true;
    default: return false;
  }
}

bool AceitaCaractere(char32_t ch, int i, const std::string& Picture) {
  return EhPosicaoEntrada(Picture, i) && CaractereValido(ch, Picture, i);
}

int PrimeiraPosicaoEntrada(const std::string& Picture) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  for (int i = 1; i <= Tamanho(P); ++i)
    if (Entrada(Em(P, i))) return i;
  return SoLiterais(Picture);
}

int UltimaPosicaoEntrada(const std::string& Picture) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  for (int i = Tamanho(P); i >= 1; --i)
    if (Entrada(Em(P, i))) return i;
  return SoLiterais(Picture);
}

int PosicaoEntradaAnterior(const std::string& Picture, int n) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  for (int i = std::min(n, Tamanho(P)); i >= 1; --i)
    if (Entrada(Em(P, i))) return i;
  return 0;
}

int ProximaPosicaoEntrada(const std::string& Picture, int n) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  for (int i = std::max(n + 2, 1); i <= Tamanho(P); ++i)
    if (Entrada(Em(P, i))) return i;
  return 0;
}

int ProximoLiteral(const std::string& Picture, int n) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  for (int i = std::max(n + 1, 1); i <= Tamanho(P); ++i)
    if (!Entrada(Em(P, i))) return i;
  return 0;
}

int CursorAntes(int p, const std::string& Picture) { return p != 0 ? p - 1 : UltimaPosicaoEntrada(Picture); }

int CursorAntesOuInicio(int p, const std::string& Picture) {
  return (p != 0 ? p : PrimeiraPosicaoEntrada(Picture)) - 1;
}

std::string MascaraVazia(const std::string& Picture) {
  std::u32string P = Utf8::ParaUtf32(Picture);
  for (char32_t& c : P)
    if (Entrada(c)) c = U' ';
  return Utf8::DeUtf32(P);
}

std::string TextoSemLiterais(const std::string& Text, const std::string& Picture) {
  const std::u32string P = Utf8::ParaUtf32(Picture), T = Utf8::ParaUtf32(Text);
  std::u32string R;
  for (size_t i = 0; i < P.size(); ++i)
    if (Entrada(P[i])) R += i < T.size() ? T[i] : U' ';
  return Utf8::DeUtf32(R);
}

std::string AplicaPicture(const std::string& Raw, const std::string& Picture, bool MantemBrancos) {
  const std::u32string P = Utf8::ParaUtf32(Picture), Bruto = Utf8::ParaUtf32(Raw);
  std::u32string R;
  size_t Proximo = 0;
  for (char32_t c : P) R += Entrada(c) ? (Proximo < Bruto.size() ? Bruto[Proximo++] : U' ') : c;
  if (!MantemBrancos && !TemLiterais(Picture))
    while (!R.empty() && R.back() == U' ') R.pop_back();
  return Utf8::DeUtf32(R);
}

char32_t AplicaCharCase(char32_t ch, TEditCharCase CharCase) {
  if (CharCase == ecUpperCase) return Utf8::Maiuscula(ch);
  if (CharCase == ecLowerCase) return Utf8::Minuscula(ch);
  return ch;
}

std::string AplicaCharCase(const std::string& Text, TEditCharCase CharCase) {
  if (CharCase == ecUpperCase) return Utf8::Maiusculas(Text);
  if (CharCase == ecLowerCase) return Utf8::Minusculas(Text);
  return Text;
}

std::string FormataComPicture(const std::string& Text, const std::string& Picture, TEditCharCase CharCase,
                              bool MantemBrancos) {
  const std::string R =
      PictureVazia(Picture) ? Text : AplicaPicture(TextoSemLiterais(Text, Picture), Picture, MantemBrancos);
  return AplicaCharCase(R, CharCase);
}

std::string PictureAteDigitado(const std::string& Digitado, const std::string& Picture) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  std::u32string R;
  for (char32_t c : Utf8::ParaUtf32(Digitado)) {
    if (P.find(c) != std::u32string::npos && !Entrada(c)) {
      // A literal typed where the picture has it ends the level there.
      if (R.size() < P.size() && P[R.size()] == c) R += c;
      continue;
    }
    size_t i = R.size();
    while (i < P.size() && !Entrada(P[i])) ++i;
    if (i >= P.size() || !CaractereValido(c, Picture, static_cast<int>(i) + 1)) continue;
    R.append(P, R.size(), i - R.size());
    R += c;
  }
  return Utf8::DeUtf32(R);
}

bool TemLiterais(const std::string& Picture) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  return std::any_of(P.begin(), P.end(), [](char32_t c) { return !Entrada(c); });
}

std::string EscreveCaractere(const std::string& Text, const std::string& Picture, char32_t ch, bool Insere, int p) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  if (p < 1 || p > Tamanho(P)) return Text;
  std::u32string T = Completo(Text, P);
  Escreve(T, P, ch, Insere, p);
  return Utf8::DeUtf32(T);
}

std::string ApagaPosicao(const std::string& Text, const std::string& Picture, int p) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  if (p < 1 || p > Tamanho(P)) return Text;
  std::u32string T = Completo(Text, P);
  Apaga(T, P, p);
  return Utf8::DeUtf32(T);
}

std::string ApagaTrecho(const std::string& Text, const std::string& Picture, int p, int n) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  std::u32string T = Completo(Text, P);
  for (int i = std::min(p + n - 1, Tamanho(P)); i >= std::max(p, 1); --i)
    if (Entrada(Em(P, i))) Apaga(T, P, i);
  return Utf8::DeUtf32(T);
}

std::string ColaTexto(const std::string& Text, const std::string& Picture, const std::string& Clip, bool Insere,
                      int p, int& Literais) {
  const std::u32string P = Utf8::ParaUtf32(Picture);
  std::u32string T = Completo(Text, P);
  int Posicao = p;
  for (char32_t ch : Utf8::ParaUtf32(Clip)) {
    if (Posicao < 1 || Posicao > Tamanho(P)) break;
    if (!Entrada(Em(P, Posicao)) && ch != Em(P, Posicao)) {
      T[static_cast<size_t>(Posicao - 1)] = Em(P, Posicao);
      ++Literais;
      if (++Posicao > Tamanho(P)) break;
    }
    Escreve(T, P, ch, Insere, Posicao);
    ++Posicao;
  }
  return Utf8::DeUtf32(T);
}

std::string CortaTamanho(const std::string& Text, int n) {
  return n != 0 && Utf8::Tamanho(Text) > static_cast<size_t>(n) ? Utf8::Copia(Text, 0, static_cast<size_t>(n)) : Text;
}
