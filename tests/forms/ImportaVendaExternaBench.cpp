// A remote seller's file of 500 items read and reviewed on the order import
// and on the quotation import headless, to the point where "Grava" can be
// clicked: the file confirmed, the customer found, every item's product
// typed into the product lookup, its fiscal data, taxes and total, the
// totals and the payment plan. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=Importa
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/ImportaOrcamentoExterno.h"
#include "forms/vendas/ImportaPedVendaExterno.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ArquivoVendaExternaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

constexpr int ItensDoArquivoBench = 500;
constexpr int ProdutosDoArquivoBench = 50;

// Seller 26, operation 20 with IPI and a plan, condition 7 of two
// installments, products E01 to E50 (IPI 10 %) and the known customer 70.
std::vector<std::string> CadastroVendaExternaBench() {
  std::vector<std::string> C = {
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS)"
      " values (26, 26, 'EXTERNO', 'S', 5, 1)",
      "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO, GERAFINANCEIRO)"
      " values (5, '5102', 'VENDA', 'S', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, CALCULAICMS, CALCULAIPI, CALCULAICMSSUBSTTRIB,"
      " GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO, FK_FINALIDADEEMISSAONF, FK_NATUREZALOCAL,"
      " FK_NATUREZAINTERESTADUAL, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 'N', 'S', 'N', 'S', 'S', 1, 5, 5, 1)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, PARCELAMENTO, UTILIZATITULOSRECEBER,"
      " FK_GRUPOEMPRESAS) values (7, 7, '30/60', 2, '30-50;60-50', 'S', 1)",
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CNPJ, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS)"
      " values (70, 70, 'ANTIGO', 'ANT', '16.727.230/0001-97', 'S', 'S', 1)",
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALORCAMENTO, FK_TIPOCALCULOICMSDEFAULT,"
      " FRETESEGURODESPACESSBASEIPI) values (1, 1, 20, 1, 'N') matching (FK_EMPRESAS)"};
  for (int N = 1; N <= ProdutosDoArquivoBench; ++N) {
    const std::string Pk = std::to_string(N), Codigo = "E" + std::to_string(100 + N).substr(1);
    C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_SITUACAOTRIBUTARIAIPI,"
                " ALIQUOTAIPI, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (" + Pk + ", '" + Codigo + "', 'PRODUTO " + Pk +
                "', 'S', 1, 1, 10, 1, 1)");
    C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                " values (" + Pk + ", " + Pk + ", '" + Codigo + "', 'PRODUTO " + Pk + "', 'PRODUTO " + Pk + "', 'S')");
  }
  return C;
}

std::vector<ArquivoVendaExternaTeste::TItemTeste> ItensVendaExternaBench() {
  std::vector<ArquivoVendaExternaTeste::TItemTeste> Itens;
  for (int N = 0; N < ItensDoArquivoBench; ++N)
    Itens.push_back({"E" + std::to_string(100 + N % ProdutosDoArquivoBench + 1).substr(1), "2", "10,00"});
  return Itens;
}

// The screen of the import opened headless, the file typed; each timed
// round confirms it and, once "Grava" is enabled, cancels.
template <typename TTela>
void ImportaBench(benchmark::State& Estado, const char* Tag, int (*Abre)(TComponent*)) {
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroVendaExternaBench());
  RecarregaConfiguracaoLoja();
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::filesystem::path Caminho =
      std::filesystem::temp_directory_path() / ("bench-venda-externa-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(Caminho, std::ios::binary) << ArquivoVendaExternaTeste::ArquivoVendaExterna(Tag, ItensVendaExternaBench());
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TTela&>(F);
    TDriverSemJanela::Clica(*Tela.ECArquivo);
    TDriverSemJanela::Digita(Caminho.string());
    for (auto _ : Estado) {
      TDriverSemJanela::Clica(*Tela.BtnConfirma);
      if (!Tela.PnlDados->Enabled() || !Tela.BtnGrava->Enabled()) {
        std::string Textos;
        for (const std::string& T : Roteiro.Textos()) Textos += T + "; ";
        throw std::runtime_error("arquivo não lido: " + Textos);
      }
      Estado.PauseTiming();
      TDriverSemJanela::Clica(*Tela.BtnCancela);
      Estado.ResumeTiming();
    }
    F.Close();
  });
  Abre(nullptr);
  std::filesystem::remove(Caminho);
  Estado.SetItemsProcessed(Estado.iterations() * ItensDoArquivoBench);
}

void BM_ImportaPedidoExterno(benchmark::State& Estado) { ImportaBench<TImportaPedVendaExterno>(Estado, "PED", AbreImportaPedVendaExterno); }
BENCHMARK(BM_ImportaPedidoExterno)->Unit(benchmark::kSecond)->Iterations(3);

void BM_ImportaOrcamentoExterno(benchmark::State& Estado) { ImportaBench<TImportaOrcamentoExterno>(Estado, "ORC", AbreImportaOrcamentoExterno); }
BENCHMARK(BM_ImportaOrcamentoExterno)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
