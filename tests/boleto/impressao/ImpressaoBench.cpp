// 1,000 titles of the standard layout written to one PDF; the counter
// "paginas" is pages per second. Run by hand, in Release:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_boleto_impressao
//   build-release/tests/boleto/impressao/bench_boleto_impressao
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "boleto/Boleto.h"
#include "boleto/impressao/BoletoFCFortes.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "platform/report/Relatorio.h"
#include "tests/boleto/LinhasCnab.h"
#include "tests/platform/report/BaseCairo.h"

namespace {

constexpr int Titulos = 1000;

void PreencheTitulos(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBradesco);
  for (int I = 1; I <= Titulos; ++I) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("9");
    T.AtribuiNossoNumero(std::to_string(I));
    T.NumeroDocumento = std::to_string(100000 + I);
    T.AtribuiVencimento(EncodeDate(2025, 3, 10) + I % 60);
    T.AtribuiValorDocumento(Currency::DeUnidades(1000000 + I * 100));
    T.Sacado.NomeSacado = "Pagador Número " + std::to_string(I);
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Mensagem = {"Não receber após 30 dias do vencimento"};
  }
}

void PdfDoLayoutPadrao(benchmark::State& Estado) {
  TVEZuBoleto Boleto;
  PreencheTitulos(Boleto);
  TVEZuBoletoFCFortes FC;
  FC.AtribuiVEZuBoleto(&Boleto);
  for (auto _ : Estado) {
    std::ostringstream Pdf;
    FC.GeraPdfEmFluxo(&Pdf);
    benchmark::DoNotOptimize(Pdf.str().size());
  }
  Estado.counters["paginas"] =
      benchmark::Counter(static_cast<double>(Titulos) * Estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PdfDoLayoutPadrao)->Unit(benchmark::kSecond)->Iterations(1);

// The same pages drawn straight with cairo and pango.
void PdfDoLayoutPadrao_Base(benchmark::State& Estado) {
  TVEZuBoleto Boleto;
  PreencheTitulos(Boleto);
  TVEZuBoletoFCFortes FC;
  FC.AtribuiVEZuBoleto(&Boleto);
  TVEZuBoletoFCFortesFr Form(FC);
  const auto Paginas = BaseCairo::Conteudo(Form.RelatorioDoLayout(FC.LayOut).Prepara());
  for (auto _ : Estado) benchmark::DoNotOptimize(BaseCairo::Pdf(Paginas).size());
  Estado.counters["paginas"] =
      benchmark::Counter(static_cast<double>(Paginas.size()) * Estado.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(PdfDoLayoutPadrao_Base)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
