// The IBPT import of one state's table of 20,000 lines on a real database,
// through its screen headless from "&Confirma" to the stored rows (the
// server modules in this process), read again over the rows of the first
// run; beside reading and splitting the same lines, the baseline. Run by
// `make bench`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/exportacoes/TabelaIBPT.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

// Used for the lines written, the rows expected and the items counted, so the three agree. The
// codes run from 10000000 to 10019999, with no repeats.
constexpr int LinhasIBPTBench = 20000;

struct TAmbienteIBPT {
  TAmbienteIBPT() {
    Dados = fs::temp_directory_path() / ("ibpt-bench-" + std::to_string(::getpid()));
    // With DIRETORIOTABELAS null the import looks in this folder under XDG_DATA_HOME. The file
    // name carries SP, the state given to company 1 just below.
    fs::create_directories(Dados / "Kovra" / "IBPT");
    ::setenv("XDG_DATA_HOME", Dados.c_str(), 1);
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = (select PK from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
                    "update CONFIGURACAOCOMUM set DIRETORIOTABELAS = null"});
    Arquivo = Dados / "Kovra" / "IBPT" / "TabelaIBPTaxSP.csv";
    std::ofstream S(Arquivo, std::ios::binary);
    S << "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;"
         "vigenciafim;chave;versao;fonte\r\n";
    for (int K = 0; K < LinhasIBPTBench; ++K)
      S << 10000000 + K << ";;0;Produto de teste numero " << K << ";13,45;15,45;" << K % 20
        << ",00;0,00;01/05/2024;31/12/2024;A1B2C3;24.1.A;IBPT/empresometro.com.br\r\n";
  }
  ~TAmbienteIBPT() { fs::remove_all(Dados); }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Dados, Arquivo;
};

TAmbienteIBPT& AmbienteIBPT() {
  // Built on first use and kept until the process ends, so both benchmarks share one database and
  // one file, and the setup stays outside their loops.
  static TAmbienteIBPT A;
  return A;
}

void BM_ImportaTabelaIBPTEstado(benchmark::State& Estado) {
  TAmbienteIBPT& A = AmbienteIBPT();
  for (auto _ : Estado) {
    // Creating the screen and checking its message are left out of the time; what is measured is
    // the click, which returns after the import has ended.
    Estado.PauseTiming();
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse("TImportaTabelaIBPT")));
    Tela->Abre(0);
    Tela->Show();
    A.Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
    const size_t Antes = A.Roteiro.Textos().size();
    Estado.ResumeTiming();
    Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
    Estado.PauseTiming();
    // The run must add exactly one message, the final one. An error would add another text and
    // must not pass for a fast import.
    if (A.Roteiro.Textos().size() != Antes + 1 || A.Roteiro.Textos().back() != "Finalizado.")
      Estado.SkipWithError("importação incompleta");
    Estado.ResumeTiming();
  }
  // The count is the same after two runs because the second one rewrites the rows of the first.
  if (A.Sessao.Valor("select count(*) from TOTALTRIBUTOSPORESTADO") != std::to_string(LinhasIBPTBench))
    Estado.SkipWithError("linhas faltando");
  Estado.SetItemsProcessed(Estado.iterations() * LinhasIBPTBench);
}
// Two fixed iterations, one inserting and one updating, so the mean covers both.
BENCHMARK(BM_ImportaTabelaIBPTEstado)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ImportaTabelaIBPTEstado_Base(benchmark::State& Estado) {
  TAmbienteIBPT& A = AmbienteIBPT();
  for (auto _ : Estado) {
    std::string Texto;
    LeTextoArquivo(A.Arquivo.string(), Texto);
    size_t Colunas = 0;
    // Starts after the header line. A last line without a line end is closed at the size of the
    // text, and stepping past it ends the loop.
    for (size_t Inicio = Texto.find('\n') + 1; Inicio < Texto.size();) {
      size_t Fim = Texto.find('\n', Inicio);
      if (Fim == std::string::npos) Fim = Texto.size();
      Colunas += SeparaCamposLinhaIBPT(std::string_view(Texto).substr(Inicio, Fim - Inicio), 0).size();
      Inicio = Fim + 1;
    }
    // Keeps the compiler from dropping the split, whose result is not used otherwise.
    benchmark::DoNotOptimize(Colunas);
  }
  Estado.SetItemsProcessed(Estado.iterations() * LinhasIBPTBench);
}
BENCHMARK(BM_ImportaTabelaIBPTEstado_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
