/*
 * Builds a file's replacement beside it and swaps it in. Escreve feeds the temporary file, a
 * running SHA-256 and a byte count; Confere compares the last two with what the caller expects,
 * and Instala sets mode and time, syncs and renames. Instala does not call Confere, and it closes
 * the descriptor, so no write can follow it. The destructor removes a copy that was not installed.
 */
#include "launcher/NovaVersao.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

std::string Hexadecimal(const unsigned char* Bytes, unsigned Tamanho) {
  static const char Digitos[] = "0123456789abcdef";
  std::string R;
  for (unsigned I = 0; I < Tamanho; ++I) {
    R += Digitos[Bytes[I] >> 4];
    R += Digitos[Bytes[I] & 15];
  }
  return R;
}

// The folder's entry is on disk too once the rename returns.
void SincronizaPasta(const std::string& Arquivo) {
  // A folder that cannot be opened raises nothing: the rename is already done.
  const int Fd = open(std::filesystem::path(Arquivo).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Fd < 0) return;
  fsync(Fd);
  close(Fd);
}

}  // namespace

// The temporary name extends the program's own path, so both lie in one folder and a plain rename
// can replace one with the other.
TNovaVersao::TNovaVersao(std::string Programa, mode_t ModoNovo)
    : FPrograma(std::move(Programa)), FTemporario(FPrograma + ".novo-XXXXXX"), FModoNovo(ModoNovo) {
  // Writes the name really created into FTemporario, over the X's.
  FFd = mkostemp(FTemporario.data(), O_CLOEXEC);
  if (FFd < 0)
    throw EAtualizacao("Não foi possível criar o arquivo " + FTemporario + ": " + std::strerror(errno));
  FResumo = EVP_MD_CTX_new();
  if (!FResumo || EVP_DigestInit_ex(FResumo, EVP_sha256(), nullptr) != 1) {
    // The destructor does not run when a constructor raises, so everything is undone here.
    EVP_MD_CTX_free(FResumo);
    close(FFd);
    unlink(FTemporario.c_str());
    throw EAtualizacao("Falha ao iniciar o resumo SHA-256.");
  }
}

TNovaVersao::~TNovaVersao() {
  EVP_MD_CTX_free(FResumo);
  if (FFd >= 0) close(FFd);
  if (!FInstalada) unlink(FTemporario.c_str());
}

void TNovaVersao::Escreve(const char* Dados, size_t Tamanho) {
  // The digest takes the whole block first, as the loop moves Dados and shrinks Tamanho: if write
  // takes 40000 of 65536 bytes, the next turn sends the other 25536.
  EVP_DigestUpdate(FResumo, Dados, Tamanho);
  FTamanho += static_cast<int64_t>(Tamanho);
  while (Tamanho > 0) {
    const ssize_t N = write(FFd, Dados, Tamanho);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) throw EAtualizacao("Não foi possível gravar o arquivo " + FTemporario + ": " + std::strerror(errno));
    Dados += N;
    Tamanho -= static_cast<size_t>(N);
  }
}

void TNovaVersao::CopiaDe(const std::string& Origem) {
  const int Entrada = open(Origem.c_str(), O_RDONLY | O_CLOEXEC);
  if (Entrada < 0) throw EAtualizacao("Não foi possível ler o arquivo " + Origem + ": " + std::strerror(errno));
  char Bloco[65536];
  for (;;) {
    const ssize_t Lidos = read(Entrada, Bloco, sizeof Bloco);
    if (Lidos < 0 && errno == EINTR) continue;
    if (Lidos == 0) break;
    if (Lidos < 0) {
      // close may change errno, so the read's error is kept for the message.
      const int Erro = errno;
      close(Entrada);
      throw EAtualizacao("Não foi possível ler o arquivo " + Origem + ": " + std::strerror(Erro));
    }
    try {
      Escreve(Bloco, static_cast<size_t>(Lidos));
    } catch (...) {
      close(Entrada);
      throw;
    }
  }
  close(Entrada);
}

