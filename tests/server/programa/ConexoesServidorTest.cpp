// The caps and times of the server's connections, and what a client sees
// before its login.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"
#include "platform/os/Programa.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// A connection to the server from a loopback address of the test's choice.
TSoquete ConectaDe(const char* Origem, int Porta) {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  ::inet_pton(AF_INET, Origem, &End.sin_addr);
  if (::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0) throw ESocketError("bind");
  End.sin_port = htons(static_cast<uint16_t>(Porta));
  ::inet_pton(AF_INET, "127.0.0.1", &End.sin_addr);
  if (::connect(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0) throw ESocketError("connect");
  return S;
}

// Whether the server closes the connection (sending nothing); a server that
// keeps it open fails the test after a long wait instead of hanging it.
bool FechadaPeloServidor(TSoquete& S) {
  pollfd Espera{S.Descritor(), POLLIN, 0};
  if (::poll(&Espera, 1, 30000) <= 0) return false;
  char Byte;
  return S.Recebe(&Byte, 1) == 0;
}

// The handshake done on a connection the server admitted, then the hello.
bool Atende(TSoquete& S, const TServidorTeste& Servidor) {
  TVerificacaoServidor Verificacao{.Impressao = Servidor.Impressao()};
  IniciaTlsCliente(S, "127.0.0.1", Servidor.Porta(), Verificacao);
  return Responde(S, Ola()).Tipo == TTipoMensagem::Resposta;
}

TMensagem LoginAdministrador() {
  return {TTipoMensagem::Login, {TValor::Texto("ADMINISTRADOR"), TValor::Texto(SenhaAdministradorTeste)}};
}

// Four connections, three of them not logged in, two per address: each step
// from its address, with what the server does.
TEST(ConexoesServidor, ConexoesSemLoginTemSuaParteDoLimite) {
  const std::string Log = PastaDoPrograma() + "servidor.log";
  DefineArquivoLog(Log);
  TServidorTeste Servidor("MaximoConexoes=4\nMaximoConexoesSemLogin=3\nMaximoConexoesSemLoginPorEndereco=2\n");
  enum class TFim { Admitida, Recusada, AdmitidaFechandoAPrimeira, Entra };
  const struct {
    const char* Caso;
    const char* Origem;
    TFim Fim;
  } Passos[] = {
      {"a primeira", "127.0.0.1", TFim::Admitida},
      {"a segunda do endereço", "127.0.0.1", TFim::Admitida},
      {"a terceira do endereço", "127.0.0.1", TFim::Recusada},
      {"outro endereço", "127.0.0.2", TFim::Admitida},
      // The share is full: the address that holds most gives its oldest.
      {"um terceiro endereço", "127.0.0.3", TFim::AdmitidaFechandoAPrimeira},
      // Every address holds one: none gives its place.
      {"o terceiro de novo", "127.0.0.3", TFim::Recusada},
      // A login leaves the share, and makes room in it.
      {"o login da segunda", "127.0.0.1", TFim::Entra},
      {"um quarto endereço", "127.0.0.4", TFim::Admitida},
      {"o login da quarta", "127.0.0.4", TFim::Entra},
      // The server is full: the oldest without login gives its place.
      {"um quinto endereço", "127.0.0.5", TFim::AdmitidaFechandoAPrimeira},
      {"o login da quinta", "127.0.0.5", TFim::Entra},
      {"o login da do terceiro", "127.0.0.3", TFim::Entra},
      // Every one logged in: a newcomer finds no place.
      {"um sexto endereço", "127.0.0.6", TFim::Recusada},
  };
  std::list<std::pair<std::string, TSoquete>> Abertas;  // admitted, not logged in, the oldest first
  std::vector<TSoquete> Entradas;
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Caso);
    if (P.Fim == TFim::Entra) {
      const auto It = std::find_if(Abertas.begin(), Abertas.end(), [&](const auto& A) { return A.first == P.Origem; });
      ASSERT_NE(It, Abertas.end());
      EXPECT_EQ(Responde(It->second, LoginAdministrador()).Valores, std::vector<TValor>{TValor::Booleano(true)});
      Entradas.push_back(std::move(It->second));
      Abertas.erase(It);
      continue;
    }
    TSoquete S = ConectaDe(P.Origem, Servidor.Porta());
    if (P.Fim == TFim::Recusada) {
      EXPECT_TRUE(FechadaPeloServidor(S));
      continue;
    }
    ASSERT_TRUE(Atende(S, Servidor));
    if (P.Fim == TFim::AdmitidaFechandoAPrimeira) {
      EXPECT_TRUE(FechadaPeloServidor(Abertas.front().second));
      Abertas.pop_front();
    }
    Abertas.emplace_back(P.Origem, std::move(S));
  }
  // The connections logged in are served on.
  for (TSoquete& S : Entradas)
    EXPECT_EQ(Responde(S, {TTipoMensagem::AbreModulo, {TValor::Texto("DMCadEmpresas")}}).Tipo,
              TTipoMensagem::Resposta);
  Servidor.Para();
  DefineArquivoLog("");
  const std::string Registro = LeArquivo(Log);
  for (const char* Linha : {"Conexão de 127.0.0.1 recusada: limite de 2 conexões sem login por endereço",
                            "Conexão sem login de 127.0.0.1 encerrada para dar lugar a 127.0.0.3 (limite de 3 "
                            "conexões sem login)",
                            "Conexão de 127.0.0.3 recusada: limite de 3 conexões sem login",
                            "Conexão de 127.0.0.6 recusada: limite de 4 conexões"})
    EXPECT_NE(Registro.find(Linha), std::string::npos) << Linha << "\n" << Registro;
}

