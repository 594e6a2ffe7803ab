#pragma once
// Signed releases of the client program. The publisher signs, with an Ed25519
// key, the line that sha256sum writes for the program ("<digest>  <name>\n",
// the digest in lower-case hexadecimal) followed by the release's line
// ("Versao=<number>\n"). The signature file, published beside the program as
// "<name>.sig", holds that release line and then the signature (64 bytes) in
// Base64 on a line of its own. An installation holds the public key (its 32
// bytes in Base64) in its settings.
#include <openssl/types.h>

#include <cstdint>
#include <optional>
#include <string>

// A release number: 1 to 18 decimal digits, the first not 0.
std::optional<int64_t> LeNumeroVersao(const std::string& Texto);

// "Versao=<number>\n", the line that carries a release.
std::string LinhaVersao(int64_t Versao);
// The release of a text that is that line exactly; none otherwise.
std::optional<int64_t> LeLinhaVersao(const std::string& Texto);

class TChaveVersao {
public:
  // Raises EVersaoRecusada when the text is empty or not such a key.
  explicit TChaveVersao(const std::string& Base64);
  ~TChaveVersao();
  TChaveVersao(const TChaveVersao&) = delete;
  TChaveVersao& operator=(const TChaveVersao&) = delete;

  // Answers the release that the signature file names; raises
  // EVersaoRecusada when it names none, or unless its signature signs the
  // program of that name and digest with that release.
  int64_t Confere(const std::string& Nome, const std::string& Resumo, const std::string& ArquivoAssinatura) const;

private:
  EVP_PKEY* FChave = nullptr;
};

// Creates a new key pair: the private key goes to a new file (PEM, readable
// by its owner only); answers the public key in Base64. Raises EAtualizacao
// when the file exists or cannot be written.
std::string GeraChaveVersao(const std::string& ArquivoChave);

// Writes the program's signature file beside it ("<program>.sig") for the
// release, with the private key of the file, which must not lie in the
// program's folder. Raises EAtualizacao on failure.
void AssinaVersao(const std::string& ArquivoChave, const std::string& Programa, int64_t Versao);
