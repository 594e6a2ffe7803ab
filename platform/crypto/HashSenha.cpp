/*
 * Derives a hash from a password and keeps it in one text with the scheme, the iteration count and
 * the salt. GeraHashSenha writes the four fields; ConfereHashSenha takes them off in the same
 * order, validates them, repeats the derivation with the stored salt and count, and compares.
 * Texts made with another iteration count therefore still verify.
 */
#include "platform/crypto/HashSenha.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <optional>
#include <vector>

#include "platform/crypto/LibCriptografia.h"

namespace {

constexpr std::string_view Esquema = "pbkdf2-sha256";
constexpr size_t TamanhoSal = 16, TamanhoHash = 32;
// A stored count beyond this is not one of ours: refused before the work.
constexpr int MaximoIteracoes = 10000000;

using TBytes = std::vector<unsigned char>;

std::string Hexadecimal(const TBytes& Dados) {
  static constexpr char Digitos[] = "0123456789abcdef";
  std::string R;
  for (const unsigned char B : Dados) {
    R += Digitos[B >> 4];
    R += Digitos[B & 0x0f];
  }
  return R;
}

// Answers nothing for an empty text or an odd number of digits.
std::optional<TBytes> DeHexadecimal(std::string_view Texto) {
  if (Texto.empty() || Texto.size() % 2 != 0) return {};
  TBytes R(Texto.size() / 2);
  for (size_t I = 0; I < R.size(); ++I) {
    const auto [Fim, Erro] = std::from_chars(Texto.data() + 2 * I, Texto.data() + 2 * I + 2, R[I], 16);
    // The end must be checked as well as the error: for "4g" from_chars succeeds with the 4 and
    // stops before the g.
    if (Erro != std::errc() || Fim != Texto.data() + 2 * I + 2) return {};
  }
  return R;
}

TBytes Deriva(std::string_view Senha, const TBytes& Sal, int Iteracoes, size_t Tamanho) {
  TBytes Hash(Tamanho);
  if (PKCS5_PBKDF2_HMAC(Senha.data(), static_cast<int>(Senha.size()), Sal.data(), static_cast<int>(Sal.size()),
                        Iteracoes, EVP_sha256(), static_cast<int>(Hash.size()), Hash.data()) != 1)
    throw ECriptografia("Falha ao calcular o hash da senha.");
  return Hash;
}

// The next field of "a$b$c", consumed from the text.
std::string_view Campo(std::string_view& Texto) {
  const size_t Fim = Texto.find('$');
  // Without a "$" the rest of the text is the field and the text becomes empty, so a missing field
  // reads as empty and is refused by the checks in ConfereHashSenha.
  const std::string_view R = Texto.substr(0, Fim);
  Texto = Fim == std::string_view::npos ? std::string_view() : Texto.substr(Fim + 1);
  return R;
}

}  // namespace

std::string GeraHashSenha(std::string_view Senha, int Iteracoes) {
  TBytes Sal(TamanhoSal);
  if (RAND_bytes(Sal.data(), static_cast<int>(Sal.size())) != 1)
    throw ECriptografia("Falha ao gerar o sal do hash da senha.");
  return std::string(Esquema) + "$" + std::to_string(Iteracoes) + "$" + Hexadecimal(Sal) + "$" +
         Hexadecimal(Deriva(Senha, Sal, Iteracoes, TamanhoHash));
}

bool ConfereHashSenha(std::string_view Senha, std::string_view Guardado) {
  if (Campo(Guardado) != Esquema) return false;
  const std::string_view TextoIteracoes = Campo(Guardado);
  int Iteracoes = 0;
  const auto [Fim, Erro] =
      std::from_chars(TextoIteracoes.data(), TextoIteracoes.data() + TextoIteracoes.size(), Iteracoes);
  // The number must fill its whole field: "600000x" is refused.
  if (Erro != std::errc() || Fim != TextoIteracoes.data() + TextoIteracoes.size() || Iteracoes < 1 ||
      Iteracoes > MaximoIteracoes)
    return false;
  const std::optional<TBytes> Sal = DeHexadecimal(Campo(Guardado));
  const std::optional<TBytes> Hash = DeHexadecimal(Campo(Guardado));
  // After the fourth field nothing may be left, and the hash must have exactly 32 bytes.
  if (!Sal || !Hash || Hash->size() != TamanhoHash || !Guardado.empty()) return false;
  const TBytes Calculado = Deriva(Senha, *Sal, Iteracoes, Hash->size());
  return CRYPTO_memcmp(Calculado.data(), Hash->data(), Hash->size()) == 0;
}
