// Reading a text-layout note of 990 items. Run by hand in a Release build:
// build/tests/fiscal/nfe/bench_fiscal_nfe_leitor_txt
#include <benchmark/benchmark.h>

#include <string>

#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeRTXT.h"

namespace {

// Builds the whole note in memory, one record per line, so the benchmark reads no file.
std::string NotaDe990Itens() {
  std::string Texto =
      "NOTA FISCAL|1\nA|4.00|NFe35240311222333000181550010000012341123456780\n"
      "B|35|12345678|VENDA|55|1|1234|2024-03-15T10:30:00-03:00||1|1|3550308|1|1|0|2|1|0|1||0|"
      "KOVRA||\nC|EMITENTE LTDA|EMITENTE|111111111111||||3\nC02|11222333000181\n"
      "C05|RUA DAS FLORES|100||CENTRO|3550308|SAO PAULO|SP|01001000|1058|BRASIL|1133334444\n";
  for (int I = 1; I <= 990; ++I) {
    Texto += "H|" + std::to_string(I) + "|\n";
    Texto += "I|" + std::to_string(I) +
             "|SEM GTIN|PRODUTO DE TESTE|84713012||5102|UN|2,0000|10,50|21,00|SEM GTIN|UN|2,0000|"
             "10,50|||||1||||0|||\n";
    Texto += "M|3,15\nN02|0|00|3|21,00|18,00|3,78|||\n";
    Texto += "Q02|01|21,00|1,65|0,35\nS02|01|21,00|7,60|1,60\n";
  }
  // The totals are the item values times 990: 21,00 gives 20790,00, the 3,78 of N02 gives 3742,20
  // and the 3,15 of M gives 3118,50. A change to the loop count or to an item value has to be
  // carried here for the note to add up.
  Texto += "W02|20790,00|3742,20|||||||20790,00||||||||||20790,00|3118,50\nX|9\nYA01|0|01|20790,00\n";
  return Texto;
}

void LeNotaDe990Itens(benchmark::State& Estado) {
  const std::string Texto = NotaDe990Itens();
  // The text is built before the loop, so its cost stays out of the timing.
  for (auto _ : Estado) {
    TNFe Nota;
    TNFeRTXT Leitor(Nota);
    Leitor.CarregaTexto(Texto);
    benchmark::DoNotOptimize(Leitor.LeTexto());
  }
}
BENCHMARK(LeNotaDe990Itens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
