// The SPED Fiscal export of a month of 5,000 outgoing NF-e invoices of 10
// items each on a real database, through its screen headless from
// "&Confirma" to the file (the server modules in this process); beside
// writing the same bytes with fwrite, the baseline. pico_MiB: the process's
// peak resident memory. Run by `make bench`.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

constexpr int NotasSpedBench = 5000, ItensSpedBench = 10;

// The numbers 1 to 10^Digitos as a derived table N.
std::string NumerosSped(int Digitos) {
  const std::string Digito =
      "(select 0 as D from RDB$DATABASE union all select 1 from RDB$DATABASE union all select 2 from RDB$DATABASE"
      " union all select 3 from RDB$DATABASE union all select 4 from RDB$DATABASE union all select 5 from RDB$DATABASE"
      " union all select 6 from RDB$DATABASE union all select 7 from RDB$DATABASE union all select 8 from RDB$DATABASE"
      " union all select 9 from RDB$DATABASE)";
  std::string Soma = "1", De;
  int Peso = 1;
  for (int K = 0; K < Digitos; ++K, Peso *= 10) {
    Soma += " + " + std::to_string(Peso) + " * X" + std::to_string(K) + ".D";
    De += (K ? " cross join " : "") + Digito + " X" + std::to_string(K);
  }
  return "(select " + Soma + " as N from " + De + ")";
}

struct TAmbienteSped {
  TAmbienteSped() {
    Pasta = fs::path(PastaDoPrograma()) / "sped-bench";
    fs::create_directories(Pasta);
    Sessao.Executa({
        "update EMPRESAS set NOME = 'INDUSTRIA', CNPJ = '11.222.333/0001-81', CODIGOMUNICIPIO = 3550308,"
        " FK_ESTADOS = 35, TIPOEMPRESA = 'I' where PK = 1",
        "insert into CONFIGURACAOSPED (PK, FK_EMPRESAS, PERFILSPEDFISCAL) values (901, 1, 'A')",
        "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (901, 1, 'UN', 'UNIDADE')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_EMPRESAS, FK_PAISES)"
        " values (901, 71, 'CLIENTE', '11.444.777/0001-61', 'S', 1, 1)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE) values (901, 1, 'P1',"
        " 'PARAFUSO', 901)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (901, 901, 'P1', 'PARAFUSO')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
        " values (901, 1, 26, 901, '1')",
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, APURACAOIMPOSTOS, DEVOLUCAO)"
        " values (901, 1, '5.101', 'S', 'N')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, DATASAIDA,"
        " ENTRADASAIDA, FK_FINALIDADEEMISSAONF, STATUSNOTA, TOTALNOTASAIDA, BASEICMS, TOTALICMS, FK_TIPOFRETE)"
        " select 100000 + N, 1, 901, 901, N, date '2024-03-01' + mod(N, 28), date '2024-03-01' + mod(N, 28), 'S', 1,"
        " 'A', 200, 200, 36, 9 from " + NumerosSped(4) + " where N <= " + std::to_string(NotasSpedBench),
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS, ALIQUOTAICMS, VALORICMS, FK_UNIDADEMEDIDA,"
        " FK_SITUACAOTRIBUTARIAICMS) select 1000000 + N, 100000 + (N - 1) / " + std::to_string(ItensSpedBench) +
        " + 1, 901, 901, 'P1', mod(N - 1, " + std::to_string(ItensSpedBench) +
        ") + 1, 10, 2, 20, 20, 18, 3.6, 901, 1 from " + NumerosSped(5) + " where N <= " +
        std::to_string(NotasSpedBench * ItensSpedBench),
    });
  }
  ~TAmbienteSped() { fs::remove_all(Pasta); }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TAmbienteSped& AmbienteSped() {
  static TAmbienteSped A;
  return A;
}

const char* const ArquivoSpedBench = "SPED_Fiscal_11222333000181_2024-03.txt";

std::string LeSpedBench(const fs::path& Caminho) {
  std::ifstream E(Caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>()};
}

void PicoSped(benchmark::State& Estado) {
  rusage Uso{};
  getrusage(RUSAGE_SELF, &Uso);
  Estado.counters["pico_MiB"] = static_cast<double>(Uso.ru_maxrss) / 1024.0;
}

void BM_ExportaSpedFiscalMes(benchmark::State& Estado) {
  TAmbienteSped& A = AmbienteSped();
  for (auto _ : Estado) {
    Estado.PauseTiming();
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TExportaSpedFiscal").Fabrica(nullptr));
    Tela->Abre(0);
    Tela->Show();
    DigitaESai(*Tela, "EDMes", "032024", "ECDiretorio");
    DigitaESai(*Tela, "ECDiretorio", A.Pasta.string(), "ECArquivo");
    A.Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
    Estado.ResumeTiming();
    Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
  }
  const std::string Texto = LeSpedBench(A.Pasta / ArquivoSpedBench);
  if (Texto.find("|9900|C100|" + std::to_string(NotasSpedBench) + "|") == std::string::npos)
    Estado.SkipWithError("arquivo incompleto");
  Estado.SetBytesProcessed(Estado.iterations() * static_cast<int64_t>(Texto.size()));
  PicoSped(Estado);
}
BENCHMARK(BM_ExportaSpedFiscalMes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportaSpedFiscalMes_Base(benchmark::State& Estado) {
  TAmbienteSped& A = AmbienteSped();
  const std::string Texto = LeSpedBench(A.Pasta / ArquivoSpedBench);
  for (auto _ : Estado) {
    std::FILE* Saida = std::fopen((A.Pasta / "fwrite.txt").c_str(), "wb");
    if (!Saida || std::fwrite(Texto.data(), 1, Texto.size(), Saida) != Texto.size()) Estado.SkipWithError("fwrite");
    if (Saida) std::fclose(Saida);
  }
  Estado.SetBytesProcessed(Estado.iterations() * static_cast<int64_t>(Texto.size()));
}
BENCHMARK(BM_ExportaSpedFiscalMes_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
