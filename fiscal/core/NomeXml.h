#pragma once
// Names without prefix, as the writer's tags are and as the signing
// follower takes them: a letter or '_', then letters, digits, '_', '-' or '.'.
#include <array>
#include <cstddef>
#include <string_view>

namespace NomeXml {

// What a byte can be in such a name.
enum : unsigned char { nmInicio = 1, nmSeguinte = 2 };

inline constexpr std::array<unsigned char, 256> Caracteres = [] {
  std::array<unsigned char, 256> T{};
  for (int C = 'A'; C <= 'Z'; ++C) T[C] = T[C + 'a' - 'A'] = nmInicio | nmSeguinte;
  T['_'] = nmInicio | nmSeguinte;
  for (int C = '0'; C <= '9'; ++C) T[C] = nmSeguinte;
  T['-'] = T['.'] = nmSeguinte;
  return T;
}();

// The bytes of the name Texto starts with; 0 when none starts it.
[[gnu::always_inline]] constexpr size_t Tamanho(std::string_view Texto) {
  if (Texto.empty() || !(Caracteres[static_cast<unsigned char>(Texto.front())] & nmInicio))
    return 0;
  size_t N = 1;
  while (N < Texto.size() && (Caracteres[static_cast<unsigned char>(Texto[N])] & nmSeguinte)) ++N;
  return N;
}

constexpr bool Valido(std::string_view Nome) {
  const size_t N = Tamanho(Nome);
  return N > 0 && N == Nome.size();
}

}  // namespace NomeXml
