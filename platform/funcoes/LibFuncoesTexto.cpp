/*
 * Handles UTF-8 text by character: most routines decode to char32_t, work there and encode the
 * result, so an accented letter is one position. Text positions are 1-based with 0 for "not
 * found", while list indexes are 0-based with -1. Cutting rests on Trecho, replacing on
 * Transforma, the formatted numbers on AplicaMascara, and splitting on ExtraiToken, which uses up
 * the text it is given. Some routines stay on bytes, where ASCII or a whole encoded separator
 * makes that exact.
 */
#include "platform/funcoes/LibFuncoesTexto.h"

#include <algorithm>
#include <cstdio>

#include "platform/interacao/LibMensagem.h"
#include "platform/base/Erros.h"
#include "platform/interacao/Interacao.h"

using Utf8::DeUtf32;
using Utf8::ParaUtf32;

namespace {

constexpr size_t NaoAchou = std::u32string::npos;

int Tamanho(std::string_view Texto) { return static_cast<int>(Utf8::Tamanho(Texto)); }

// A negative N would turn into a huge size_t, so it counts as 0.
std::string Repete(char32_t C, int N) { return DeUtf32(std::u32string(std::max(N, 0), C)); }

// Quantidade characters from the 1-based Inicio, clipped to the text.
std::string Trecho(std::string_view Texto, int Inicio, int Quantidade) {
  if (Quantidade <= 0) return {};
  return Utf8::Copia(Texto, std::max(Inicio, 1) - 1, Quantidade);
}

template <class Criterio>
std::string Filtra(std::string_view Texto, Criterio Aceita) {
  std::u32string R;
  for (char32_t C : ParaUtf32(Texto))
    if (Aceita(C)) R += C;
  return DeUtf32(R);
}

// Copies Texto and swaps matches on the way, without scanning what it has put in. A match that is
// refused moves on by one character, so an overlapping one is counted next: in "aaa" the second
// "aa" starts at index 1.
std::u32string Transforma(const std::u32string& Texto, const std::u32string& Procura,
                          const std::u32string& Substituto, int PrimeiraOcorrencia, int Limite) {
  int Ocorrencias = 0, DesdeAPrimeira = 0;
  // Counts the match just found and tells whether it is replaced.
  const auto Substitui = [&] {
    if (++Ocorrencias < PrimeiraOcorrencia) return false;
    return Limite == 0 || ++DesdeAPrimeira >= Limite;
  };
  std::u32string R;
  for (size_t I = 0; I < Texto.size();) {
    // Substitui changes the counters, so it has to stand behind the comparison and run for real
    // matches alone.
    if (Texto.compare(I, Procura.size(), Procura) == 0 && Substitui()) {
      R += Substituto;
      // An empty Procura matches at each character; the minimum of 1 keeps the loop moving.
      I += std::max<size_t>(Procura.size(), 1);
    } else {
      R += Texto[I++];
    }
  }
  return R;
}

bool CasaComCuringa(std::u32string_view Padrao, std::u32string_view Texto, char32_t Curinga) {
  if (Padrao.size() != Texto.size()) return false;
  for (size_t I = 0; I < Padrao.size(); ++I)
    if (Padrao[I] != Curinga && Padrao[I] != Texto[I]) return false;
  return true;
}

std::u32string Maiusculas(std::u32string Texto) {
  for (char32_t& C : Texto) C = Utf8::Maiuscula(C);
  return Texto;
}

template <class Igual>
int PosicaoNaLista(const std::vector<std::string>& Lista, Igual EhIgual) {
  const auto Achado = std::find_if(Lista.begin(), Lista.end(), EhIgual);
  return Achado == Lista.end() ? -1 : static_cast<int>(Achado - Lista.begin());
}

// Digitos is a minimum width: with 2, code 10 gives "0A" and code 8364 gives "20AC".
std::string Hexa(unsigned Valor, int Digitos = 2) {
  char B[16];
  std::snprintf(B, sizeof B, "%0*X", Digitos, Valor);
  return B;
}

int ValorHexa(char32_t C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// Each "9" of the mask takes the next character of the text; the other
// characters of the mask stand as they are.
std::string AplicaMascara(std::string_view Digitos, std::u32string_view Mascara) {
  // An empty text stays empty instead of becoming a bare mask. A short one still gets the fixed
  // characters, as "12345" in "99999-999" gives "12345-", and what exceeds the mask is dropped.
  if (Digitos.empty()) return {};
  const std::u32string D = ParaUtf32(Digitos);
  std::u32string R;
  size_t I = 0;
  for (char32_t M : Mascara) {
    if (M != U'9')
      R += M;
    else if (I < D.size())
      R += D[I++];
  }
  return DeUtf32(R);
}

bool EmailValido(std::string_view Email) {
  // Past this check every character is ASCII: bytes count characters.
  if (!EhEmailCaracteresValidos(Email)) return false;
  const size_t Arroba = Email.find('@');
  if (Arroba == std::string_view::npos || Arroba == 0) return false;
  if (std::string_view("-.@_").find(Email.back()) != std::string_view::npos) return false;
  if (Email.find("..") != std::string_view::npos) return false;
  const std::string_view Dominio = Email.substr(Arroba + 1);
  const size_t Ponto = Dominio.find('.');
  // At least two characters must follow the first dot of the domain. With size 5 a dot at index 2
  // passes, as 4 < 5, and one at index 3 fails, as 5 < 5 is false.
  return Dominio.size() >= 5 && Ponto != std::string_view::npos && Ponto + 2 < Dominio.size();
}

}  // namespace

std::string Left(std::string_view Texto, int N) { return Trecho(Texto, 1, N); }

// With N beyond the length the start falls below 1, Trecho raises it to 1 and the whole text comes
// back.
std::string Right(std::string_view Texto, int N) {
  if (N <= 0) return {};
  return Trecho(Texto, Tamanho(Texto) - N + 1, N);
}

// A Quantidade of -9999 means "to the end"; other values of 0 or less give an empty text.
std::string SubStr(std::string_view Texto, int Inicio, int Quantidade) {
  return Quantidade == -9999 ? CopiaAteFim(Texto, Inicio) : Trecho(Texto, Inicio, Quantidade);
}

std::string CopiaAteFim(std::string_view Texto, int Inicio) {
  return Utf8::Copia(Texto, std::max(Inicio, 1) - 1);
}

std::string RetiraFinal(std::string_view Texto, int N) { return Left(Texto, Tamanho(Texto) - std::max(N, 0)); }

// A text that is too long keeps its right end here and its left end in PadR: width 3 turns "12345"
// into "345" and "123".
std::string PadL(std::string_view Texto, int Largura, char32_t Preenche) {
  const int Falta = Largura - Tamanho(Texto);
  return Falta <= 0 ? Right(Texto, Largura) : Repete(Preenche, Falta) + std::string(Texto);
}

std::string PadR(std::string_view Texto, int Largura, char32_t Preenche) {
  const int Falta = Largura - Tamanho(Texto);
  return Falta <= 0 ? Left(Texto, Largura) : std::string(Texto) + Repete(Preenche, Falta);
}

std::string PadC(std::string_view Texto, int Largura, char32_t Preenche) {
  const int Falta = Largura - Tamanho(Texto);
  if (Falta <= 0) return Left(Texto, Largura);
  // The odd character of filling goes to the left: "abc" in 6 gets 2 before and 1 after.
  return Repete(Preenche, Falta - Falta / 2) + std::string(Texto) + Repete(Preenche, Falta / 2);
}

std::string Replicate(std::string_view Texto, int N) {
  std::string R;
  for (int I = 0; I < N; ++I) R += Texto;
  return R;
}

std::string Space(int N) { return Repete(U' ', N); }

// Segundo shows through the blanks of Primeiro: "A  D" over "xBCy" gives "ABCD".
std::string SobrepoeTexto(std::string_view Primeiro, std::string_view Segundo) {
  std::u32string A = ParaUtf32(Primeiro), B = ParaUtf32(Segundo);
  const size_t N = std::max(A.size(), B.size());
  A.resize(N, U' ');
  B.resize(N, U' ');
  for (size_t I = 0; I < N; ++I)
    if (A[I] == U' ') A[I] = B[I];
  return DeUtf32(A);
}

std::string StrTransform(std::string_view Texto, std::string_view Procura, std::string_view Substituto,
                         int PrimeiraOcorrencia, int Limite) {
  return DeUtf32(Transforma(ParaUtf32(Texto), ParaUtf32(Procura), ParaUtf32(Substituto),
                            PrimeiraOcorrencia, Limite));
}

// Repeats whole passes until no match is left, since a pass can create new ones: "a....b" with
// ".." to "." becomes "a..b" and then "a.b".
std::string SubstituiTodos(std::string_view Texto, std::string_view Procura, std::string_view Substituto) {
  std::u32string T = ParaUtf32(Texto);
  const std::u32string P = ParaUtf32(Procura), S = ParaUtf32(Substituto);
  if (P.empty()) return std::string(Texto);
  if (S.find(P) != NaoAchou) {  // would never end
    ShowMessage("Erro...\nsFind está contido em sReplace...");
    return std::string(Texto);
  }
  while (T.find(P) != NaoAchou) T = Transforma(T, P, S, 1, 0);
  return DeUtf32(T);
}

// A Quantidade of 0 inserts without removing. "abcdef" with 3, 2 and "X" keeps "ab", goes on from
// index 4 and gives "abXef".
std::string SubstituiTrecho(std::string_view Texto, int Posicao, int Quantidade, std::string_view Substituto) {
  const int Inicio = std::max(Posicao, 1);
  const size_t Depois = static_cast<size_t>(Inicio - 1) + std::max(Quantidade, 0);
  return Left(Texto, Inicio - 1) + std::string(Substituto) + Utf8::Copia(Texto, Depois);
}

// The pair goes first, so that CR LF gives one Substituto and not two.
std::string RetiraEnter(std::string_view Texto, std::string_view Substituto) {
  return StrTransform(StrTransform(StrTransform(Texto, "\r\n", Substituto), "\r", Substituto), "\n", Substituto);
}

std::string TextToLine(std::string_view Texto) { return RetiraEnter(Texto, " "); }

std::string RetiraCaracteres(std::string_view Texto, std::string_view Caracteres) {
  const std::u32string Retirar = ParaUtf32(Caracteres);
  return Filtra(Texto, [&](char32_t C) { return Retirar.find(C) == NaoAchou; });
}

int UltimaPosicao(std::string_view Padrao, std::string_view Texto) {
  const std::u32string P = ParaUtf32(Padrao);
  if (P.empty()) return 0;
  const size_t Achou = ParaUtf32(Texto).rfind(P);
  return Achou == NaoAchou ? 0 : static_cast<int>(Achou) + 1;
}

bool ComparaComCuringa(std::string_view Padrao, std::string_view Texto, char32_t Curinga) {
  return CasaComCuringa(ParaUtf32(Padrao), ParaUtf32(Texto), Curinga);
}

int PosicaoTexto(std::string_view Padrao, std::string_view Texto, char32_t Curinga) {
  const std::u32string P = ParaUtf32(Padrao), T = ParaUtf32(Texto);
  if (P.empty()) return 0;
  const std::u32string_view Onde = T;
  // Written as a sum, because T.size() - P.size() would wrap around for a pattern longer than the
  // text.
  for (size_t I = 0; I + P.size() <= T.size(); ++I)
    if (CasaComCuringa(P, Onde.substr(I, P.size()), Curinga)) return static_cast<int>(I) + 1;
  return 0;
}

namespace {

char MaiusculaAsciiTag(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// Where Marca (ASCII capitals, starting with '<') is in Texto from Desde on,
// the ASCII letters of Texto compared in capitals.
size_t ProcuraMarcaTag(std::string_view Texto, std::string_view Marca, size_t Desde) {
  for (size_t I = Texto.find('<', Desde); I != std::string_view::npos && I + Marca.size() <= Texto.size();
       I = Texto.find('<', I + 1)) {
    size_t K = 1;
    while (K < Marca.size() && MaiusculaAsciiTag(Texto[I + K]) == Marca[K]) ++K;
    if (K == Marca.size()) return I;
  }
  return std::string_view::npos;
}

}  // namespace

std::string ConteudoTag(std::string_view Tag, std::string_view Xml) {
  if (Tag.empty()) return {};
  // An ASCII tag is found in the bytes, without a copy of the text.
  if (std::all_of(Tag.begin(), Tag.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; })) {
    // Bytes of multi-byte characters are 0x80 or above and cannot equal an ASCII tag, so the cut
    // falls between characters. For "nome" in "<Nome>Ana</NOME>" the content runs from 6 to 9. An
    // opening tag with attributes does not match, and a missing end gives an empty text.
    std::string T(Tag);
    std::transform(T.begin(), T.end(), T.begin(), MaiusculaAsciiTag);
    const std::string Abre = "<" + T + ">", Fecha = "</" + T + ">";
    size_t Inicio = ProcuraMarcaTag(Xml, Abre, 0);
    if (Inicio == std::string_view::npos) return {};
    Inicio += Abre.size();
    const size_t Fim = ProcuraMarcaTag(Xml, Fecha, Inicio);
    if (Fim == std::string_view::npos) return {};
    return std::string(Xml.substr(Inicio, Fim - Inicio));
  }
  // Capitals replace character for character, so positions found in XMaiusculo cut X, which keeps
  // its case.
  const std::u32string X = ParaUtf32(Xml), XMaiusculo = Maiusculas(X), T = Maiusculas(ParaUtf32(Tag));
  const std::u32string Abre = U"<" + T + U">", Fecha = U"</" + T + U">";
  size_t Inicio = XMaiusculo.find(Abre);
  if (Inicio == NaoAchou) return {};
  Inicio += Abre.size();
  const size_t Fim = XMaiusculo.find(Fecha, Inicio);
  if (Fim == NaoAchou) return {};
  return DeUtf32(X.substr(Inicio, Fim - Inicio));
}

std::string Palavra(std::string_view Texto, int N) { return ExtraiTokenN(std::string(Texto), N, U' '); }

// Returns the part before the first separator and removes both from Texto; without a separator the
// whole text is the token and Texto ends empty. Searching bytes is exact, as no UTF-8 character
// begins inside another.
std::string ExtraiToken(std::string& Texto, char32_t Separador) {
  std::string Sep;
  Utf8::Acrescenta(Sep, Separador);
  const size_t Achou = Texto.find(Sep);
  std::string Token = Texto.substr(0, Achou);
  Texto = Achou == std::string::npos ? std::string() : Texto.substr(Achou + Sep.size());
  return Token;
}

// N counts from 1, and a token past the end is empty. Texto is a copy, so the caller's text is not
// used up. Two separators in a row enclose an empty token that counts, also for Palavra.
std::string ExtraiTokenN(std::string Texto, int N, char32_t Separador) {
  std::string Token;
  for (int I = 0; I < N; ++I) Token = ExtraiToken(Texto, Separador);
  return Token;
}

// Adds to Lista without clearing it. "a;;b;" gives "a", an empty entry and "b": a separator at the
// very end adds no entry.
void SeparaEmLista(std::string Texto, std::vector<std::string>& Lista, char32_t Separador) {
  while (!Texto.empty()) Lista.push_back(ExtraiToken(Texto, Separador));
}

bool ProcuraTextoLista(const std::vector<std::string>& Lista, std::string_view Texto, int& Indice) {
  const std::string Procurado = Utf8::Apara(Texto);
  Indice = PosicaoNaLista(Lista, [&](const std::string& Item) {
    return Utf8::IguaisSemCaixa(Utf8::Apara(Item), Procurado);
  });
  return Indice >= 0;
}

int IndiceNoArray(std::string_view Texto, const std::vector<std::string>& Array, bool IgnoraCaixa) {
  return PosicaoNaLista(Array, [&](const std::string& Item) {
    return IgnoraCaixa ? Utf8::IguaisSemCaixa(Item, Texto) : Item == Texto;
  });
}

bool EhDigito(char32_t C) { return C >= '0' && C <= '9'; }

bool EhDigitoOuPonto(char32_t C, bool AceitaPonto) { return EhDigito(C) || (AceitaPonto && C == '.'); }

bool EhLetra(char32_t C, bool AceitaSublinhado) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (AceitaSublinhado && C == '_');
}

