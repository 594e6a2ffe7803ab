#include "platform/os/InstanciaUnica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"

namespace {

std::string ArquivoTrava(const std::string& Nome) {
  const char* Pasta = std::getenv("XDG_RUNTIME_DIR");
  if (Pasta && *Pasta) return (std::filesystem::path(Pasta) / (Nome + ".lock")).string();
  return (std::filesystem::temp_directory_path() / (Nome + "-" + std::to_string(getuid()) + ".lock")).string();
}

}  // namespace

bool TravaInstanciaUnica(const std::string& Nome) {
  const std::string Arquivo = ArquivoTrava(Nome);
  const int Fd = open(Arquivo.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (Fd < 0) {
    // Without a lock file nothing can tell another copy apart: let this one run.
    RegistraLog("Trava de instância indisponível: " + Arquivo);
    return true;
  }
  if (flock(Fd, LOCK_EX | LOCK_NB) == 0) return true;  // kept open until the process ends
  close(Fd);
  return false;
}
