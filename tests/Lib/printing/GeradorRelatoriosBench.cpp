// Run by "make bench": a layout with two break levels (seller, customer)
// with break totals over 50,000 sales rows, printed to a text file through
// the server's session in this process; items are rows. The baseline reads
// the same rows only (the layout's read of the columns it uses), so the
// ratio the script prints is the share of the run spent reading.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "LayoutsTeste.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "Lib/printing/KvPrinter.h"
#include "SessaoGerador.h"
#include "platform/data/PedidoLayout.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"

namespace {

// The row count the current session was loaded with; 0 until a load has finished. It belongs with
// Sessao: Prepara sets both, and a count that no longer fits the session would let a benchmark
// read the wrong rows.
int Preparadas = 0;
std::unique_ptr<TSessaoGerador> Sessao;

// Returns at once when the session already holds this many rows, so repeated calls by the
// benchmark library and the second benchmark reuse one load. Another count replaces the session
// and its data.
void Prepara(int Linhas) {
  if (Preparadas == Linhas) return;
  Sessao = std::make_unique<TSessaoGerador>();
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"},
              {.Pk = 12, .Ordem = 2, .NomeCampo = "CLIENTE", .Quebra = "S"},
              {.Pk = 13, .Ordem = 3, .NomeCampo = "PK"}};
  // Each break area names its level by the sort entry's Pk in .Ordem: 11 for the seller, 12 for
  // the customer. The customer's end (24) has a lower Codigo than the seller's (25).
  L.Areas = {{.Pk = 21, .Codigo = 1, .Tipo = 3, .Ordem = 11, .Campos = {{.NomeCampo = "VENDEDOR"}}},
             {.Pk = 22, .Codigo = 2, .Tipo = 3, .Ordem = 12, .Campos = {{.Coluna = 3, .NomeCampo = "CLIENTE"}}},
             {.Pk = 23, .Codigo = 3, .Tipo = 4,
              .Campos = {{.Coluna = 5, .NomeCampo = "DATA"},
                         {.Coluna = 15, .NomeCampo = "VALOR", .Inteiros = 9, .Decimais = 2, .SeparadorMilhar = "S"}}},
             {.Pk = 24, .Codigo = 4, .Tipo = 5, .Ordem = 12,
              .Campos = {{.Coluna = 3, .Calculado = "SomaCliente", .Inteiros = 9, .Decimais = 2}}},
             {.Pk = 25, .Codigo = 5, .Tipo = 5, .Ordem = 11,
              .Campos = {{.Calculado = "SomaVendedor", .Inteiros = 9, .Decimais = 2}}}};
  // Both sums are fed by detail area 23 and differ only in the break start that restarts them: 22
  // for each customer, 21 for each seller.
  L.Acumuladores = {{.Pk = 31, .Area = 23, .Reinicia = 22, .Tipo = 1, .Nome = "SOMACLIENTE", .Expressao = "VALOR"},
                    {.Pk = 32, .Area = 23, .Reinicia = 21, .Tipo = 1, .Nome = "SOMAVENDEDOR", .Expressao = "VALOR"}};
  Sessao->Executa(Comandos(L));
  std::vector<std::string> Digitos{"create table DIGITOSTESTE (D integer)"};
  for (int D = 0; D < 10; ++D) Digitos.push_back("insert into DIGITOSTESTE (D) values (" + std::to_string(D) + ")");
  Sessao->Executa(Digitos);
  // Five digits give N from 1 to 100,000, so a larger Linhas would load no more than that. With
  // 50,000 rows there are 20 sellers and 500 customers of 100 rows each; as 20 divides 500, a
  // customer has a single seller.
  Sessao->Executa({"insert into VENDASTESTE (PK, VENDEDOR, CLIENTE, VALOR, DATA)\n"
                   "select N, 'Vendedor ' || mod(N, 20), 'Cliente ' || mod(N, 500), mod(N, 1000) + 0.5,\n"
                   "  dateadd(mod(N, 365) day to date '2023-01-01')\n"
                   "from (select A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D + 1 as N\n"
                   "  from DIGITOSTESTE A cross join DIGITOSTESTE B cross join DIGITOSTESTE C\n"
                   "  cross join DIGITOSTESTE E cross join DIGITOSTESTE F)\n"
                   "where N <= " + std::to_string(Linhas)});
  Preparadas = Linhas;
}

std::string ArquivoTemporario() {
  // The process id keeps two runs at the same time from writing to one file.
  return (std::filesystem::temp_directory_path() / ("benchmark_gerador_" + std::to_string(getpid()) + ".txt"))
      .string();
}

void ImprimeLayout(benchmark::State& Estado) {
  Prepara(static_cast<int>(Estado.range(0)));
  TDriverSemJanela Driver;
  const std::string Arquivo = ArquivoTemporario();
  const std::vector<std::string> Parametros{"iPk=0"};
  for (auto _ : Estado) {
    // Imprime opens a window that waits for its timer; the handler fires it by hand, so it must be
    // set before Imprime is called.
    Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    TDMGeradorRelatorios Gerador(nullptr);
    Gerador.PkLayout = 1;
    Gerador.Parametros = &Parametros;
    // Straight to the file, as a set-up dialog that chose it would leave the dispatcher.
    Gerador.RelGerador.SemConfiguracao = true;
    Gerador.RelGerador.PerguntaArquivo = false;
    Gerador.RelGerador.ArquivoRelatorio = Arquivo;
    TKvPrinter& P = ObtemImpressora();
    P.Limpa();
    P.ParaArquivo = true;
    P.Copias = 1;
    Gerador.Imprime();
  }
  // Removed after the loop, so the deletion is not timed.
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * Estado.range(0));
}
BENCHMARK(ImprimeLayout)->Arg(50000)->Unit(benchmark::kMillisecond);

void ImprimeLayout_Base(benchmark::State& Estado) {
  Prepara(static_cast<int>(Estado.range(0)));
  TKvClientDataSet Relatorio;
  Relatorio.RemoteServer = KvAmbiente().RemoteServer;
  Relatorio.ProviderName = "dspDadosLayout";
  // The five columns are those the sort entries, the items and the accumulators of layout 1 name.
  // A column added to that layout belongs in this list too, or the baseline reads less than the
  // report.
  Relatorio.CommandText =
      CodificaPedidoLayout({TTipoLayout::Relatorio, 1, {"CLIENTE", "DATA", "PK", "VALOR", "VENDEDOR"}});
  // Called for the parameters it binds; the select it returns is dropped, as CommandText carries
  // the layout request.
  LigaParametrosRelatorio(SqlVendas, {"iPk=0"}, Relatorio.Params);
  for (auto _ : Estado) {
    // Closed first so that each iteration reads the rows again.
    Relatorio.Close();
    Relatorio.Open();
    benchmark::DoNotOptimize(Relatorio.RecordCount());
  }
  Estado.SetItemsProcessed(Estado.iterations() * Estado.range(0));
}
BENCHMARK(ImprimeLayout_Base)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Ends the session inside main instead of leaving it to the destruction of static objects, whose
  // order between source files is not fixed.
  Sessao.reset();
  benchmark::Shutdown();
  return 0;
}
