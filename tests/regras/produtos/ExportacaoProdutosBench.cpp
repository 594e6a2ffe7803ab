// The product text export of 100,000 products (code, description, unit and
// price separated by ";") from the product data's rows into a file in
// Windows-1252, beside
// the baseline of writing the same fields, already in Windows-1252, with
// fwrite. Run by `make bench`.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Codificacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "regras/produtos/ExportacaoProdutos.h"

namespace {

constexpr int ProdutosBench = 100000;

struct TProdutoBench {
  std::string Codigo, Descricao, Unidade, Preco;
};

const std::vector<TProdutoBench>& ProdutosDoBench() {
  static const std::vector<TProdutoBench> Produtos = [] {
    std::vector<TProdutoBench> P;
    for (int I = 0; I < ProdutosBench; ++I)
      P.push_back({"01." + std::to_string(100000 + I), "PARAFUSO SEXTAVADO AÇO " + std::to_string(I), "UN",
                   std::to_string(I % 1000) + "." + std::to_string(10 + I % 90)});
    return P;
  }();
  return Produtos;
}

TClientDataSet& DadosDoBench() {
  static TClientDataSet* Dados = [] {
    auto* D = new TClientDataSet;
    D->FieldDefs = {{.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1},
                    {.Name = "CODIGOPRODUTO", .DataType = TFieldType::ftString, .Size = 60},
                    {.Name = "DESCRICAO", .DataType = TFieldType::ftString, .Size = 500},
                    {.Name = "CODIGOUNIDADE", .DataType = TFieldType::ftString, .Size = 6},
                    {.Name = "PRECOPRODUTO", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18}};
    D->CreateDataSet();
    for (const TProdutoBench& P : ProdutosDoBench()) {
      D->Append();
      D->FieldByName("CalcMarcado").SetAsString("X");
      D->FieldByName("CODIGOPRODUTO").SetAsString(P.Codigo);
      D->FieldByName("DESCRICAO").SetAsString(P.Descricao);
      D->FieldByName("CODIGOUNIDADE").SetAsString(P.Unidade);
      D->FieldByName("PRECOPRODUTO").SetAsString(P.Preco);
      D->Post();
    }
    return D;
  }();
  return *Dados;
}

std::string ArquivoDoBench(const char* Nome) {
  return (std::filesystem::temp_directory_path() / (std::string(Nome) + std::to_string(::getpid()) + ".txt")).string();
}

void BM_ExportacaoProdutos(benchmark::State& Estado) {
  TClientDataSet& Dados = DadosDoBench();
  const std::vector<TPecaExportacao> Pecas{{.Campo = "CODIGOPRODUTO"}, {.TextoFixo = ";"}, {.Campo = "DESCRICAO"},
                                           {.TextoFixo = ";"},         {.Campo = "CODIGOUNIDADE"}, {.TextoFixo = ";"},
                                           {.Campo = "PRECOPRODUTO"}};
  const TAvaliaExportacao SemCalculo = [](const std::string&, const TClientDataSet&) { return std::string(); };
  const std::string Arquivo = ArquivoDoBench("exportacao");
  for (auto _ : Estado) {
    GravaTextoArquivo(Arquivo, ConteudoExportacao(Dados, Pecas, SemCalculo, "CalcMarcado"));
  }
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * ProdutosBench);
}
BENCHMARK(BM_ExportacaoProdutos)->Unit(benchmark::kMillisecond);

void BM_ExportacaoProdutos_Base(benchmark::State& Estado) {
  std::vector<TProdutoBench> Produtos = ProdutosDoBench();
  for (TProdutoBench& P : Produtos) P.Descricao = Utf8ParaWindows1252(P.Descricao);
  const std::string Arquivo = ArquivoDoBench("exportacao_base");
  for (auto _ : Estado) {
    std::FILE* F = std::fopen(Arquivo.c_str(), "wb");
    for (const TProdutoBench& P : Produtos) {
      std::fwrite(P.Codigo.data(), 1, P.Codigo.size(), F);
      std::fputc(';', F);
      std::fwrite(P.Descricao.data(), 1, P.Descricao.size(), F);
      std::fputc(';', F);
      std::fwrite(P.Unidade.data(), 1, P.Unidade.size(), F);
      std::fputc(';', F);
      std::fwrite(P.Preco.data(), 1, P.Preco.size(), F);
      std::fwrite("\r\n", 1, 2, F);
    }
    std::fclose(F);
  }
  std::filesystem::remove(Arquivo);
  Estado.SetItemsProcessed(Estado.iterations() * ProdutosBench);
}
BENCHMARK(BM_ExportacaoProdutos_Base)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
