// 1,000 RPS of 50 elements written through the writer base and read back
// through the reader base, beside the same text concatenated by hand and
// parsed (BM_EscritaLeituraRps_Base). Run by `make bench`, or by hand:
// build/tests/nfse/core/bench_nfse_core
#include <benchmark/benchmark.h>

#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "platform/base/DataHora.h"

using namespace NFSe;

namespace {

constexpr int Elementos = 50;

void BM_EscritaLeituraRps(benchmark::State& Estado) {
  const TDateTime Momento = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
  for (auto _ : Estado) {
    double Soma = 0;
    for (int Nota = 0; Nota < Estado.range(0); ++Nota) {
      TNFSe N;
      TNFSeWClass W(N);
      TElementoXml Raiz = W.CriaNo("Rps", "http://www.abrasf.org.br/nfse.xsd");
      for (int I = 0; I < Elementos; ++I) {
        const std::string Tag = "E" + std::to_string(I);
        if (I % 3 == 0)
          Raiz.Adiciona(W.AdicionaNo(tcxTexto, "#1", Tag, 1, 60, 1,
                                     std::string("Serviço prestado nº ") + std::to_string(Nota)));
        else if (I % 3 == 1)
          Raiz.Adiciona(W.AdicionaNo(tcxDecimal2, "#2", Tag, 1, 15, 1, 1234.5 + I));
        else
          Raiz.Adiciona(W.AdicionaNo(tcxDataHora, "#3", Tag, 19, 19, 1, TDataHoraCampoXml{Momento}));
      }
      W.Documento.DefineRaiz(Raiz);
      const std::string Xml = W.Documento.Texto(false);

      TNFSeRClass R(N);
      R.Documento = TArvoreXml::Le(Xml);
      const TElementoXml Lida = R.Documento->Raiz();
      for (int I = 1; I < Elementos; I += 3)
        Soma += std::get<double>(R.LeConteudo(Lida.FilhoLocal("E" + std::to_string(I)), tcxDecimal2));
    }
    benchmark::DoNotOptimize(Soma);
  }
}
BENCHMARK(BM_EscritaLeituraRps)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_EscritaLeituraRps_Base(benchmark::State& Estado) {
  for (auto _ : Estado) {
    size_t Tamanho = 0;
    for (int Nota = 0; Nota < Estado.range(0); ++Nota) {
      std::string Xml = "<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">";
      for (int I = 0; I < Elementos; ++I) {
        const std::string Tag = "E" + std::to_string(I);
        std::string Valor;
        if (I % 3 == 0)
          Valor = "Servico prestado n " + std::to_string(Nota);
        else if (I % 3 == 1)
          Valor = std::to_string(1234 + I) + ".50";
        else
          Valor = "2024-05-02T10:11:12";
        Xml += "<" + Tag + ">" + Valor + "</" + Tag + ">";
      }
      Xml += "</Rps>";
      Tamanho += TArvoreXml::Le(Xml).Texto(false).size();
    }
    benchmark::DoNotOptimize(Tamanho);
  }
}
BENCHMARK(BM_EscritaLeituraRps_Base)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
