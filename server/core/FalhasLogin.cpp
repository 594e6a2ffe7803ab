/*
 * Decides when a login may be checked and how long its refusal is held back. Confere takes a
 * place, reserves a turn, waits for it without the place, runs the check and records the outcome.
 * The counts live in two maps, by pair and by address, which FTrava guards along with the places,
 * the clock and the wait. The lock is never held during a pause or a password check.
 */
#include "server/core/FalhasLogin.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Texto.h"

namespace {

// Names and addresses tried by one who guesses at random must not fill the memory.
constexpr std::size_t MaximoContas = 10000;

// Spellings of a name that differ only in case or surrounding blanks share one count.
std::string ChaveUsuario(std::string_view Usuario) { return Utf8::Maiusculas(Utf8::Apara(Usuario)); }

// An address holds no line break, so the pair's key is never another pair's.
std::string ChavePar(const std::string& Nome, const std::string& Endereco) { return Nome + '\n' + Endereco; }

}  // namespace

std::chrono::milliseconds AtrasoFalhasLogin(int Falhas) {
  if (Falhas <= 0) return std::chrono::milliseconds(0);
  // The cap stops the doubling at the sixth failure: 1 gives 250 ms, 2 gives 500 ms, 6 and beyond
  // give 8000 ms.
  const int Dobras = std::min(Falhas - 1, 5);
  return std::chrono::milliseconds(250 << Dobras);
}

// One of the server's places for checks, taken while the object lives
// unless let go meanwhile.
class TFalhasLogin::TLugar {
public:
  explicit TLugar(TFalhasLogin& F) : FF(F) { Toma(); }
  ~TLugar() { Libera(); }
  void Toma() {
    std::unique_lock Trava(FF.FTrava);
    FF.FVagas.wait(Trava, [this] { return FF.FConferindo < ConferenciasSimultaneas; });
    ++FF.FConferindo;
    FTomado = true;
  }
  // May be called twice: FTomado keeps the destructor from giving back a place that Confere
  // already let go.
  void Libera() {
    if (!FTomado) return;
    {
      std::lock_guard Trava(FF.FTrava);
      --FF.FConferindo;
    }
    FTomado = false;
    FF.FVagas.notify_one();
  }

private:
  TFalhasLogin& FF;
  bool FTomado = false;
};

// Drops a forgotten count as it finds it, but keeps one with a check under way, whose turn Conclui
// has yet to give back. The pointer holds only while the entry stays in the map.
TFalhasLogin::TConta* TFalhasLogin::Procura(TContas& Contas, const std::string& Chave, TInstante Agora) {
  const auto It = Contas.find(Chave);
  if (It == Contas.end()) return nullptr;
  if (It->second.EmConferencia > 0 || Agora - It->second.Ultima <= Esquecimento) return &It->second;
  Contas.erase(It);
  return nullptr;
}

int TFalhasLogin::FalhasEm(const TContas& Contas, const std::string& Chave, TInstante Agora) const {
  const auto It = Contas.find(Chave);
  return It == Contas.end() || Agora - It->second.Ultima > Esquecimento ? 0 : It->second.Falhas;
}

// When full, the forgotten counts go first, then the one of fewest and
// oldest failures: a pair or an address that failed more outlives those tried once.
TFalhasLogin::TConta& TFalhasLogin::Conta(TContas& Contas, const std::string& Chave, TInstante Agora) {
  if (TConta* C = Procura(Contas, Chave, Agora)) return *C;
  if (Contas.size() >= MaximoContas)
    std::erase_if(Contas, [&](const auto& Par) {
      return Par.second.EmConferencia == 0 && Agora - Par.second.Ultima > Esquecimento;
    });
  if (Contas.size() >= MaximoContas) {
    // This may remove a count with a check under way, so Conclui must accept a missing entry.
    const auto Menor = std::min_element(Contas.begin(), Contas.end(), [](const auto& A, const auto& B) {
      return std::tie(A.second.Falhas, A.second.Ultima) < std::tie(B.second.Falhas, B.second.Ultima);
    });
    Contas.erase(Menor);
  }
  return Contas[Chave];
}

