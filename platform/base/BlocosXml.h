#pragma once
// Free text for XML read and written sixteen bytes at a time, as the text
// writers of TextoLivre.cpp and the field writer of Gerador.cpp share it: the
// blocks and what each of their bytes needs, the letters from U+00C0 to
// U+00FF made plain, and the short text that is only copied, written where
// it is called.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace BlocosXml {

// The plain letter of each Latin-1 character from U+00C0 to U+00FF.
inline constexpr std::string_view SemAcentoLatin1 =
    "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbB"
    "aaaaaaaceeeeiiiionooooo/0uuuuyby";

// The same by the second byte of the letter in UTF-8, 0x80 to 0xBF after 0xC3.
inline constexpr auto SemAcentoDoSegundo = [] {
  std::array<char, 256> T{};
  for (size_t I = 0; I < SemAcentoLatin1.size(); ++I) T[0x80 + I] = SemAcentoLatin1[I];
  return T;
}();

// A byte up to the blank, which the texts lose at their ends.
constexpr bool Branco(char C) { return static_cast<unsigned char>(C) <= ' '; }

// EscreveTextoXml in its two parts (TextoLivre.h): a text of one to
// TextoXmlSimples bytes that is only copied, but for its letters from U+00C0
// to U+00FF made plain with RetirarAcentos (no blank at either end nor, with
// RetirarEspacos, one after another, no entity, nothing else outside
// printable ASCII), is written by EscreveTextoXmlSimples from Destino on,
// which has room for LugarTextoXmlSimples bytes; it answers nullptr for any
// other text, some bytes perhaps written, which EscreveTextoXmlGeral writes.
inline constexpr size_t TextoXmlSimples = 64;
inline constexpr size_t LugarTextoXmlSimples = TextoXmlSimples + 16;

// N bytes (none or more) from Origem written at Destino sixteen at a time,
// up to fifteen more (sixteen for none) read and overwritten; the end of the
// N is returned.
[[gnu::always_inline]] inline char* CopiaEmBlocos(char* Destino, const char* Origem, size_t N) {
  std::memcpy(Destino, Origem, 16);
  for (size_t K = 16; K < N; K += 16) std::memcpy(Destino + K, Origem + K, 16);
  return Destino + N;
}

#ifdef __SSE2__
// The next Resta bytes of a text, one to sixteen, as one block; past the
// text's end the block holds zeros.
[[gnu::always_inline]] inline __m128i Bloco16(const char* Dados, size_t Resta) {
  if (Resta >= 16) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Dados));
  if (Resta >= 8) {
    // The last eight bytes moved down past those of the first eight (all of
    // them when there are eight).
    const __m128i Ultimos =
        _mm_srl_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(Dados + Resta - 8)),
                      _mm_cvtsi32_si128(static_cast<int>(8 * (16 - Resta))));
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(Dados)), Ultimos);
  }
  uint64_t Baixo;
  if (Resta >= 4) {
    uint32_t Primeiros, Ultimos;
    std::memcpy(&Primeiros, Dados, 4);
    std::memcpy(&Ultimos, Dados + Resta - 4, 4);
    Baixo = Primeiros | (static_cast<uint64_t>(Ultimos) << (8 * (Resta - 4)));
  } else {
    // One to three bytes: the first, the middle and the last.
    const auto Byte = [&](size_t I) {
      return static_cast<uint64_t>(static_cast<unsigned char>(Dados[I])) << (8 * I);
    };
    Baixo = Byte(0) | Byte(Resta / 2) | Byte(Resta - 1);
  }
  return _mm_cvtsi64_si128(static_cast<long long>(Baixo));
}

// The bytes among sixteen that are written as entities: "&" and "'" differ
// only in the lowest bit, "<" and ">" in the next one.
[[gnu::always_inline]] inline __m128i Entidades16(__m128i V) {
  const auto Igual = [](__m128i A, char C) { return _mm_cmpeq_epi8(A, _mm_set1_epi8(C)); };
  return _mm_or_si128(_mm_or_si128(Igual(_mm_or_si128(V, _mm_set1_epi8(1)), '\''),
                                   Igual(_mm_or_si128(V, _mm_set1_epi8(2)), '>')),
                      Igual(V, '"'));
}

// Sixteen bytes read at once: a bit for each that free text does not copy
// as it stands (neither printable ASCII without an entity nor a blank), and
// a bit for each blank.
struct TBytes16 {
  unsigned Outros, Brancos;
};
[[gnu::always_inline]] inline TBytes16 Classifica16(__m128i V) {
  // Plus one, compared as signed bytes, those below a blank, 0x7F and those
  // of 0x80 and above all fall below "!".
  const __m128i Outros =
      _mm_or_si128(_mm_cmpgt_epi8(_mm_set1_epi8('!'), _mm_add_epi8(V, _mm_set1_epi8(1))),
                   Entidades16(V));
  return {static_cast<unsigned>(_mm_movemask_epi8(Outros)),
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(V, _mm_set1_epi8(' '))))};
}

[[gnu::always_inline]] inline __m128i Carrega16(const char* P) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
}
[[gnu::always_inline]] inline void Grava16(char* P, __m128i V) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(P), V);
}

