// The client-server channel is TLS: a plain TCP client is only closed, and
// what passes on the wire during a login holds no password.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <string>
#include <thread>

#include "platform/crypto/Base64.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Relays one connection on 127.0.0.1 to the server and keeps every byte
// that passed, in both directions.
class TProxyCaptura {
public:
  explicit TProxyCaptura(int PortaServidor) : FPortaServidor(PortaServidor) {
    sockaddr_in End{};
    End.sin_family = AF_INET;
    End.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!FEscuta.Aberto() || ::bind(FEscuta.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0 ||
        ::listen(FEscuta.Descritor(), 1) != 0)
      throw ESocketError("o proxy não escuta");
    socklen_t Tamanho = sizeof End;
    ::getsockname(FEscuta.Descritor(), reinterpret_cast<sockaddr*>(&End), &Tamanho);
    FPorta = ntohs(End.sin_port);
  }
  int Porta() const { return FPorta; }
  const std::string& Capturado() const { return FCapturado; }

  // Serves one connection until both sides close.
  void Retransmite() {
    TSoquete Cliente(::accept(FEscuta.Descritor(), nullptr, nullptr));
    TSoquete Servidor = ConectaTcp("127.0.0.1", FPortaServidor);
    pollfd Eventos[2] = {{Cliente.Descritor(), POLLIN, 0}, {Servidor.Descritor(), POLLIN, 0}};
    TSoquete* Destinos[2] = {&Servidor, &Cliente};
    int Abertos = 2;
    while (Abertos > 0 && ::poll(Eventos, 2, -1) > 0) {
      for (int I = 0; I < 2; ++I) {
        if (Eventos[I].revents == 0) continue;
        char Bloco[4096];
        const ssize_t N = ::recv(Eventos[I].fd, Bloco, sizeof Bloco, 0);
        if (N <= 0) {
          ::shutdown(Destinos[I]->Descritor(), SHUT_WR);
          Eventos[I].fd = -1;
          --Abertos;
          continue;
        }
        FCapturado.append(Bloco, static_cast<size_t>(N));
        Destinos[I]->Escreve(std::string(Bloco, static_cast<size_t>(N)));
      }
    }
  }

private:
  int FPortaServidor;
  TSoquete FEscuta{::socket(AF_INET, SOCK_STREAM, 0)};
  int FPorta = 0;
  std::string FCapturado;
};

std::string Utf16(const std::string& Texto) {
  std::string R;
  for (const char C : Texto) R += std::string{C, '\0'};
  return R;
}

std::string Hexa(const std::string& Texto, const char* Digitos) {
  std::string R;
  for (const unsigned char C : Texto) R += std::string{Digitos[C >> 4], Digitos[C & 0xF]};
  return R;
}

TEST(CanalSeguro, ClienteSemTlsSoTemAConexaoFechada) {
  TServidorTeste Servidor;
  TSoquete S = ConectaTcp("127.0.0.1", Servidor.Porta());
  std::string Recebido;
  // The server may drop the connection as soon as the greeting fails its
  // handshake: a write after that meets a reset, which is the answer too.
  try {
    S.Escreve(CodificaMensagem(
        {TTipoMensagem::Ola, {TValor::Texto(NomeServidorKovra), TValor::Inteiro32(VersaoProtocolo)}}));
    S.Escreve(CodificaMensagem(
        {TTipoMensagem::Login, {TValor::Texto("ADMINISTRADOR"), TValor::Texto(SenhaAdministradorTeste)}}));
    char Bloco[256];
    while (const size_t N = S.Recebe(Bloco, sizeof Bloco)) Recebido.append(Bloco, N);
  } catch (const ESocketError&) {
  }
  EXPECT_EQ(Recebido, "");
  // The server still serves its TLS clients.
  auto Conexao = Servidor.Conecta();
  EXPECT_TRUE(Conexao->Login("ADMINISTRADOR", SenhaAdministradorTeste));
}

TEST(CanalSeguro, CapturaDoLoginNaoTemASenha) {
  TServidorTeste Servidor;
  TProxyCaptura Proxy(Servidor.Porta());
  std::thread Retransmissao([&] { Proxy.Retransmite(); });
  {
    TKvSocketConnection Conexao;
    Conexao.Address = "127.0.0.1";
    Conexao.Port = Proxy.Porta();
    Conexao.ServerName = NomeServidorKovra;
    Conexao.Verificacao.Impressao = Servidor.Impressao();
    Conexao.Open();
    ASSERT_TRUE(Conexao.Login("ADMINISTRADOR", SenhaAdministradorTeste));
    EXPECT_NE(Conexao.AbreModulo("DMLib"), 0);
  }
  Retransmissao.join();
  const std::string Capturado = Proxy.Capturado();
  ASSERT_GT(Capturado.size(), 1000u);
  EXPECT_EQ(Capturado[0], '\x16') << "a TLS handshake record starts the connection";
  const std::string Senha = SenhaAdministradorTeste;
  const struct {
    const char* Forma;
    std::string Bytes;
  } Formas[] = {
      {"texto", Senha},
      {"UTF-16", Utf16(Senha)},
      {"Base64", CodificaBase64(Senha)},
      {"hexadecimal", Hexa(Senha, "0123456789abcdef")},
      {"HEXADECIMAL", Hexa(Senha, "0123456789ABCDEF")},
      {"usuário", "ADMINISTRADOR"},
      {"nome do servidor", NomeServidorKovra},
  };
  for (const auto& F : Formas) {
    SCOPED_TRACE(F.Forma);
    EXPECT_EQ(Capturado.find(F.Bytes), std::string::npos);
  }
}

// TLS 1.2 only with ECDHE and an AEAD cipher: a client that offers nothing
// but a CBC suite (SHA-1 or SHA-2) gets no handshake.
TEST(CanalSeguro, Tls12SoComCifrasAead) {
  TServidorTeste Servidor;
  const struct {
    const char* Cifra;
    bool Aceita;
  } Casos[] = {
      {"ECDHE-ECDSA-AES128-SHA", false},
      {"ECDHE-ECDSA-AES256-SHA384", false},
      {"ECDHE-ECDSA-AES128-GCM-SHA256", true},
      {"ECDHE-ECDSA-CHACHA20-POLY1305", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cifra);
    std::string Saida;
    const int Estado = ExecutaPrograma({"/usr/bin/openssl", "s_client", "-connect",
                                        "127.0.0.1:" + std::to_string(Servidor.Porta()), "-tls1_2", "-cipher", C.Cifra},
                                       &Saida);
    EXPECT_EQ(Estado == 0, C.Aceita) << Saida;
  }
}

}  // namespace
