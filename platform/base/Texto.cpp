#include "platform/base/Texto.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/base/Codificacao.h"

namespace Utf8 {
namespace {

constexpr char32_t Substituto = 0xFFFD;

// Decodes one character at Texto[Pos], advancing Pos; malformed input gives U+FFFD for one byte.
char32_t Decodifica(std::string_view Texto, size_t& Pos) {
  const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Texto[I]); };
  const unsigned char B0 = Byte(Pos);
  if (B0 < 0x80) {
    ++Pos;
    return B0;
  }
  int Seguintes;
  char32_t C;
  char32_t Minimo;
  if ((B0 & 0xE0) == 0xC0) {
    Seguintes = 1, C = B0 & 0x1F, Minimo = 0x80;
  } else if ((B0 & 0xF0) == 0xE0) {
    Seguintes = 2, C = B0 & 0x0F, Minimo = 0x800;
  } else if ((B0 & 0xF8) == 0xF0) {
    Seguintes = 3, C = B0 & 0x07, Minimo = 0x10000;
  } else {
    ++Pos;
    return Substituto;
  }
  if (Pos + Seguintes >= Texto.size()) {  // cut short
    ++Pos;
    return Substituto;
  }
  for (int I = 1; I <= Seguintes; ++I) {
    if ((Byte(Pos + I) & 0xC0) != 0x80) {
      ++Pos;
      return Substituto;
    }
    C = (C << 6) | (Byte(Pos + I) & 0x3F);
  }
  if (C < Minimo || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
    ++Pos;
    return Substituto;
  }
  Pos += Seguintes + 1;
  return C;
}

// Position of the first byte from Pos on that is not ASCII, or the end;
// sixteen bytes are looked at together while sixteen are left.
size_t FimAscii(std::string_view Texto, size_t Pos) {
  constexpr uint64_t BitsAltos = 0x8080808080808080;
  for (; Texto.size() - Pos >= 16; Pos += 16) {
    uint64_t A, B;
    std::memcpy(&A, Texto.data() + Pos, 8);
    std::memcpy(&B, Texto.data() + Pos + 8, 8);
    if ((A | B) & BitsAltos) break;
  }
  while (Pos < Texto.size() && static_cast<unsigned char>(Texto[Pos]) < 0x80) ++Pos;
  return Pos;
}

}  // namespace

char32_t Proximo(std::string_view Texto, size_t& Pos) { return Decodifica(Texto, Pos); }

void Acrescenta(std::string& Destino, char32_t C) {
  if (C < 0x80) {
    Destino += static_cast<char>(C);
  } else if (C < 0x800) {
    Destino += static_cast<char>(0xC0 | (C >> 6));
    Destino += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Destino += static_cast<char>(0xE0 | (C >> 12));
    Destino += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Destino += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Destino += static_cast<char>(0xF0 | (C >> 18));
    Destino += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Destino += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Destino += static_cast<char>(0x80 | (C & 0x3F));
  }
}

std::u32string ParaUtf32(std::string_view Texto) {
  std::u32string R;
  R.reserve(Texto.size());
  for (size_t Pos = 0; Pos < Texto.size();) R += Decodifica(Texto, Pos);
  return R;
}

std::string DeUtf32(std::u32string_view Texto) {
  std::string R;
  R.reserve(Texto.size());
  for (char32_t C : Texto) Acrescenta(R, C);
  return R;
}

