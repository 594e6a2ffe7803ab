// Run by hand: build/tests/Lib/printing/bench_Lib_printing_texto
// Text pages of 64 full lines of 80 columns through the dispatcher and the
// text host to a PDF; items are pages.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "BaseCairo.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRave.h"

namespace {

// Column 0 is 'A', column 25 'Z', column 26 'A' again, and the last one, 79, is 'B' (79 % 26 = 1).
const std::string LinhaCheia = [] {
  std::string L;
  for (int C = 0; C < 80; ++C) L += static_cast<char>('A' + C % 26);
  return L;
}();

// The process id in the name keeps two runs at the same time from writing to one file.
std::string ArquivoTemporario() {
  return (std::filesystem::temp_directory_path() / ("benchmark_texto_" + std::to_string(getpid()) + ".pdf")).string();
}

void PaginasDeTextoEmPdf(benchmark::State& Estado) {
  const int Paginas = static_cast<int>(Estado.range(0));
  const std::string Arquivo = ArquivoTemporario();
  for (auto _ : Estado) {
    // The printer is created inside the timed loop, so an iteration covers the whole document,
    // from its start to the finished PDF.
    TKvPrinter P;
    P.ParaArquivo = true;
    P.ArquivoSaida = Arquivo;
    P.IniciaDocumento("Benchmark");
    P.Pagina = 1;
    for (int Pagina = 0; Pagina < Paginas; ++Pagina) {
      for (std::uint16_t Linha = 0; Linha < LinhasPaginaRetrato; ++Linha) P.ImprimeNaPosicao(Linha, 0, true, LinhaCheia);
      P.NovaPagina();
    }
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
  }
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * Paginas);
}
BENCHMARK(PaginasDeTextoEmPdf)->Arg(10)->Unit(benchmark::kMillisecond);

// The same pages drawn straight with cairo and pango.
void PaginasDeTextoEmPdf_Base(benchmark::State& Estado) {
  const int Paginas = static_cast<int>(Estado.range(0));
  TKvRave::Inicia("", 0, false, "x.pdf", 6, LinhasPaginaRetrato);
  // With 10 pages of 64 lines this adds 640 lines.
  for (int L = 0; L < Paginas * LinhasPaginaRetrato; ++L) {
    TKvRave::Obtem().AdicionaLinha(LinhaCheia, {}, {}, {});
    TKvRave::Obtem().FinalizaLinha();
  }
  // The content is taken before Termina ends the host, and outside the timed loop, so only the
  // drawing is measured.
  const auto Conteudo = BaseCairo::Conteudo(TKvRave::Obtem().Pagina());
  std::string Nada;
  TKvRave::Termina(Nada);
  // Using the size keeps the compiler from dropping the call as unused.
  for (auto _ : Estado) benchmark::DoNotOptimize(BaseCairo::Pdf(Conteudo).size());
  Estado.SetItemsProcessed(Estado.iterations() * Paginas);
}
BENCHMARK(PaginasDeTextoEmPdf_Base)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
