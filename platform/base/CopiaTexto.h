#pragma once
// Short copies of the text writers: fields and tags of a few bytes copied
// (and compared, and checked for ASCII) in overlapping word moves rather than
// by a library call.
#include <cstdint>
#include <cstring>
#include <string_view>

// N bytes, from one to two words of TPalavra, in two moves that may overlap.
template <class TPalavra>
void CopiaEmDuasPalavras(char* Destino, const char* Origem, size_t N) {
  TPalavra Primeira, Ultima;
  std::memcpy(&Primeira, Origem, sizeof Primeira);
  std::memcpy(&Ultima, Origem + N - sizeof Ultima, sizeof Ultima);
  std::memcpy(Destino, &Primeira, sizeof Primeira);
  std::memcpy(Destino + N - sizeof Ultima, &Ultima, sizeof Ultima);
}

// Texto copied to Destino; the end of what was written is returned. Short
// texts in at most two moves of a width, always where they are called.
[[gnu::always_inline]] inline char* CopiaTexto(char* Destino, std::string_view Texto) {
  const char* const Origem = Texto.data();
  const size_t N = Texto.size();
  if (N > 16) {
    std::memcpy(Destino, Origem, N);
  } else if (N >= 8) {
    CopiaEmDuasPalavras<uint64_t>(Destino, Origem, N);
  } else if (N >= 4) {
    CopiaEmDuasPalavras<uint32_t>(Destino, Origem, N);
  } else if (N > 0) {
    // One to three bytes: the first, the middle and the last.
    const char Primeiro = Origem[0], Meio = Origem[N / 2], Ultimo = Origem[N - 1];
    Destino[0] = Primeiro;
    Destino[N / 2] = Meio;
    Destino[N - 1] = Ultimo;
  }
  return Destino + N;
}

// N bytes, from one to two words of TPalavra, compared in two moves that may overlap.
template <class TPalavra>
bool IguaisEmDuasPalavras(const char* A, const char* B, size_t N) {
  TPalavra PrimeiraA, UltimaA, PrimeiraB, UltimaB;
  std::memcpy(&PrimeiraA, A, sizeof PrimeiraA);
  std::memcpy(&UltimaA, A + N - sizeof UltimaA, sizeof UltimaA);
  std::memcpy(&PrimeiraB, B, sizeof PrimeiraB);
  std::memcpy(&UltimaB, B + N - sizeof UltimaB, sizeof UltimaB);
  return ((PrimeiraA ^ PrimeiraB) | (UltimaA ^ UltimaB)) == 0;
}

// A and B hold the same bytes; short texts compared as CopiaTexto copies them.
inline bool TextosIguais(std::string_view A, std::string_view B) {
  const size_t N = A.size();
  if (N != B.size()) return false;
  const char* const X = A.data();
  const char* const Y = B.data();
  if (N > 16) return std::memcmp(X, Y, N) == 0;
  if (N >= 8) return IguaisEmDuasPalavras<uint64_t>(X, Y, N);
  if (N >= 4) return IguaisEmDuasPalavras<uint32_t>(X, Y, N);
  return N == 0 || (X[0] == Y[0] && X[N / 2] == Y[N / 2] && X[N - 1] == Y[N - 1]);
}

// No byte of Texto has its high bit: each byte a character.
[[gnu::always_inline]] inline bool TextoAscii(std::string_view Texto) {
  const char* P = Texto.data();
  size_t N = Texto.size();
  uint64_t Bits = 0;
  if (N >= 32) {
    // Long texts and whole blocks: eight words of sixteen bytes at a time,
    // then two.
    using TPalavra16 = uint64_t __attribute__((vector_size(16)));
    TPalavra16 Acumulado = {0, 0};
    const auto Le16 = [](const char* Origem) {
      TPalavra16 Palavra;
      std::memcpy(&Palavra, Origem, 16);
      return Palavra;
    };
    for (; N >= 128; N -= 128, P += 128)
      Acumulado |= ((Le16(P) | Le16(P + 16)) | (Le16(P + 32) | Le16(P + 48))) |
                   ((Le16(P + 64) | Le16(P + 80)) | (Le16(P + 96) | Le16(P + 112)));
    for (; N >= 32; N -= 32, P += 32) {
      TPalavra16 A, B;
      std::memcpy(&A, P, 16);
      std::memcpy(&B, P + 16, 16);
      Acumulado |= A | B;
    }
    Bits = Acumulado[0] | Acumulado[1];
  }
  if (N >= 8) {
    uint64_t Oito;
    for (; N >= 8; N -= 8, P += 8) {
      std::memcpy(&Oito, P, 8);
      Bits |= Oito;
    }
    if (N > 0) {
      std::memcpy(&Oito, P + N - 8, 8);
      Bits |= Oito;
    }
  } else if (N >= 4) {
    uint32_t Primeiros, Ultimos;
    std::memcpy(&Primeiros, P, 4);
    std::memcpy(&Ultimos, P + N - 4, 4);
    Bits |= Primeiros | Ultimos;
  } else if (N > 0) {
    // One to three bytes: the first, the middle and the last.
    Bits |= static_cast<unsigned char>(P[0]) | static_cast<unsigned char>(P[N / 2]) |
            static_cast<unsigned char>(P[N - 1]);
  }
  return (Bits & 0x8080808080808080u) == 0;
}

// TextoAscii of a long text, such as a buffer's block: in words of 32 bytes
// where the processor has them, asked once as the program runs.
bool TextoAsciiLongo(std::string_view Texto);