std::optional<TFalhasLogin::TVez> TFalhasLogin::Reserva(const std::string& Par, const std::string& Endereco,
                                                        TInstante Agora) {
  TConta* P = Procura(FPorPar, Par, Agora);
  TConta* E = Procura(FPorEndereco, Endereco, Agora);
  // The address joins in from its fifth failure on, the pair from its first.
  TVez Vez{.DoPar = P && P->Falhas > 0, .DoEndereco = E && E->Falhas >= FalhasLivresEndereco};
  if (!Vez.DoPar && !Vez.DoEndereco) return Vez;
  TInstante Inicio = Agora;
  if (Vez.DoPar) Inicio = std::max(Inicio, P->Vez);
  if (Vez.DoEndereco) Inicio = std::max({Inicio, E->Vez, FVezEnderecosFalhando});
  // The refusal comes before any change, so a check refused here pushes no turn later.
  if (Inicio - Agora > EsperaMaxima) return std::nullopt;
  // The next turn counts the checks under way as failures to come.
  if (Vez.DoPar) {
    // With 2 failures and 1 check under way, the next turn comes AtrasoFalhasLogin(4), 2000 ms,
    // after this one.
    P->Vez = Inicio + AtrasoFalhasLogin(P->Falhas + P->EmConferencia + 1);
    ++P->EmConferencia;
    P->Ultima = std::max(P->Ultima, Agora);
  }
  if (Vez.DoEndereco) {
    E->Vez = Inicio + AtrasoFalhasLogin(E->Falhas + E->EmConferencia + 1 - FalhasLivresEndereco);
    FVezEnderecosFalhando = Inicio + IntervaloEnderecosFalhando;
    ++E->EmConferencia;
    E->Ultima = std::max(E->Ultima, Agora);
  }
  // Rounded up, so the wait does not end before the turn.
  Vez.Espera = std::chrono::ceil<std::chrono::milliseconds>(Inicio - Agora);
  return Vez;
}

// Gives back only what Reserva took. The entry may be gone meanwhile, or made anew with nothing
// under way, hence both tests.
void TFalhasLogin::Conclui(const std::string& Par, const std::string& Endereco, const TVez& Vez) {
  for (auto [Contas, Chave, Tomada] :
       {std::tuple{&FPorPar, &Par, Vez.DoPar}, std::tuple{&FPorEndereco, &Endereco, Vez.DoEndereco}}) {
    if (!Tomada) continue;
    const auto It = Contas->find(*Chave);
    if (It != Contas->end() && It->second.EmConferencia > 0) --It->second.EmConferencia;
  }
}

void TFalhasLogin::RegistraFalha(const std::string& Par, const std::string& Endereco, TInstante Agora) {
  TConta& P = Conta(FPorPar, Par, Agora);
  ++P.Falhas;
  P.Ultima = Agora;
  // The later turn wins, so a failure never brings forward one that Reserva has already handed
  // out.
  P.Vez = std::max(P.Vez, Agora + AtrasoFalhasLogin(P.Falhas));
  TConta& E = Conta(FPorEndereco, Endereco, Agora);
  ++E.Falhas;
  E.Ultima = Agora;
  // Up to the fifth failure the argument is 0 or less and adds no delay; the sixth adds 250 ms.
  E.Vez = std::max(E.Vez, Agora + AtrasoFalhasLogin(E.Falhas - FalhasLivresEndereco));
}

// A login accepted clears its pair (never the name's from other addresses)
// and takes back from the address the failures of the pair.
void TFalhasLogin::RegistraSucesso(const std::string& Par, const std::string& Endereco) {
  const auto P = FPorPar.find(Par);
  if (P == FPorPar.end()) return;
  // An address with 7 failures, 3 of them the pair's, is left with 4. The floor of 0 covers an
  // address count that was forgotten and begun again.
  if (const auto E = FPorEndereco.find(Endereco); E != FPorEndereco.end())
    E->second.Falhas = std::max(E->second.Falhas - P->second.Falhas, 0);
  FPorPar.erase(P);
}

std::chrono::milliseconds TFalhasLogin::AtrasoRecusa(const std::string& Par, const std::string& Endereco,
                                                     int FalhasConexao, TInstante Agora) const {
  const int DoPar = FalhasEm(FPorPar, Par, Agora);
  const int DoEndereco = FalhasEm(FPorEndereco, Endereco, Agora) - FalhasLivresEndereco;
  // The worst of the three counts sets the delay, and the 1 gives every refusal at least 250 ms.
  // Pair 2, address 9 (4 beyond the free ones) and connection 1 give 2000 ms.
  return AtrasoFalhasLogin(std::max({DoPar, DoEndereco, FalhasConexao, 1}));
}

