// The server road under load, run by hand as CargaBench.cpp says: 50 clients
// on one application server, and 100 over two, for two minutes each
// (KV_CARGA_SEGUNDOS to change it), reading, taking keys and saving as the
// test EstradaServidor does; and the limit to compare with, the same
// statements run straight through the client library by as many threads.
// Reports operations per second, the 95th percentile of an operation's time,
// the CPU seconds of the Firebird server, of the application servers (utime
// and stime of /proc, what pidstat reads) and of the clients, and the
// database transactions each operation took (with forced writes, each one
// that writes costs a flush of the disk).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "server/core/UsuariosBanco.h"
#include "tests/server/programa/EstradaServidor.h"

namespace {

std::chrono::seconds DuracaoEstradaBench() {
  const char* Texto = std::getenv("KV_CARGA_SEGUNDOS");
  return std::chrono::seconds(Texto ? std::atoi(Texto) : 120);
}

// The CPU seconds the process has used, in user and system mode.
double SegundosCpu(pid_t Processo) {
  std::ifstream Arquivo("/proc/" + std::to_string(Processo) + "/stat");
  std::string Linha;
  std::getline(Arquivo, Linha);
  // The fields after the command's name, which is in parentheses.
  std::istringstream Campos(Linha.substr(Linha.rfind(')') + 2));
  std::vector<std::string> V{std::istream_iterator<std::string>(Campos), std::istream_iterator<std::string>()};
  if (V.size() < 13) throw std::runtime_error("sem /proc de " + std::to_string(Processo));
  return static_cast<double>(std::stoll(V[11]) + std::stoll(V[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double SegundosCpu(const std::vector<pid_t>& Processos) {
  double Soma = 0;
  for (pid_t P : Processos) Soma += SegundosCpu(P);
  return Soma;
}

// The CPU seconds of this process, where the clients run.
double SegundosCpuClientes() {
  rusage Uso{};
  getrusage(RUSAGE_SELF, &Uso);
  const auto Segundos = [](const timeval& T) { return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_usec) / 1e6; };
  return Segundos(Uso.ru_utime) + Segundos(Uso.ru_stime);
}

// The number the database will give its next transaction.
long ProximaTransacao(const TEstradaServidor& Estrada) {
  return std::stol(Estrada.LeComoDono("select MON$NEXT_TRANSACTION from MON$DATABASE").at(0).at(0));
}

// What a run used, read before and after it.
struct TConsumo {
  double Firebird = 0, Aplicacao = 0, Clientes = 0;
  long Transacoes = 0;
};

TConsumo Consumo(const TEstradaServidor& Estrada) {
  return {SegundosCpu(Estrada.ProcessoFirebird()), SegundosCpu(Estrada.ProcessosAplicacao()), SegundosCpuClientes(),
          ProximaTransacao(Estrada)};
}

double P95Milissegundos(std::vector<std::chrono::microseconds> Tempos) {
  if (Tempos.empty()) return 0;
  const auto Posicao = Tempos.begin() + static_cast<long>(Tempos.size() * 95 / 100);
  std::nth_element(Tempos.begin(), Posicao, Tempos.end());
  return static_cast<double>(Posicao->count()) / 1000.0;
}

void Resultado(benchmark::State& Estado, const std::vector<TResultadoCliente>& Resultados, const TConsumo& Antes,
               const TConsumo& Depois) {
  long Operacoes = 0, Erros = 0;
  std::vector<std::chrono::microseconds> Tempos;
  for (const TResultadoCliente& R : Resultados) {
    Operacoes += R.Operacoes;
    Erros += R.Erros;
    Tempos.insert(Tempos.end(), R.Tempos.begin(), R.Tempos.end());
  }
  const double Segundos = static_cast<double>(DuracaoEstradaBench().count());
  Estado.counters["operacoes/s"] = static_cast<double>(Operacoes) / Segundos;
  Estado.counters["p95_ms"] = P95Milissegundos(std::move(Tempos));
  Estado.counters["erros"] = static_cast<double>(Erros);
  Estado.counters["cpu_firebird_s"] = Depois.Firebird - Antes.Firebird;
  Estado.counters["cpu_aplicacao_s"] = Depois.Aplicacao - Antes.Aplicacao;
  Estado.counters["cpu_clientes_s"] = Depois.Clientes - Antes.Clientes;
  // Less the owner's transaction that read the number before.
  Estado.counters["transacoes/operacao"] =
      Operacoes ? static_cast<double>(Depois.Transacoes - Antes.Transacoes - 1) / static_cast<double>(Operacoes) : 0;
}

// Args: the application servers and the clients, shared among them in turn.
void EstradaAplicacao(benchmark::State& Estado) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    const int Servidores = static_cast<int>(Estado.range(0)), Clientes = static_cast<int>(Estado.range(1));
    const TEstradaServidor Estrada(Servidores);
    std::vector<std::unique_ptr<TClienteEstrada>> Conectados;
    for (int I = 0; I < Clientes; ++I) Conectados.push_back(std::make_unique<TClienteEstrada>(Estrada.Conecta(I % Servidores)));
    std::vector<TResultadoCliente> Resultados(Clientes);
    const TConsumo Antes = Consumo(Estrada);
    Estado.ResumeTiming();
    const auto Fim = std::chrono::steady_clock::now() + DuracaoEstradaBench();
    std::vector<std::thread> Threads;
    for (int I = 0; I < Clientes; ++I)
      Threads.emplace_back([&, I] { RodaClienteEstrada(*Conectados[I], I, Fim, Resultados[I]); });
    for (std::thread& T : Threads) T.join();
    Estado.PauseTiming();
    Resultado(Estado, Resultados, Antes, Consumo(Estrada));
    Estado.ResumeTiming();
  }
}
BENCHMARK(EstradaAplicacao)->Args({1, 50})->Args({2, 100})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// One thread's statements straight on the database, as the modules' user:
// the count, the key, the new company and one added to a counter, each in
// a transaction of its own.
void RodaDireto(const TEstradaServidor& Estrada, int Numero, std::chrono::steady_clock::time_point Fim,
                TResultadoCliente& R) {
  TKvDataBase Banco;
  TKvTransaction Transacao;
  Banco.SetDefaultTransaction(&Transacao);
  Transacao.SetDefaultDatabase(&Banco);
  Banco.SetDatabaseName(Estrada.Banco());
  Banco.SetParams({std::string("User_Name=") + UsuarioBancoModulos,
                   "Password=" + Estrada.SenhaUsuarioBanco(UsuarioBancoModulos)});
  const auto Comando = [&](const std::string& Sql, bool Le) {
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&Transacao);
    Q.SetSQLText(Sql);
    Transacao.StartTransaction();
    int64_t Valor = 0;
    if (Le) {
      Q.Open();
      Valor = Q.Valores().at(0).ComoInteiro();
      Q.Close();
    } else {
      Q.ExecutaSQL();
    }
    Transacao.Commit();
    return Valor;
  };
  auto Inicio = std::chrono::steady_clock::now();
  const auto Marca = [&] {
    const auto Agora = std::chrono::steady_clock::now();
    R.Tempos.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Agora - Inicio));
    Inicio = Agora;
    ++R.Operacoes;
  };
  try {
    for (long Volta = 0; Inicio < Fim; ++Volta) {
      Comando("select count(*) from EMPRESAS", true);
      Marca();
      const std::string Chave = std::to_string(Comando("select gen_id(G_EMPRESAS, 1) from RDB$DATABASE", true));
      Marca();
      Comando("insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (" + Chave + ", " + Chave +
                  ", 'Direto " + std::to_string(Numero) + "', 1)",
              false);
      Marca();
      const std::string Pk = std::to_string(PrimeiroContador + (Volta + Numero) % Contadores);
      const int64_t Lido = Comando("select CNAE from EMPRESAS where PK = " + Pk, true);
      try {
        Comando("update EMPRESAS set CNAE = " + std::to_string(Lido + 1) + " where PK = " + Pk +
                    " and CNAE = " + std::to_string(Lido),
                false);
      } catch (const EKvErroBanco&) {
        Transacao.Rollback();
        ++R.Conflitos;
      }
      Marca();
    }
  } catch (const std::exception& E) {
    ++R.Erros;
    R.Erro = E.what();
  }
}

// Arg: the threads.
void EstradaDireta(benchmark::State& Estado) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    const int Threads = static_cast<int>(Estado.range(0));
    const TEstradaServidor Estrada(1);
    std::vector<TResultadoCliente> Resultados(Threads);
    const TConsumo Antes = Consumo(Estrada);
    Estado.ResumeTiming();
    const auto Fim = std::chrono::steady_clock::now() + DuracaoEstradaBench();
    std::vector<std::thread> Rodando;
    for (int I = 0; I < Threads; ++I) Rodando.emplace_back([&, I] { RodaDireto(Estrada, I, Fim, Resultados[I]); });
    for (std::thread& T : Rodando) T.join();
    Estado.PauseTiming();
    Resultado(Estado, Resultados, Antes, Consumo(Estrada));
    Estado.ResumeTiming();
  }
}
BENCHMARK(EstradaDireta)->Arg(50)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
