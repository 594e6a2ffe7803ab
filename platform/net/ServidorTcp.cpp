/*
 * Accepts TCP connections on one thread and serves each admitted one on its own: TLS handshake,
 * then waiting for a frame, passing it to the session and writing the answer. FTrava guards the
 * connection list, its flags, FParando and FEspera. A connection's thread does not remove its own
 * entry; it marks it Terminada, and the accepting thread joins and erases it later, or Para does
 * at the end. FParando is never set back, so a stopped server does not serve again.
 */
#include "platform/net/ServidorTcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"

namespace {

// The pause before accepting again after the system refused (no descriptor, no memory).
constexpr std::chrono::milliseconds PausaAceitacao(1000);

std::string EnderecoTexto(const sockaddr_in& End) {
  char Texto[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &End.sin_addr, Texto, sizeof Texto);
  return Texto;
}

void DefineTempo(int Descritor, int Opcao, std::chrono::seconds Tempo) {
  timeval Valor{};
  Valor.tv_sec = static_cast<time_t>(Tempo.count());
  ::setsockopt(Descritor, SOL_SOCKET, Opcao, &Valor, sizeof Valor);
}

TSoquete AbreReserva() { return TSoquete(::open("/dev/null", O_RDONLY | O_CLOEXEC)); }

// Blocks from this size on (a frame's body, a long value, an answer) are
// taken from the system and given back to it when freed, instead of staying
// in the free lists of each connection thread's arena.
constexpr size_t BlocoGrande = size_t{1} << 20;

void BlocosGrandesDoSistema() {
  // The setting belongs to the whole process, so several servers share one call. Fixing the
  // threshold also stops glibc from raising it by itself after large blocks are freed.
  static std::once_flag Feito;
  std::call_once(Feito, [] { ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(BlocoGrande)); });
}

// After a frame this big, the smaller blocks freed with it go back to the
// system too. malloc_trim gives back the free pages inside every arena but
// not the free top of a thread's own arena, where the small blocks of a
// decoded request end up merged; freeing a block of 64 KiB or more in that
// arena trims its top.
void DevolveMemoriaLivre() {
  ::malloc_trim(0);
  // The volatile pointer keeps the compiler from dropping the unused allocation. 128 KiB is above
  // the 64 KiB that trims and below BlocoGrande, so the block comes from the arena.
  void* (*volatile Aloca)(size_t) = ::malloc;
  ::free(Aloca(size_t{128} << 10));
}

}  // namespace

TServidorTcp::~TServidorTcp() { Para(); }

void TServidorTcp::Inicia(const std::string& Endereco, int Porta) {
  BlocosGrandesDoSistema();
  TSoquete S(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!S.Aberto()) throw ESocketError(std::string("socket: ") + std::strerror(errno));
  const int Um = 1;
  ::setsockopt(S.Descritor(), SOL_SOCKET, SO_REUSEADDR, &Um, sizeof Um);
  sockaddr_in End{};
  End.sin_family = AF_INET;
  End.sin_port = htons(static_cast<uint16_t>(Porta));
  if (::inet_pton(AF_INET, Endereco.c_str(), &End.sin_addr) != 1) throw ESocketError("Endereço inválido: " + Endereco);
  if (::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0 || ::listen(S.Descritor(), 64) != 0)
    throw ESocketError("Não foi possível escutar em " + Endereco + ":" + std::to_string(Porta) + ": " +
                       std::strerror(errno));
  socklen_t Tamanho = sizeof End;
  ::getsockname(S.Descritor(), reinterpret_cast<sockaddr*>(&End), &Tamanho);
  FPorta = ntohs(End.sin_port);
  FEscuta = std::move(S);
  FReserva = AbreReserva();
  // Started last, because Aceita uses FEscuta and FReserva without the lock.
  FAceitacao = std::thread([this] { Aceita(); });
}

TEspera TServidorTcp::TrocaEspera(TEspera Nova) {
  std::lock_guard Trava(FTrava);
  std::swap(FEspera, Nova);
  return Nova;
}

void TServidorTcp::Aceita() {
  for (;;) {
    sockaddr_in End{};
    socklen_t Tamanho = sizeof End;
    TSoquete Soquete(::accept4(FEscuta.Descritor(), reinterpret_cast<sockaddr*>(&End), &Tamanho, SOCK_CLOEXEC));
    if (!Soquete.Aberto()) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (!RecuperaAceitacao(errno)) return;
      continue;
    }
    // An answer goes out in two writes, and without this option the second could wait for the
    // client to acknowledge the first.
    const int Um = 1;
    ::setsockopt(Soquete.Descritor(), IPPROTO_TCP, TCP_NODELAY, &Um, sizeof Um);
    // Held until the connection is admitted: Para either finds it in the list and interrupts it,
    // or has set FParando first and it is dropped here.
    std::lock_guard Trava(FTrava);
    if (FParando) return;
    RecolheTerminadas();
    const std::string Endereco = EnderecoTexto(End);
    const std::string Motivo = MotivoRecusa(Endereco);
    if (!Motivo.empty()) {
      RegistraLog("Conexão de " + Endereco + " recusada: " + Motivo);
      continue;
    }
    Admite(std::move(Soquete), Endereco);
  }
}

