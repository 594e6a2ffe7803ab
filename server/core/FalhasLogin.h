#pragma once
// The throttle of logins, across every connection of the server. Failures
// are counted per user name and per client address (the session counts its
// own); once a name or an address has failed, its next check waits for its
// turn, each failure pushing the turn later, so that parallel connections
// do not add up. A check that would wait too long is refused unchecked.
// Checks run a few at a time across the server. A refusal is answered only
// after a delay that doubles with the failures. Counts are forgotten a
// while after their last failure.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Espera.h"

// The delay of the refusal after that many failures (1 is the first).
std::chrono::milliseconds AtrasoFalhasLogin(int Falhas);

using TRelogio = std::function<std::chrono::steady_clock::time_point()>;

class TFalhasLogin {
public:
  using TInstante = std::chrono::steady_clock::time_point;
  // The longest wait for a turn; one longer is refused unchecked.
  static constexpr std::chrono::seconds EsperaMaxima{10};
  // Failures of an address that do not yet delay its checks (users behind one address mistype).
  static constexpr int FalhasLivresEndereco = 5;
  // Checks of passwords running at once across the server.
  static constexpr int ConferenciasSimultaneas = 4;
  // A count is forgotten this long after its last failure.
  static constexpr std::chrono::minutes Esquecimento{15};

  // Takes the next turn of the name and the address: answers the wait
  // before the check, or none when the check is refused unchecked. A name
  // with a check under way, and an address with more checks under way and
  // failures than its free ones, take turns too. Every turn taken is ended
  // by Conclui, after the failure or success is registered.
  std::optional<std::chrono::milliseconds> Reserva(std::string_view Usuario, std::string_view Endereco);
  void Conclui(std::string_view Usuario, std::string_view Endereco);
  // Counts a failure of the name and the address and answers the delay of
  // its refusal, after the larger of their failures and the connection's.
  std::chrono::milliseconds RegistraFalha(std::string_view Usuario, std::string_view Endereco, int FalhasConexao);
  // The delay of a refusal unchecked, which counts no failure.
  std::chrono::milliseconds AtrasoSemConferencia(std::string_view Usuario, std::string_view Endereco,
                                                 int FalhasConexao) const;
  // A login accepted clears the name's failures (never another name's).
  void RegistraSucesso(std::string_view Usuario);
  int Falhas(std::string_view Usuario) const;
  int FalhasEndereco(std::string_view Endereco) const;

  // Runs the check while holding one of the server's places for checks.
  bool Confere(const std::function<bool()>& Conferencia);

  // The pauses through the count's wait, a real pause unless replaced; the
  // time through its clock, the steady clock unless replaced. Each answers
  // the one it replaced.
  void Aguarda(std::chrono::milliseconds Atraso) const;
  TEspera TrocaEspera(TEspera Nova);
  TRelogio TrocaRelogio(TRelogio Novo);

private:
  struct TConta {
    int Falhas = 0;
    int EmConferencia = 0;  // turns taken and not concluded
    TInstante Vez{};        // no check of the key before this
    TInstante Ultima{};     // of the last failure or turn
  };
  using TContas = std::map<std::string, TConta, std::less<>>;
  TConta* Procura(TContas& Contas, const std::string& Chave, TInstante Agora);
  int FalhasEm(const TContas& Contas, const std::string& Chave, TInstante Agora) const;
  TConta& Conta(TContas& Contas, const std::string& Chave, TInstante Agora);

  mutable std::mutex FTrava;
  std::condition_variable FVagas;
  int FConferindo = 0;
  TContas FPorUsuario;   // by the name in upper case, without surrounding blanks
  TContas FPorEndereco;
  TEspera FEspera = EsperaReal;
  TRelogio FRelogio = [] { return std::chrono::steady_clock::now(); };
};

// The server's one count.
TFalhasLogin& FalhasLogin();
