#pragma once
// Letter case of ASCII letters only, so that every byte keeps its position:
// searches in the changed copy point into the original text.
#include <cstddef>
#include <string>
#include <string_view>

// The upper case of an ASCII letter; any other byte as it is.
constexpr char MaiusculaAscii(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - ('a' - 'A')) : C;
}

std::string MaiusculasAscii(std::string_view Texto);
// The same, in the text's own storage.
std::string MaiusculasAscii(std::string&& Texto);
// The same over Tamanho bytes in place.
void MaiusculasAscii(char* Texto, size_t Tamanho);
inline std::string MaiusculasAscii(const char* Texto) {
  return MaiusculasAscii(std::string_view(Texto));
}

inline std::string MinusculasAscii(std::string_view Texto) {
  std::string R(Texto);
  for (char& C : R)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return R;
}
