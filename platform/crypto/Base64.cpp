/*
 * Converts bytes to and from Base64 with OpenSSL's block coder, adding the blank skipping and
 * padding checks around its decoder.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

std::string CodificaBase64(std::string_view Dados) {
  // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
  std::string R(4 * ((Dados.size() + 2) / 3), '\0');
  const int N = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(R.data()),
                                reinterpret_cast<const unsigned char*>(Dados.data()),
                                static_cast<int>(Dados.size()));
  R.resize(static_cast<size_t>(N));
  return R;
}

std::optional<std::string> DecodificaBase64(std::string_view Texto) {
  std::string Limpo;
  Limpo.reserve(Texto.size());
  for (char C : Texto)
    if (C != ' ' && C != '\t' && C != '\r' && C != '\n') Limpo += C;
  if (Limpo.empty()) return std::string();
  if (Limpo.size() % 4 != 0) return std::nullopt;
  const size_t Dados = Limpo.find_last_not_of('=');
  const size_t Preenchimento = Limpo.size() - 1 - Dados;
  // Text made of "=" alone leaves Dados at npos; a "=" before the last data character is refused
  // too. For "QQ==" Dados is 1 and Preenchimento 2, so the 3 decoded bytes are cut to 1.
  if (Dados == std::string::npos || Preenchimento > 2 || Limpo.find('=') < Dados)
    return std::nullopt;
  std::string R(Limpo.size() / 4 * 3, '\0');
  const int N = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(R.data()),
                                reinterpret_cast<const unsigned char*>(Limpo.data()),
                                static_cast<int>(Limpo.size()));
  if (N < 0) return std::nullopt;
  // The decoder counts the padding as zero bytes.
  R.resize(static_cast<size_t>(N) - Preenchimento);
  return R;
}
