// The NF-e of an invoice of 990 items built from the operations form's
// datasets, read once from a real database: the build alone, built and
// signed with the test certificate, and built, signed and filed as the
// transmission files it (its XML and its DANFE as PDF in a temporary
// folder); one note per iteration. Beside it, run
// BM_NFeAssinada/990 of bench_fiscal_nfe_notas_fiscais (the writer and the
// signature of a note of the same size made in memory). Run by hand in a
// Release build: build/tests/forms/bench_forms_montagem_nfe.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Lib/core/KvAmbiente.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

constexpr int ItensDaNota = 990;

// Invoice 1 with its item 1 repeated up to 990 lines.
class TNotaGrande {
public:
  TNotaGrande() {
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    Sessao.Executa(
        {"delete from ITENSNOTAFISCALSAIDA where PK <> 11",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
         " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_NATUREZAFISCAL, FK_UNIDADEMEDIDA,"
         " FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, FK_TIPOCALCULOPISCOFINS,"
         " FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, CLASSIFICACAOIPI, INCORPORANOTOTAL)"
         " select 1000 + N, 1, N, 1, 'P1', 'PARAFUSO ' || N, 1, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, '7318.15.00', 'S'"
         " from (select first " +
             std::to_string(ItensDaNota - 1) +
             " row_number() over () + 1 as N"
             " from RDB$TYPES A cross join RDB$TYPES B)"});
    KvAmbiente().Versao = "1.0";
    TConfiguracoesNFe& C = Form.NFe.Configuracoes();
    C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Arquivos().Salvar = false;
    Form.AbreNotaFiscal(1);
  }

  NotaFiscal& Monta() {
    Form.NFe.Notas().Limpa();
    Form.PreencheNFe();
    return Form.NFe.Notas().PegaItemNFe(0);
  }

  TSessaoTelas Sessao;
  TForm Dono{nullptr};
  TOperacoesDFe Form{&Dono};
};

TNotaGrande& NotaGrande() {
  static TNotaGrande Nota;
  return Nota;
}

void BM_MontaNFeDe990Itens(benchmark::State& Estado) {
  TNotaGrande& N = NotaGrande();
  for (auto _ : Estado) benchmark::DoNotOptimize(N.Monta().NFe.det.Quantidade());
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_MontaEAssinaNFeDe990Itens(benchmark::State& Estado) {
  TNotaGrande& N = NotaGrande();
  N.Monta().Assina();
  for (auto _ : Estado) {
    NotaFiscal& Nota = N.Monta();
    Nota.Assina();
    benchmark::DoNotOptimize(Nota.TextoXmlAssinado.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_MontaAssinaEArquivaNFeDe990Itens(benchmark::State& Estado) {
  TNotaGrande& N = NotaGrande();
  const std::filesystem::path Pasta =
      std::filesystem::temp_directory_path() / ("kv_bench_nfe_" + std::to_string(::getpid()));
  std::filesystem::create_directories(Pasta);
  for (auto _ : Estado) {
    NotaFiscal& Nota = N.Monta();
    Nota.Assina();
    const std::string Chave = Nota.PegaNumId();
    Nota.GravaXmlNFe(Chave + "-nfe.xml", Pasta.string());
    std::ofstream Pdf(Pasta / ("Danfe - " + Chave + ".pdf"), std::ios::binary);
    N.Form.Danfe.ImprimirDANFEPDF(&Pdf, &Nota.NFe);
  }
  Estado.SetItemsProcessed(Estado.iterations());
  std::filesystem::remove_all(Pasta);
}

}  // namespace

BENCHMARK(BM_MontaNFeDe990Itens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MontaEAssinaNFeDe990Itens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MontaAssinaEArquivaNFeDe990Itens)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
