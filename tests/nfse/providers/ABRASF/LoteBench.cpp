// A batch query of the ABRASF 2 family answered with 1k, 10k and 100k notes
// and read into the component, through the fake web service as in the
// tests; the time per note stays the same as the batch grows (the fitted
// complexity, O(N)). Run by `make bench`, or by hand:
// build/tests/nfse/providers/ABRASF/bench_nfse_providers_ABRASF_lote
#include <benchmark/benchmark.h>

#include <string>

#include "tests/nfse/providers/ABRASF/LoteGrande.h"

namespace {

// The component of the tests, set up outside a test.
class TBancadaLote : public NFSe::LoteGrande {
public:
  TBancadaLote() { SetUp(); }
  ~TBancadaLote() override { TearDown(); }
  void Le(const std::string& Corpo) { ConsultaLote(NFSe::CidadeA202, Corpo); }

private:
  void TestBody() override {}
};

// Decreasing numbers each go first in the sorted list: merged one by one,
// the whole list would move for each.
void BM_LoteABRASF2(benchmark::State& Estado, bool Decrescentes) {
  const int Notas = static_cast<int>(Estado.range(0));
  const std::string Corpo =
      NFSe::RespostaLote(NFSe::NamespaceLoteV2, NFSe::Numeros(Notas, Decrescentes), NFSe::CompNfseLoteV2);
  TBancadaLote Bancada;
  for (auto _ : Estado) Bancada.Le(Corpo);
  Estado.SetComplexityN(Notas);
  Estado.SetItemsProcessed(Estado.iterations() * Notas);
}
BENCHMARK_CAPTURE(BM_LoteABRASF2, Crescentes, false)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LoteABRASF2, Decrescentes, true)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
