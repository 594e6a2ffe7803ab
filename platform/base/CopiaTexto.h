#pragma once
// Short copies of the text writers: fields and tags of a few bytes copied
// in overlapping word moves rather than by a library call.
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
// texts in at most two moves of a width.
inline char* CopiaTexto(char* Destino, std::string_view Texto) {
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
