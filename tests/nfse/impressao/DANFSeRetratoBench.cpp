// The portrait DANFSe of a note of 500 items, itemised by its provider,
// written to PDF; the counter "paginas" is pages per second. Run by hand:
//   build/tests/nfse/impressao/bench_nfse_impressao
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/impressao/DANFSeRLRetrato.h"
#include "nfse/impressao/NFSeDANFSeRL.h"
#include "tests/nfse/comum/ProvedorTeste.h"
#include "tests/platform/report/BaseCairo.h"

namespace {

using namespace NFSe;

// The BaseCairo benchmark further down uses the same note, so the two rates can be set side by
// side.
constexpr int Itens = 500;

// A component whose provider itemises, holding one note of 500 items.
struct TCenario {
  // DetalharServico belongs to the provider's own settings, so it is switched on only after
  // CriaProvedor has given the component a provider to ask.
  TCenario() {
    Registro.Registra(TnfseProvedor::proBetha, FabricaTeste<TProvedorTeste>(Roteiro));
    Componente.Configuracoes().Geral().Provedor = TnfseProvedor::proBetha;
    Componente.CriaProvedor();
    Componente.ProvedorSelecionado().PegaConfigGeral().DetalharServico = true;
    Impressao.AtribuiVEZuNFSe(&Componente);
    TNFSe& N = Componente.NotasFiscais().AdicionaNota().NFSe;
    N.Numero = "500";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.Prestador.RazaoSocial = "Serviços Ação Ltda";
    N.Tomador.RazaoSocial = "Cliente Exemplo SA";
    for (int I = 1; I <= Itens; ++I) {
      TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
      Item.Descricao = "Hora técnica de suporte " + std::to_string(I);
      Item.Quantidade = 2;
      Item.ValorUnitario = 150.25;
      // Agrees with the two lines above: 2 x 150.25 = 300.5.
      Item.BaseCalculo = 300.5;
      Item.Aliquota = 5;
    }
  }
  const TNFSe& Nota() { return Componente.NotasFiscais().PegaItem(0).NFSe; }

  // Declaration order matters: Componente takes the address of Registro, so the registry is built
  // first and destroyed after it, and Impressao, linked to Componente, goes before both.
  TRoteiroTeste Roteiro;
  TRegistroProvedores Registro;
  TVEZuNFSeX Componente{&Registro};
  TVEZuNFSeXDANFSeRL Impressao;
};

void BM_DANFSeRetrato(benchmark::State& Estado) {
  TCenario Cenario;
  // Counted once before the timed loop, so this extra layout does not weigh on the result.
  const int Paginas =
      TfrlXDANFSeRLRetrato::Cria(Cenario.Nota(), Cenario.Impressao)->RLNFSe.Prepara().QuantidadePaginas();
  for (auto _ : Estado) {
    // A fresh stream in each round, since ImprimirDANFSePDF appends and a shared one would grow
    // with the iterations.
    std::ostringstream Pdf;
    Cenario.Impressao.ImprimirDANFSePDF(Pdf, &Cenario.Nota());
    benchmark::DoNotOptimize(Pdf.str().size());
  }
  // kIsRate divides by the elapsed time: 10 pages over 20 iterations in 4 s would give 50.
  Estado.counters["paginas"] =
      benchmark::Counter(static_cast<double>(Paginas) * Estado.iterations(), benchmark::Counter::kIsRate);
}
// The argument only labels the run with the item count; the function reads Itens through TCenario,
// not Estado.
BENCHMARK(BM_DANFSeRetrato)->Arg(Itens)->Unit(benchmark::kMillisecond);

// The same pages drawn straight with cairo and pango.
void BM_DANFSeRetrato_Base(benchmark::State& Estado) {
  TCenario Cenario;
  // The layout is finished before the loop, so the time here is that of drawing alone.
  const auto Paginas =
      BaseCairo::Conteudo(TfrlXDANFSeRLRetrato::Cria(Cenario.Nota(), Cenario.Impressao)->RLNFSe.Prepara());
  for (auto _ : Estado) benchmark::DoNotOptimize(BaseCairo::Pdf(Paginas).size());
  Estado.counters["paginas"] = benchmark::Counter(static_cast<double>(Paginas.size()) * Estado.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DANFSeRetrato_Base)->Arg(Itens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