bool EhAlfanumerico(char32_t C, bool AceitaSublinhado) {
  return EhDigitoOuPonto(C, false) || EhLetra(C, AceitaSublinhado);
}

std::string SoNumerico(std::string_view Texto, bool MantemPontos) {
  return Filtra(Texto, [&](char32_t C) { return EhDigitoOuPonto(C, MantemPontos); });
}

// True for an empty text, which has no character to fail.
bool SoNumeros(std::string_view Texto) {
  const std::u32string T = ParaUtf32(Texto);
  return std::all_of(T.begin(), T.end(), EhDigito);
}

bool SoContemDigitos(std::string_view Texto) { return SoNumeros(Texto); }

std::string FiltraCaracteres(std::string_view Texto, bool AceitaSublinhado) {
  return Filtra(Texto, [&](char32_t C) { return EhAlfanumerico(C, AceitaSublinhado); });
}

bool TextoVazio(std::string_view Texto) { return Utf8::Apara(Texto).empty(); }

std::string LimpaNomeArquivo(std::string_view Texto) {
  // Removing characters can bring dots together, so ".." is reduced last, and at most one dot is
  // then left at the end for pop_back. "a/b;c..." becomes "ab;c...", "ab,c...", "ab,c." and
  // "ab,c".
  std::string Nome = SubstituiTodos(StrTransform(RetiraCaracteres(Texto, "\\/:*?\"<>|"), ";", ","), "..", ".");
  if (!Nome.empty() && Nome.back() == '.') Nome.pop_back();
  return Nome;
}

