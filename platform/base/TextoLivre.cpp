#include "platform/base/TextoLivre.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/base/BlocosXml.h"
#include "platform/base/Codificacao.h"
#include "platform/base/CopiaTexto.h"
#include "platform/base/Texto.h"

namespace {

// A character of free text after RetiraAcentos: the ordinal indicators are
// the letters they raise and the en and em dashes a hyphen, so none is lost.
char SemAcento(char32_t C) {
  if (C >= 0xC0 && C <= 0xFF) return BlocosXml::SemAcentoLatin1[C - 0xC0];
  switch (C) {
    case U'ª': return 'a';
    case U'º': return 'o';
    case U'–':
    case U'—': return '-';
    default: break;
  }
  if ((C < 0x20 || C > 0x7E) && C != '\b' && C != '\n' && C != '\r') return ' ';
  return static_cast<char>(C);
}

constexpr std::string_view Entidade(char C) {
  switch (C) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return {};
  }
}

}  // namespace

size_t ProcuraTrecho(std::string_view Texto, std::string_view Trecho, size_t Inicio) {
  if (Inicio > Texto.size()) return std::string_view::npos;
  if (Trecho.empty()) return Inicio;
  const void* Achado = memmem(Texto.data() + Inicio, Texto.size() - Inicio, Trecho.data(), Trecho.size());
  return Achado ? static_cast<size_t>(static_cast<const char*>(Achado) - Texto.data()) : std::string_view::npos;
}

void TrocaTodos(std::string& Texto, std::string_view De, std::string_view Para, size_t Inicio) {
  size_t Pos = De.empty() ? std::string::npos : ProcuraTrecho(Texto, De, Inicio);
  if (Pos == std::string::npos) return;
  // Built anew, so that many replacements cost one copy of the text.
  std::string Novo(std::string_view(Texto).substr(0, Pos));
  size_t Copiado = Pos;
  for (; Pos != std::string::npos; Pos = ProcuraTrecho(Texto, De, Copiado)) {
    Novo.append(Texto, Copiado, Pos - Copiado).append(Para);
    Copiado = Pos + De.size();
  }
  Novo.append(Texto, Copiado);
  Texto = std::move(Novo);
}

std::string RetiraAcentos(std::string_view Texto) {
  std::string Resultado;
  Resultado.reserve(Texto.size());
  for (size_t Pos = 0; Pos < Texto.size();) Resultado += SemAcento(Utf8::Proximo(Texto, Pos));
  return Resultado;
}

std::string EscapaTextoXml(std::string_view Texto) {
  std::string Resultado(TamanhoMaximoTextoXml(Texto, {}), '\0');
  char* const Fim = EscreveEscapado(Resultado.data(), Texto);
  Resultado.resize(static_cast<size_t>(Fim - Resultado.data()));
  return Resultado;
}

// Runs that need no entity are copied as they stand: sixteen bytes at a
// time while sixteen remain (of which those before an entity are kept).
char* EscreveEscapado(char* Destino, std::string_view Texto) {
  const char* P = Texto.data();
  const char* const Fim = P + Texto.size();
#ifdef __SSE2__
  while (Fim - P >= 16) {
    const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Destino), V);
    const unsigned Entidades = static_cast<unsigned>(_mm_movemask_epi8(BlocosXml::Entidades16(V)));
    if (Entidades == 0) {
      Destino += 16;
      P += 16;
      continue;
    }
    const unsigned J = static_cast<unsigned>(__builtin_ctz(Entidades));
    Destino = CopiaTexto(Destino + J, Entidade(P[J]));
    P += J + 1;
  }
#endif
  while (P < Fim) {
    const char* Corrida = P;
    while (Corrida < Fim && Entidade(*Corrida).empty()) ++Corrida;
    std::memcpy(Destino, P, static_cast<size_t>(Corrida - P));
    Destino += Corrida - P;
    if (Corrida == Fim) break;
    Destino = CopiaTexto(Destino, Entidade(*Corrida));
    P = Corrida + 1;
  }
  return Destino;
}

