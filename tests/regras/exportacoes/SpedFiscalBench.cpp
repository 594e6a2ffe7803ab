// The SPED Fiscal file of a month of 100,000 invoice items (10,000 received
// invoices of 10 items each), from the export module's rows to the file,
// beside one fwrite of the same bytes (SpedFiscalMes_Base, and the counter
// x_fwrite: the export's best time over the fwrite's in the same
// benchmark); peak resident memory as pico_MiB. Run by `make bench`.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "regras/exportacoes/GeracaoSpedFiscal.h"
#include "tests/comum/BaseDaRodada.h"
#include "tests/regras/exportacoes/ConjuntosSpedTeste.h"

namespace {

using namespace RegrasSpedFiscal;

constexpr int NotasBench = 10000, ItensBench = 10;
const std::filesystem::path PastaBench =
    std::filesystem::temp_directory_path() / ("sped_bench_" + std::to_string(getpid()));

// The company, its supplier and products, the month's received invoices;
// the flat items and C190 rows stand for each invoice's.
void PreencheBench(TConjuntosSpedTeste& T) {
  LinhaSped(T.Empresas, {{"Nome", "INDUSTRIA"}, {"CNPJ", "11222333000181"}, {"SiglaEstados", "SP"},
                         {"TipoEmpresa", "I"}, {"PerfilSPEDFiscal", "A"}, {"CodigoMunicipio", "3550308"}});
  LinhaSped(T.Entidades, {{"Codigo", "7"}, {"Nome", "FORNECEDOR"}, {"CodigoBacen", "1058"},
                          {"CodigoMunicipio", "3550308"}});
  LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "UN"}, {"Descricao", "UNIDADE"}});
  for (int I = 0; I < ItensBench; ++I) {
    const std::string Codigo = "ITEM" + std::to_string(I);
    LinhaSped(T.Produtos, {{"CodigoProduto", Codigo}, {"Descricao", Codigo}, {"CodigoUnidade", "UN"}});
    LinhaSped(T.ItensNFEntrada,
              {{"CodItem", std::to_string(I + 1)}, {"CodigoProduto", Codigo}, {"DescricaoProduto", Codigo},
               {"QuantidadeItem", "2.5"}, {"CodigoUnidade", "UN"}, {"ValorItem", "100"}, {"BaseIcms", "100"},
               {"AliquotaIcms", "18"}, {"ValorIcms", "18"}, {"CodigoSituacaoTributariaIcms", "0"},
               {"CodigoNatureza", "1.102"}, {"CodigoSituacaoTributariaPis", "50"},
               {"CodigoSituacaoTributariaCofins", "50"}, {"BasePis", "100"}, {"AliquotaPis", "1.65"},
               {"ValorPis", "1.65"}, {"BaseCofins", "100"}, {"AliquotaCofins", "7.6"}, {"ValorCofins", "7.6"},
               {"ApuracaoImpostos", "S"}, {"PkLancamentoEstoque", "1"}});
  }
  LinhaSped(T.C190NFEntrada, {{"CodigoSituacaoTributariaIcms", "0"}, {"CodigoNatureza", "1.102"},
                              {"AliquotaIcms", "18"}, {"ValorItem", "1000"}, {"BaseIcms", "1000"},
                              {"ValorIcms", "180"}});
  for (int N = 0; N < NotasBench; ++N)
    LinhaSped(T.NFEntrada, {{"Pk", std::to_string(N + 1)}, {"ModeloNotaFiscal", "55"}, {"SerieNota", "1"},
                            {"CodigoNota", std::to_string(N + 1)}, {"CodigoEntidade", "7"},
                            {"DataEmissao", "02/03/2024"}, {"DataLancamento", "03/03/2024"}, {"ValorTotal", "1000"},
                            {"ValorMercadorias", "1000"}, {"BaseIcms", "1000"}, {"TotalIcms", "180"},
                            {"Fk_FinalidadeEmissaoNF", "1"}, {"FK_TipoFrete", "9"}});
}

// The export of the rows to the file; the file's bytes.
std::string ExportaBench(TConjuntosSpedTeste& T, TMelhorTempo* Tempo) {
  SPEDFiscal::TVEZuSPEDFiscal C;
  C.AtribuiOnError([](const std::string&) {});
  C.AtribuiLinhasBuffer(1000);
  const TDateTime Inicio = EncodeDate(2024, 3, 1), Fim = EncodeDate(2024, 3, 31);
  TPreenchimentoSpedFiscal P(C, T.Conjuntos(), Inicio, Fim);
  const auto Exporta = [&] {
    GeraSpedFiscal(C, P, T.Empresas, Inicio, Fim, {.Pasta = PastaBench.string(), .Arquivo = "SPED.txt"});
  };
  if (Tempo) Tempo->Mede(Exporta);
  else Exporta();
  std::ifstream E(PastaBench / "SPED.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>()};
}

bool GravaBench(const std::string& Texto) {
  std::FILE* Saida = std::fopen((PastaBench / "fwrite.txt").c_str(), "wb");
  const bool Gravado = Saida && std::fwrite(Texto.data(), 1, Texto.size(), Saida) == Texto.size();
  return Saida && std::fclose(Saida) == 0 && Gravado;
}

void ContadoresBench(benchmark::State& Estado, const std::string& Texto) {
  rusage Uso{};
  getrusage(RUSAGE_SELF, &Uso);
  Estado.counters["pico_MiB"] = static_cast<double>(Uso.ru_maxrss) / 1024.0;
  Estado.SetBytesProcessed(Estado.iterations() * static_cast<int64_t>(Texto.size()));
}

void SpedFiscalMes(benchmark::State& Estado) {
  std::filesystem::create_directories(PastaBench);
  TMelhorTempo Exportacao;
  std::string Texto;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    TConjuntosSpedTeste T;
    PreencheBench(T);
    Estado.ResumeTiming();
    Texto = ExportaBench(T, &Exportacao);
  }
  TMelhorTempo Fwrite;
  for (int I = 0; I < 3; ++I)
    Fwrite.Mede([&] {
      if (!GravaBench(Texto)) Estado.SkipWithError("not written");
    });
  RazaoDaBase(Estado, "x_fwrite", Exportacao, Fwrite);
  ContadoresBench(Estado, Texto);
  std::filesystem::remove_all(PastaBench);
}

void SpedFiscalMes_Base(benchmark::State& Estado) {
  std::filesystem::create_directories(PastaBench);
  TConjuntosSpedTeste T;
  PreencheBench(T);
  const std::string Texto = ExportaBench(T, nullptr);
  for (auto _ : Estado)
    if (!GravaBench(Texto)) Estado.SkipWithError("not written");
  ContadoresBench(Estado, Texto);
  std::filesystem::remove_all(PastaBench);
}

BENCHMARK(SpedFiscalMes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SpedFiscalMes_Base)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
