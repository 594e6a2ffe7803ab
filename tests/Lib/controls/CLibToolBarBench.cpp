// The record toolbar's key list on a table of 100,000 regions shown in five
// grid columns: loading the list (beside opening every full record, the
// baseline), and 1,000 moves to the next record with the list loaded, each
// reading one record by its key (beside moving inside a dataset that holds
// every record). The server and the database are those of the tests, on
// 127.0.0.1.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

namespace {

constexpr int Linhas = 100000;  // five decimal digits of keys
constexpr int Movimentos = 1000;

struct TAmbiente {
  TAmbiente() {
    std::string Digitos = "select 0 as N from RDB$DATABASE";
    for (int D = 1; D <= 9; ++D) Digitos += " union all select " + std::to_string(D) + " from RDB$DATABASE";
    Servidor.Executa({"insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO, OBSERVACAO)"
                      " with D as (" + Digitos + "), K as (select A.N + 10 * B.N + 100 * C.N + 1000 * E.N +"
                      " 10000 * F.N + 1 as I from D A cross join D B cross join D C cross join D E cross join D F)"
                      " select I, 1, I * 10, 'Região ' || I, 'Observação da região ' || I from K"});
    for (const char* Campo : {"FK_EMPRESAS", "OBSERVACAO", "NOMEEMPRESA"}) Tela.Grid->AdicionaColuna(Campo);
  }
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TServidorRegiao Servidor;
  TTelaRegiao Tela{Servidor};
};

TAmbiente& Ambiente() {
  static TAmbiente A;
  return A;
}

void BM_CarregaListaPesquisa(benchmark::State& Estado) {
  TTelaRegiao& Tela = Ambiente().Tela;
  Tela.Barra->SetOtimizaSelect(true);
  Tela.Barra->AbreDados(4, 0, false);
  for (auto _ : Estado) {
    Tela.Barra->CarregaListaPesquisa();
    benchmark::DoNotOptimize(Tela.Barra->MaiorPk());
  }
  if (Tela.Barra->ListaPesquisa().RecordCount() != Linhas) Estado.SkipWithError("lista incompleta");
}
BENCHMARK(BM_CarregaListaPesquisa)->Unit(benchmark::kMillisecond);

void BM_CarregaListaPesquisa_Base(benchmark::State& Estado) {
  TTelaRegiao& Tela = Ambiente().Tela;
  for (auto _ : Estado) {
    Tela.cdsRegiao.AbrePorTipoSelect(3, 0, false);
    benchmark::DoNotOptimize(Tela.cdsRegiao.RecordCount());
  }
}
BENCHMARK(BM_CarregaListaPesquisa_Base)->Unit(benchmark::kMillisecond);

void BM_VaiPosterior(benchmark::State& Estado) {
  TTelaRegiao& Tela = Ambiente().Tela;
  Tela.Barra->SetOtimizaSelect(true);
  Tela.Barra->AbreDados(4, 1, false);
  Tela.cdsRegiao.SetIndexFieldNames("CODREGIAO");  // the key list takes the dataset's order
  Tela.Barra->CarregaListaPesquisa();
  for (auto _ : Estado) {
    Estado.PauseTiming();
    Tela.Barra->VaiPrimeiro();
    Estado.ResumeTiming();
    for (int I = 0; I < Movimentos; ++I) Tela.Barra->VaiPosterior();
  }
  if (Tela.Codigo() != (Movimentos + 1) * 10) Estado.SkipWithError("registro errado");
}
BENCHMARK(BM_VaiPosterior)->Unit(benchmark::kMillisecond);

void BM_VaiPosterior_Base(benchmark::State& Estado) {
  TTelaRegiao& Tela = Ambiente().Tela;
  Tela.Barra->SetOtimizaSelect(false);
  Tela.Barra->AbreDados(3, 0, false);
  for (auto _ : Estado) {
    Estado.PauseTiming();
    Tela.Barra->VaiPrimeiro();
    Estado.ResumeTiming();
    for (int I = 0; I < Movimentos; ++I) Tela.Barra->VaiPosterior();
  }
}
BENCHMARK(BM_VaiPosterior_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
