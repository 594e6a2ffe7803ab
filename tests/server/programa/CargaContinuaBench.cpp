// 50 clients on loopback for two minutes (KV_CARGA_SEGUNDOS to change it),
// each reading a fixed count of the companies, reading its own company and
// saving a change to it, over and over; reports the operations per second
// and fails on any error. Run by hand, in Release, as CargaBench.cpp says.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/LeiturasFixas.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Measures a steady mix of reads and saves against one server. Each iteration starts a server
// whose catalogue also holds the fixed count, creates one company per client and then runs one
// thread per client until a deadline they all share. The companies must exist before the threads
// start, because each client opens its own by key. The threads share only the server and two
// atomic counters, which are read after all of them have been joined.
const TCatalogoModulos& CatalogoCarga() {
  // Static, because callers receive a reference that must stay valid after the return.
  static const TCatalogoLeiturasFixas Catalogo({{"dspContaEmpresas", "select count(*) from EMPRESAS"}});
  return Catalogo.Catalogo();
}

constexpr int ClientesCarga = 50;

// Whole seconds: a value of 10 gives a ten-second run, and 120 is used when the variable is not
// set.
std::chrono::seconds DuracaoCarga() {
  const char* Texto = std::getenv("KV_CARGA_SEGUNDOS");
  return std::chrono::seconds(Texto ? std::atoi(Texto) : 120);
}

// Company 1000 + Numero, one per client, so that saves meet no conflict.
void CriaEmpresasCarga(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  std::vector<std::string> Comandos;
  for (int C = 1; C <= ClientesCarga; ++C)
    Comandos.push_back("insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (" +
                       std::to_string(1000 + C) + ", " + std::to_string(1000 + C) + ", 'Carga', 'Carga', 1)");
  Executa(B.Banco, Comandos);
}

// Runs on its own thread with its own connection and datasets. The exception is caught here
// because one that left the thread's function would end the whole process. It counts as one error
// and stops this client, while a refused save is counted and the loop goes on.
void ClienteCarga(const TServidorTeste& Servidor, int Numero, std::chrono::steady_clock::time_point Fim,
                  std::atomic<long>& Operacoes, std::atomic<long>& Erros) {
  try {
    auto Conexao = Servidor.Conecta();
    EntraComoAdministrador(*Conexao);
    TKvSharedConnection Lib, Modulo;
    // Both modules share the client's one socket connection; the count is served by DMLib and the
    // company by DMCadEmpresas.
    Lib.ParentConnection = Modulo.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
    Modulo.ChildName = "DMCadEmpresas";
    TKvClientDataSet Contagem, Empresa;
    Contagem.RemoteServer = &Lib;
    Contagem.ProviderName = "dspContaEmpresas";
    Empresa.RemoteServer = &Modulo;
    Empresa.ProviderName = "dspCadEmpresas";
    Empresa.FetchParams();
    // Set once before the loop: each Reabre reads again with the same parameters.
    Empresa.Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
    Empresa.Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(1);
    Empresa.Params.ParamByName("Pk").Value = TValor::Inteiro32(1000 + Numero);
    for (long Volta = 0; std::chrono::steady_clock::now() < Fim; ++Volta) {
      Contagem.Reabre();
      Empresa.Reabre();
      Empresa.Edit();
      // The turn number makes the value differ from the one just read (\"Volta 0\", then \"Volta
      // 1\"), so every turn has a real change to save.
      Empresa.FieldByName("NomeReduz").SetAsString("Volta " + std::to_string(Volta));
      Empresa.Post();
      if (!Empresa.GravaComTransacao()) ++Erros;
      // Two reads and one save.
      Operacoes += 3;
    }
  } catch (const std::exception&) {
    ++Erros;
  }
}

void CargaContinua(benchmark::State& Estado) {
  long Total = 0;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TServidorTeste Servidor{{}, CatalogoCarga()};
    CriaEmpresasCarga(Servidor);
    std::atomic<long> Operacoes = 0, Erros = 0;
    Estado.ResumeTiming();
    // Taken before the threads start, so connecting and logging in use up part of the run. A
    // client checks it only between turns, so the last turn may end a little after it.
    const auto Fim = std::chrono::steady_clock::now() + DuracaoCarga();
    std::vector<std::thread> Threads;
    for (int C = 1; C <= ClientesCarga; ++C)
      Threads.emplace_back([&, C] { ClienteCarga(Servidor, C, Fim, Operacoes, Erros); });
    for (std::thread& T : Threads) T.join();
    if (Erros != 0) throw std::runtime_error("erros na carga: " + std::to_string(Erros));
    Total += Operacoes;
  }
  Estado.counters["operacoes"] = benchmark::Counter(static_cast<double>(Total));
  Estado.counters["operacoes/s"] = benchmark::Counter(static_cast<double>(Total), benchmark::Counter::kIsRate);
}
// One iteration, since it already lasts the whole run. Real time is needed for the rate: the main
// thread spends the run waiting in join, and its CPU time would be close to zero.
BENCHMARK(CargaContinua)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
