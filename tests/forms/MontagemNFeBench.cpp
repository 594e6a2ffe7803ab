// The NF-e of an invoice of 990 items built from the operations form's
// datasets, read once from a real database: the build alone, built and
// signed with the test certificate, and built, signed and filed as the
// transmission files it (its XML and its DANFE as PDF in a temporary
// folder); one note per iteration. Beside it, run
// BM_NFeAssinada/990 of bench_fiscal_nfe_notas_fiscais (the writer and the
// signature of a note of the same size made in memory). Run by hand in a
// Release build: build/tests/forms/bench_forms_montagem_nfe.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/forms/NotaMontadaBench.h"

namespace {

constexpr int ItensDaNota = 990;

// Invoice 1 with its item 1 repeated up to 990 lines.
class TNotaGrande : public TNotaMontada {
public:
  TNotaGrande() {
    Sessao.Executa(ItemRepetido(ItensDaNota));
    Form.AbreNotaFiscal(1);
  }
};

TNotaGrande& NotaGrande() {
  static TNotaGrande Nota;
  return Nota;
}

void BM_MontaNFeDe990Itens(benchmark::State& Estado) {
  TNotaGrande& N = NotaGrande();
  for (auto _ : Estado) benchmark::DoNotOptimize(N.Monta().NFe.det.Quantidade());
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_MontaEAssinaNFeDe990Itens(benchmark::State& Estado) {
  TNotaGrande& N = NotaGrande();
  N.Monta().Assina();
  for (auto _ : Estado) {
    NotaFiscal& Nota = N.Monta();
    Nota.Assina();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_MontaAssinaEArquivaNFeDe990Itens(benchmark::State& Estado) {
  TNotaGrande& N = NotaGrande();
  const std::filesystem::path Pasta =
      std::filesystem::temp_directory_path() / ("kv_bench_nfe_" + std::to_string(::getpid()));
  std::filesystem::create_directories(Pasta);
  for (auto _ : Estado) {
    NotaFiscal& Nota = N.Monta();
    Nota.Assina();
    const std::string Chave = Nota.PegaNumId();
    Nota.GravaXmlNFe(Chave + "-nfe.xml", Pasta.string());
    std::ofstream Pdf(Pasta / ("Danfe - " + Chave + ".pdf"), std::ios::binary);
    N.Form.Danfe.ImprimirDANFEPDF(&Pdf, &Nota.NFe);
  }
  Estado.SetItemsProcessed(Estado.iterations());
  std::filesystem::remove_all(Pasta);
}

}  // namespace

BENCHMARK(BM_MontaNFeDe990Itens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MontaEAssinaNFeDe990Itens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MontaAssinaEArquivaNFeDe990Itens)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
