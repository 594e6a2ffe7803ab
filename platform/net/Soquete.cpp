#include "platform/net/Soquete.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/net/Protocolo.h"

TSoquete& TSoquete::operator=(TSoquete&& Outro) noexcept {
  if (this != &Outro) {
    Fecha();
    FDescritor = Outro.FDescritor;
    Outro.FDescritor = -1;
  }
  return *this;
}

void TSoquete::Fecha() {
  if (FDescritor < 0) return;
  ::close(FDescritor);
  FDescritor = -1;
}

void TSoquete::Interrompe() {
  if (FDescritor >= 0) ::shutdown(FDescritor, SHUT_RDWR);
}

namespace {

// Reads exactly Tamanho bytes; answers the count read before the other side closed.
size_t LeTudo(int Descritor, char* Destino, size_t Tamanho) {
  size_t Lidos = 0;
  while (Lidos < Tamanho) {
    const ssize_t N = ::recv(Descritor, Destino + Lidos, Tamanho - Lidos, 0);
    if (N == 0) break;
    if (N < 0) {
      if (errno == EINTR) continue;
      break;
    }
    Lidos += static_cast<size_t>(N);
  }
  return Lidos;
}

}  // namespace

std::optional<std::string> TSoquete::LeQuadro(uint32_t Limite) {
  unsigned char Cabecalho[4];
  const size_t Lidos = LeTudo(FDescritor, reinterpret_cast<char*>(Cabecalho), 4);
  if (Lidos == 0) return std::nullopt;
  if (Lidos < 4) throw EProtocolo("quadro interrompido no tamanho");
  const uint32_t Tamanho = Cabecalho[0] | (Cabecalho[1] << 8) | (Cabecalho[2] << 16) |
                           (static_cast<uint32_t>(Cabecalho[3]) << 24);
  if (Tamanho > Limite) throw EProtocolo("quadro de " + std::to_string(Tamanho) + " bytes acima do limite");
  // The body grows as it arrives, each time by no more than it holds already,
  // so a length that the bytes do not follow costs little.
  constexpr size_t PrimeiraParte = 4096;
  std::string Corpo;
  while (Corpo.size() < Tamanho) {
    const size_t Antes = Corpo.size();
    const size_t Parte = std::min<size_t>(Tamanho - Antes, std::max(Antes, PrimeiraParte));
    Corpo.resize(Antes + Parte);
    if (LeTudo(FDescritor, Corpo.data() + Antes, Parte) < Parte) throw EProtocolo("quadro interrompido");
  }
  return Corpo;
}

void TSoquete::Escreve(const std::string& Bytes) {
  size_t Escritos = 0;
  while (Escritos < Bytes.size()) {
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
  Dica.ai_family = AF_INET;
  Dica.ai_socktype = SOCK_STREAM;
  addrinfo* Enderecos = nullptr;
  const int Erro = ::getaddrinfo(Host.c_str(), std::to_string(Porta).c_str(), &Dica, &Enderecos);
  if (Erro != 0) throw ESocketError("Host " + Host + " não encontrado: " + ::gai_strerror(Erro));
  std::string Motivo = "sem endereço";
  for (addrinfo* A = Enderecos; A; A = A->ai_next) {
    TSoquete S(::socket(A->ai_family, A->ai_socktype, A->ai_protocol));
    if (!S.Aberto()) continue;
    if (::connect(S.Descritor(), A->ai_addr, A->ai_addrlen) == 0) {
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
