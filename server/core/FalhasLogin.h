#pragma once
// Failed logins, counted per user name across every connection of the
// server; the session counts its own. A refusal is answered only after a
// delay that doubles with the failures.
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/base/Espera.h"

// The delay of the refusal after that many failures (1 is the first).
std::chrono::milliseconds AtrasoFalhasLogin(int Falhas);

class TFalhasLogin {
public:
  // Counts a failure of the user name and answers the delay of its refusal,
  // after the larger of the name's failures and the connection's.
  std::chrono::milliseconds RegistraFalha(std::string_view Usuario, int FalhasConexao);
  // A login accepted clears the name's failures.
  void RegistraSucesso(std::string_view Usuario);
  int Falhas(std::string_view Usuario) const;
  // Holds a refusal for its delay through the count's wait, a real pause
  // unless replaced (TrocaEspera answers the wait it replaced).
  void AguardaRecusa(std::chrono::milliseconds Atraso) const;
  TEspera TrocaEspera(TEspera Nova);

private:
  mutable std::mutex FTrava;
  std::map<std::string, int> FPorUsuario;  // by the name in upper case, without surrounding blanks
  TEspera FEspera = EsperaReal;
};

// The server's one count.
TFalhasLogin& FalhasLogin();