// 500 connections that never log in, from eleven addresses, leave room for
// the administrator's login from another one.
TEST(ConexoesServidor, ConexoesOciosasDeixamLugarParaOLogin) {
  TServidorTeste Servidor;
  std::vector<TSoquete> Ociosas;
  for (int I = 0; I < 500; ++I)
    Ociosas.push_back(ConectaDe(("127.0.0." + std::to_string(2 + I % 11)).c_str(), Servidor.Porta()));
  auto Conexao = Servidor.Conecta();
  EXPECT_TRUE(Conexao->Login("ADMINISTRADOR", SenhaAdministradorTeste));
  EXPECT_NE(Conexao->AbreModulo("DMCadEmpresas"), 0);
}

TEST(ConexoesServidor, OciosaOuComQuadroParadoEhFechada) {
  const struct {
    const char* Caso;
    const char* Configuracao;
    bool Entra;
    std::string Bytes;  // sent before waiting
  } Casos[] = {
      {"ociosa antes do login", "TempoOciosoAntesLogin=1\n", false, ""},
      {"ociosa depois do login", "TempoOciosoAntesLogin=1\nTempoOciosoAposLogin=1\n", true, ""},
      {"quadro parado no tamanho", "TempoQuadro=1\n", false, std::string("\x10\x00", 2)},
      {"quadro parado no corpo", "TempoQuadro=1\n", true, std::string("\x10\x00\x00\x00\x01", 5)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TServidorTeste Servidor(C.Configuracao);
    TSoquete S = Servidor.ConectaSoquete();
    ASSERT_TRUE(Responde(S, Ola()).Tipo == TTipoMensagem::Resposta);
    if (C.Entra) {
      ASSERT_EQ(Responde(S, {TTipoMensagem::Login,
                             {TValor::Texto("ADMINISTRADOR"), TValor::Texto(SenhaAdministradorTeste)}})
                    .Valores,
                std::vector<TValor>{TValor::Booleano(true)});
    }
    if (!C.Bytes.empty()) S.Escreve(C.Bytes);
    EXPECT_TRUE(FechadaPeloServidor(S));
  }
}

// A frame whose bytes come one at a time, each well within the time of a
// part, is closed when the whole frame's time is up.
TEST(ConexoesServidor, QuadroEmGotasEhFechadoNoTempoDoQuadro) {
  TServidorTeste Servidor("TempoQuadro=3\nTempoQuadroTotal=2\n");
  TSoquete S = Servidor.ConectaSoquete();
  ASSERT_TRUE(Responde(S, Ola()).Tipo == TTipoMensagem::Resposta);
  ASSERT_EQ(Responde(S, {TTipoMensagem::Login, {TValor::Texto("ADMINISTRADOR"), TValor::Texto(SenhaAdministradorTeste)}})
                .Valores,
            std::vector<TValor>{TValor::Booleano(true)});
  // A body of 64 bytes, a byte every half second: 32 s when it is not cut.
  const std::string Quadro = std::string("\x40\x00\x00\x00", 4) + std::string(64, '\x02');
  bool Fechada = false;
  for (size_t I = 0; I < Quadro.size() && !Fechada; ++I) {
    try {
      S.Escreve(std::string_view(Quadro).substr(I, 1));
    } catch (const ESocketError&) {
      Fechada = true;
      break;
    }
    pollfd Espera{S.Descritor(), POLLIN, 0};
    if (::poll(&Espera, 1, 500) > 0) {
      char Byte;
      Fechada = S.Recebe(&Byte, 1) == 0;
    }
  }
  EXPECT_TRUE(Fechada);
}

// The database's error names its file in the server's log only.
TEST(ConexoesServidor, ErroAntesDoLoginNaoMostraCaminhos) {
  TServidorTeste Servidor;
  std::filesystem::remove(Servidor.Arquivo());
  TSoquete S = Servidor.ConectaSoquete();
  std::vector<TMensagem> Respostas{Responde(S, Ola())};
  if (Respostas.back().Tipo == TTipoMensagem::Resposta)
    Respostas.push_back(Responde(S, {TTipoMensagem::Login, {TValor::Texto("ADMINISTRADOR"), TValor::Texto("x")}}));
  ASSERT_EQ(Respostas.back().Tipo, TTipoMensagem::Erro);
  const std::string Texto = Respostas.back().Valores.at(0).ComoTexto();
  EXPECT_EQ(Texto.find(std::filesystem::path(Servidor.Arquivo()).parent_path().string()), std::string::npos) << Texto;
  EXPECT_EQ(Texto.find(".fdb"), std::string::npos) << Texto;
}

}  // namespace
