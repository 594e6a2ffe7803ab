// Pages per second for a one-page document of 200 objects written to PDF
// (laid out and written on every iteration). Run by hand.
#include <sstream>

#include <benchmark/benchmark.h>

#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"
#include "tests/platform/report/BaseCairo.h"

using namespace Rel;

namespace {

// 120 labels, 40 boxes, 30 lines, 8 memos and 2 barcodes.
void MontaPagina(TRelatorio& R) {
  // The band is 1000 units high because its lowest objects end there: the barcode at 970 + 30 and
  // the QR code at 960 + 40. An object placed lower needs a taller band, and a band too tall for
  // the page would change what is measured.
  auto& B = R.AdicionaBanda(TTipoBanda::Titulo, "pagina", 1000);
  // Four columns of thirty rows: label 119 lands at x = 540 and y = 870 and ends at x = 710.
  for (int I = 0; I < 120; ++I) {
    auto& L = B.Adiciona<TRotulo>("lbl", (I % 4) * 180, (I / 4) * 30, 170, 14);
    L.Texto = "Rótulo número " + std::to_string(I) + " da página";
    L.Fonte.Tamanho = 8;
    L.Fonte.Negrito = I % 3 == 0;
    L.Alinhamento = I % 2 ? TAlinhamento::Direita : TAlinhamento::Esquerda;
  }
  for (int I = 0; I < 40; ++I) B.Adiciona<TCaixa>("box", (I % 4) * 180, (I / 4) * 90, 175, 85);
  for (int I = 0; I < 30; ++I) B.Adiciona<TLinha>("lin", 0, I * 30 + 16, 710, 0);
  for (int I = 0; I < 8; ++I) {
    auto& M = B.Adiciona<TMemo>("memo", (I % 4) * 180, 930 + (I / 4) * 20, 170, 14);
    M.Texto = "Informações complementares que quebram em mais de uma linha dentro da caixa";
    M.Fonte.Tamanho = 6;
  }
  auto& C = B.Adiciona<TCodigoBarras>("chave", 0, 970, 298, 30);
  C.Texto = "35240512345678000190550010000001231123456780";
  auto& Q = B.Adiciona<TCodigoBarras>("qr", 400, 960, 40, 40);
  Q.Tipo = TTipoCodigoBarras::QRCode;
  Q.Texto = "https://www.exemplo.gov.br/consulta?chave=35240512345678000190550010000001231123456780";
}

void PaginaDe200ObjetosEmPdf(benchmark::State& Estado) {
  TRelatorio R;
  MontaPagina(R);
  for (auto _ : Estado) {
    // A fresh stream per iteration keeps one PDF from being appended to the previous one.
    std::ostringstream Saida;
    GravaPdf(R.Prepara(), Saida);
    benchmark::DoNotOptimize(Saida.str().size());
  }
  Estado.SetItemsProcessed(Estado.iterations());  // pages
}
BENCHMARK(PaginaDe200ObjetosEmPdf)->Unit(benchmark::kMillisecond);

// The same page drawn straight with cairo and pango.
void PaginaDe200ObjetosEmPdf_Base(benchmark::State& Estado) {
  TRelatorio R;
  MontaPagina(R);
  // Prepara runs once here, outside the timed loop, while the benchmark above pays for it on each
  // iteration; the two times therefore differ by layout as well as by drawing.
  const auto Paginas = BaseCairo::Conteudo(R.Prepara());
  for (auto _ : Estado) benchmark::DoNotOptimize(BaseCairo::Pdf(Paginas).size());
  Estado.SetItemsProcessed(Estado.iterations());
}
BENCHMARK(PaginaDe200ObjetosEmPdf_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
