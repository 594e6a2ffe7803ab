// A portrait and a landscape DANFE of a note of 1,000 items written to PDF;
// the counter "paginas" is pages per second. Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_fiscal_nfe_impressao
//   build-release/tests/fiscal/nfe/impressao/bench_fiscal_nfe_impressao
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/DANFeRLPaisagem.h"
#include "fiscal/nfe/impressao/DANFeRLRetrato.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

constexpr int Itens = 1000;

void PdfDeMilItens(benchmark::State& Estado, TdfTipoImpressao Tipo, TClasseDANFeRL Classe) {
  TNFe Nota;
  PreencheNotaBasica(Nota);
  Nota.infNFe.Id = "NFe35240312345678000195550010000012341123456780";
  for (int I = 1; I < Itens; ++I) AcrescentaItemBasico(Nota).prod.xProd = "ITEM " + std::to_string(I + 1);
  TVEZuNFeDANFeRL DANFE;
  DANFE.AtribuiTipoDANFE(Tipo);
  const int Paginas = Classe(DANFE, Nota)->RLNFe.Prepara().QuantidadePaginas();
  for (auto _ : Estado) {
    std::ostringstream Pdf;
    DANFE.ImprimirDANFEPDF(&Pdf, &Nota);
    benchmark::DoNotOptimize(Pdf.str().size());
  }
  Estado.counters["paginas"] =
      benchmark::Counter(static_cast<double>(Paginas) * Estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(PdfDeMilItens, Retrato, tiRetrato, TfrlDANFeRLRetrato::Cria)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(PdfDeMilItens, Paisagem, tiPaisagem, TfrlDANFeRLPaisagem::Cria)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