std::string TextoParaHexa(std::string_view Texto) {
  std::string R;
  for (char32_t C : ParaUtf32(Texto)) R += Hexa(C);
  return R;
}

// Reads two digits per character, so it restores what TextoParaHexa wrote for codes below 256.
std::string HexaParaTexto(std::string_view Texto) {
  const std::u32string T = ParaUtf32(Texto);
  std::u32string R;
  for (size_t I = 0; I < T.size(); I += 2) {
    const std::u32string Par = T.substr(I, 2);  // a last digit alone is read alone
    char32_t Codigo = 0;
    for (char32_t C : Par) {
      const int Digito = ValorHexa(C);
      if (Digito < 0) throw EConvertError("'" + DeUtf32(Par) + "' não é um valor hexadecimal válido");
      Codigo = Codigo * 16 + Digito;
    }
    R += Codigo;
  }
  return DeUtf32(R);
}

// Builds a key that sorts the opposite way: "A" (65) gives BF and "B" gives BE. Code 8364 gives
// 0010DF53, below the 01 of code 255.
std::string Descend(std::string_view Texto) {
  std::string R;
  // Codes up to 255 become 256 - c. Codes above have no such two-digit form:
  // they go under "00", below every other key, in reverse order among themselves.
  for (char32_t C : ParaUtf32(Texto)) R += C < 256 ? Hexa(256 - C) : "00" + Hexa(0x10FFFF - C, 6);
  return R;
}

