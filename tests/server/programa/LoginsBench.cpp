// Logins at once with the real hash work and the real pauses of the login
// throttle: 20 connections of one user, 200 users behind one address, and
// a spray of guesses at 40 names from one address while another user logs
// in. Run by hand, as CargaBench.cpp says.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

using RelogioLogins = std::chrono::steady_clock;

constexpr int UsuariosMedidos = 200;

std::string NomeMedido(int I) { return "MEDIDO" + std::to_string(I); }
std::string SenhaMedida(int I) { return "Senha" + std::to_string(I); }

// The users' hashes with the production's work, made once on every core.
const std::vector<std::string>& HashesMedidos() {
  static const std::vector<std::string> Hashes = [] {
    std::vector<std::string> H(UsuariosMedidos);
    std::atomic<int> Proximo{0};
    std::vector<std::thread> Threads;
    for (unsigned T = 0; T < std::max(1u, std::thread::hardware_concurrency()); ++T)
      Threads.emplace_back([&] {
        for (int I; (I = Proximo++) < UsuariosMedidos;) H[I] = HashSenhaUsuario(SenhaMedida(I));
      });
    for (std::thread& T : Threads) T.join();
    return H;
  }();
  return Hashes;
}

// The server with its users, the count on the real clock and pauses.
struct TServidorMedido {
  TServidorMedido() {
    TBancoTeste B(Servidor.Arquivo());
    std::vector<std::string> Comandos;
    for (int I = 0; I < UsuariosMedidos; ++I) {
      const std::string Pk = std::to_string(1000 + I);
      Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + Pk +
                         ", " + Pk + ", '" + NomeMedido(I) + "', '" + HashesMedidos()[I] + "', 'N')");
      Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + Pk +
                         ", 2, " + Pk + ", 'S')");
    }
    Executa(B.Banco, Comandos);
    FalhasLogin().TrocaEspera(EsperaReal);
    FalhasLogin().TrocaRelogio([] { return RelogioLogins::now(); });
  }
  TServidorTeste Servidor;
};

TSoquete ConectaDoEndereco(const std::string& Origem, const TServidorTeste& Servidor) {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  ::inet_pton(AF_INET, Origem.c_str(), &End.sin_addr);
  ::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End);
  End.sin_port = htons(static_cast<uint16_t>(Servidor.Porta()));
  ::inet_pton(AF_INET, "127.0.0.1", &End.sin_addr);
  if (::connect(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0) throw ESocketError("connect");
  TVerificacaoServidor Verificacao{.Impressao = Servidor.Impressao()};
  IniciaTlsCliente(S, "127.0.0.1", Servidor.Porta(), Verificacao);
  Responde(S, ::Ola());
  return S;
}

bool EntraComo(TSoquete& S, const std::string& Usuario, const std::string& Senha) {
  return Responde(S, {TTipoMensagem::Login, {TValor::Texto(Usuario), TValor::Texto(Senha)}}).Valores ==
         std::vector<TValor>{TValor::Booleano(true)};
}

double Segundos(RelogioLogins::duration D) { return std::chrono::duration<double>(D).count(); }

// Connections from one address, each logging its user in at the same time
// (connection, handshake and login); the time of all, the median and the
// longest login, and how many were accepted.
void LoginsAoMesmoTempo(benchmark::State& Estado, const std::string& Endereco, int Conexoes, bool MesmoUsuario) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TServidorMedido Medido;
    Estado.ResumeTiming();
    std::vector<TSoquete> Abertas(Conexoes);
    std::vector<double> Tempos(Conexoes);
    std::atomic<int> Aceitos{0};
    const auto Inicio = RelogioLogins::now();
    std::vector<std::thread> Threads;
    for (int I = 0; I < Conexoes; ++I)
      Threads.emplace_back([&, I] {
        const int Usuario = MesmoUsuario ? 0 : I;
        const auto Antes = RelogioLogins::now();
        try {
          Abertas[I] = ConectaDoEndereco(Endereco, Medido.Servidor);
          if (EntraComo(Abertas[I], NomeMedido(Usuario), SenhaMedida(Usuario))) ++Aceitos;
        } catch (const std::exception&) {
        }
        Tempos[I] = Segundos(RelogioLogins::now() - Antes);
      });
    for (std::thread& T : Threads) T.join();
    const double Total = Segundos(RelogioLogins::now() - Inicio);
    std::sort(Tempos.begin(), Tempos.end());
    Estado.counters["todos_s"] = Total;
    Estado.counters["mediana_s"] = Tempos[Tempos.size() / 2];
    Estado.counters["maximo_s"] = Tempos.back();
    Estado.counters["aceitos"] = Aceitos.load();
    Estado.counters["recusados"] = Conexoes - Aceitos.load();
  }
}

void BM_LoginsDeUmUsuario(benchmark::State& Estado) { LoginsAoMesmoTempo(Estado, "127.0.0.50", 20, true); }
BENCHMARK(BM_LoginsDeUmUsuario)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LoginsDeUmEscritorio(benchmark::State& Estado) {
  LoginsAoMesmoTempo(Estado, "127.0.0.51", UsuariosMedidos, false);
}
BENCHMARK(BM_LoginsDeUmEscritorio)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// 40 connections from one address, each guessing the password of a name of
// its own for 30 s; after 10 s another user logs in from another address,
// and one of the guessed names' user from a third.
void BM_PalpitesEmMuitosNomes(benchmark::State& Estado) {
  constexpr int Nomes = 40;
  constexpr auto Duracao = std::chrono::seconds(30);
  const std::string Atacante = "127.0.0.52";
  for (auto _ : Estado) {
    TServidorMedido Medido;
    const int Antes = FalhasLogin().FalhasEndereco(Atacante);
    const auto Fim = RelogioLogins::now() + Duracao;
    std::vector<std::thread> Atacantes;
    for (int N = 0; N < Nomes; ++N)
      Atacantes.emplace_back([&, N] {
        try {
          TSoquete S = ConectaDoEndereco(Atacante, Medido.Servidor);
          for (int P = 0; RelogioLogins::now() < Fim; ++P) EntraComo(S, NomeMedido(N), "palpite" + std::to_string(P));
        } catch (const std::exception&) {
        }
      });
    std::this_thread::sleep_for(Duracao / 3);
    const auto Login = [&](const std::string& Origem, int Usuario, const char* Nome) {
      const auto Inicio = RelogioLogins::now();
      TSoquete S = ConectaDoEndereco(Origem, Medido.Servidor);
      Estado.counters[std::string(Nome) + "_aceito"] = EntraComo(S, NomeMedido(Usuario), SenhaMedida(Usuario));
      Estado.counters[std::string(Nome) + "_s"] = Segundos(RelogioLogins::now() - Inicio);
    };
    Login("127.0.0.53", 100, "outro");
    Login("127.0.0.54", 0, "palpitado");
    for (std::thread& T : Atacantes) T.join();
    Estado.counters["conferidas_por_s"] =
        (FalhasLogin().FalhasEndereco(Atacante) - Antes) / std::chrono::duration<double>(Duracao).count();
  }
}
BENCHMARK(BM_PalpitesEmMuitosNomes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
