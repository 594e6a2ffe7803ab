#pragma once
// Decimal digits of the text writers: the powers of ten that fit in 64 bits,
// and numbers written two digits at a time from the table of "00" to "99".
#include <array>
#include <cstdint>
#include <cstring>

inline constexpr std::array<uint64_t, 20> PotenciasDe10 = [] {
  std::array<uint64_t, 20> P{};
  P[0] = 1;
  for (size_t I = 1; I < P.size(); ++I) P[I] = P[I - 1] * 10;
  return P;
}();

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