bool TServidorTcp::RecuperaAceitacao(int Erro) {
  TEspera Espera;
  {
    std::lock_guard Trava(FTrava);
    if (FParando) return false;
    // Descriptors of connections ended meanwhile are free again.
    if (RecolheTerminadas() > 0) return true;
    Espera = FEspera;
  }
  RegistraLog(std::string("Falha ao aceitar conexão: ") + std::strerror(Erro));
  if ((Erro == EMFILE || Erro == ENFILE) && RecusaSemDescritor()) return true;
  Espera(PausaAceitacao);
  return true;
}

bool TServidorTcp::RecusaSemDescritor() {
  if (!FReserva.Aberto()) return false;
  // The descriptor kept in reserve lets the waiting connection be taken and closed.
  FReserva.Fecha();
  TSoquete Recusada(::accept4(FEscuta.Descritor(), nullptr, nullptr, SOCK_CLOEXEC));
  FReserva = AbreReserva();
  if (!Recusada.Aberto()) return false;
  RegistraLog("Conexão recusada: sem descritores livres");
  return true;
}

// An address at its own limit is refused before any place is sought. With the default limits, 200
// connections from A and 50 from B without login fill the share of 250: another from A is refused,
// while one from B or C takes the place of A's oldest.
std::string TServidorTcp::MotivoRecusa(const std::string& Endereco) {
  int Total = 0, SemLogin = 0, DoEndereco = 0;
  for (const TConexao& C : FConexoes) {
    if (C.Cedida) continue;
    ++Total;
    if (C.Autenticada) continue;
    ++SemLogin;
    if (C.Endereco == Endereco) ++DoEndereco;
  }
  if (DoEndereco >= FLimites.MaximoSemLoginPorEndereco)
    return "limite de " + std::to_string(FLimites.MaximoSemLoginPorEndereco) + " conexões sem login por endereço";
  std::string Motivo;
  if (Total >= FLimites.MaximoConexoes) Motivo = "limite de " + std::to_string(FLimites.MaximoConexoes) + " conexões";
  else if (SemLogin >= FLimites.MaximoSemLogin)
    Motivo = "limite de " + std::to_string(FLimites.MaximoSemLogin) + " conexões sem login";
  if (Motivo.empty()) return {};
  TConexao* Cedente = CedeLugar(Endereco);
  if (!Cedente) return Motivo;
  RegistraLog("Conexão sem login de " + Cedente->Endereco + " encerrada para dar lugar a " + Endereco + " (" + Motivo +
              ")");
  // Its thread ends a little later, so without this mark the connection would still count and
  // could be chosen again. Closing is left to that thread, which may still be using the
  // descriptor.
  Cedente->Cedida = true;
  Cedente->Soquete.Interrompe();
  return {};
}

TServidorTcp::TConexao* TServidorTcp::CedeLugar(const std::string& Endereco) {
  std::map<std::string_view, int> PorEndereco;
  int Maior = 0;
  for (const TConexao& C : FConexoes)
    if (!C.Cedida && !C.Autenticada) Maior = std::max(Maior, ++PorEndereco[C.Endereco]);
  const auto Proprio = PorEndereco.find(Endereco);
  // Strictly more is required: with 3 connections each, neither address can displace the other.
  // When all are logged in, Maior is 0 and nobody yields.
  if (Maior <= (Proprio == PorEndereco.end() ? 0 : Proprio->second)) return nullptr;
  // Admite appends at the end, so the first match is the oldest.
  for (TConexao& C : FConexoes)
    if (!C.Cedida && !C.Autenticada && PorEndereco[C.Endereco] == Maior) return &C;
  return nullptr;
}

// Called with the lock held.
void TServidorTcp::Admite(TSoquete Soquete, const std::string& Endereco) {
  DefineTempo(Soquete.Descritor(), SO_RCVTIMEO, FLimites.TempoQuadro);
  DefineTempo(Soquete.Descritor(), SO_SNDTIMEO, FLimites.TempoQuadro);
  // The thread keeps a reference to this element, which a std::list never moves.
  TConexao& C = FConexoes.emplace_back();
  C.Soquete = std::move(Soquete);
  C.Endereco = Endereco;
  try {
    C.Thread = std::thread([this, &C] { Serve(C); });
  } catch (const std::system_error& E) {
    RegistraLog("Conexão de " + Endereco + " recusada: sem thread (" + E.what() + ")");
    // Without a thread nothing would ever mark the entry Terminada, and it would count for good.
    FConexoes.pop_back();
  }
}