TResultadoLogin TFalhasLogin::Confere(std::string_view Usuario, std::string_view Endereco, int FalhasConexao,
                                      const std::function<bool()>& Conferencia) {
  const std::string End(Endereco);
  const std::string Par = ChavePar(ChaveUsuario(Usuario), End);
  // The turn is taken in a place, so that no more than the places are
  // checked before the failures of those under way are counted.
  TLugar Lugar(*this);
  std::optional<TVez> Vez;
  {
    std::lock_guard Trava(FTrava);
    // The clock is called with the lock held, so a replacement must not call back into this
    // object.
    const TInstante Agora = FRelogio();
    Vez = Reserva(Par, End, Agora);
    if (!Vez) return {.Atraso = AtrasoRecusa(Par, End, FalhasConexao, Agora)};
  }
  // Gives the turn back on every way out, an exception of Conferencia included. It must be
  // declared before the last lock below: that lock is then released first, and this destructor can
  // take the mutex, which is not recursive.
  struct TFimDaVez {
    TFalhasLogin& F;
    const std::string &Par, &End;
    const TVez& Vez;
    ~TFimDaVez() {
      std::lock_guard Trava(F.FTrava);
      F.Conclui(Par, End, Vez);
    }
  } FimDaVez{*this, Par, End, *Vez};
  if (Vez->Espera > std::chrono::milliseconds(0)) {
    // A check that only waits must not keep one of the few places from those ready to run.
    Lugar.Libera();
    Aguarda(Vez->Espera);
    Lugar.Toma();
  }
  const bool Aceito = Conferencia();
  std::lock_guard Trava(FTrava);
  // Read again, as the wait and the check took time and the failure counts from now.
  const TInstante Agora = FRelogio();
  if (Aceito) {
    RegistraSucesso(Par, End);
    return {.Aceito = true, .Conferido = true};
  }
  RegistraFalha(Par, End, Agora);
  return {.Conferido = true, .Atraso = AtrasoRecusa(Par, End, FalhasConexao, Agora)};
}

int TFalhasLogin::Falhas(std::string_view Usuario) const {
  // The map is ordered, so the pairs of one name stand together after this prefix. A second line
  // break means that the name itself held one and is another name, so it is skipped.
  const std::string Prefixo = ChavePar(ChaveUsuario(Usuario), {});
  std::lock_guard Trava(FTrava);
  const TInstante Agora = FRelogio();
  int Total = 0;
  for (auto It = FPorPar.lower_bound(Prefixo); It != FPorPar.end() && It->first.starts_with(Prefixo); ++It)
    if (It->first.find('\n', Prefixo.size()) == std::string::npos && Agora - It->second.Ultima <= Esquecimento)
      Total += It->second.Falhas;
  return Total;
}

int TFalhasLogin::Falhas(std::string_view Usuario, std::string_view Endereco) const {
  std::lock_guard Trava(FTrava);
  return FalhasEm(FPorPar, ChavePar(ChaveUsuario(Usuario), std::string(Endereco)), FRelogio());
}

int TFalhasLogin::FalhasEndereco(std::string_view Endereco) const {
  std::lock_guard Trava(FTrava);
  return FalhasEm(FPorEndereco, std::string(Endereco), FRelogio());
}

void TFalhasLogin::Aguarda(std::chrono::milliseconds Atraso) const {
  if (Atraso <= std::chrono::milliseconds(0)) return;
  TEspera Espera;
  {
    std::lock_guard Trava(FTrava);
    // Copied so that the pause runs without the lock and other logins go on.
    Espera = FEspera;
  }
  Espera(Atraso);
}

TEspera TFalhasLogin::TrocaEspera(TEspera Nova) {
  std::lock_guard Trava(FTrava);
  std::swap(FEspera, Nova);
  return Nova;
}

TRelogio TFalhasLogin::TrocaRelogio(TRelogio Novo) {
  std::lock_guard Trava(FTrava);
  std::swap(FRelogio, Novo);
  return Novo;
}

TFalhasLogin& FalhasLogin() {
  static TFalhasLogin Unica;
  return Unica;
}