bool Valido(std::string_view Texto) {
  for (size_t Pos = FimAscii(Texto, 0); Pos < Texto.size(); Pos = FimAscii(Texto, Pos)) {
    const size_t Antes = Pos;
    if (Decodifica(Texto, Pos) == Substituto &&
        Texto.substr(Antes, Pos - Antes) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

size_t Tamanho(std::string_view Texto) {
  size_t N = 0;
  for (size_t Pos = 0; Pos < Texto.size(); ++N) {
    if (static_cast<unsigned char>(Texto[Pos]) < 0x80)
      ++Pos;
    else
      Decodifica(Texto, Pos);
  }
  return N;
}

std::string Copia(std::string_view Texto, size_t Inicio, size_t Quantidade) {
  size_t Pos = 0;
  for (size_t I = 0; I < Inicio && Pos < Texto.size(); ++I) Decodifica(Texto, Pos);
  const size_t Comeco = Pos;
  for (size_t I = 0; I < Quantidade && Pos < Texto.size(); ++I) Decodifica(Texto, Pos);
  return std::string(Texto.substr(Comeco, Pos - Comeco));
}

char32_t Maiuscula(char32_t C) {
  if (C >= 'a' && C <= 'z') return C - 32;
  if (C >= 0xE0 && C <= 0xFE && C != 0xF7) return C - 32;
  if (C == 0xFF) return 0x178;
  return C;
}

char32_t Minuscula(char32_t C) {
  if (C >= 'A' && C <= 'Z') return C + 32;
  if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 32;
  if (C == 0x178) return 0xFF;
  return C;
}

namespace {

// The bytes of ASCII from Primeira to Ultima among eight, shifted by 0x20
// up (Sobe) or down; the sums carry into no other byte.
template <char Primeira, char Ultima, bool Sobe>
uint64_t TrocaCaixa8(uint64_t Oito) {
  constexpr uint64_t Um = 0x0101010101010101, Altos = 0x8080808080808080;
  const uint64_t Delas =
      (Oito + Um * (0x80 - Primeira)) & ~(Oito + Um * (0x80 - Ultima - 1)) & Altos;
  return Sobe ? Oito + (Delas >> 2) : Oito - (Delas >> 2);
}

// Every character of Texto through Converte, in one pass: a run of ASCII
// copied whole and its letters changed eight bytes at a time by Oito.
template <char32_t (*Converte)(char32_t), uint64_t (*Oito)(uint64_t)>
std::string Convertido(std::string_view Texto) {
  std::string R;
  R.reserve(Texto.size());
  for (size_t Pos = 0; Pos < Texto.size();) {
    const size_t Fim = FimAscii(Texto, Pos);
    size_t I = R.size();
    R.append(Texto.substr(Pos, Fim - Pos));
    for (; R.size() - I >= 8; I += 8) {
      uint64_t Bytes;
      std::memcpy(&Bytes, R.data() + I, 8);
      Bytes = Oito(Bytes);
      std::memcpy(R.data() + I, &Bytes, 8);
    }
    for (; I < R.size(); ++I) R[I] = static_cast<char>(Converte(static_cast<unsigned char>(R[I])));
    Pos = Fim;
    if (Pos < Texto.size()) Acrescenta(R, Converte(Decodifica(Texto, Pos)));
  }
  return R;
}

}  // namespace

std::string Maiusculas(std::string_view Texto) {
  return Convertido<Maiuscula, TrocaCaixa8<'a', 'z', false>>(Texto);
}

std::string Minusculas(std::string_view Texto) {
  return Convertido<Minuscula, TrocaCaixa8<'A', 'Z', true>>(Texto);
}

// Character by character in capitals: texts whose UTF-8 forms of the
// capitals are equal have the same sequence of capital characters.
bool IguaisSemCaixa(std::string_view A, std::string_view B) {
  if (A == B) return true;
  size_t PosA = 0, PosB = 0;
  // Eight ASCII bytes at a time, their capitals made small (the high bit of
  // a byte of A + 0x3F is set from 'A' up, of A + 0x25 from past 'Z').
  constexpr uint64_t Altos = 0x8080808080808080ULL;
  const auto Minusculas8 = [](uint64_t X) {
    const uint64_t Maiusculas = ((X + 0x3F3F3F3F3F3F3F3FULL) ^ (X + 0x2525252525252525ULL)) & Altos;
    return X | (Maiusculas >> 2);
  };
  while (PosA + 8 <= A.size() && PosB + 8 <= B.size()) {
    uint64_t X, Y;
    std::memcpy(&X, A.data() + PosA, 8);
    std::memcpy(&Y, B.data() + PosB, 8);
    if ((X | Y) & Altos) break;
    if (Minusculas8(X) != Minusculas8(Y)) return false;
    PosA += 8, PosB += 8;
  }
  // The last bytes of texts of one length, padded with zeros.
  if (A.size() == B.size() && PosA == PosB && A.size() - PosA < 8) {
    uint64_t X = 0, Y = 0;
    std::memcpy(&X, A.data() + PosA, A.size() - PosA);
    std::memcpy(&Y, B.data() + PosB, B.size() - PosB);
    if (!((X | Y) & Altos)) return Minusculas8(X) == Minusculas8(Y);
  }
  while (PosA < A.size() && PosB < B.size()) {
    const unsigned char CA = static_cast<unsigned char>(A[PosA]);
    const unsigned char CB = static_cast<unsigned char>(B[PosB]);
    if ((CA | CB) < 0x80) {
      // ASCII: equal, or the same letter in the other case.
      const unsigned char Minuscula = CA | 0x20;
      if (CA != CB && (Minuscula != (CB | 0x20) || Minuscula < 'a' || Minuscula > 'z')) return false;
      ++PosA, ++PosB;
    } else if (Maiuscula(Decodifica(A, PosA)) != Maiuscula(Decodifica(B, PosB))) {
      return false;
    }
  }
  return PosA == A.size() && PosB == B.size();
}

std::string SemAcentos(std::string_view Texto) {
  static const struct {
    std::u32string_view Acentuadas;
    char Simples;
  } Tabela[] = {
      {U"áàâäã", 'a'}, {U"éèêë", 'e'}, {U"íìîï", 'i'}, {U"óòôöõ", 'o'}, {U"úùûü", 'u'},
      {U"ç", 'c'},     {U"ÁÀÂÄÃ", 'A'}, {U"ÉÈÊË", 'E'}, {U"ÍÌÎÏ", 'I'}, {U"ÓÒÔÖÕ", 'O'},
      {U"ÚÙÛÜ", 'U'}, {U"Ç", 'C'},     {U"ª", 'a'},    {U"º", 'o'},
  };
  std::u32string U = ParaUtf32(Texto);
  for (char32_t& C : U) {
    if (C < 0x80) continue;
    for (const auto& Linha : Tabela)
      if (Linha.Acentuadas.find(C) != std::u32string_view::npos) C = Linha.Simples;
  }
  return DeUtf32(U);
}

namespace {
bool EhBranco(char C) { return static_cast<unsigned char>(C) <= ' '; }
}  // namespace

std::string AparaEsquerda(std::string_view Texto) {
  size_t I = 0;
  while (I < Texto.size() && EhBranco(Texto[I])) ++I;
  return std::string(Texto.substr(I));
}

std::string AparaDireita(std::string_view Texto) {
  size_t F = Texto.size();
  while (F > 0 && EhBranco(Texto[F - 1])) --F;
  return std::string(Texto.substr(0, F));
}

std::string_view ParteAparada(std::string_view Texto) {
  size_t I = 0, F = Texto.size();
  while (F > 0 && EhBranco(Texto[F - 1])) --F;
  while (I < F && EhBranco(Texto[I])) ++I;
  return Texto.substr(I, F - I);
}

std::string Apara(std::string_view Texto) { return std::string(ParteAparada(Texto)); }

std::string CodificaUrl(std::string_view Texto) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string Resultado;
  for (const char C : Texto) {
    const auto U = static_cast<unsigned char>(C);
    const bool Livre = (U >= 'a' && U <= 'z') || (U >= 'A' && U <= 'Z') || (U >= '0' && U <= '9') || C == '-' ||
                       C == '_' || C == '.' || C == '~';
    if (Livre) {
      Resultado += C;
    } else {
      Resultado += '%';
      Resultado += Hex[U >> 4];
      Resultado += Hex[U & 15];
    }
  }
  return Resultado;
}

}  // namespace Utf8
