#pragma once
// Byte helpers of the text writers: fields and masks are a few bytes, read
// by overlapping words rather than by library calls.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/base/Texto.h"

namespace BytesTXT {

inline uint64_t Le8(const char* P) {
  uint64_t V;
  std::memcpy(&V, P, 8);
  return V;
}

inline uint32_t Le4(const char* P) {
  uint32_t V;
  std::memcpy(&V, P, 4);
  return V;
}

// The first and the last eight bytes of a text (four, or all of them, when
// shorter): with the size, they tell apart texts of up to 16 bytes.
inline std::pair<uint64_t, uint64_t> Chave(std::string_view Texto) {
  const char* P = Texto.data();
  const size_t N = Texto.size();
  if (N >= 8) return {Le8(P), Le8(P + N - 8)};
  if (N >= 4) return {Le4(P), Le4(P + N - 4)};
  uint64_t V = 0;
  for (const char C : Texto) V = V << 8 | static_cast<unsigned char>(C);
  return {V, 0};
}

// No byte of Texto has its high bit: each byte a character.
[[gnu::always_inline]] inline bool Ascii(std::string_view Texto) {
  const char* P = Texto.data();
  size_t N = Texto.size();
  uint64_t Bits = 0;
  if (N >= 32) {
    // Long texts and whole blocks: two words of sixteen bytes at a time.
    using TPalavra16 = uint64_t __attribute__((vector_size(16)));
    TPalavra16 Acumulado = {0, 0};
    for (; N >= 32; N -= 32, P += 32) {
      TPalavra16 A, B;
      std::memcpy(&A, P, 16);
      std::memcpy(&B, P + 16, 16);
      Acumulado |= A | B;
    }
    Bits = Acumulado[0] | Acumulado[1];
  }
  if (N >= 8) {
    for (; N >= 8; N -= 8, P += 8) Bits |= Le8(P);
    if (N > 0) Bits |= Le8(P + N - 8);
  } else if (N >= 4) {
    Bits |= Le4(P) | Le4(P + N - 4);
  } else if (N > 0) {
    // One to three bytes: the first, the middle and the last.
    Bits |= static_cast<unsigned char>(P[0]) | static_cast<unsigned char>(P[N / 2]) |
           static_cast<unsigned char>(P[N - 1]);
  }
  return (Bits & 0x8080808080808080u) == 0;
}

// Utf8::ParteAparada, without its walk for the texts that start and end with
// a character it keeps, as most fields do.
[[gnu::always_inline]] inline std::string_view Aparada(std::string_view Texto) {
  if (Texto.empty() || (static_cast<unsigned char>(Texto.front()) > ' ' &&
                        static_cast<unsigned char>(Texto.back()) > ' '))
    return Texto;
  return Utf8::ParteAparada(Texto);
}

}  // namespace BytesTXT
