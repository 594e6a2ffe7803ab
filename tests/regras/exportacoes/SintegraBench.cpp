// The Sintegra file of a month of 100,000 invoice items (20,000 invoices of
// five items, an ICMS and an IPI group and freight each) built from the
// invoices and written through the export's file writer, beside the
// baseline of writing the same lines, already built, with fwrite. Run by
// `make bench`.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosSintegra.h"

namespace {

constexpr int NotasBench = 20000, ItensPorNotaBench = 5;

TDecimal DecBench(const char* Texto) { return TDecimal::DeTexto(Texto); }

const std::vector<TNotaSintegra>& NotasDoBench() {
  static const std::vector<TNotaSintegra> Notas = [] {
    std::vector<TNotaSintegra> R;
    for (int I = 0; I < NotasBench; ++I) {
      TNotaSintegra N;
      N.Cnpj = "22.333.444/0001-81";
      N.InscEstadual = "244.123.456.119";
      N.Data = EncodeDate(2024, 3, 1 + I % 28);
      N.Uf = "SP";
      N.Modelo = "55";
      N.Serie = "1";
      N.Numero = 1 + I;
      N.Status = "N";
      N.Frete = DecBench("10.00");
      N.Icms = {{"5.102", "T", DecBench("500.00"), DecBench("500.00"), DecBench("90.00"), DecBench("18")}};
      N.Ipi = {{"5.102", "O", DecBench("500.00"), DecBench("0"), DecBench("0"), DecBench("0")}};
      for (int J = 0; J < ItensPorNotaBench; ++J)
        N.Itens.push_back({"5.102", 0, 0, J + 1, "01.001.000" + std::to_string(J), DecBench("2.000"),
                           DecBench("50.00"), DecBench("0"), DecBench("100.00"), DecBench("0"), DecBench("18")});
      R.push_back(std::move(N));
    }
    return R;
  }();
  return Notas;
}

TEmpresaSintegra EmpresaDoBench() {
  TEmpresaSintegra E;
  E.Cnpj = "11.222.333/0001-81";
  E.InscEstadual = "110.042.490.114";
  E.Nome = "LOJA";
  E.Uf = "SP";
  return E;
}

TOpcoesSintegra OpcoesDoBench() {
  TOpcoesSintegra O;
  O.Inicio = EncodeDate(2024, 3, 1);
  O.Fim = EncodeDate(2024, 3, 31);
  O.Contato = "MARIA";
  return O;
}

std::filesystem::path PastaDoBench() { return std::filesystem::temp_directory_path(); }
std::string NomeDoBench(const char* Nome) { return std::string(Nome) + std::to_string(::getpid()) + ".txt"; }

void BM_ArquivoSintegra(benchmark::State& Estado) {
  const std::vector<TNotaSintegra>& Notas = NotasDoBench();
  const std::string Nome = NomeDoBench("sintegra");
  for (auto _ : Estado) {
    TGravacaoArquivos G(PastaDoBench());
    const size_t Arquivo = G.Abre(Nome, TCodificacaoArquivo::Windows1252);
    GeraSintegra(EmpresaDoBench(), Notas, {}, {}, OpcoesDoBench(), [&](const std::string& L) { G.Linha(Arquivo, L); });
    G.Conclui();
  }
  std::filesystem::remove(PastaDoBench() / Nome);
  Estado.SetItemsProcessed(Estado.iterations() * NotasBench * ItensPorNotaBench);
}
BENCHMARK(BM_ArquivoSintegra)->Unit(benchmark::kMillisecond);

void BM_ArquivoSintegra_Base(benchmark::State& Estado) {
  std::vector<std::string> Linhas;
  GeraSintegra(EmpresaDoBench(), NotasDoBench(), {}, {}, OpcoesDoBench(),
               [&](const std::string& L) { Linhas.push_back(L + "\r\n"); });
  const std::string Arquivo = (PastaDoBench() / NomeDoBench("sintegra_base")).string();
  for (auto _ : Estado) {
    std::FILE* F = std::fopen(Arquivo.c_str(), "wb");
    for (const std::string& L : Linhas) std::fwrite(L.data(), 1, L.size(), F);
    std::fclose(F);
  }
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * NotasBench * ItensPorNotaBench);
}
BENCHMARK(BM_ArquivoSintegra_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
