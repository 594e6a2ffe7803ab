// The CSV product import on 10,000 products: reading the file into the
// sheet (beside splitting its lines into fields into a vector of structs,
// the baseline), and reading and importing it once into a database that has
// none of them (beside writing the same products and grid items with two
// set-based statements). The server modules run in this process, on the
// test database.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/ImportaProdutosXLS.h"
#include "platform/base/TextoArquivo.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/produtos/ImportaProdutos.h"
#include "tests/forms/SessaoTelas.h"

namespace fs = std::filesystem;

namespace {

// Sets the CSV's data rows and the count that the checks after the loops expect. The SQL baseline
// does not read it: its cross join of four digits yields 10,000 rows by itself, so the two must
// change together.
constexpr int Produtos = 10000;

// Builds a header and one nine-field line per product. For I = 7 the line is P7;"Produto número
// 7";R7;UN;8471.30.12;7,25;7,90;0;7890000000007. The line break goes before each product, so the
// text ends without an empty last line.
std::string Arquivo() {
  std::string Texto = "CodigoProduto;Descricao;Referencia;UnidadeMedida;NCM;PrecoCusto;PrecoVenda1;"
                      "SituacaoTributariaIcms;CodigoBarra";
  for (int I = 1; I <= Produtos; ++I) {
    const std::string N = std::to_string(I);
    Texto += "\r\nP" + N + ";\"Produto número " + N + "\";R" + N + ";UN;8471.30.12;" + N + ",25;" + N + ",90;0;" +
             std::to_string(7890000000000LL + I);
  }
  return Texto;
}

// Members are destroyed in reverse order, so Tela goes before the session, the script and the
// window driver declared above it. Keep Tela last.
struct TAmbiente {
  TAmbiente() {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES) values (1, 1, 2)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO) values (1, 1, 1, 'VAREJO', 'S')",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
    });
    // Runs after the inserts so that the reload can see the rows just written, and before the form
    // is created.
    RecarregaConfiguracaoLoja();
    Caminho = fs::temp_directory_path() / ("bench-importa-" + std::to_string(::getpid()) + ".csv");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Abre reads it. Binary mode keeps the bytes as built.
    std::ofstream(Caminho, std::ios::binary) << Bytes;
    Tela = std::make_unique<TImportaProdutosXLS>(nullptr);
    Tela->ECArquivo->SetText(Caminho.string());
    Tela->ECDelimitadorCampo->SetText(";");
    Abre();
  }
  // The file opened, its wait window run.
  bool Abre() {
    // The handler must be in place before the form opens the file: it fires the wait window's
    // timer by hand.
    Janelas.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    return Tela->Abre();
  }
  ~TAmbiente() { fs::remove(Caminho); }
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TSessaoTelas Sessao;
  const std::string Bytes = Arquivo();
  fs::path Caminho;
  std::unique_ptr<TImportaProdutosXLS> Tela;
};

// Built on the first call and shared by the benchmarks. Each one calls it before its timing loop,
// so the setup is not measured.
TAmbiente& Ambiente() {
  static TAmbiente A;
  return A;
}

void BM_LeCSV(benchmark::State& Estado) {
  TAmbiente& A = Ambiente();
  for (auto _ : Estado) {
    A.Tela->LeTexto(A.Bytes);
    benchmark::DoNotOptimize(A.Tela->cdsPlanilha.RecordCount());
  }
  // Checks the sheet after the last pass: rows piling up over repeated reads would fail here just
  // as missing ones would.
  if (A.Tela->cdsPlanilha.RecordCount() != Produtos) Estado.SkipWithError("planilha incompleta");
}
// The argument only labels the result; the benchmark bodies never read it.
BENCHMARK(BM_LeCSV)->Arg(Produtos)->Unit(benchmark::kMillisecond);

struct TLinhaSimples {
  std::vector<std::string> Campos;
};

void BM_LeCSV_Base(benchmark::State& Estado) {
  TAmbiente& A = Ambiente();
  for (auto _ : Estado) {
    std::vector<TLinhaSimples> Linhas;
    // The header line is not dropped here, and the vector is rebuilt on each pass, so its
    // allocations count in the time.
    for (const std::string& L : LinhasDoTexto(TextoDoArquivo(A.Bytes))) Linhas.push_back({CamposCSV(L, ';', '"')});
    benchmark::DoNotOptimize(Linhas.size());
  }
}
BENCHMARK(BM_LeCSV_Base)->Arg(Produtos)->Unit(benchmark::kMillisecond);

void BM_ImportaCSV(benchmark::State& Estado) {
  TAmbiente& A = Ambiente();
  for (auto _ : Estado) {
    // Discards an import still open on the shared form before the file is opened again.
    if (A.Tela->cdsProdutos.Active()) A.Tela->Cancela();
    if (!A.Abre() || !A.Tela->Importa()) Estado.SkipWithError("importação falhou");
  }
  // The prefix P counts only products from the CSV, leaving out the baseline's, which start with
  // B.
  if (A.Sessao.Valor("select count(*) from PRODUTOS where CODIGOPRODUTO starting with 'P'") !=
      std::to_string(Produtos))
    Estado.SkipWithError("produtos incompletos");
}
// A single iteration, because a second would find the products already in the database.
BENCHMARK(BM_ImportaCSV)->Arg(Produtos)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportaCSV_Base(benchmark::State& Estado) {
  TAmbiente& A = Ambiente();
  std::string Digitos = "select 0 as N from RDB$DATABASE";
  for (int D = 1; D <= 9; ++D) Digitos += " union all select " + std::to_string(D) + " from RDB$DATABASE";
  // Combines four digits into the numbers 1 to 10,000: A = 4, B = 3, C = 2 and E = 1 give 1234 + 1
  // = 1235.
  const std::string Chaves = "with D as (" + Digitos + "), K as (select A.N + 10 * B.N + 100 * C.N + 1000 * E.N"
                             " + 1 as I from D A cross join D B cross join D C cross join D E)";
  for (auto _ : Estado) {
    // Grid items go before the products they refer to. The new products take keys 1000001 to
    // 1010000, and the last statement finds them by PK > 1000000, so it relies on no other product
    // having a key in that range.
    A.Sessao.Executa({"delete from GRADEPRODUTO where CODIGOPRODUTO starting with 'B'",
                      "delete from PRODUTOS where CODIGOPRODUTO starting with 'B'",
                      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA,"
                      " REFERENCIA, PRECOCUSTO, CODIGOBARRA) " + Chaves +
                          " select 1000000 + I, 1, 'B' || I, 'Produto número ' || I, 'Produto número ' || I,"
                          " 'R' || I, I + 0.25, 7890000000000 + I from K",
                      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
                      " select PK, PK, CODIGOPRODUTO, DESCRICAO, 'S' from PRODUTOS where PK > 1000000"});
  }
}
BENCHMARK(BM_ImportaCSV_Base)->Arg(Produtos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
