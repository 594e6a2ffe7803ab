/*
 * Reads and writes length-prefixed frames over a TCP socket, in plain or through a TLS session,
 * and opens client sockets. LeQuadro reads a four-byte length and then the body through LeTudo,
 * which repeats Recebe, or RecebeNoTempo when times are given, until the part is full. In the
 * timed case the descriptor is switched to non-blocking for the length of the read, and
 * AguardaNoTempo does the waiting. The read calls report both closure and failure as 0 bytes, and
 * LeQuadro decides from the position in the frame whether that is a normal end or an error.
 */
#include "platform/net/Soquete.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/net/Protocolo.h"

TSoquete& TSoquete::operator=(TSoquete&& Outro) noexcept {
  if (this != &Outro) {
    // Releases what this object held before taking over the other's; without the self check above
    // it would close the very socket being moved.
    Fecha();
    FDescritor = Outro.FDescritor;
    FTls = Outro.FTls;
    Outro.FDescritor = -1;
    Outro.FTls = nullptr;
  }
  return *this;
}

// Such bytes have already left the descriptor, so a poll on it would not announce them.
bool TSoquete::TemPendentes() const { return FTls && SSL_pending(FTls) > 0; }

// Takes ownership: Tls is freed here on replacement or by Fecha, so the caller must not free it.
void TSoquete::UsaTls(ssl_st* Tls) {
  if (FTls) SSL_free(FTls);
  FTls = Tls;
}

// The alert travels over the descriptor, so the TLS session ends before the close. Both fields are
// reset, which makes a second call do nothing.
void TSoquete::Fecha() {
  if (FTls) {
    // The closing alert of a finished handshake; the answer is not awaited.
    if (SSL_is_init_finished(FTls)) SSL_shutdown(FTls);
    SSL_free(FTls);
    FTls = nullptr;
  }
  if (FDescritor < 0) return;
  ::close(FDescritor);
  FDescritor = -1;
}

void TSoquete::Interrompe() {
  // Shuts down without closing: the number stays owned, so the system cannot give it to another
  // file while a thread still reads from it. Fecha is still needed.
  if (FDescritor >= 0) ::shutdown(FDescritor, SHUT_RDWR);
}

namespace {

// The socket does not block while it lives, so that a wait is bounded by poll alone.
class TSemBloqueio {
public:
  explicit TSemBloqueio(int Descritor) : FDescritor(Descritor), FModo(::fcntl(Descritor, F_GETFL)) {
    ::fcntl(FDescritor, F_SETFL, FModo | O_NONBLOCK);
  }
  // Puts back the mode found at the start, also when the read ends by an exception.
  ~TSemBloqueio() { ::fcntl(FDescritor, F_SETFL, FModo); }
  TSemBloqueio(const TSemBloqueio&) = delete;
  TSemBloqueio& operator=(const TSemBloqueio&) = delete;

private:
  int FDescritor;
  int FModo;
};

// Waits until the socket is ready for the event; raises EProtocolo when the
// part or the whole frame is late.
void AguardaNoTempo(int Descritor, short Evento, const TTempoQuadro& Tempo) {
  const auto Falta =
      std::chrono::duration_cast<std::chrono::milliseconds>(Tempo.Prazo - std::chrono::steady_clock::now());
  if (Falta <= std::chrono::milliseconds::zero()) throw EProtocolo("quadro não chegou inteiro no seu prazo");
  // The shorter limit wins, and the message tells which one ran out. With Parte at 5 s and 30 s
  // left it waits 5 s and reports an interrupted frame; with 2 s left it waits 2 s and reports the
  // missed deadline.
  const std::chrono::milliseconds Espera = std::min(Falta, Tempo.Parte);
  pollfd Pronto{Descritor, Evento, 0};
  int N;
  do N = ::poll(&Pronto, 1, static_cast<int>(Espera.count()));
  while (N < 0 && errno == EINTR);
  if (N == 0) throw EProtocolo(Espera < Falta ? "quadro interrompido" : "quadro não chegou inteiro no seu prazo");
}

}  // namespace

size_t TSoquete::LeTudo(char* Destino, size_t Tamanho, const std::optional<TTempoQuadro>& Tempo) {
  size_t Lidos = 0;
  while (Lidos < Tamanho) {
    const size_t N = Tempo ? RecebeNoTempo(Destino + Lidos, Tamanho - Lidos, *Tempo)
                           : Recebe(Destino + Lidos, Tamanho - Lidos);
    if (N == 0) break;
    Lidos += N;
  }
  return Lidos;
}

size_t TSoquete::RecebeNoTempo(char* Destino, size_t Tamanho, const TTempoQuadro& Tempo) {
  // Reads first and waits after, because the TLS session may already hold bytes that poll cannot
  // see. It needs a non-blocking descriptor, or the read itself would wait past the limits.
  for (;;) {
    short Evento = POLLIN;
    if (FTls) {
      size_t N = 0;
      if (SSL_read_ex(FTls, Destino, Tamanho, &N) == 1) return N;
      const int Erro = SSL_get_error(FTls, 0);
      // TLS may have to send something of its own before it can go on reading.
      if (Erro == SSL_ERROR_WANT_WRITE) Evento = POLLOUT;
      else if (Erro != SSL_ERROR_WANT_READ) return 0;
    } else {
      const ssize_t N = ::recv(FDescritor, Destino, Tamanho, 0);
      if (N >= 0) return static_cast<size_t>(N);
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return 0;
    }
    AguardaNoTempo(FDescritor, Evento, Tempo);
  }
}

