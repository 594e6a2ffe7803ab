// 50 clients on loopback, each saving 20 documents (a company with two
// internet addresses, keys from the generator) and then changing each of
// them once, all at the same time; afterwards every document must be
// stored once with its change. Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_server_programa
//   build-release/tests/server/programa/bench_server_programa
#include <benchmark/benchmark.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr int Clientes = 50;
constexpr int Documentos = 20;

void Cliente(const TServidorTeste& Servidor, int Numero, std::atomic<int>& Falhas) {
  auto Conexao = Servidor.Conecta();
  EntraComoAdministrador(*Conexao);
  TKvSharedConnection Lib, Modulo;
  Lib.ParentConnection = Modulo.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  Modulo.ChildName = "DMCadEmpresas";
  TKvClientDataSet Empresas, Internet, Gerador;
  Gerador.RemoteServer = &Lib;
  Gerador.ProviderName = "DSPGenericoKovra";
  Gerador.CommandText = "select gen_id(G_EMPRESAS, 1) as PK from RDB$DATABASE";
  Empresas.RemoteServer = &Modulo;
  Empresas.ProviderName = "dspCadEmpresas";
  Empresas.FetchParams();
  Empresas.Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
  Empresas.Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(1);
  Empresas.Params.ParamByName("Pk").Value = TValor::Inteiro32(-1);  // no row: a new document
  std::vector<int> Chaves;
  for (int D = 0; D < Documentos; ++D) {
    Gerador.Reabre();
    const int Pk = Gerador.Pk();
    Chaves.push_back(Pk);
    Empresas.Reabre();
    Internet.SetDataSetField(&Empresas.FieldByName("QInternet"));
    Empresas.Append();
    Empresas.FieldByName("Pk").SetAsInteger(Pk);
    Empresas.FieldByName("Codigo").SetAsInteger(Numero * 1000 + D);
    Empresas.FieldByName("Nome").SetAsString("Cliente " + std::to_string(Numero));
    for (int E = 1; E <= 2; ++E) {
      Internet.Append();
      Internet.FieldByName("Pk").SetAsInteger(Pk * 10 + E);
      Internet.FieldByName("ENDERECOINTERNET").SetAsString("doc" + std::to_string(Pk) + "@exemplo.com.br");
      Internet.Post();
    }
    Empresas.Post();
    if (!Empresas.GravaComTransacao()) ++Falhas;
  }
  for (int Pk : Chaves) {
    Empresas.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Empresas.Reabre();
    Empresas.Edit();
    Empresas.FieldByName("NomeReduz").SetAsString("Alterada");
    Empresas.Post();
    if (!Empresas.GravaComTransacao()) ++Falhas;
  }
}

void Confere(const std::string& Arquivo) {
  TBancoTeste B(Arquivo);
  const TLinhas Contagem = Linhas(
      B.Banco, "select count(*), count(distinct CODIGO), count(NOMEREDUZ) from EMPRESAS where PK > 1");
  const std::string Total = std::to_string(Clientes * Documentos);
  if (Contagem != TLinhas{{Total, Total, Total}}) throw std::runtime_error("documentos perdidos ou repetidos");
  const TLinhas Enderecos = Linhas(B.Banco, "select count(*) from EMPRESAINTERNET");
  if (Enderecos != TLinhas{{std::to_string(Clientes * Documentos * 2)}}) throw std::runtime_error("detalhes perdidos");
}

void SalvamentosConcorrentes(benchmark::State& Estado) {
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TServidorTeste Servidor;
    std::atomic<int> Falhas = 0;
    Estado.ResumeTiming();
    std::vector<std::thread> Threads;
    for (int C = 0; C < Clientes; ++C) Threads.emplace_back([&, C] { Cliente(Servidor, C + 1, Falhas); });
    for (std::thread& T : Threads) T.join();
    Estado.PauseTiming();
    if (Falhas != 0) throw std::runtime_error("gravações recusadas: " + std::to_string(Falhas));
    Confere(Servidor.Arquivo());
    Estado.ResumeTiming();
  }
  Estado.counters["gravacoes/s"] = benchmark::Counter(static_cast<double>(Clientes * Documentos * 2),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(SalvamentosConcorrentes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
