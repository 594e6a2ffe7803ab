/*
 * Checks a long text for bytes past ASCII, in 32-byte words when the processor has AVX2 and
 * through TextoAscii otherwise.
 */
#include "platform/base/CopiaTexto.h"

namespace {

using TPalavra32 = uint64_t __attribute__((vector_size(32)));

[[gnu::target("avx2"), gnu::always_inline]] inline TPalavra32 Le32(const char* Origem) {
  TPalavra32 Palavra;
  std::memcpy(&Palavra, Origem, 32);
  return Palavra;
}

// 256 bytes at a time in words of 32, the rest by TextoAscii.
[[gnu::target("avx2")]] bool TextoAsciiAvx2(std::string_view Texto) {
  const char* P = Texto.data();
  size_t N = Texto.size();
  TPalavra32 Acumulado = {0, 0, 0, 0};
  for (; N >= 256; N -= 256, P += 256)
    Acumulado |= ((Le32(P) | Le32(P + 32)) | (Le32(P + 64) | Le32(P + 96))) |
                 ((Le32(P + 128) | Le32(P + 160)) | (Le32(P + 192) | Le32(P + 224)));
  // The high bits of all blocks are tested once, after the loop; the remainder, under 256 bytes,
  // is read only if they are clear.
  const uint64_t Bits = (Acumulado[0] | Acumulado[1]) | (Acumulado[2] | Acumulado[3]);
  return (Bits & 0x8080808080808080u) == 0 && TextoAscii(std::string_view(P, N));
}

}  // namespace

bool TextoAsciiLongo(std::string_view Texto) {
  static const bool Avx2 = __builtin_cpu_supports("avx2");
  return Avx2 ? TextoAsciiAvx2(Texto) : TextoAscii(Texto);
}