std::string PreparaTextoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos,
                            bool SubstituirQuebras, std::string_view QuebraLinha) {
  std::string Resultado(TamanhoMaximoTextoXml(Texto, QuebraLinha), '\0');
  char* const Fim = EscreveTextoXml(Resultado.data(), RetirarEspacos, Texto, RetirarAcentos,
                                    SubstituirQuebras, QuebraLinha);
  Resultado.resize(static_cast<size_t>(Fim - Resultado.data()));
  return Resultado;
}

namespace {

// The options of a free text, and the bytes above a blank that its line
// breaks wrote (they do not make a text of blanks worth writing).
struct TTextoLivre {
  bool RetirarEspacos, RetirarAcentos, SubstituirQuebras;
  std::string_view QuebraLinha;
  size_t VisiveisDasQuebras = 0;
};

// The character at Pos, which is not copied as it stands: mapped
// (RetiraAcentos, or "?" outside Windows-1252), escaped, dropped when it
// repeats a blank or, as a line break, written as QuebraLinha. Pos moves
// past it; Espaco tells whether the last character kept is a blank.
[[gnu::noinline]] char* EscreveCaractere(char* Destino, std::string_view Texto, size_t& Pos,
                                         bool& Espaco, TTextoLivre& T) {
  const char* const Dados = Texto.data();
  const size_t Antes = Pos;
  char32_t C = static_cast<unsigned char>(Dados[Pos]);
  if (C < 0x80) {
    ++Pos;
  } else if (C >= 0xC2 && C <= 0xDF && Pos + 1 < Texto.size() &&
             (static_cast<unsigned char>(Dados[Pos + 1]) & 0xC0) == 0x80) {
    // Two bytes, as Utf8::Proximo reads them.
    C = ((C & 0x1Fu) << 6) | (static_cast<unsigned char>(Dados[Pos + 1]) & 0x3Fu);
    Pos += 2;
  } else {
    C = Utf8::Proximo(Texto, Pos);
  }
  if (T.RetirarAcentos) {
    C = static_cast<unsigned char>(SemAcento(C));
  } else if (C >= 0x80) {
    const int Byte = ByteWindows1252(C);
    if (Byte == Descartado) return Destino;
    Espaco = false;
    if (Byte == SemLugar) {
      *Destino++ = '?';
      return Destino;
    }
    return CopiaTexto(Destino, Texto.substr(Antes, Pos - Antes));
  }
  const char A = static_cast<char>(C);
  if (T.SubstituirQuebras && (A == '\r' || A == '\n')) {
    if (A == '\r' && Pos < Texto.size() && Dados[Pos] == '\n') ++Pos;
    Espaco = false;
    T.VisiveisDasQuebras += static_cast<size_t>(std::count_if(
        T.QuebraLinha.begin(), T.QuebraLinha.end(), [](char Q) { return !BlocosXml::Branco(Q); }));
    return CopiaTexto(Destino, T.QuebraLinha);
  }
  if (A == ' ' && T.RetirarEspacos && Espaco) return Destino;
  Espaco = A == ' ';
  if (const std::string_view E = Entidade(A); !E.empty()) return CopiaTexto(Destino, E);
  *Destino++ = A;
  return Destino;
}

#ifdef __SSE2__
// The plain part of a free text from Pos on, written at Destino: runs
// copied as they stand, accented Latin-1 letters made plain (with
// RetirarAcentos), entities, and blanks after a kept blank dropped (with
// RetirarEspacos). It ends at the text's end or at another character, with
// Pos at it. Espaco tells whether the last character kept is a blank.
//
// Sixteen bytes are classified at once and written as they stand; when some
// of them stop the run, the runs between the stops are copied sixteen bytes
// at a time from the text, or, near its end, from a copy of the block, and
// of each only the bytes before its stop are kept. The room has sixteen
// bytes to spare for that.
[[gnu::always_inline]] inline void EscreveSimples(char*& Destino, std::string_view Texto,
                                                  size_t& Pos, bool& Espaco, bool RetirarEspacos,
                                                  bool RetirarAcentos) {
  const char* S = Texto.data() + Pos;
  size_t Faltam = Texto.size() - Pos;
  const unsigned Espacos = RetirarEspacos ? ~0u : 0u;
  const unsigned Acentuadas = RetirarAcentos ? ~0u : 0u;
  unsigned Anterior = Espaco;  // whether a blank was kept last before the block
  char* D = Destino;
  alignas(16) char Copia[32];
  while (Faltam > 0) {
    const unsigned Lim = Faltam < 16 ? static_cast<unsigned>(Faltam) : 16;
    const __m128i V = Faltam >= 16 ? BlocosXml::Carrega16(S) : BlocosXml::Bloco16(S, Faltam);
    const BlocosXml::TBytes16 B = BlocosXml::Classifica16(V);
    const unsigned AposBranco = (B.Brancos << 1) | Anterior;
    const unsigned Repetidos = B.Brancos & AposBranco & Espacos;
    unsigned Parada = (B.Outros | Repetidos) & ((1u << Lim) - 1);
    BlocosXml::Grava16(D, V);
    if (Parada == 0) {
      D += Lim;
      Anterior = (B.Brancos >> (Lim - 1)) & 1u;
      S += Lim;
      Faltam -= Lim;
      continue;
    }
    // Near the text's end the runs are read from a copy of the block and of
    // the byte after it.
    const char* Origem = S;
    if (Faltam < 32) {
      _mm_store_si128(reinterpret_cast<__m128i*>(Copia), V);
      _mm_store_si128(reinterpret_cast<__m128i*>(Copia + 16),
                      _mm_cvtsi32_si128(Faltam > 16 ? static_cast<unsigned char>(S[16]) : 0));
      Origem = Copia;
    }
    // 0xC3 and a byte from 0x80 to 0xBF (seen at the letter) are a letter
    // from U+00C0 to U+00FF, whose second byte stops nothing.
    const unsigned Acentos =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(V, _mm_set1_epi8('\xC3')))) &
        Acentuadas;
    if (Acentos != 0 && (Parada & ~(Acentos | (Acentos << 1))) == 0) {
      // Letters alone stop the block, when each has its second byte.
      const unsigned Segundos =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(V, _mm_set1_epi8('\xC0')))) |
          (static_cast<unsigned>((static_cast<unsigned char>(Origem[16]) & 0xC0) == 0x80) << 16);
      if (((Acentos << 1) & ~Segundos) == 0) {
        size_t I = 0;
        D = BlocosXml::EscreveSemAcentos(D, Origem, I, Acentos);
        if (I < Lim) {
          BlocosXml::Grava16(D, BlocosXml::Carrega16(Origem + I));
          D += Lim - I;
          I = Lim;
        }
        Anterior = (B.Brancos >> (I - 1)) & 1u;
        S += I;
        Faltam -= I;
        continue;
      }
    }
    Parada = (Parada & ~(Acentos << 1)) | (1u << Lim);
    unsigned I = 0;
    for (;;) {
      const unsigned J = static_cast<unsigned>(__builtin_ctz(Parada));
      BlocosXml::Grava16(D, BlocosXml::Carrega16(Origem + I));
      D += J - I;
      if (J >= Lim) {
        I = J;
        break;
      }
      const unsigned char Segundo = static_cast<unsigned char>(Origem[J + 1]);
      if (((Acentos >> J) & 1u) && (Segundo & 0xC0) == 0x80) {
        *D++ = BlocosXml::SemAcentoDoSegundo[Segundo];
        I = J + 2;
      } else if ((Repetidos >> J) & 1u) {
        I = J + static_cast<unsigned>(__builtin_ctz(~(Repetidos >> J)));
      } else if (const std::string_view E = Entidade(Origem[J]); !E.empty()) {
        D = CopiaTexto(D, E);
        I = J + 1;
      } else {
        Destino = D;
        Pos = Texto.size() - Faltam + J;
        Espaco = (AposBranco >> J) & 1u;
        return;
      }
      if (I >= Lim) break;
      Parada &= ~0u << I;
    }
    Anterior = (B.Brancos >> (I - 1)) & 1u;
    S += I;
    Faltam -= I;
  }
  Destino = D;
  Pos = Texto.size();
  Espaco = Anterior;
}
#else
// Printable ASCII that free text writes as it is.
constexpr auto Simples = [] {
  std::array<bool, 256> T{};
  for (int C = '!'; C < 0x7F; ++C) T[C] = Entidade(static_cast<char>(C)).empty();
  return T;
}();

