// The boletos of an invoice of 120 installments generated on a Bradesco
// portfolio (each number drawn from the counter, the digit computed, all
// saved in one transaction) and printed into one PDF by the boleto printout,
// through the server modules in-process; the boletos are deleted between
// iterations, outside the timing. The baseline prints the same 120 boletos,
// generated once before it: the ratio is what generation adds to printing.
// Run by "make bench", or by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=Boletos
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/faturamento/DMBoletos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

constexpr int ParcelasBoletos = 120;

std::vector<std::string> CadastroBoletosBench() {
  std::vector<std::string> C{
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, PERCDESCONTOBOLETOS, DIASMULTABOLETOS)"
      " values (1, 2, 1) matching (FK_EMPRESA)",
      "update EMPRESAS set CNPJ = '11.222.333/0001-81', FK_ESTADOS = (select first 1 PK from ESTADOS"
      " where SIGLAESTADOS = 'SP') where PK = 1",
      "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, CNPJ) values (41, 1, 41, 'MERCADO', 'S',"
      " '11.444.777/0001-61')",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (100, 1, 41, 123)",
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
      " VALORTOTAL) values (10, 1, 41, 100, 'R', '2026-03-01', 12000)",
      "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
      "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237, '1234', '5')",
      "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
      " IDENTIFICACAOEMPRESA) values (1, 1, 1, '0001234', '6', '4321')",
      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO)"
      " values (7, 1, 9, 0, 'S')",
  };
  for (int K = 1; K <= ParcelasBoletos; ++K)
    C.push_back("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
                " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (" +
                std::to_string(1000 + K) + ", 10, " + std::to_string(K) + ", 6, '000123-" + std::to_string(K) +
                "/120', 100, 100, 100, dateadd(" + std::to_string(K) + " month to date '2026-03-10'))");
  return C;
}

// The invoice's boletos loaded into the component and printed into the PDF.
void ImprimeBoletosBench(TDMBoletos& Modulo, const std::string& Pdf) {
  const std::vector<int> Carteiras = Modulo.AbreBoletosEmitir(100);
  Modulo.ConfiguraBancoBeneficiario(Carteiras.at(0));
  Modulo.ConfiguraLegendas();
  Modulo.CarregaTitulos(Carteiras.at(0));
  if (Modulo.VeZuBoletos.ListadeBoletos.Quantidade() != ParcelasBoletos) throw std::runtime_error("títulos");
  Modulo.VeZuBoletoFortes.AtribuiNomeArquivo(Pdf);
  Modulo.VeZuBoletoFortes.GeraPdf();
}

std::string PdfBoletosBench() { return (std::filesystem::temp_directory_path() / "bench-boletos.pdf").string(); }

void BM_BoletosDaNotaGeradosEImpressos_Base(benchmark::State& Estado) {
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroBoletosBench());
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::string Pdf = PdfBoletosBench();
  if (!TDMBoletos().GeraBoletos(100, 7)) throw std::runtime_error("boletos não gravados");
  for (auto _ : Estado) {
    TDMBoletos Modulo;
    ImprimeBoletosBench(Modulo, Pdf);
  }
  std::filesystem::remove(Pdf);
  Estado.SetItemsProcessed(Estado.iterations() * ParcelasBoletos);
}

void BM_BoletosDaNotaGeradosEImpressos(benchmark::State& Estado) {
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroBoletosBench());
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::string Pdf = PdfBoletosBench();
  for (auto _ : Estado) {
    TDMBoletos Modulo;
    if (!Modulo.GeraBoletos(100, 7)) throw std::runtime_error("boletos não gravados");
    ImprimeBoletosBench(Modulo, Pdf);
    Estado.PauseTiming();
    Sessao.Executa({"delete from BOLETOS"});
    Estado.ResumeTiming();
  }
  std::filesystem::remove(Pdf);
  Estado.SetItemsProcessed(Estado.iterations() * ParcelasBoletos);
}

}  // namespace

BENCHMARK(BM_BoletosDaNotaGeradosEImpressos_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoletosDaNotaGeradosEImpressos)->Unit(benchmark::kMillisecond);
