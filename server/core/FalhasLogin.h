#pragma once
// The throttle of logins, across every connection of the server. Only
// failures count, per pair of user name and client address and per client
// address (the session counts its own): a check of a pair and an address
// that have not failed runs at once, beside any other. Once a pair has
// failed, or an address has failed more than its free failures, its next
// check waits for its turn, each failure and each such check under way
// pushing the turn later, so that parallel connections do not add up; the
// checks of failing addresses also share one budget of the whole server. A
// check that would wait too long is refused unchecked. The failures of a
// name from one address never delay its checks from another, so a name that
// others guess stays open to its user. Checks run a few at a time across the
// server. A refusal is answered only after a delay that doubles with the
// failures. Counts are forgotten a while after their last failure.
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

// What became of one login.
struct TResultadoLogin {
  bool Aceito = false;
  bool Conferido = false;  // its password was checked (false: refused unchecked)
  std::chrono::milliseconds Atraso{0};  // of the refusal's answer
};

class TFalhasLogin {
public:
  using TInstante = std::chrono::steady_clock::time_point;
  // The longest wait for a turn; one longer is refused unchecked.
  static constexpr std::chrono::seconds EsperaMaxima{10};
  // Failures of an address that do not yet delay its checks (users behind one address mistype).
  static constexpr int FalhasLivresEndereco = 5;
  // The budget of the failing addresses: one check every so long across the
  // server (the first within EsperaMaxima come at once).
  static constexpr std::chrono::milliseconds IntervaloEnderecosFalhando{2000};
  // Checks of passwords running at once across the server: each takes a
  // core for the hash's work; on two cores more would not check faster.
  static constexpr int ConferenciasSimultaneas = 4;
  // A count is forgotten this long after its last failure.
  static constexpr std::chrono::minutes Esquecimento{15};

  // Checks the password of the name from the address (Conferencia) at its
  // turn, in one of the server's places for checks, and counts the outcome.
  // FalhasConexao: the failures of the connection, this one included should
  // it fail, which the refusal's delay counts too.
  TResultadoLogin Confere(std::string_view Usuario, std::string_view Endereco, int FalhasConexao,
                          const std::function<bool()>& Conferencia);
  // The failures of the name, over every address; of the name from the address; of the address.
  int Falhas(std::string_view Usuario) const;
  int Falhas(std::string_view Usuario, std::string_view Endereco) const;
  int FalhasEndereco(std::string_view Endereco) const;

  // The pauses through the count's wait, a real pause unless replaced; the
  // time through its clock, the steady clock unless replaced. Each answers
  // the one it replaced.
  void Aguarda(std::chrono::milliseconds Atraso) const;
  TEspera TrocaEspera(TEspera Nova);
  TRelogio TrocaRelogio(TRelogio Novo);

private:
  struct TConta {
    int Falhas = 0;
    int EmConferencia = 0;     // turns taken and not concluded
    TInstante Vez{};           // no check of the key before this
    TInstante Ultima{};        // of the last failure or turn
  };
  using TContas = std::map<std::string, TConta, std::less<>>;
  // The turn taken by one check.
  struct TVez {
    std::chrono::milliseconds Espera{0};
    bool DoPar = false;
    bool DoEndereco = false;
  };
  class TLugar;

  TConta* Procura(TContas& Contas, const std::string& Chave, TInstante Agora);
  int FalhasEm(const TContas& Contas, const std::string& Chave, TInstante Agora) const;
  TConta& Conta(TContas& Contas, const std::string& Chave, TInstante Agora);
  // Called with the lock held: the turn of the check, none when it is refused unchecked.
  std::optional<TVez> Reserva(const std::string& Par, const std::string& Endereco, TInstante Agora);
  void Conclui(const std::string& Par, const std::string& Endereco, const TVez& Vez);
  void RegistraFalha(const std::string& Par, const std::string& Endereco, TInstante Agora);
  void RegistraSucesso(const std::string& Par, const std::string& Endereco);
  std::chrono::milliseconds AtrasoRecusa(const std::string& Par, const std::string& Endereco, int FalhasConexao,
                                         TInstante Agora) const;

  mutable std::mutex FTrava;
  std::condition_variable FVagas;
  int FConferindo = 0;
  // By the name in upper case, without surrounding blanks, and the address:
  // a login there clears its pair and takes its failures back from the
  // address, so a user who mistyped is no longer held against it.
  TContas FPorPar;
  TContas FPorEndereco;
  TInstante FVezEnderecosFalhando{};
  TEspera FEspera = EsperaReal;
  TRelogio FRelogio = [] { return std::chrono::steady_clock::now(); };
};

// The server's one count.
TFalhasLogin& FalhasLogin();