// The same a byte at a time: plain ASCII and blanks.
inline void EscreveSimples(char*& Destino, std::string_view Texto, size_t& Pos, bool& Espaco,
                           bool RetirarEspacos, bool) {
  for (; Pos < Texto.size(); ++Pos) {
    const char A = Texto[Pos];
    if (Simples[static_cast<unsigned char>(A)]) {
      *Destino++ = A;
      Espaco = false;
    } else if (A == ' ') {
      if (!(RetirarEspacos && Espaco)) *Destino++ = A;
      Espaco = true;
    } else {
      return;
    }
  }
}
#endif

// What was written from Inicio to Fim with its blank ends cut; the end is
// returned.
[[gnu::always_inline]] inline char* Apara(char* Inicio, char* Fim) {
  while (Fim > Inicio && BlocosXml::Branco(Fim[-1])) --Fim;
  const char* Primeiro = Inicio;
  while (Primeiro < Fim && BlocosXml::Branco(*Primeiro)) ++Primeiro;
  if (Primeiro == Inicio) return Fim;
  std::memmove(Inicio, Primeiro, static_cast<size_t>(Fim - Primeiro));
  return Inicio + (Fim - Primeiro);
}

// The rest of a free text from a character that EscreveSimples does not
// write (Pos), Fim being the end of what was written from Inicio on.
[[gnu::noinline]] char* EscreveComCaracteres(char* Inicio, char* Fim, std::string_view Texto,
                                             size_t Pos, bool Espaco, TTextoLivre T) {
  do {
    Fim = EscreveCaractere(Fim, Texto, Pos, Espaco, T);
    EscreveSimples(Fim, Texto, Pos, Espaco, T.RetirarEspacos, T.RetirarAcentos);
  } while (Pos < Texto.size());
  // Blanks and line breaks alone give nothing.
  if (T.VisiveisDasQuebras != 0 &&
      static_cast<size_t>(std::count_if(Inicio, Fim, [](char C) { return !BlocosXml::Branco(C); })) ==
          T.VisiveisDasQuebras)
    return Inicio;
  return Apara(Inicio, Fim);
}


}  // namespace

