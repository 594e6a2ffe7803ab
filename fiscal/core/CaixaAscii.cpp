#include "fiscal/core/CaixaAscii.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

void Maiusculas(char* R, size_t Tamanho) {
  size_t I = 0;
  // Eight characters at a time: a byte of 'a' to 'z' loses its 0x20 bit. The
  // high bit is set in every byte first, so no subtraction borrows from the next.
  constexpr uint64_t Altos = 0x8080808080808080u;
  constexpr uint64_t Uns = 0x0101010101010101u;
  for (uint64_t Oito; I + 8 <= Tamanho; I += 8) {
    std::memcpy(&Oito, R + I, 8);
    const uint64_t Marcado = Oito | Altos;
    const uint64_t DesdeA = Marcado - Uns * 'a';
    const uint64_t DepoisDeZ = Marcado - Uns * ('z' + 1);
    const uint64_t Minusculas = DesdeA & ~DepoisDeZ & ~Oito & Altos;
    Oito ^= Minusculas >> 2;
    std::memcpy(R + I, &Oito, 8);
  }
  for (; I < Tamanho; ++I) R[I] = MaiusculaAscii(R[I]);
}

}  // namespace

std::string MaiusculasAscii(std::string_view Texto) {
  std::string R(Texto);
  Maiusculas(R.data(), R.size());
  return R;
}

std::string MaiusculasAscii(std::string&& Texto) {
  Maiusculas(Texto.data(), Texto.size());
  return std::move(Texto);
}

void MaiusculasAscii(char* Texto, size_t Tamanho) { Maiusculas(Texto, Tamanho); }
