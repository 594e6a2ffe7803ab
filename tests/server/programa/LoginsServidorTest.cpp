// Logins against the server at once: many of one user, the users of an
// office behind one address, a spray of guesses over many names and guesses
// at one name from one address while its user logs in from another.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"
#include "server/core/FalhasLogin.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr int UsuariosDoEscritorio = 200;

std::string NomeUsuarioEscritorio(int I) { return "ESCRITORIO" + std::to_string(I); }
std::string SenhaUsuarioEscritorio(int I) { return "Senha" + std::to_string(I); }

// The office's users, each with the right to system 2 and to the companies' screen.
void CriaUsuariosEscritorio(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  std::vector<std::string> Comandos;
  for (int I = 0; I < UsuariosDoEscritorio; ++I) {
    const std::string Pk = std::to_string(1000 + I);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + Pk + ", " +
                       Pk + ", '" + NomeUsuarioEscritorio(I) + "', '" +
                       HashSenhaUsuario(SenhaUsuarioEscritorio(I), 1000) + "', 'N')");
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + Pk + ", 2, " +
                       Pk + ", 'S')");
    Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                       " IMPRIME) select " + Pk + ", PK, " + Pk + ", 'S', 'S', 'S', 'S', 'S' from FORMS"
                       " where FK_SISTEMAS = 2 and NOMEINTERNO = 'CadEmpresa'");
  }
  Executa(B.Banco, Comandos);
}

