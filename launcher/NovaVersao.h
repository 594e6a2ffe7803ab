#pragma once
// The new copy of a program (or of a file kept beside it), written beside it
// under a name of its own and put in its place by one rename once it is
// complete and checked: until then the installed file stays as it was.
#include <openssl/types.h>
#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <stdexcept>
#include <string>

// An update that could not be done, with the user's message.
struct EAtualizacao : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A new copy refused as incomplete or not authentic: retrying cannot help,
// the installed program stays.
struct EVersaoRecusada : EAtualizacao {
  using EAtualizacao::EAtualizacao;
};

class TNovaVersao {
public:
  // Creates the temporary file (exclusively, readable by its owner only);
  // ModoNovo is the mode it takes when no file is installed.
  explicit TNovaVersao(std::string Programa, mode_t ModoNovo = 0755);
  ~TNovaVersao();
  TNovaVersao(const TNovaVersao&) = delete;
  TNovaVersao& operator=(const TNovaVersao&) = delete;

  void Escreve(const char* Dados, size_t Tamanho);
  void CopiaDe(const std::string& Origem);
  int64_t Tamanho() const { return FTamanho; }
  // The SHA-256 digest of what was written, in lower-case hexadecimal.
  std::string Resumo() const;

  // Raises EVersaoRecusada when the copy has another size, or another SHA-256
  // digest when one is expected (64 hexadecimal digits, any case).
  void Confere(int64_t TamanhoEsperado, const std::string& ResumoEsperado) const;

  // Puts the copy in the program's place with the installed program's mode
  // (ModoNovo when there is none) and the given last-write time.
  void Instala(const timespec& Modificacao);

private:
  std::string FPrograma;
  std::string FTemporario;
  mode_t FModoNovo;
  int FFd = -1;
  int64_t FTamanho = 0;
  EVP_MD_CTX* FResumo = nullptr;
  bool FInstalada = false;
};

// The digest named by a SHA-256 file ("<hex>" or "<hex>  <name>"), in lower
// case; raises EVersaoRecusada when the text does not begin with one.
std::string LeResumoSha256(const std::string& Texto, const std::string& Arquivo);

// The SHA-256 digest of a file, in lower-case hexadecimal; raises EAtualizacao
// when it cannot be read.
std::string ResumoSha256(const std::string& Arquivo);