std::string TNovaVersao::Resumo() const {
  unsigned char Bytes[EVP_MAX_MD_SIZE];
  unsigned Tamanho = 0;
  // Finalizing ends a digest context, so a copy is finalized and FResumo can still take more
  // bytes.
  EVP_MD_CTX* Copia = EVP_MD_CTX_new();
  const bool Ok = Copia && EVP_MD_CTX_copy_ex(Copia, FResumo) == 1 && EVP_DigestFinal_ex(Copia, Bytes, &Tamanho) == 1;
  EVP_MD_CTX_free(Copia);
  if (!Ok) throw EAtualizacao("Falha ao calcular o resumo SHA-256.");
  return Hexadecimal(Bytes, Tamanho);
}

void TNovaVersao::Confere(int64_t TamanhoEsperado, const std::string& ResumoEsperado) const {
  const std::string Nome = std::filesystem::path(FPrograma).filename().string();
  // The size goes first, so that a cut-off copy is reported with its byte counts.
  if (FTamanho != TamanhoEsperado)
    throw EVersaoRecusada("A cópia de " + Nome + " está incompleta: " + std::to_string(FTamanho) + " de " +
                          std::to_string(TamanhoEsperado) + " bytes.");
  if (!ResumoEsperado.empty() && Resumo() != ResumoEsperado)
    throw EVersaoRecusada("O resumo SHA-256 de " + Nome + " não confere com o publicado.");
}

void TNovaVersao::Instala(const timespec& Modificacao) {
  struct stat Atual {};
  // The mask drops the file type: 0100755 gives 0755.
  const mode_t Modo = stat(FPrograma.c_str(), &Atual) == 0 ? (Atual.st_mode & 07777) : FModoNovo;
  const timespec Tempos[2] = {Modificacao, Modificacao};
  int Erro = 0;
  // Mode, time and contents are synced before the rename, so that the file is complete when it
  // takes the program's name.
  if (fchmod(FFd, Modo) != 0 || futimens(FFd, Tempos) != 0 || fsync(FFd) != 0) Erro = errno;
  if (close(FFd) != 0 && Erro == 0) Erro = errno;
  // Keeps the destructor from closing a number that may be in use again.
  FFd = -1;
  if (Erro != 0) throw EAtualizacao("Não foi possível gravar o arquivo " + FTemporario + ": " + std::strerror(Erro));
  if (rename(FTemporario.c_str(), FPrograma.c_str()) != 0)
    throw EAtualizacao("Não foi possível substituir o arquivo " + FPrograma + ": " + std::strerror(errno));
  FInstalada = true;
  SincronizaPasta(FPrograma);
}

std::string LeResumoSha256(const std::string& Texto, const std::string& Arquivo) {
  std::string Resumo;
  size_t I = 0;
  // Taking up to 65 digits makes a longer run fail the test for 64 instead of being cut to a valid
  // length.
  while (I < Texto.size() && std::isxdigit(static_cast<unsigned char>(Texto[I])) && Resumo.size() < 65)
    Resumo += static_cast<char>(std::tolower(static_cast<unsigned char>(Texto[I++])));
  const bool Termina = I == Texto.size() || std::isspace(static_cast<unsigned char>(Texto[I]));
  if (Resumo.size() != 64 || !Termina)
    throw EVersaoRecusada("O arquivo " + Arquivo + " não contém um resumo SHA-256.");
  return Resumo;
}

std::string ResumoSha256(const std::string& Arquivo) {
  std::ifstream F(Arquivo, std::ios::binary);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  bool Ok = F && Contexto && EVP_DigestInit_ex(Contexto.get(), EVP_sha256(), nullptr) == 1;
  char Bloco[65536];
  // A short last block sets the stream's fail state but still counts: 70000 bytes come as 65536,
  // 4464 and then 0, which ends the loop.
  while (Ok && F.read(Bloco, sizeof Bloco).gcount() > 0)
    Ok = EVP_DigestUpdate(Contexto.get(), Bloco, static_cast<size_t>(F.gcount())) == 1;
  unsigned char Resumo[EVP_MAX_MD_SIZE];
  unsigned Tamanho = 0;
  // Reaching the end of the file does not set bad; a read error does.
  if (!Ok || F.bad() || EVP_DigestFinal_ex(Contexto.get(), Resumo, &Tamanho) != 1)
    throw EAtualizacao("Não foi possível ler o arquivo " + Arquivo + ".");
  return Hexadecimal(Resumo, Tamanho);
}
