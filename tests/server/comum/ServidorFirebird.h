#pragma once
// A Firebird server of the test's own: the system's server program in the
// foreground on a free port of 127.0.0.1, with a private root (its settings
// and security database), lock, temporary and data folders in a temporary
// folder; no system service. Stopped, and its folder removed, when the
// object goes.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class TServidorFirebird {
public:
  TServidorFirebird();
  ~TServidorFirebird();
  TServidorFirebird(const TServidorFirebird&) = delete;
  TServidorFirebird& operator=(const TServidorFirebird&) = delete;

  int Porta() const { return FPorta; }
  pid_t Processo() const { return FProcesso; }
  // The temporary folder, for the test's own files beside the server's.
  const std::filesystem::path& Pasta() const { return FPasta; }
  // "127.0.0.1/porta:caminho" of a database in the data folder.
  std::string Banco(const std::string& Arquivo) const;
  // The owner's login, as the database tool reads it from the environment:
  // a user with the admin role and the right to create databases.
  std::vector<std::string> AmbienteDono() const;

private:
  std::filesystem::path FPasta;
  int FPorta = 0;
  pid_t FProcesso = -1;
};

// A port of 127.0.0.1 the system had free a moment ago.
int PortaLivreLocal();
// Waits up to 30 s for a listener on the port of 127.0.0.1; raises naming
// what did not answer.
void EsperaPortaLocal(int Porta, const std::string& Quem);