bool TServidorTcp::AguardaPedido(TConexao& Conexao, ISessaoProtocolo& Sessao) const {
  const std::chrono::seconds Ocioso = Sessao.Autenticada() ? FLimites.OciosoAposLogin : FLimites.OciosoAntesLogin;
  // Bytes already deciphered wait in the TLS session, not in the socket.
  if (Conexao.Soquete.TemPendentes()) return true;
  // Fixed once, so calls to Ociosa do not extend it: with 7200 seconds allowed and TempoAteOciosa
  // at 60, the first poll lasts 60 seconds and, if the session then holds nothing, the next one
  // the remaining 7140.
  const auto Fim = std::chrono::steady_clock::now() + Ocioso;
  pollfd Espera{Conexao.Soquete.Descritor(), POLLIN, 0};
  for (;;) {
    const auto Falta = std::chrono::ceil<std::chrono::milliseconds>(Fim - std::chrono::steady_clock::now());
    const std::optional<std::chrono::seconds> AteOciosa = Sessao.TempoAteOciosa();
    const bool Curta = AteOciosa && *AteOciosa < Falta;
    // Time past the deadline is raised to 0, because poll waits without limit on a negative value.
    const auto Tempo = Curta ? std::chrono::milliseconds(*AteOciosa) : std::max(Falta, std::chrono::milliseconds(0));
    const int N = ::poll(&Espera, 1, static_cast<int>(Tempo.count()));
    if (N > 0) return true;
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) return false;
    if (Curta) {
      Sessao.Ociosa();
      continue;
    }
    RegistraLog("Conexão de " + Conexao.Endereco + " encerrada por inatividade");
    return false;
  }
}

void TServidorTcp::Serve(TConexao& Conexao) {
  bool Grande = false;  // a big frame was read or written, and its memory not yet given back
  try {
    AceitaTls(Conexao.Soquete, *FTls);
    const std::unique_ptr<ISessaoProtocolo> Sessao = FFabrica(Conexao.Endereco);
    while (AguardaPedido(Conexao, *Sessao)) {
      {
        // Corpo, Resposta and Quadro are freed at the end of this block, before the memory is
        // given back; Quadro.Fim points into Resposta, so both must live until the writes are
        // done.
        const TTempoQuadro Tempo{FLimites.TempoQuadro, std::chrono::steady_clock::now() + FLimites.TempoQuadroTotal};
        const std::optional<std::string> Corpo =
            Conexao.Soquete.LeQuadro(Sessao->Autenticada() ? FQuadros.Pedido : FQuadros.SemLogin, Tempo);
        if (!Corpo) break;
        Grande = Corpo->size() >= BlocoGrande;
        const TMensagem Resposta = Sessao->Atende(DecodificaMensagem(*Corpo));
        // Read without the lock because only this thread writes it. Marked before the answer
        // leaves, so a client that has its login answer no longer counts as without login.
        if (!Conexao.Autenticada && Sessao->Autenticada()) MarcaAutenticada(Conexao);
        const TQuadroSaida Quadro = CodificaResposta(Resposta, FQuadros.Resposta);
        Grande = Grande || Quadro.Inicio.size() + Quadro.Fim.size() >= BlocoGrande;
        Conexao.Soquete.Escreve(Quadro.Inicio);
        Conexao.Soquete.Escreve(Quadro.Fim);
      }
      if (std::exchange(Grande, false)) DevolveMemoriaLivre();
    }
  } catch (const EProtocolo& E) {
    RegistraLog(std::string("Conexão encerrada: ") + E.what());
  } catch (const std::exception& E) {
    RegistraLog(std::string("Conexão encerrada por erro: ") + E.what());
  }
  if (Grande) DevolveMemoriaLivre();
  // Closed at once, so that its descriptor is free before the next accept.
  std::lock_guard Trava(FTrava);
  // Done under the lock so that Para and MotivoRecusa cannot interrupt a descriptor number already
  // reused.
  Conexao.Soquete.Fecha();
  Conexao.Terminada = true;
}

void TServidorTcp::MarcaAutenticada(TConexao& Conexao) {
  std::lock_guard Trava(FTrava);
  Conexao.Autenticada = true;
}

// Called with the lock held.
int TServidorTcp::RecolheTerminadas() {
  int Recolhidas = 0;
  for (auto It = FConexoes.begin(); It != FConexoes.end();) {
    if (!It->Terminada) {
      ++It;
      continue;
    }
    // Terminada is the last thing the thread sets, under the same lock, so the join is short and
    // cannot deadlock.
    It->Thread.join();
    It = FConexoes.erase(It);
    ++Recolhidas;
  }
  return Recolhidas;
}

void TServidorTcp::Para() {
  {
    std::lock_guard Trava(FTrava);
    if (FParando) return;
    FParando = true;
    FEscuta.Interrompe();
    for (TConexao& C : FConexoes) C.Soquete.Interrompe();
  }
  // Joined without the lock, which Aceita and Serve need in order to finish. The accepting thread
  // goes first, so that nobody else adds to or erases from the list while the loop below walks it.
  if (FAceitacao.joinable()) FAceitacao.join();
  FEscuta.Fecha();
  FReserva.Fecha();
  for (TConexao& C : FConexoes)
    if (C.Thread.joinable()) C.Thread.join();
  FConexoes.clear();
}
