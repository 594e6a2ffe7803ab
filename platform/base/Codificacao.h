#pragma once
// The 8-bit code pages of fixed-width and tax files. Characters that the
// code page cannot hold, and bytes that are no UTF-8, are written as "?";
// bytes that the code page leaves undefined are read as "?".
#include <string>
#include <string_view>

std::string Utf8ParaWindows1252(std::string_view Texto);
std::string Windows1252ParaUtf8(std::string_view Texto);
std::string Utf8ParaLatin1(std::string_view Texto);
std::string Latin1ParaUtf8(std::string_view Texto);

// Utf8ParaWindows1252(Texto) appended to Destino, for writers that reuse a buffer.
void AcrescentaWindows1252(std::string& Destino, std::string_view Texto);
// The same written at Saida, which has room for Texto.size() bytes (never
// more are written); the end of what was written.
char* EscreveWindows1252(char* Saida, std::string_view Texto);
// The character's byte in Windows-1252; SemLugar when the code page has none
// (written "?"), Descartado for the tag characters U+E0000 to U+E007F, which
// are dropped, as glibc's converters drop them.
constexpr int SemLugar = -1, Descartado = -2;
int ByteWindows1252(char32_t Caractere);
// The byte of the character of two bytes at Pos when it is one of U+00A0 to
// U+00FF, the accented letters among them, its own byte in Windows-1252 and
// Latin-1 alike; -1 for any other.
inline int ByteLatino(std::string_view Texto, size_t Pos) {
  const unsigned char C = static_cast<unsigned char>(Texto[Pos]);
  if ((C != 0xC3 && C != 0xC2) || Pos + 1 >= Texto.size()) return -1;
  const unsigned char Segundo = static_cast<unsigned char>(Texto[Pos + 1]);
  if ((Segundo & 0xC0) != 0x80 || (C == 0xC2 && Segundo < 0xA0)) return -1;
  return C == 0xC3 ? Segundo + 0x40 : Segundo;
}
// Windows-1252 bytes in place as Utf8::Maiusculas changes their characters:
// the ASCII and Latin-1 letters in capitals (0xFF, y with diaeresis, to 0x9F).
void MaiusculasWindows1252(char* Bytes, size_t Tamanho);
// The same of bytes whose ASCII letters are capitals already: the blocks of
// sixteen with no byte past ASCII are left as they are.
void MaiusculasLatinasWindows1252(char* Bytes, size_t Tamanho);
// The byte of a Latin-1 letter (0xC0 to 0xFF) as MaiusculasWindows1252 makes it.
inline unsigned char MaiusculaLatinaWindows1252(unsigned char Letra) {
  if (Letra == 0xFF) return 0x9F;
  return Letra >= 0xE0 && Letra != 0xF7 ? static_cast<unsigned char>(Letra - 0x20) : Letra;
}

namespace Utf8 {
// The character at the byte position Pos, Pos moved past it; a byte that
// begins no valid character gives U+FFFD and moves Pos by one, as everywhere
// in Utf8.
char32_t Proximo(std::string_view Texto, size_t& Pos);
}  // namespace Utf8
