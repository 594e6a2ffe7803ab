#pragma once
// Numbers written two decimal digits at a time, from the table of "00" to "99".
#include <array>
#include <cstdint>
#include <cstring>

inline constexpr std::array<char, 200> ParesDeDigitos = [] {
  std::array<char, 200> P{};
  for (size_t I = 0; I < 100; ++I) {
    P[2 * I] = static_cast<char>('0' + I / 10);
    P[2 * I + 1] = static_cast<char>('0' + I % 10);
  }
  return P;
}();

// The two digits of N, 0 to 99, at Destino.
inline void EscreveParDeDigitos(char* Destino, uint64_t N) {
  std::memcpy(Destino, ParesDeDigitos.data() + 2 * N, 2);
}
