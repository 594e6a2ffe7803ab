// The sales order list opened over 50,000 orders of one company (two years,
// the server in this process): the screen on its first packet with the
// server's total, the screen taken to its last row, and, beside them, the
// provider's first packet alone (_Base) and its rows read whole in one
// answer, as the list read them before. Filling the table takes a while at
// the start. Run by hand pinned to one core:
//   taskset -c 2 build/tests/forms/bench_forms_lista_pedidos
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/DefinicaoConsulta.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/DataHora.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/PedidosEmMassa.h"

namespace {

constexpr int PedidosNaTabela = 100000;
constexpr int PedidosDaEmpresa = PedidosNaTabela / 2;

struct TListaPedidos {
  TListaPedidos() {
    EnchePedidosVenda(Sessao.Banco(), PedidosNaTabela, 1);
    RecarregaConfiguracaoLoja();
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
};

TListaPedidos& ListaPedidos() {
  static TListaPedidos L;
  return L;
}

void Confere(int Lidos, int Esperados) {
  if (Lidos != Esperados)
    throw std::runtime_error(std::to_string(Lidos) + " pedidos lidos, não " + std::to_string(Esperados));
}

// The screen with no filter: every order of company 1.
void AbreTela(benchmark::State& Estado, bool AteOFim) {
  ListaPedidos();
  int Lidos = 0;
  for (auto _ : Estado) {
    auto Tela = std::make_unique<TConPedidosSaida>(nullptr);
    Tela->Carrega();
    if (AteOFim) Tela->cdsConPedidoVenda.Last();
    Lidos = Tela->cdsConPedidoVenda.RecordCount();
  }
  Confere(Lidos, AteOFim ? PedidosDaEmpresa : PacoteConsulta);
  Estado.counters["pedidos"] = Lidos;
}

// The list's provider read by a bare dataset, PacketRecords rows at a time.
void LeProvedor(benchmark::State& Estado, int PacketRecords, int Esperados) {
  ListaPedidos();
  TKvSharedConnection Sh;
  Sh.ParentConnection = &DMClient()->SCGeralLoja;
  Sh.ChildName = "DMConPedidoVenda";
  TKvClientDataSet Pedidos;
  Pedidos.RemoteServer = &Sh;
  Pedidos.ProviderName = "dspConPedidoSaida";
  Pedidos.PacketRecords = PacketRecords;
  Pedidos.FetchParams();
  for (int I = 0; I < Pedidos.Params.Count(); ++I) {
    TParam& P = Pedidos.Params[I];
    const char Tipo = P.Name[0];
    if (Tipo == 'd')
      P.Value = TValor::Data(EncodeDate(1899, 12, 30));
    else if (Tipo == 's')
      P.Value = TValor::Texto("S");
    else
      P.Value = TValor::Inteiro32(0);
  }
  Pedidos.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(1);
  Pedidos.Params.ParamByName("iFK_GrupoEmpresas").Value = TValor::Inteiro32(1);
  Pedidos.Params.ParamByName("sConsolidado").Value = TValor::Texto("N");
  Pedidos.Params.ParamByName("sDescricaoProduto").Value = TValor::Texto("");
  for (auto _ : Estado) Pedidos.Reabre();
  Confere(Pedidos.RecordCount(), Esperados);
  Estado.counters["pedidos"] = Pedidos.RecordCount();
}

void BM_ListaPedidos_PrimeiroPacote(benchmark::State& Estado) { AbreTela(Estado, false); }
void BM_ListaPedidos_AteOFim(benchmark::State& Estado) { AbreTela(Estado, true); }
void BM_ListaPedidos_Base(benchmark::State& Estado) {
  LeProvedor(Estado, PacoteConsulta, PacoteConsulta);
}
void BM_ListaPedidos_TudoDeUmaVez(benchmark::State& Estado) { LeProvedor(Estado, -1, PedidosDaEmpresa); }

}  // namespace

BENCHMARK(BM_ListaPedidos_Base)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListaPedidos_PrimeiroPacote)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListaPedidos_TudoDeUmaVez)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListaPedidos_AteOFim)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