// The plain parts by EscreveSimples, any other character by
// EscreveCaractere; the ends are trimmed last, on what was written: a text
// of blanks gives nothing.
char* EscreveTextoXmlGeral(char* Destino, bool RetirarEspacos, std::string_view Texto,
                           bool RetirarAcentos, bool SubstituirQuebras,
                           std::string_view QuebraLinha) {
  char* Fim = Destino;
  size_t Pos = 0;
  bool Espaco = false;  // the last character kept is a blank
  EscreveSimples(Fim, Texto, Pos, Espaco, RetirarEspacos, RetirarAcentos);
  if (Pos < Texto.size())
    return EscreveComCaracteres(Destino, Fim, Texto, Pos, Espaco,
                                {RetirarEspacos, RetirarAcentos, SubstituirQuebras, QuebraLinha});
  return Apara(Destino, Fim);
}

char* EscreveTextoXml(char* Destino, bool RetirarEspacos, std::string_view Texto,
                      bool RetirarAcentos, bool SubstituirQuebras, std::string_view QuebraLinha) {
  if (Texto.size() - 1 < BlocosXml::TextoXmlSimples) {
    if (char* const Fim = BlocosXml::EscreveTextoXmlSimples(Destino, Texto, RetirarEspacos, RetirarAcentos))
      return Fim;
  }
  return EscreveTextoXmlGeral(Destino, RetirarEspacos, Texto, RetirarAcentos, SubstituirQuebras,
                              QuebraLinha);
}

std::string PreencheComZerosAEsquerda(int64_t Valor, int N) {
  if (N <= 0) return "";
  const std::string Texto = std::string(static_cast<size_t>(N), '0') + std::to_string(Valor);
  return Texto.substr(Texto.size() - static_cast<size_t>(N));
}