// Checks the length alone; the characters are not tested for being digits.
std::string FormataCnpj(std::string_view Digitos) {
  return Tamanho(Digitos) == 14 ? AplicaMascara(Digitos, U"99.999.999/9999-99") : std::string();
}

std::string FormataCpf(std::string_view Digitos) {
  return Tamanho(Digitos) == 11 ? AplicaMascara(Digitos, U"999.999.999-99") : std::string();
}

std::string FormataTelefone(std::string_view Digitos) {
  switch (Tamanho(Digitos)) {
    case 11: return AplicaMascara(Digitos, U"(99)99999-9999");
    case 10: return AplicaMascara(Digitos, U"(99) 9999-9999");
    default: return {};
  }
}

// Has no length check, unlike FormataCnpj: a short text comes out as a partly filled mask.
std::string FormataCep(std::string_view Digitos) { return AplicaMascara(Digitos, U"99999-999"); }

std::string FormataNcm(std::string_view Digitos) { return AplicaMascara(Digitos, U"9999.99.99"); }

std::string FormataCest(std::string_view Digitos) { return AplicaMascara(Digitos, U"99.999.99"); }

std::string FormataChaveAcesso(std::string_view Digitos) {
  return AplicaMascara(Digitos, U"9999.9999.9999.9999.9999.9999.9999.9999.9999.9999.9999");
}

