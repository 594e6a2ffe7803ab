// The São Paulo RPS batch file of 10,000 service invoices built from the
// rows and written in Windows-1252 through the file routine, beside the
// baseline of writing the same lines, already built, with fwrite. Run by
// `make bench`.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Codificacao.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "regras/servicos/ArquivoRps.h"

namespace {

constexpr int RpsBench = 10000;

Currency ValorBench(const char* Texto) { return Currency::DeTexto(Texto); }

const std::vector<TRpsArquivo>& RpsDoBench() {
  static const std::vector<TRpsArquivo> Lista = [] {
    std::vector<TRpsArquivo> R;
    for (int I = 0; I < RpsBench; ++I) {
      TRpsArquivo A;
      A.CodigoRps = 1 + I;
      A.SerieRPS = "A";
      A.StatusNota = "N";
      A.DataEmissaoRPS = EncodeDate(2024, 3, 1 + I % 28);
      A.SituacaoTributariaIss = 1;
      A.ServicoNoMunicipio = I % 2 == 0;
      A.ValorServico = ValorBench("1250.00");
      A.ValorTotalDesconto = ValorBench("50.00");
      A.PercentualIss = ValorBench("2.00");
      A.ValorPISRetido = ValorBench("7.80");
      A.ValorCOFINSRetido = ValorBench("36.00");
      A.ValorIRRetido = ValorBench("18.00");
      A.ValorCSLL = ValorBench("12.00");
      A.ValorTotalImpostos = ValorBench("160.44");
      A.CodigoServico = "07.02";
      A.CNPJ = "33.444.555/0001-81";
      A.InscricaoCCM = "1.234.567-8";
      A.NomeCliente = "ENGENHARIA E MONTAGENS SÃO JOSÉ LTDA";
      A.Endereco = "AVENIDA PAULISTA";
      A.Numero = "1000";
      A.Bairro = "BELA VISTA";
      A.Cidade = "SÃO PAULO";
      A.UF = "SP";
      A.CEP = "01310-100";
      A.Email = "financeiro@engenharia.com.br";
      A.CodigoMunicipio = 3550308;
      A.MensagemFiscal = "Retenções conforme a legislação.\r\nServiço prestado no mês.";
      A.Itens = {{.Descricao = "MANUTENÇÃO PREVENTIVA", .Quantidade = ValorBench("1"),
                  .ValorUnitario = ValorBench("1250.00"), .ValorTotal = ValorBench("1250.00")}};
      A.Parcelas = {{.Numero = 1, .Quantidade = 2, .Vencimento = EncodeDate(2024, 4, 10), .Valor = ValorBench("600")},
                    {.Numero = 2, .Quantidade = 2, .Vencimento = EncodeDate(2024, 5, 10), .Valor = ValorBench("600")}};
      R.push_back(std::move(A));
    }
    return R;
  }();
  return Lista;
}

const TOpcoesArquivoRps OpcoesBench{.DetalhaValoresItem = true, .CasasDecimaisQtde = 2};

std::string ArquivoDoBench() {
  std::string Texto = CabecalhoRpsSaoPaulo("12.345.678", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  Currency Total;
  for (const TRpsArquivo& R : RpsDoBench()) {
    Texto += DetalheRpsSaoPaulo(R, OpcoesBench);
    Total += ValorRps(R);
  }
  return Texto + RodapeRpsSaoPaulo(RpsBench, Total, Currency());
}

std::string CaminhoDoBench(const char* Nome) {
  return (std::filesystem::temp_directory_path() / (std::string(Nome) + std::to_string(::getpid()) + ".txt")).string();
}

void BM_ArquivoRps(benchmark::State& Estado) {
  RpsDoBench();
  const std::string Arquivo = CaminhoDoBench("rps");
  for (auto _ : Estado) GravaTextoArquivo(Arquivo, ArquivoDoBench());
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * RpsBench);
}
BENCHMARK(BM_ArquivoRps)->Unit(benchmark::kMillisecond);

void BM_ArquivoRps_Base(benchmark::State& Estado) {
  const std::string Bytes = Utf8ParaWindows1252(ArquivoDoBench());
  std::vector<std::string> Linhas;
  for (size_t Inicio = 0, Fim; (Fim = Bytes.find("\r\n", Inicio)) != std::string::npos; Inicio = Fim + 2)
    Linhas.push_back(Bytes.substr(Inicio, Fim + 2 - Inicio));
  const std::string Arquivo = CaminhoDoBench("rps_base");
  for (auto _ : Estado) {
    std::FILE* F = std::fopen(Arquivo.c_str(), "wb");
    for (const std::string& L : Linhas) std::fwrite(L.data(), 1, L.size(), F);
    std::fclose(F);
  }
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * RpsBench);
}
BENCHMARK(BM_ArquivoRps_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
