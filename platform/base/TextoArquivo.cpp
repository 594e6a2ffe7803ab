/*
 * Decodes the raw bytes of a file to UTF-8 and cuts text into lines. TextoDoArquivo compares the
 * first bytes with three marks, drops the one found and picks the decoder by it. LinhasDoTexto can
 * then split the result, and neither function keeps state.
 */
#include "platform/base/TextoArquivo.h"

#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"

namespace {

std::string Utf16ParaUtf8(std::string_view Bytes, bool BigEndian) {
  std::string Texto;
  Texto.reserve(Bytes.size());
  auto Unidade = [&](size_t I) -> char32_t {
    const auto A = static_cast<unsigned char>(Bytes[I]), B = static_cast<unsigned char>(Bytes[I + 1]);
    return BigEndian ? (A << 8 | B) : (B << 8 | A);
  };
  // An odd last byte has no partner and is dropped.
  for (size_t I = 0; I + 1 < Bytes.size(); I += 2) {
    char32_t C = Unidade(I);
    if (C >= 0xD800 && C <= 0xDBFF && I + 3 < Bytes.size()) {
      const char32_t Baixa = Unidade(I + 2);
      if (Baixa >= 0xDC00 && Baixa <= 0xDFFF) {
        // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        C = 0x10000 + ((C - 0xD800) << 10) + (Baixa - 0xDC00);
        I += 2;
      } else {
        C = 0xFFFD;
      }
    } else if (C >= 0xD800 && C <= 0xDFFF) {
      C = 0xFFFD;
    }
    Utf8::Acrescenta(Texto, C);
  }
  return Texto;
}

}  // namespace

std::string TextoDoArquivo(std::string_view Bytes) {
  if (Bytes.starts_with("\xEF\xBB\xBF")) return std::string(Bytes.substr(3));
  if (Bytes.starts_with("\xFF\xFE")) return Utf16ParaUtf8(Bytes.substr(2), false);
  if (Bytes.starts_with("\xFE\xFF")) return Utf16ParaUtf8(Bytes.substr(2), true);
  return Windows1252ParaUtf8(Bytes);
}

std::vector<std::string> LinhasDoTexto(std::string_view Texto) {
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  for (size_t I = 0; I < Texto.size(); ++I) {
    if (Texto[I] != '\r' && Texto[I] != '\n') continue;
    Linhas.emplace_back(Texto.substr(Inicio, I - Inicio));
    if (Texto[I] == '\r' && I + 1 < Texto.size() && Texto[I + 1] == '\n') ++I;
    Inicio = I + 1;
  }
  // A break at the very end adds no empty line: "a\r\n\nb\n" gives "a", "" and "b".
  if (Inicio < Texto.size()) Linhas.emplace_back(Texto.substr(Inicio));
  return Linhas;
}