// Stops at the first bad entry, with a message; an empty list is valid. Entries are not trimmed,
// so a blank after ";" makes the next one fail.
bool ValidaEmail(std::string Lista) {
  while (!Lista.empty()) {
    if (EmailValido(ExtraiToken(Lista, U';'))) continue;
    Mensagem("Email inválido.", 1, bmOk);
    return false;
  }
  return true;
}

// Tests bytes: those of an accented letter are 0x80 or above and are refused. An empty text passes
// here, and EmailValido then refuses it for lack of "@".
bool EhEmailCaracteresValidos(std::string_view Email) {
  return std::all_of(Email.begin(), Email.end(), [](char C) {
    return EhAlfanumerico(static_cast<unsigned char>(C), true) || C == '-' || C == '.' || C == '@';
  });
}

namespace {

std::u32string AparaU32(std::u32string_view Texto) { return Utf8::ParaUtf32(Utf8::Apara(Utf8::DeUtf32(Texto))); }

}  // namespace

// Spreads the missing columns over the blanks of the line. A line without blanks, or one that
// already reaches Largura, comes back trimmed but never cut.
std::string JustificaLinha(std::string_view Linha, uint16_t Largura) {
  std::u32string L = Utf8::ParaUtf32(Utf8::Apara(Linha));
  std::vector<size_t> Vaos;
  for (size_t I = 0; I < L.size(); ++I)
    if (L[I] == U' ') Vaos.push_back(I);
  const long G = static_cast<long>(Vaos.size());
  const long Faltam = static_cast<long>(Largura) - static_cast<long>(L.size());
  if (G == 0 || Faltam <= 0) return Utf8::DeUtf32(L);
  // From the last gap backwards, so that the earlier positions stay valid.
  for (long I = G - 1; I >= 0; --I) {
    long Mais = 0;
    // With more columns missing than gaps, all gaps get the quotient and the last ones one more:
    // "a b c" in 10 lacks 5 over 2 gaps, which get 2 and 3 and end with 3 and 4 blanks. Otherwise
    // the first Faltam gaps get one each.
    if (G < Faltam) Mais = Faltam / G + (I >= G - Faltam % G ? 1 : 0);
    else Mais = I < Faltam ? 1 : 0;
    L.insert(Vaos[I], static_cast<size_t>(Mais), U' ');
  }
  return Utf8::DeUtf32(L);
}

