/*
 * Encrypts first and touches the settings file second, so a failure over the key leaves that file
 * uncreated and its mode unchanged.
 */
#include "server/dbadmin/SegredoIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"

void GravaSegredoIni(const std::string& ArquivoIni, const std::string& Secao, const std::string& Chave,
                     const std::string& Valor) {
  // A bare file name has an empty parent_path; absolute makes it the current folder.
  const std::filesystem::path Pasta = std::filesystem::absolute(ArquivoIni).parent_path();
  const std::string Cifrado = GravaSegredo(Valor, TChaveSegredos::Abre(ArquivoChaveSegredos(Pasta)));
  // Owner only before the secret is written: the rewrite keeps the mode.
  const int Fd = ::open(ArquivoIni.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // open applies 0600 only to a file it creates; one that stood at 0644 is narrowed by fchmod.
  if (Fd < 0 || ::fchmod(Fd, 0600) != 0) {
    const int Erro = errno;
    if (Fd >= 0) ::close(Fd);
    throw EIniFileException("Não foi possível gravar o arquivo " + ArquivoIni + ": " + std::strerror(Erro));
  }
  ::close(Fd);
  TIniFile(ArquivoIni).WriteString(Secao, Chave, Cifrado);
}
