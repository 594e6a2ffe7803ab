// "Gerar Grade" on the product form: three grid types of 10 attributes each
// make 1,000 items, which are then saved with their attribute links in one
// transaction. Run by `make bench`, or by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Times the product form generating and saving a product's whole grid, driven through its own
// buttons. Cadastro supplies the rows inserted once, before the loop. Each iteration then runs
// with the clock stopped while it clears the grid saved by the former one, opens a new form on
// product 1 and puts it in edit mode. The clock runs over the clicks that generate and save, then
// stops again while the stored rows are counted, so an incomplete save ends in an exception
// instead of a figure.
constexpr int Tipos = 3;
// The item count is this number raised to Tipos: 10 x 10 x 10 = 1,000. The benchmark below writes
// 1000 by hand in its check and its rate, so they change together.
constexpr int AtributosPorTipo = 10;

// A mask of one 4-digit level and a 6-digit grid part; product 1 offers the
// three types of two digits, each with its ten attributes.
std::vector<std::string> Cadastro() {
  std::vector<std::string> C = {
      "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, GRADESEQUENCIAL) values (1, 1, 'S', 'N')",
      "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL, TAMANHOGRADE) values (1, 1, 'N', 6)",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
      " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS)"
      " values (1, 1, '0001', 'CAMISETA', 'CAM', 1, 9, 9, 9, 1)"};
  for (int T = 1; T <= Tipos; ++T) {
    const std::string Tipo = std::to_string(T);
    C.push_back("insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA,"
                " TAMATRIBUTOCODIGOPRODUTO) values (" + Tipo + ", 1, " + Tipo + ", 'TIPO " + Tipo + "', 'T" + Tipo +
                "', 2)");
    // The offered type takes the type's own key, which lets the attribute links below use Tipo for
    // FK_GRADESPOSSIVEISPRODUTO.
    C.push_back("insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (" + Tipo + ", 1, " +
                Tipo + ")");
    for (int A = 1; A <= AtributosPorTipo; ++A) {
      // Type 2 with attribute 10 gets key 210; keys stay distinct while a type has fewer than 100
      // attributes.
      const std::string Chave = std::to_string(T * 100 + A), Codigo = std::to_string(A);
      C.push_back("insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (" +
                  Chave + ", " + Tipo + ", " + Codigo + ", 'ATRIBUTO " + Codigo + "', 'A" + Codigo + "')");
      C.push_back("insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
                  " values (" + Chave + ", " + Chave + ", " + Tipo + ")");
    }
  }
  C.push_back(CamposExigidosDoProduto);
  return C;
}

void Clica(TCadProdutos& Tela, const char* Nome) {
  auto* B = TDriverSemJanela::Procura<TButton>(Tela, Nome);
  // A missing button stops the run by name instead of dereferencing null.
  if (!B) throw std::runtime_error(std::string("sem o botão ") + Nome);
  B->Click();
}

void BM_GeraGradeProduto(benchmark::State& Estado) {
  TSessaoTelas Sessao;
  Sessao.Executa(Cadastro());
  RecarregaConfiguracaoLoja();
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    Sessao.Executa({"delete from COMPOSICAOGRADEPRODUTO", "delete from GRADEPRODUTO"});
    auto Tela = std::make_unique<TCadProdutos>(nullptr);
    if (!Tela->Abre(1)) throw std::runtime_error("produto não aberto");
    Tela->Prepara(false);
    Tela->Show();
    Clica(*Tela, "BtnAltera");
    Estado.ResumeTiming();
    // The wait window's routine run at once.
    Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
    // The handler above must be set before this click, which opens the window.
    Clica(*Tela, "BtnGeraGrade");
    Clica(*Tela, "BtnGrava");
    Estado.PauseTiming();
    if (Sessao.Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 1") != "1000")
      throw std::runtime_error("itens não gravados");
    // Destroyed while the clock is stopped; left to the end of the scope, the form would be torn
    // down after ResumeTiming and be counted.
    Tela.reset();
    Estado.ResumeTiming();
  }
  Estado.SetItemsProcessed(Estado.iterations() * 1000);
}

BENCHMARK(BM_GeraGradeProduto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