// Splits at line breaks, then wraps each paragraph. Lines cut at a blank inside the width are
// justified, the last one of a paragraph is not, and an empty paragraph adds no line.
std::vector<std::string> QuebraTextoEmLinhas(std::string_view Texto, uint16_t Largura) {
  std::vector<std::string> Linhas;
  // With width 0 the cut of a long word would take nothing and the loop would not end.
  if (Largura == 0) return Linhas;
  std::u32string Resto = Utf8::ParaUtf32(Utf8::Apara(Texto));
  while (!Resto.empty()) {
    std::u32string Paragrafo;
    const size_t Quebra = Resto.find_first_of(U"\r\n");
    if (Quebra == std::u32string::npos) {
      Paragrafo = Resto;
      Resto.clear();
    } else {
      Paragrafo = Resto.substr(0, Quebra);
      const size_t Depois = Quebra + (Resto.compare(Quebra, 2, U"\r\n") == 0 ? 2 : 1);
      Resto = AparaU32(std::u32string_view(Resto).substr(Depois));
    }
    while (!AparaU32(Paragrafo).empty()) {
      if (Paragrafo.size() <= Largura) {
        Linhas.push_back(Utf8::Apara(Utf8::DeUtf32(Paragrafo)));
        break;
      }
      // One character beyond the width shows whether a word ends exactly there. "um dois tres" in
      // 10 reads "um dois tre", whose last blank is at index 7: "um dois" is justified to 10 and
      // "tres" remains.
      const std::u32string Inicio = Paragrafo.substr(0, Largura + 1u);
      const size_t Branco = Inicio.rfind(U' ');
      // The text fills the width up to this blank, so the line needs no justifying and goes out
      // with the blank at its end.
      if (Inicio.back() == U' ') {
        Linhas.push_back(Utf8::DeUtf32(Inicio));
        Paragrafo = AparaU32(std::u32string_view(Paragrafo).substr(Inicio.size()));
      } else if (Branco != std::u32string::npos) {
        Linhas.push_back(JustificaLinha(Utf8::DeUtf32(Inicio.substr(0, Branco)), Largura));
        Paragrafo = AparaU32(std::u32string_view(Paragrafo).substr(Branco + 1));
      } else {
        // No blank in reach: the word is longer than the width and is cut at Largura.
        Linhas.push_back(Utf8::DeUtf32(Inicio.substr(0, Largura)));
        Paragrafo = Paragrafo.substr(Largura);
      }
    }
  }
  return Linhas;
}
