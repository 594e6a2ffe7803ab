#include "server/core/FalhasLogin.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Texto.h"

namespace {

// Names and addresses tried by one who guesses at random must not fill the memory.
constexpr std::size_t MaximoContas = 10000;

std::string ChaveUsuario(std::string_view Usuario) { return Utf8::Maiusculas(Utf8::Apara(Usuario)); }

}  // namespace

std::chrono::milliseconds AtrasoFalhasLogin(int Falhas) {
  if (Falhas <= 0) return std::chrono::milliseconds(0);
  const int Dobras = std::min(Falhas - 1, 5);
  return std::chrono::milliseconds(250 << Dobras);
}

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
// oldest failures: a name that failed more outlives those tried once.
TFalhasLogin::TConta& TFalhasLogin::Conta(TContas& Contas, const std::string& Chave, TInstante Agora) {
  if (TConta* C = Procura(Contas, Chave, Agora)) return *C;
  if (Contas.size() >= MaximoContas)
    std::erase_if(Contas, [&](const auto& Par) {
      return Par.second.EmConferencia == 0 && Agora - Par.second.Ultima > Esquecimento;
    });
  if (Contas.size() >= MaximoContas) {
    const auto Menor = std::min_element(Contas.begin(), Contas.end(), [](const auto& A, const auto& B) {
      return std::tie(A.second.Falhas, A.second.Ultima) < std::tie(B.second.Falhas, B.second.Ultima);
    });
    Contas.erase(Menor);
  }
  return Contas[Chave];
}

std::optional<std::chrono::milliseconds> TFalhasLogin::Reserva(std::string_view Usuario, std::string_view Endereco) {
  std::lock_guard Trava(FTrava);
  const TInstante Agora = FRelogio();
  TConta& Nome = Conta(FPorUsuario, ChaveUsuario(Usuario), Agora);
  TConta& End = Conta(FPorEndereco, std::string(Endereco), Agora);
  const bool NomeEspera = Nome.Falhas > 0 || Nome.EmConferencia > 0;
  const bool EndEspera = End.Falhas + End.EmConferencia >= FalhasLivresEndereco;
  TInstante Vez = Agora;
  if (NomeEspera) Vez = std::max(Vez, Nome.Vez);
  if (EndEspera) Vez = std::max(Vez, End.Vez);
  if (Vez - Agora > EsperaMaxima) return std::nullopt;
  // The next turn counts the checks under way as failures to come.
  Nome.Vez = Vez + AtrasoFalhasLogin(Nome.Falhas + Nome.EmConferencia + 1);
  End.Vez = Vez + AtrasoFalhasLogin(std::max(End.Falhas + End.EmConferencia + 1 - FalhasLivresEndereco, 1));
  for (TConta* C : {&Nome, &End}) {
    ++C->EmConferencia;
    C->Ultima = std::max(C->Ultima, Agora);
  }
  return std::chrono::ceil<std::chrono::milliseconds>(Vez - Agora);
}

void TFalhasLogin::Conclui(std::string_view Usuario, std::string_view Endereco) {
  std::lock_guard Trava(FTrava);
  for (auto [Contas, Chave] : {std::pair{&FPorUsuario, ChaveUsuario(Usuario)}, std::pair{&FPorEndereco, std::string(Endereco)}}) {
    const auto It = Contas->find(Chave);
    if (It != Contas->end() && It->second.EmConferencia > 0) --It->second.EmConferencia;
  }
}

std::chrono::milliseconds TFalhasLogin::RegistraFalha(std::string_view Usuario, std::string_view Endereco,
                                                      int FalhasConexao) {
  {
    std::lock_guard Trava(FTrava);
    const TInstante Agora = FRelogio();
    TConta& Nome = Conta(FPorUsuario, ChaveUsuario(Usuario), Agora);
    ++Nome.Falhas;
    Nome.Ultima = Agora;
    Nome.Vez = std::max(Nome.Vez, Agora + AtrasoFalhasLogin(Nome.Falhas));
    TConta& End = Conta(FPorEndereco, std::string(Endereco), Agora);
    ++End.Falhas;
    End.Ultima = Agora;
    End.Vez = std::max(End.Vez, Agora + AtrasoFalhasLogin(End.Falhas - FalhasLivresEndereco));
  }
  return AtrasoSemConferencia(Usuario, Endereco, FalhasConexao);
}

std::chrono::milliseconds TFalhasLogin::AtrasoSemConferencia(std::string_view Usuario, std::string_view Endereco,
                                                             int FalhasConexao) const {
  std::lock_guard Trava(FTrava);
  const TInstante Agora = FRelogio();
  const int DoNome = FalhasEm(FPorUsuario, ChaveUsuario(Usuario), Agora);
  const int DoEndereco = FalhasEm(FPorEndereco, std::string(Endereco), Agora) - FalhasLivresEndereco;
  return AtrasoFalhasLogin(std::max({DoNome, DoEndereco, FalhasConexao, 1}));
}

void TFalhasLogin::RegistraSucesso(std::string_view Usuario) {
  std::lock_guard Trava(FTrava);
  const auto It = FPorUsuario.find(ChaveUsuario(Usuario));
  if (It == FPorUsuario.end()) return;
  It->second.Falhas = 0;
  It->second.Vez = {};
}

int TFalhasLogin::Falhas(std::string_view Usuario) const {
  std::lock_guard Trava(FTrava);
  return FalhasEm(FPorUsuario, ChaveUsuario(Usuario), FRelogio());
}

int TFalhasLogin::FalhasEndereco(std::string_view Endereco) const {
  std::lock_guard Trava(FTrava);
  return FalhasEm(FPorEndereco, std::string(Endereco), FRelogio());
}

bool TFalhasLogin::Confere(const std::function<bool()>& Conferencia) {
  {
    std::unique_lock Trava(FTrava);
    FVagas.wait(Trava, [this] { return FConferindo < ConferenciasSimultaneas; });
    ++FConferindo;
  }
  struct TLibera {
    TFalhasLogin& F;
    ~TLibera() {
      {
        std::lock_guard Trava(F.FTrava);
        --F.FConferindo;
      }
      F.FVagas.notify_one();
    }
  } Libera{*this};
  return Conferencia();
}

void TFalhasLogin::Aguarda(std::chrono::milliseconds Atraso) const {
  if (Atraso <= std::chrono::milliseconds(0)) return;
  TEspera Espera;
  {
    std::lock_guard Trava(FTrava);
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
