#pragma once
// Short copies of the XML writer and of free-text preparation.
#include <cstdint>
#include <cstring>
#include <string_view>

// Texto copied to Destino; the end of what was written is returned. Short
// texts in at most two moves of a width.
inline char* CopiaTexto(char* Destino, std::string_view Texto) {
  const char* const Origem = Texto.data();
  const size_t N = Texto.size();
  if (N > 16) {
    std::memcpy(Destino, Origem, N);
  } else if (N >= 8) {
    uint64_t A, B;
    std::memcpy(&A, Origem, 8);
    std::memcpy(&B, Origem + N - 8, 8);
    std::memcpy(Destino, &A, 8);
    std::memcpy(Destino + N - 8, &B, 8);
  } else if (N >= 4) {
    uint32_t A, B;
    std::memcpy(&A, Origem, 4);
    std::memcpy(&B, Origem + N - 4, 4);
    std::memcpy(Destino, &A, 4);
    std::memcpy(Destino + N - 4, &B, 4);
  } else if (N > 0) {
    // One to three bytes: the first, the middle and the last.
    const char Primeiro = Origem[0], Meio = Origem[N / 2], Ultimo = Origem[N - 1];
    Destino[0] = Primeiro;
    Destino[N / 2] = Meio;
    Destino[N - 1] = Ultimo;
  }
  return Destino + N;
}
