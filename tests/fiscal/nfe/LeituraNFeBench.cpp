// Reading an NF-e whose additional information (infCpl) is a field of 1 or
// 8 MiB, through the component's note collection, as a file is imported;
// BM_NFeComCampoDeMenores has an item description of as many '<' in a CDATA
// section, what every search of a tag stops at. The baselines (the "_Base"
// benchmarks) parse the same text into a tree with libxml2: a reading linear
// in the field's length keeps one ratio to its baseline at both sizes, and
// bytes per second stay the same.
#include <benchmark/benchmark.h>

#include <string>

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/xml/DocumentoXml.h"
#include "tests/fiscal/nfe/NotaHostil.h"

namespace {

std::string NotaComCampo(benchmark::State& Estado) {
  TNotaHostil Nota;
  Nota.infCpl = std::string(static_cast<size_t>(Estado.range(0)) << 20, 'A');
  return Nota.Texto();
}

std::string NotaComCampoDeMenores(benchmark::State& Estado) {
  TNotaHostil Nota;
  Nota.xProd = "<![CDATA[" + std::string(static_cast<size_t>(Estado.range(0)) << 20, '<') + "]]>";
  return Nota.Texto();
}

void LeNota(benchmark::State& Estado, const std::string& Texto) {
  for (auto _ : Estado) {
    TVEZuNFe Componente;
    Componente.Notas().CarregaXmlNFe(Texto);
    benchmark::DoNotOptimize(Componente.Notas().PegaItemNFe(0).NFe.infAdic.infCpl.data());
  }
  Estado.SetBytesProcessed(static_cast<int64_t>(Estado.iterations() * Texto.size()));
}

void LeArvore(benchmark::State& Estado, const std::string& Texto) {
  for (auto _ : Estado) {
    TDocumentoXml Lido(Texto);
    benchmark::DoNotOptimize(Lido.Documento());
  }
  Estado.SetBytesProcessed(static_cast<int64_t>(Estado.iterations() * Texto.size()));
}

void BM_NFeComCampoGrande(benchmark::State& Estado) { LeNota(Estado, NotaComCampo(Estado)); }
void BM_NFeComCampoGrande_Base(benchmark::State& Estado) { LeArvore(Estado, NotaComCampo(Estado)); }
void BM_NFeComCampoDeMenores(benchmark::State& Estado) { LeNota(Estado, NotaComCampoDeMenores(Estado)); }
void BM_NFeComCampoDeMenores_Base(benchmark::State& Estado) { LeArvore(Estado, NotaComCampoDeMenores(Estado)); }

}  // namespace

BENCHMARK(BM_NFeComCampoGrande)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NFeComCampoGrande_Base)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NFeComCampoDeMenores)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NFeComCampoDeMenores_Base)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
