// The sales order query and the order book query through the server on
// loopback over 100,000 orders of 5 items (two companies, two years): one
// company's orders of a quarter read whole, rows per second. Before timing,
// the plan of each select must read the orders by the index on company and
// issue date. Filling the table takes a while at the start, before the
// client connects (a connection idle that long is closed). Rows per
// second by the wall clock. Run by hand:
//   taskset -c 2-14 build/tests/server/programa/bench_server_programa --benchmark_filter=Pedidos
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/PedidosEmMassa.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr int PedidosNaTabela = 100000;
constexpr int ItensPorPedido = 5;

struct TServidorDosPedidos {
  TServidorDosPedidos() {
    TBancoTeste B(Servidor.Arquivo());
    EnchePedidosVenda(B.Banco, PedidosNaTabela, ItensPorPedido);
    for (const auto& [Modulo, Query] : {std::pair{"TRDMConPedidoVenda", "QConPedidoSaida"},
                                        std::pair{"TRDMConCarteiraPedidosSaida", "qCarteiraPedidoSaida"}})
      if (const std::string Falha = PedidosPeloIndiceEmpresaData(B.Banco, Modulo, Query); !Falha.empty())
        throw std::runtime_error(std::string(Query) + ": " + Falha);
    Conexao = Servidor.Conecta();
    EntraComoAdministrador(*Conexao);
  }

  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
};

TServidorDosPedidos& ServidorDosPedidos() {
  static TServidorDosPedidos S;
  return S;
}

// The provider's orders of company 1 issued from 2025-04-01 to 2025-06-30,
// every situation, no other filter.
void LeTrimestre(benchmark::State& Estado, const char* Modulo, const char* Provedor, const char* Inicio,
                 const char* Fim) {
  TServidorDosPedidos& S = ServidorDosPedidos();
  TKvSharedConnection Sh;
  Sh.ParentConnection = S.Conexao.get();
  Sh.ChildName = Modulo;
  TKvClientDataSet Pedidos;
  Pedidos.RemoteServer = &Sh;
  Pedidos.ProviderName = Provedor;
  Pedidos.FetchParams();
  for (int I = 0; I < Pedidos.Params.Count(); ++I) {
    TParam& P = Pedidos.Params[I];
    if (P.Name[0] == 'd' || P.Name[0] == 'D') P.Value = TValor::Data(EncodeDate(1899, 12, 30));
    else if (P.Name[0] == 's' || P.Name[0] == 'S') P.Value = TValor::Texto("S");
    else P.Value = TValor::Inteiro32(0);
  }
  Pedidos.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(1);
  Pedidos.Params.ParamByName("iFK_GrupoEmpresas").Value = TValor::Inteiro32(1);
  Pedidos.Params.ParamByName("sConsolidado").Value = TValor::Texto("N");
  Pedidos.Params.ParamByName("sDescricaoProduto").Value = TValor::Texto("");
  Pedidos.Params.ParamByName(Inicio).Value = TValor::Data(EncodeDate(2025, 4, 1));
  Pedidos.Params.ParamByName(Fim).Value = TValor::Data(EncodeDate(2025, 6, 30));
  int64_t Linhas = 0;
  for (auto _ : Estado) {
    Pedidos.Reabre();
    if (Pedidos.RecordCount() == 0) throw std::runtime_error("nenhum pedido lido");
    Linhas += Pedidos.RecordCount();
  }
  Estado.SetItemsProcessed(Linhas);
  Estado.counters["linhas"] = static_cast<double>(Linhas) / static_cast<double>(Estado.iterations());
}

void BM_ConsultaPedidosVenda(benchmark::State& Estado) {
  LeTrimestre(Estado, "DMConPedidoVenda", "dspConPedidoSaida", "dEmissaoInicial", "dEmissaoFinal");
}

void BM_CarteiraPedidosVenda(benchmark::State& Estado) {
  LeTrimestre(Estado, "DMConCarteiraPedidosSaida", "dspConCarteiraPedidoSaida", "dDataIni", "dDataFim");
}

}  // namespace

BENCHMARK(BM_ConsultaPedidosVenda)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CarteiraPedidosVenda)->Unit(benchmark::kMillisecond)->UseRealTime();
