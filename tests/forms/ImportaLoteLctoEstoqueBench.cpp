// The import of a counted stock of 100,000 lines (1,000 products, 100 lines
// each) through its dialog headless: the file read and checked, each
// product's code and balance read once, one item per line and the batch
// saved with its movements posted; beside reading the same file line by
// line, the baseline. The server modules run in this process, on the test
// database.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/estoque/ImportaLoteLctoEstoque.h"
#include "platform/interacao/Interacao.h"
#include "tests/forms/ImportaLoteLctoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using namespace ImportaLoteTeste;
namespace fs = std::filesystem;

// Times the import dialog on a large file and, as a floor for comparison, a plain read of that
// file. Both benchmarks share one environment, built on first use, which inserts the products and
// writes the file; its destructor removes the file at exit.
constexpr int ProdutosBench = 1000, LinhasBench = 100000;

// Pads the number to four digits by adding 10000 and dropping the leading 1: 1 gives B0001 and
// 1000 gives B1000.
std::string CodigoBench(int N) { return "B" + std::to_string(10000 + N).substr(1); }

struct TAmbienteLote {
  TAmbienteLote() {
    Sessao.Executa(Cadastro);
    std::vector<std::string> Produtos;
    for (int N = 1; N <= ProdutosBench; ++N) {
      const std::string Pk = std::to_string(2000 + N);
      Produtos.push_back(
          "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE,"
          " FK_TIPOPRODUTO, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (" +
          Pk + ", 1, '" + CodigoBench(N) + "', 'CONTADO', 'S', 'S', 1, 5, 5, 5)");
      Produtos.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (" + Pk +
                         ", " + Pk + ", '" + CodigoBench(N) + "', 'CONTADO', 'S')");
    }
    Sessao.Executa(Produtos);
    std::vector<std::string> Linhas;
    for (int I = 0; I < LinhasBench; ++I) Linhas.push_back(Linha(CodigoBench(I % ProdutosBench + 1), "C", "3", "1,25"));
    Caminho = fs::temp_directory_path() / ("bench-importa-lote-" + std::to_string(::getpid()) + ".txt");
    Escreve(Caminho, Texto(Linhas));
  }
  ~TAmbienteLote() { fs::remove(Caminho); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Caminho;
};

// Called before each timing loop, so building the data is never measured.
TAmbienteLote& AmbienteLote() {
  static TAmbienteLote A;
  return A;
}

void BM_ImportaLoteLctoEstoque(benchmark::State& Estado) {
  TAmbienteLote& A = AmbienteLote();
  for (auto _ : Estado) {
    Estado.PauseTiming();
    A.Sessao.Executa({"delete from LANCAMENTOESTOQUE where FK_LOTELANCAMENTOESTOQUE is not null",
                      "delete from LOTELANCAMENTOSESTOQUE"});
    std::vector<std::string> Erros;
    // Set before the dialog opens. The clock restarts inside the handler, once the fields are
    // filled, so opening and typing stay out of the figure while confirming and saving are in it.
    A.Janelas.QuandoAbrir([&](TCustomForm& F) {
      Preenche(F, A.Caminho.string());
      Estado.ResumeTiming();
      Confirma(A.Janelas, F, false, Erros);
    });
    if (!AbreImportaLoteLctoEstoque(nullptr)) {
      const auto& Textos = A.Roteiro.Textos();
      Estado.SkipWithError(("importação falhou: " + (Textos.empty() ? std::string() : Textos.back())).c_str());
    }
  }
  // The products are inserted without stock, so each line counted at 3 differs from its balance
  // and posts one movement: 100,000 rows.
  if (A.Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where FK_LOTELANCAMENTOESTOQUE is not null") !=
      std::to_string(LinhasBench))
    Estado.SkipWithError("itens incompletos");
}
// The argument only labels the result; the file's size comes from LinhasBench.
BENCHMARK(BM_ImportaLoteLctoEstoque)->Arg(LinhasBench)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportaLoteLctoEstoque_Base(benchmark::State& Estado) {
  TAmbienteLote& A = AmbienteLote();
  for (auto _ : Estado) {
    std::ifstream Arquivo(A.Caminho, std::ios::binary);
    std::string Linha;
    size_t Linhas = 0;
    while (std::getline(Arquivo, Linha)) ++Linhas;
    // Keeps the compiler from discarding the count as unused.
    benchmark::DoNotOptimize(Linhas);
  }
}
BENCHMARK(BM_ImportaLoteLctoEstoque_Base)->Arg(LinhasBench)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
