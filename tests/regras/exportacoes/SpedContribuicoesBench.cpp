// The EFD-Contribuições file of a month of 100,000 invoice items (10,000
// service invoices of 10 items each), from the export module's rows to the
// file, beside one fwrite of the same bytes (SpedContribuicoesMes_Base, and
// the counter x_fwrite: the export's best time over the fwrite's in the same
// benchmark); peak resident memory as pico_MiB. Run by `make bench`.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/comum/BaseDaRodada.h"
#include "tests/regras/exportacoes/ConjuntosContribTeste.h"

namespace {

constexpr int NotasContribBench = 10000, ItensContribBench = 10;
const std::filesystem::path PastaContribBench =
    std::filesystem::temp_directory_path() / ("contrib_bench_" + std::to_string(getpid()));

// The month's service invoices; the flat items stand for each invoice's.
void PreencheContribBench(TConjuntosContribTeste& T) {
  for (int I = 0; I < ItensContribBench; ++I)
    LinhaSped(T.A170, {{"CodItem", std::to_string(I + 1)}, {"CodigoProduto", "S" + std::to_string(I)},
                       {"DescricaoProduto", "SERVICO"}, {"ValorItem", "100"}, {"BasePis", "100"},
                       {"AliquotaPis", "1.65"}, {"ValorPis", "1.65"}, {"BaseCofins", "100"}, {"AliquotaCofins", "7.6"},
                       {"ValorCofins", "7.6"}, {"CodigoSituacaoTributariaPis", "1"},
                       {"CodigoSituacaoTributariaCofins", "1"}});
  for (int N = 0; N < NotasContribBench; ++N)
    LinhaSped(T.A100, {{"Pk", std::to_string(N + 1)}, {"StatusNota", "A"}, {"CodigoNota", std::to_string(N + 1)},
                       {"DataEmissao", "05/03/2024"}, {"TotalNotaSaida", "1000"}, {"ValorPisServico", "16.5"},
                       {"ValorCofinsServico", "76"}, {"BasePis", "1000"}, {"BaseCofins", "1000"},
                       {"EntradaSaida", "S"}, {"CodigoEntidade", "7"}, {"SerieNotaFiscal", "1"},
                       {"QuantidadeParcelas", "1"}, {"DataVencimento", "05/03/2024"}});
}

std::string ExportaContribBench(TConjuntosContribTeste& T, TMelhorTempo* Tempo) {
  const TDateTime Inicio = EncodeDate(2024, 3, 1), Fim = EncodeDate(2024, 3, 31);
  const auto Exporta = [&] {
    SPEDPisCofins::TVEZuSPEDPisCofins C;
    C.AtribuiRelogio([] { return EncodeDate(2026, 1, 1); });
    C.AtribuiLinhasBuffer(1000);
    C.AtribuiDataInicial(Inicio);
    C.AtribuiDataFinal(Fim);
    C.AtribuiArquivo("SPED_ECF.txt");
    C.AtribuiPath(PastaContribBench.string());
    C.AtribuiCurMascara("#0.00");
    RegrasSpedContribuicoes::PreencheSpedContribuicoes(C, T.Conjuntos(), Inicio, Fim);
    C.GeraArquivoCompleto();
  };
  if (Tempo) Tempo->Mede(Exporta);
  else Exporta();
  std::ifstream E(PastaContribBench / "SPED_ECF.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>()};
}

bool GravaContribBench(const std::string& Texto) {
  std::FILE* Saida = std::fopen((PastaContribBench / "fwrite.txt").c_str(), "wb");
  const bool Gravado = Saida && std::fwrite(Texto.data(), 1, Texto.size(), Saida) == Texto.size();
  return Saida && std::fclose(Saida) == 0 && Gravado;
}

void ContadoresContribBench(benchmark::State& Estado, const std::string& Texto) {
  rusage Uso{};
  getrusage(RUSAGE_SELF, &Uso);
  Estado.counters["pico_MiB"] = static_cast<double>(Uso.ru_maxrss) / 1024.0;
  Estado.SetBytesProcessed(Estado.iterations() * static_cast<int64_t>(Texto.size()));
}

void SpedContribuicoesMes(benchmark::State& Estado) {
  std::filesystem::create_directories(PastaContribBench);
  TMelhorTempo Exportacao;
  std::string Texto;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TConjuntosContribTeste T;
    PreencheContribBench(T);
    Estado.ResumeTiming();
    Texto = ExportaContribBench(T, &Exportacao);
  }
  if (Texto.find("|A170|") == std::string::npos) Estado.SkipWithError("no items written");
  TMelhorTempo Fwrite;
  for (int I = 0; I < 3; ++I)
    Fwrite.Mede([&] {
      if (!GravaContribBench(Texto)) Estado.SkipWithError("not written");
    });
  RazaoDaBase(Estado, "x_fwrite", Exportacao, Fwrite);
  ContadoresContribBench(Estado, Texto);
  std::filesystem::remove_all(PastaContribBench);
}

void SpedContribuicoesMes_Base(benchmark::State& Estado) {
  std::filesystem::create_directories(PastaContribBench);
  TConjuntosContribTeste T;
  PreencheContribBench(T);
  const std::string Texto = ExportaContribBench(T, nullptr);
  for (auto _ : Estado)
    if (!GravaContribBench(Texto)) Estado.SkipWithError("not written");
  ContadoresContribBench(Estado, Texto);
  std::filesystem::remove_all(PastaContribBench);
}

BENCHMARK(SpedContribuicoesMes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SpedContribuicoesMes_Base)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
