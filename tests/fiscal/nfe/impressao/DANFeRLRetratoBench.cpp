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
#include "tests/platform/report/BaseCairo.h"

namespace {

constexpr int Itens = 1000;

void PreencheNota(TNFe& Nota) {
  PreencheNotaBasica(Nota);
  Nota.infNFe.Id = "NFe35240312345678000195550010000012341123456780";
  for (int I = 1; I < Itens; ++I) AcrescentaItemBasico(Nota).prod.xProd = "ITEM " + std::to_string(I + 1);
}

void PdfDeMilItens(benchmark::State& Estado, TdfTipoImpressao Tipo, TClasseDANFeRL Classe) {
  TNFe Nota;
  PreencheNota(Nota);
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
    ->Iterations(3);
BENCHMARK_CAPTURE(PdfDeMilItens, Paisagem, tiPaisagem, TfrlDANFeRLPaisagem::Cria)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

// The same pages drawn straight with cairo and pango.
void PdfDeMilItens_Base(benchmark::State& Estado, TdfTipoImpressao Tipo, TClasseDANFeRL Classe) {
  TNFe Nota;
  PreencheNota(Nota);
  TVEZuNFeDANFeRL DANFE;
  DANFE.AtribuiTipoDANFE(Tipo);
  const auto Paginas = BaseCairo::Conteudo(Classe(DANFE, Nota)->RLNFe.Prepara());
  for (auto _ : Estado) benchmark::DoNotOptimize(BaseCairo::Pdf(Paginas).size());
  Estado.counters["paginas"] =
      benchmark::Counter(static_cast<double>(Paginas.size()) * Estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(PdfDeMilItens_Base, Retrato, tiRetrato, TfrlDANFeRLRetrato::Cria)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(PdfDeMilItens_Base, Paisagem, tiPaisagem, TfrlDANFeRLPaisagem::Cria)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
