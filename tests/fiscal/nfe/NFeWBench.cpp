// Building an NF-e of 50 items in memory and writing its XML, one document
// per iteration; items per second gives documents per second times 50.
#include <benchmark/benchmark.h>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeW.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

void MontaEGravaNotaDe50Itens(benchmark::State& Estado) {
  FusoDosEstados Fuso;
  for (auto _ : Estado) {
    TNFe Nota;
    PreencheVendaEmpresa(Nota);
    while (Nota.det.Quantidade() < 50) AcrescentaItemBasico(Nota);
    TNFeW Escritor(Nota);
    Escritor.GeraXml();
    benchmark::DoNotOptimize(Escritor.Gerador.ArquivoFormatoXML.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

}  // namespace

BENCHMARK(MontaEGravaNotaDe50Itens)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
