#include "platform/net/ServidorTcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"

TServidorTcp::~TServidorTcp() { Para(); }

void TServidorTcp::Inicia(const std::string& Endereco, int Porta) {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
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
  FAceitacao = std::thread([this] { Aceita(); });
}

void TServidorTcp::Aceita() {
  for (;;) {
    const int Descritor = ::accept(FEscuta.Descritor(), nullptr, nullptr);
    if (Descritor < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // the listening socket was shut down
    }
    const int Um = 1;
    ::setsockopt(Descritor, IPPROTO_TCP, TCP_NODELAY, &Um, sizeof Um);
    std::lock_guard Trava(FTrava);
    if (FParando) {
      TSoquete(Descritor).Fecha();
      return;
    }
    RecolheTerminadas();
    TConexao& C = FConexoes.emplace_back();
    C.Soquete = TSoquete(Descritor);
    C.Thread = std::thread([this, &C] { Serve(C); });
  }
}

void TServidorTcp::Serve(TConexao& Conexao) {
  try {
    const std::unique_ptr<ISessaoProtocolo> Sessao = FFabrica();
    while (const std::optional<std::string> Corpo =
               Conexao.Soquete.LeQuadro(Sessao->Autenticada() ? FLimites.Pedido : FLimites.SemLogin)) {
      const TMensagem Pedido = DecodificaMensagem(*Corpo);
      Conexao.Soquete.Escreve(CodificaResposta(Sessao->Atende(Pedido), FLimites.Resposta));
    }
  } catch (const EProtocolo& E) {
    RegistraLog(std::string("Conexão encerrada: ") + E.what());
  } catch (const std::exception& E) {
    RegistraLog(std::string("Conexão encerrada por erro: ") + E.what());
  }
  Conexao.Soquete.Interrompe();
  std::lock_guard Trava(FTrava);
  Conexao.Terminada = true;
}

// Called with the lock held.
void TServidorTcp::RecolheTerminadas() {
  for (auto It = FConexoes.begin(); It != FConexoes.end();) {
    if (!It->Terminada) {
      ++It;
      continue;
    }
    It->Thread.join();
    It = FConexoes.erase(It);
  }
}

void TServidorTcp::Para() {
  {
    std::lock_guard Trava(FTrava);
    if (FParando) return;
    FParando = true;
    FEscuta.Interrompe();
    for (TConexao& C : FConexoes) C.Soquete.Interrompe();
  }
  if (FAceitacao.joinable()) FAceitacao.join();
  FEscuta.Fecha();
  for (TConexao& C : FConexoes)
    if (C.Thread.joinable()) C.Thread.join();
  FConexoes.clear();
}