std::optional<std::string> TSoquete::LeQuadro(uint32_t Limite, const std::optional<TTempoQuadro>& Tempo) {
  std::optional<TSemBloqueio> SemBloqueio;
  if (Tempo) SemBloqueio.emplace(FDescritor);
  unsigned char Cabecalho[4];
  const size_t Lidos = LeTudo(reinterpret_cast<char*>(Cabecalho), 4, Tempo);
  // Not one byte came: an end between frames, not an error. An empty frame differs, as it answers
  // an empty string.
  if (Lidos == 0) return std::nullopt;
  if (Lidos < 4) throw EProtocolo("quadro interrompido no tamanho");
  // Lowest byte first: 10 27 00 00 (hex) is 0x2710, or 10000. The last byte is widened before the
  // shift so that it cannot run into the sign bit of an int.
  const uint32_t Tamanho = Cabecalho[0] | (Cabecalho[1] << 8) | (Cabecalho[2] << 16) |
                           (static_cast<uint32_t>(Cabecalho[3]) << 24);
  if (Tamanho > Limite) throw EProtocolo("quadro de " + std::to_string(Tamanho) + " bytes acima do limite");
  // The body grows as it arrives, each time by no more than it holds already,
  // so a length that the bytes do not follow costs little.
  constexpr size_t PrimeiraParte = 4096;
  std::string Corpo;
  while (Corpo.size() < Tamanho) {
    const size_t Antes = Corpo.size();
    // A body of 10000 bytes is read as 4096, 4096 and 1808.
    const size_t Parte = std::min<size_t>(Tamanho - Antes, std::max(Antes, PrimeiraParte));
    Corpo.resize(Antes + Parte);
    if (LeTudo(Corpo.data() + Antes, Parte, Tempo) < Parte) throw EProtocolo("quadro interrompido");
  }
  return Corpo;
}

size_t TSoquete::Recebe(char* Destino, size_t Tamanho) {
  if (FTls) {
    size_t N = 0;
    return SSL_read_ex(FTls, Destino, Tamanho, &N) == 1 ? N : 0;
  }
  for (;;) {
    const ssize_t N = ::recv(FDescritor, Destino, Tamanho, 0);
    if (N >= 0) return static_cast<size_t>(N);
    if (errno != EINTR) return 0;
  }
}

void TSoquete::Escreve(std::string_view Bytes) {
  if (FTls) {
    size_t N = 0;
    if (Bytes.empty() || SSL_write_ex(FTls, Bytes.data(), Bytes.size(), &N) == 1) return;
    throw ESocketError("Falha ao enviar pela conexão segura.");
  }
  size_t Escritos = 0;
  while (Escritos < Bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. send may take
    // only part of the bytes, hence the loop.
    const ssize_t N = ::send(FDescritor, Bytes.data() + Escritos, Bytes.size() - Escritos, MSG_NOSIGNAL);
    if (N < 0) {
      if (errno == EINTR) continue;
      throw ESocketError(std::string("Falha ao enviar: ") + std::strerror(errno));
    }
    Escritos += static_cast<size_t>(N);
  }
}

TSoquete ConectaTcp(const std::string& Host, int Porta) {
  addrinfo Dica{};
  // Only IPv4 addresses are looked up.
  Dica.ai_family = AF_INET;
  Dica.ai_socktype = SOCK_STREAM;
  addrinfo* Enderecos = nullptr;
  const int Erro = ::getaddrinfo(Host.c_str(), std::to_string(Porta).c_str(), &Dica, &Enderecos);
  if (Erro != 0) throw ESocketError("Host " + Host + " não encontrado: " + ::gai_strerror(Erro));
  std::string Motivo = "sem endereço";
  for (addrinfo* A = Enderecos; A; A = A->ai_next) {
    // Owned by S, so an address that fails closes its socket before the next is tried. The error
    // raised in the end names the last failed connect.
    TSoquete S(::socket(A->ai_family, A->ai_socktype, A->ai_protocol));
    if (!S.Aberto()) continue;
    if (::connect(S.Descritor(), A->ai_addr, A->ai_addrlen) == 0) {
      // Turns on TCP_NODELAY, so a small request leaves at once instead of waiting for earlier
      // data to be acknowledged.
      const int Um = 1;
      ::setsockopt(S.Descritor(), IPPROTO_TCP, TCP_NODELAY, &Um, sizeof Um);
      ::freeaddrinfo(Enderecos);
      return S;
    }
    Motivo = std::strerror(errno);
  }
  ::freeaddrinfo(Enderecos);
  throw ESocketError("Não foi possível conectar a " + Host + ":" + std::to_string(Porta) + ": " + Motivo);
}