// The letters from U+00C0 to U+00FF whose first bytes Letras marks in
// Origem (none before I) made plain, each after the run that precedes it;
// I ends past the last letter.
[[gnu::always_inline]] inline char* EscreveSemAcentos(char* Destino, const char* Origem, size_t& I,
                                                      uint64_t Letras) {
  // The byte at Corrida goes to Base + Corrida: one further left for each
  // letter made plain before it.
  char* Base = Destino - I;
  size_t Corrida = I;
  do {
    const size_t Letra = static_cast<unsigned>(__builtin_ctzll(Letras));
    Grava16(Base + Corrida, Carrega16(Origem + Corrida));
    if (Letra > Corrida + 16) [[unlikely]]
      CopiaEmBlocos(Base + Corrida, Origem + Corrida, Letra - Corrida);
    Base[Letra] = SemAcentoDoSegundo[static_cast<unsigned char>(Origem[Letra + 1])];
    --Base;
    Corrida = Letra + 2;
    Letras &= Letras - 1;
  } while (Letras != 0);
  I = Corrida;
  return Base + Corrida;
}

// A text of one to 64 bytes whose only characters to change are letters
// from U+00C0 to U+00FF (written as they stand, or made plain with
// RetirarAcentos), with no blank at either end nor, with RetirarEspacos, one
// after another; nullptr for any other text. It is read in the blocks at 0,
// 16 and 32 that it fills and in the block of its last sixteen bytes (for
// sixteen bytes or fewer, one block padded with zeros).
[[gnu::always_inline]] inline char* EscreveTextoXmlSimples(char* Destino, std::string_view Texto,
                                                           bool RetirarEspacos,
                                                           bool RetirarAcentos) {
  const char* const T = Texto.data();
  const size_t N = Texto.size();
  const size_t Ultimo = N - 16;  // where the last block starts, past sixteen bytes
  const __m128i V0 = N >= 16 ? Carrega16(T) : Bloco16(T, N);
  __m128i V1 = V0, V2 = V0, VU = V0;
  // Each block's bytes that compare so, as one mask.
  const auto Mascara = [&](auto Bits) __attribute__((always_inline)) {
    uint64_t M = Bits(V0);
    if (N > 16) {
      M |= Bits(VU) << Ultimo;
      if (N > 32) {
        M |= Bits(V1) << 16;
        if (N > 48) M |= Bits(V2) << 32;
      }
    }
    return M;
  };
  uint64_t Outros, Brancos;
  {
    TBytes16 B = Classifica16(V0);
    Outros = B.Outros;
    Brancos = B.Brancos;
    const auto Classifica = [&](__m128i V, size_t P) __attribute__((always_inline)) {
      B = Classifica16(V);
      Outros |= static_cast<uint64_t>(B.Outros) << P;
      Brancos |= static_cast<uint64_t>(B.Brancos) << P;
    };
    if (N > 16) {
      Classifica(VU = Carrega16(T + Ultimo), Ultimo);
      if (N > 32) {
        Classifica(V1 = Carrega16(T + 16), 16);
        if (N > 48) Classifica(V2 = Carrega16(T + 32), 32);
      }
    }
  }
  if (N < 16) Outros &= (uint64_t{1} << N) - 1;
  const uint64_t Repetidos = RetirarEspacos ? Brancos << 1 : 0;
  if ((Brancos & (1u | (uint64_t{1} << (N - 1)) | Repetidos)) != 0) return nullptr;
  uint64_t Letras = 0;
  if (Outros != 0) {
    // 0xC3 and a byte from 0x80 to 0xBF.
    const auto Bits = [](__m128i Iguais) {
      return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(Iguais)));
    };
    Letras = Mascara([&](__m128i V) { return Bits(_mm_cmpeq_epi8(V, _mm_set1_epi8('\xC3'))); }) &
             (Mascara([&](__m128i V) { return Bits(_mm_cmplt_epi8(V, _mm_set1_epi8('\xC0'))); }) >> 1);
    if ((Outros & ~(Letras | (Letras << 1))) != 0) return nullptr;
  }
  // The blocks written again where they were read, at Destino or, for the
  // letters made plain, in a copy they are read from.
  const auto GravaBlocos = [&](char* Onde) __attribute__((always_inline)) {
    Grava16(Onde, V0);
    if (N > 16) {
      Grava16(Onde + Ultimo, VU);
      if (N > 32) {
        Grava16(Onde + 16, V1);
        if (N > 48) Grava16(Onde + 32, V2);
      }
    }
  };
  if (Letras == 0 || !RetirarAcentos) {
    GravaBlocos(Destino);
    return Destino + N;
  }
  alignas(16) char Copia[80];
  GravaBlocos(Copia);
  size_t I = 0;
  char* const D = EscreveSemAcentos(Destino, Copia, I, Letras);
  return CopiaEmBlocos(D, Copia + I, N - I);
}
#else
// Without the blocks every text goes the general way.
inline char* EscreveTextoXmlSimples(char*, std::string_view, bool, bool) { return nullptr; }
#endif

}  // namespace BlocosXml