// A connection from a loopback address of the test's choice, after its
// handshake and hello.
TSoquete ConectaDoEndereco(const std::string& Origem, const TServidorTeste& Servidor) {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  ::inet_pton(AF_INET, Origem.c_str(), &End.sin_addr);
  if (::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0) throw ESocketError("bind");
  End.sin_port = htons(static_cast<uint16_t>(Servidor.Porta()));
  ::inet_pton(AF_INET, "127.0.0.1", &End.sin_addr);
  if (::connect(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0) throw ESocketError("connect");
  TVerificacaoServidor Verificacao{.Impressao = Servidor.Impressao()};
  IniciaTlsCliente(S, "127.0.0.1", Servidor.Porta(), Verificacao);
  Responde(S, Ola());
  return S;
}

bool EntraComo(TSoquete& S, const std::string& Usuario, const std::string& Senha) {
  return Responde(S, {TTipoMensagem::Login, {TValor::Texto(Usuario), TValor::Texto(Senha)}}).Valores ==
         std::vector<TValor>{TValor::Booleano(true)};
}

class LoginsServidor : public ::testing::Test {
protected:
  void SetUp() override { CriaUsuariosEscritorio(Servidor); }
  // The count on a clock of the test's own, moved a second a round; its
  // waits are skipped, as of parallel connections, and summed.
  void RelogioDoTeste() {
    FalhasLogin().TrocaRelogio([Agora = Agora] { return Agora->load(); });
    FalhasLogin().TrocaEspera([Esperado = Esperado](std::chrono::milliseconds T) { *Esperado += T.count(); });
  }
  void UmSegundo() { Agora->store(Agora->load() + std::chrono::seconds(1)); }
  TServidorTeste Servidor;
  std::shared_ptr<std::atomic<std::chrono::steady_clock::time_point>> Agora =
      std::make_shared<std::atomic<std::chrono::steady_clock::time_point>>(std::chrono::steady_clock::now() +
                                                                          std::chrono::hours(1));
  std::shared_ptr<std::atomic<long long>> Esperado = std::make_shared<std::atomic<long long>>(0);
};

// Each of the threads logs its user in on a connection of its own, all at
// once; answers how many were accepted, the connections still open.
int LoginsAoMesmoTempo(const TServidorTeste& Servidor, int Conexoes, bool MesmoUsuario) {
  std::vector<std::unique_ptr<TKvSocketConnection>> Abertas(Conexoes);
  std::atomic<int> Aceitos{0};
  std::vector<std::thread> Threads;
  for (int I = 0; I < Conexoes; ++I)
    Threads.emplace_back([&, I] {
      const int Usuario = MesmoUsuario ? 0 : I;
      Abertas[I] = Servidor.Conecta();
      if (Abertas[I]->Login(NomeUsuarioEscritorio(Usuario), SenhaUsuarioEscritorio(Usuario))) ++Aceitos;
    });
  for (std::thread& T : Threads) T.join();
  // All of them logged in at the same time are served on.
  for (auto& C : Abertas) EXPECT_NE(C->AbreModulo("DMCadEmpresas"), 0);
  return Aceitos;
}

TEST_F(LoginsServidor, LoginsCertosAoMesmoTempoSaoTodosAceitos) {
  RelogioDoTeste();
  const struct {
    const char* Caso;
    int Conexoes;
    bool MesmoUsuario;
  } Casos[] = {{"um usuário em 20 conexões", 20, true}, {"o escritório atrás de um endereço", UsuariosDoEscritorio, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const int Antes = FalhasLogin().FalhasEndereco("127.0.0.1");
    EXPECT_EQ(LoginsAoMesmoTempo(Servidor, C.Conexoes, C.MesmoUsuario), C.Conexoes);
    EXPECT_EQ(FalhasLogin().Falhas(NomeUsuarioEscritorio(0)), 0);
    EXPECT_EQ(FalhasLogin().FalhasEndereco("127.0.0.1"), Antes);
    EXPECT_EQ(Esperado->load(), 0) << "correct logins waited";
  }
}

// Guesses at 40 names from one address, a round a second for a minute on
// the count's clock: under one checked password a second, and every round
// another user and the guessed names' own users log in from their addresses
// without waiting.
TEST_F(LoginsServidor, PalpitesEmMuitosNomesFicamNoOrcamentoEOsOutrosEntram) {
  constexpr int Nomes = 40, Rodadas = 60;
  const char* Atacante = "127.0.0.40";
  RelogioDoTeste();
  const int Antes = FalhasLogin().FalhasEndereco(Atacante);
  std::vector<TSoquete> Palpites;
  for (int N = 0; N < Nomes; ++N) Palpites.push_back(ConectaDoEndereco(Atacante, Servidor));
  for (int Rodada = 0; Rodada < Rodadas; ++Rodada) {
    SCOPED_TRACE(Rodada);
    for (int N = 0; N < Nomes; ++N)
      ASSERT_FALSE(EntraComo(Palpites[N], NomeUsuarioEscritorio(N), "palpite" + std::to_string(Rodada)));
    const long long EsperadoAntes = Esperado->load();
    TSoquete Outro = ConectaDoEndereco("127.0.0.41", Servidor);
    EXPECT_TRUE(EntraComo(Outro, NomeUsuarioEscritorio(100), SenhaUsuarioEscritorio(100)));
    const int Alvo = Rodada % Nomes;
    TSoquete Proprio = ConectaDoEndereco("127.0.0.42", Servidor);
    EXPECT_TRUE(EntraComo(Proprio, NomeUsuarioEscritorio(Alvo), SenhaUsuarioEscritorio(Alvo)));
    EXPECT_EQ(Esperado->load(), EsperadoAntes) << "a user of another address waited";
    UmSegundo();
  }
  const int Conferidas = FalhasLogin().FalhasEndereco(Atacante) - Antes;
  EXPECT_LT(Conferidas, Rodadas) << Conferidas << " guesses checked in " << Rodadas << " s";
  EXPECT_GE(Conferidas, TFalhasLogin::FalhasLivresEndereco);
}

// Guesses at one name from one address, by 20 connections a round for a
// minute on the count's clock: the name's own user logs in from another
// address every round, checked at once; the guesses stay under one checked
// password a second.
TEST_F(LoginsServidor, PalpitesNumNomeNaoAtrasamSeuUsuarioDeOutroEndereco) {
  constexpr int Conexoes = 20, Rodadas = 60, Alvo = 7;
  const char* Atacante = "127.0.0.43";
  RelogioDoTeste();
  std::vector<TSoquete> Palpites;
  for (int N = 0; N < Conexoes; ++N) Palpites.push_back(ConectaDoEndereco(Atacante, Servidor));
  for (int Rodada = 0; Rodada < Rodadas; ++Rodada) {
    SCOPED_TRACE(Rodada);
    for (int N = 0; N < Conexoes; ++N)
      ASSERT_FALSE(EntraComo(Palpites[N], NomeUsuarioEscritorio(Alvo), "palpite" + std::to_string(Rodada * 100 + N)));
    const long long EsperadoAntes = Esperado->load();
    TSoquete Proprio = ConectaDoEndereco("127.0.0.44", Servidor);
    EXPECT_TRUE(EntraComo(Proprio, NomeUsuarioEscritorio(Alvo), SenhaUsuarioEscritorio(Alvo)));
    EXPECT_EQ(Esperado->load(), EsperadoAntes) << "the guessed name's user waited";
    UmSegundo();
  }
  const int Conferidas = FalhasLogin().Falhas(NomeUsuarioEscritorio(Alvo), Atacante);
  EXPECT_LT(Conferidas, Rodadas) << Conferidas << " guesses checked in " << Rodadas << " s";
  EXPECT_GE(Conferidas, 1);
}

}  // namespace
