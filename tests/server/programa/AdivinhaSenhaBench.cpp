// Password guessing against the server, with the real pauses of the login
// throttle: 500 connections from 127.0.0.1 guess the administrator's
// password for 20 s while he logs in from 127.0.0.2; and the time of a
// login check for a user that exists (wrong password) and for one that does
// not. Run by hand, as CargaBench.cpp says.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/db/DataBase.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"
#include "server/core/FalhasLogin.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

using Relogio = std::chrono::steady_clock;

// A connection from the address Origem to the server, after the TLS handshake.
TSoquete ConectaDe(const char* Origem, const TServidorTeste& Servidor) {
  const int Porta = Servidor.Porta();
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  ::inet_pton(AF_INET, Origem, &End.sin_addr);
  ::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End);
  End.sin_port = htons(static_cast<uint16_t>(Porta));
  ::inet_pton(AF_INET, "127.0.0.1", &End.sin_addr);
  if (::connect(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0) throw ESocketError("connect");
  TVerificacaoServidor Verificacao{.Impressao = Servidor.Impressao()};
  IniciaTlsCliente(S, "127.0.0.1", Porta, Verificacao);
  return S;
}

bool Login(TSoquete& S, const char* Usuario, const char* Senha) {
  return Responde(S, {TTipoMensagem::Login, {TValor::Texto(Usuario), TValor::Texto(Senha)}}).Valores ==
         std::vector<TValor>{TValor::Booleano(true)};
}

void Ola(TSoquete& S) {
  Responde(S, {TTipoMensagem::Ola, {TValor::Texto(NomeServidorKovra), TValor::Inteiro32(VersaoProtocolo)}});
}

void BM_AdivinhaSenha(benchmark::State& Estado) {
  constexpr int Conexoes = 500;
  constexpr auto Duracao = std::chrono::seconds(20);
  for (auto _ : Estado) {
    TServidorTeste Servidor("MaximoConexoes=1000\nMaximoConexoesSemLogin=1000\nMaximoConexoesSemLoginPorEndereco=1000\n");
    FalhasLogin().TrocaEspera(EsperaReal);
    FalhasLogin().TrocaRelogio([] { return Relogio::now(); });
    const int Antes = FalhasLogin().FalhasEndereco("127.0.0.1");
    std::atomic<int> Respostas{0};
    const auto Fim = Relogio::now() + Duracao;
    std::vector<std::thread> Atacantes;
    for (int I = 0; I < Conexoes; ++I)
      Atacantes.emplace_back([&, I] {
        try {
          TSoquete S = ConectaDe("127.0.0.1", Servidor);
          Ola(S);
          for (int N = 0; Relogio::now() < Fim; ++N) {
            Login(S, "ADMINISTRADOR", ("palpite" + std::to_string(I) + "-" + std::to_string(N)).c_str());
            ++Respostas;
          }
        } catch (const std::exception&) {
        }
      });
    std::this_thread::sleep_for(Duracao / 2);
    const auto Inicio = Relogio::now();
    TSoquete Real = ConectaDe("127.0.0.2", Servidor);
    Ola(Real);
    const bool Entrou = Login(Real, "ADMINISTRADOR", SenhaAdministradorTeste);
    const double SegundosReal = std::chrono::duration<double>(Relogio::now() - Inicio).count();
    for (std::thread& T : Atacantes) T.join();
    const int Conferidas = FalhasLogin().FalhasEndereco("127.0.0.1") - Antes;
    const double Segundos = std::chrono::duration<double>(Duracao).count();
    Estado.counters["conferidas_por_s"] = Conferidas / Segundos;
    Estado.counters["respostas_por_s"] = Respostas / Segundos;
    Estado.counters["login_real_s"] = SegundosReal;
    Estado.counters["login_real_aceito"] = Entrou ? 1 : 0;
  }
}
BENCHMARK(BM_AdivinhaSenha)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One login check, over a user whose hash has the production's work.
void BM_ConfereLogin(benchmark::State& Estado) {
  static const std::string Arquivo = [] {
    std::string A = CopiaBancoModelo();
    TBancoTeste B(A);
    Executa(B.Banco, {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values "
                      "(30, 130, 'EXISTENTE', '" + HashSenhaUsuario("Certa1") + "', 'N')"});
    return A;
  }();
  TBancoTeste B(Arquivo);
  const char* Usuario = Estado.range(0) ? "EXISTENTE" : "INEXISTENTE";
  for (auto _ : Estado) benchmark::DoNotOptimize(ConfereLoginUsuario(B.Banco, Usuario, "ERRADA"));
  Estado.SetLabel(Usuario);
}
BENCHMARK(BM_ConfereLogin)->Arg(1)->Arg(0)->Iterations(5)->Repetitions(15)->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace
