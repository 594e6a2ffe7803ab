#pragma once
// Signed releases of the client program. The publisher signs, with an Ed25519
// key, the line that sha256sum writes for the program ("<digest>  <name>\n",
// the digest in lower-case hexadecimal); the signature (64 bytes) is published
// beside the program as "<name>.sig". An installation holds the public key
// (its 32 bytes in Base64) in its settings.
#include <openssl/types.h>

#include <string>

class TChaveVersao {
public:
  // Raises EVersaoRecusada when the text is empty or not such a key.
  explicit TChaveVersao(const std::string& Base64);
  ~TChaveVersao();
  TChaveVersao(const TChaveVersao&) = delete;
  TChaveVersao& operator=(const TChaveVersao&) = delete;

  // Raises EVersaoRecusada unless Assinatura signs the program of that name
  // and digest.
  void Confere(const std::string& Nome, const std::string& Resumo, const std::string& Assinatura) const;

private:
  EVP_PKEY* FChave = nullptr;
};

// Creates a new key pair: the private key goes to a new file (PEM, readable
// by its owner only); answers the public key in Base64. Raises EAtualizacao
// when the file exists or cannot be written.
std::string GeraChaveVersao(const std::string& ArquivoChave);

// Writes the program's signature beside it ("<program>.sig") with the private
// key of the file, which must not lie in the program's folder. Raises
// EAtualizacao on failure.
void AssinaVersao(const std::string& ArquivoChave, const std::string& Programa);
