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

// The digits of N written two at a time so that they end at Fim; where the
// first one is.
inline char* EscreveNumeroAte(char* Fim, uint64_t N) {
  for (; N >= 100; N /= 100) {
    Fim -= 2;
    EscreveParDeDigitos(Fim, N % 100);
  }
  if (N >= 10) {
    Fim -= 2;
    EscreveParDeDigitos(Fim, N);
  } else {
    *--Fim = static_cast<char>('0' + N);
  }
  return Fim;
}

// The last Quantidade digits of N, written two at a time so that they end at Fim.
template <class TInteiro>
[[gnu::always_inline]] inline void EscreveDigitos(char* Fim, TInteiro N, int Quantidade) {
  for (; Quantidade >= 2; Quantidade -= 2, N /= 100) {
    Fim -= 2;
    EscreveParDeDigitos(Fim, static_cast<uint64_t>(N % 100));
  }
  if (Quantidade > 0) *--Fim = static_cast<char>('0' + N % 10);
}

// The same, in 32 bits when N fits, as most amounts do.
[[gnu::always_inline]] inline void EscreveDigitos(char* Fim, uint64_t N, int Quantidade) {
  if (N <= UINT32_MAX)
    EscreveDigitos<uint32_t>(Fim, static_cast<uint32_t>(N), Quantidade);
  else
    EscreveDigitos<uint64_t>(Fim, N, Quantidade);
}

// Every byte of Palavra an ASCII digit: its high half is 3 and adding 6
// leaves it so (no carry crosses bytes once the first holds).
template <class TPalavra>
constexpr bool PalavraDeDigitos(TPalavra Palavra) {
  constexpr TPalavra Uns = static_cast<TPalavra>(~TPalavra{0}) / 0xFF;
  constexpr TPalavra Altos = 0xF0 * Uns, Tres = 0x30 * Uns;
  return (Palavra & Altos) == Tres && ((Palavra + 0x06 * Uns) & Altos) == Tres;
}
