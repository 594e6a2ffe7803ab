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

// Utf8::ParteAparada, without its walk for the texts that start and end with
// a character it keeps, as most fields do.
[[gnu::always_inline]] inline std::string_view Aparada(std::string_view Texto) {
  if (Texto.empty() || (static_cast<unsigned char>(Texto.front()) > ' ' &&
                        static_cast<unsigned char>(Texto.back()) > ' '))
    return Texto;
  return Utf8::ParteAparada(Texto);
}

}  // namespace BytesTXT
