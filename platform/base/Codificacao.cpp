#include "platform/base/Codificacao.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/base/Texto.h"

namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; 0 where the code page
// has none. The other bytes are the Latin-1 characters of the same number.
constexpr char32_t Faixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char Interrogacao = '?';

bool Etiqueta(char32_t C) { return C >= 0xE0000 && C <= 0xE007F; }

int ByteLatin1(char32_t C) {
  if (Etiqueta(C)) return Descartado;
  return C <= 0xFF ? static_cast<int>(C) : SemLugar;
}

// The position of the first byte from Pos on with its high bit, or the
// text's size: sixteen bytes at a time, then one at a time.
size_t FimDoAscii(std::string_view Texto, size_t Pos) {
  for (; Pos + 16 <= Texto.size(); Pos += 16) {
#ifdef __SSE2__
    using Bytes16 = char __attribute__((vector_size(16)));
    Bytes16 B;
    std::memcpy(&B, Texto.data() + Pos, 16);
    if (const unsigned Altos = static_cast<unsigned>(__builtin_ia32_pmovmskb128(B)))
      return Pos + static_cast<size_t>(std::countr_zero(Altos));
#else
    uint64_t Metades[2];
    std::memcpy(Metades, Texto.data() + Pos, 16);
    if ((Metades[0] | Metades[1]) & 0x8080808080808080u) break;
#endif
  }
  while (Pos < Texto.size() && static_cast<unsigned char>(Texto[Pos]) < 0x80) ++Pos;
  return Pos;
}

// Runs of ASCII are copied as they are; every other character is looked up.
// A character never takes more bytes than in UTF-8: the end of what was written.
template <int (*Byte)(char32_t)>
char* Codifica(char* Saida, std::string_view Texto) {
  for (size_t Pos = 0; Pos < Texto.size();) {
    const size_t Fim = FimDoAscii(Texto, Pos);
    std::memcpy(Saida, Texto.data() + Pos, Fim - Pos);
    Saida += Fim - Pos;
    Pos = Fim;
    if (Pos == Texto.size()) break;
    // Taken without decoding.
    if (const int Letra = ByteLatino(Texto, Pos); Letra >= 0) {
      *Saida++ = static_cast<char>(Letra);
      Pos += 2;
      continue;
    }
    const int B = Byte(Utf8::Proximo(Texto, Pos));
    if (B >= 0)
      *Saida++ = static_cast<char>(B);
    else if (B == SemLugar)
      *Saida++ = Interrogacao;
  }
  return Saida;
}

template <int (*Byte)(char32_t)>
void Codifica(std::string& Destino, std::string_view Texto) {
  const size_t Inicio = Destino.size();
  Destino.resize(Inicio + Texto.size());
  char* const Fim = Codifica<Byte>(Destino.data() + Inicio, Texto);
  Destino.resize(static_cast<size_t>(Fim - Destino.data()));
}

template <char32_t (*Caractere)(unsigned char)>
std::string Decodifica(std::string_view Texto) {
  std::string Saida;
  Saida.reserve(Texto.size() + Texto.size() / 4);
  for (const char C : Texto) {
    const unsigned char B = static_cast<unsigned char>(C);
    if (B < 0x80) {
      Saida += C;
      continue;
    }
    const char32_t U = Caractere(B);
    if (U == 0)
      Saida += Interrogacao;
    else
      Utf8::Acrescenta(Saida, U);
  }
  return Saida;
}

char32_t CaractereWindows1252(unsigned char B) {
  return B >= 0x80 && B < 0xA0 ? Faixa80[B - 0x80] : B;
}

char32_t CaractereLatin1(unsigned char B) { return B; }

}  // namespace

int ByteWindows1252(char32_t C) {
  if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) return static_cast<int>(C);
  for (int I = 0; I < 32; ++I)
    if (Faixa80[I] != 0 && Faixa80[I] == C) return 0x80 + I;
  return Etiqueta(C) ? Descartado : SemLugar;
}

namespace {

// MaiusculasWindows1252; with SoLatinas, only the blocks of sixteen bytes
// that hold a byte past ASCII.
template <bool SoLatinas>
void Maiusculas1252(char* Bytes, size_t Tamanho) {
  using Bytes16 = unsigned char __attribute__((vector_size(16)));
  // The letters 'a' to 'z' and 0xE0 to 0xFE but 0xF7 less 0x20; 0xFF to 0x9F.
  const auto Bloco = [](Bytes16 B) {
    const Bytes16 Letra = reinterpret_cast<Bytes16>(
        (B - static_cast<unsigned char>('a') < 26) |
        ((B - static_cast<unsigned char>(0xE0) < 31) & (B != 0xF7)));
    const Bytes16 Y = reinterpret_cast<Bytes16>(B == 0xFF);
    return ((B - (Letra & 0x20)) & ~Y) | (Y & 0x9F);
  };
  const auto Latinos = [](Bytes16 B) {
#ifdef __SSE2__
    using Chars16 = char __attribute__((vector_size(16)));
    return __builtin_ia32_pmovmskb128(reinterpret_cast<Chars16>(B)) != 0;
#else
    uint64_t Metades[2];
    std::memcpy(Metades, &B, 16);
    return ((Metades[0] | Metades[1]) & 0x8080808080808080u) != 0;
#endif
  };
  size_t I = 0;
  for (; I + 16 <= Tamanho; I += 16) {
    Bytes16 B;
    std::memcpy(&B, Bytes + I, 16);
    if (SoLatinas && !Latinos(B)) continue;
    B = Bloco(B);
    std::memcpy(Bytes + I, &B, 16);
  }
  if (I == Tamanho) return;
  // The rest in a block of its own.
  Bytes16 B{};
  std::memcpy(&B, Bytes + I, Tamanho - I);
  B = Bloco(B);
  std::memcpy(Bytes + I, &B, Tamanho - I);
}

}  // namespace

void MaiusculasWindows1252(char* Bytes, size_t Tamanho) { Maiusculas1252<false>(Bytes, Tamanho); }

void MaiusculasLatinasWindows1252(char* Bytes, size_t Tamanho) { Maiusculas1252<true>(Bytes, Tamanho); }

void AcrescentaWindows1252(std::string& Destino, std::string_view Texto) {
  Codifica<ByteWindows1252>(Destino, Texto);
}

char* EscreveWindows1252(char* Saida, std::string_view Texto) {
  return Codifica<ByteWindows1252>(Saida, Texto);
}

std::string Utf8ParaWindows1252(std::string_view Texto) {
  std::string Saida;
  Codifica<ByteWindows1252>(Saida, Texto);
  return Saida;
}

std::string Windows1252ParaUtf8(std::string_view Texto) {
  return Decodifica<CaractereWindows1252>(Texto);
}

std::string Utf8ParaLatin1(std::string_view Texto) {
  std::string Saida;
  Codifica<ByteLatin1>(Saida, Texto);
  return Saida;
}

std::string Latin1ParaUtf8(std::string_view Texto) { return Decodifica<CaractereLatin1>(Texto); }
