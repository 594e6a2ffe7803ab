// Up to 200 items typed into one new sales order headless: the product's code,
// the quantity, the item saved; on the reduced order form, the code or the
// barcode and Enter saving each item by itself; beside them, _Base appends the same
// values to the order's items dataset directly. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=Pedido
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The products registered; each benchmark types the first range(0) of them.
constexpr int ProdutosDoBench = 200;

// Adding 1000 keeps each code at four digits after the B for the 200 products, so all are typed
// with the same number of keystrokes: N = 7 gives B1007, N = 200 gives B1200.
std::string CodigoProdutoBench(int N) { return "B" + std::to_string(1000 + N); }
// The constant is too large for 32 bits, so the sum is made in a 64-bit type; N = 7 gives the 13
// digits 7890000000007. The same text goes unquoted into the insert and is typed as the barcode.
std::string CodigoBarrasBench(int N) { return std::to_string(7890000000000 + N); }

// Customer 10, order type 20 on nature 60, price table 30 and products
// B1001 to B1200 at 10,00 each, grid item 1000 + N of barcode
// 7890000000000 + N.
std::vector<std::string> CadastroPedidoBench() {
  // The rows are listed so that each comes before those that name its key: nature 60 before order
  // type 20, price table 30 before customer 10. The closing update sets fields on the
  // CONFIGURACAOLOJA row that the first statement makes sure exists.
  std::vector<std::string> C = {
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
      "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FK_GRUPOEMPRESAS)"
      " values (60, '5102', 'VENDA', 'S', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_NATUREZACONSUMIDOR,"
      " FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL,"
      " FK_NATUREZALOCAL, FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 60, 60, 60, 60, 60, 60, 60)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, FK_TABELAPRECOVENDA)"
      " values (10, 10, 'CLIENTE', 'S', 1, 1, 30)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
      "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1"};
  for (int N = 1; N <= ProdutosDoBench; ++N) {
    // The product's key is N and its grid item's is 1000 + N, so N = 7 gives product 7 and grid
    // item 1007. BM_ItensDigitadosNoPedido_Base computes the grid key by the same sum, so the two
    // must change together.
    const std::string Pk = std::to_string(N), Grade = std::to_string(1000 + N), Codigo = CodigoProdutoBench(N);
    C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (" +
                Pk + ", '" + Codigo + "', 'PRODUTO " + Pk + "', 'S', 1, 1)");
    C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
                " CODIGOBARRA) values (" + Grade + ", " + Pk + ", '" + Codigo + "', 'PRODUTO " + Pk + "', 'PRODUTO " +
                Pk + "', 'S', " + CodigoBarrasBench(N) + ")");
    C.push_back("insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Pk + ", " + Pk +
                ", 30, 10)");
  }
  return C;
}

// Throws instead of returning null, so callers can use the reference at once and a renamed control
// stops the run with its name in the message.
TControl& ControleBench(TCustomForm& Tela, const char* Nome) {
  auto* C = TDriverSemJanela::Procura<TControl>(Tela, Nome);
  if (!C) throw std::runtime_error(std::string("sem o controle ") + Nome);
  return *C;
}

// Digita and Pressiona take no control, so the click must come first to direct the keys to C.
// Selecting the old text lets the new text replace it, and Tab then leaves the field.
void DigitaBench(TWinControl& C, const std::string& Texto) {
  TDriverSemJanela::Clica(C);
  if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// A new order for customer 10 on the form Abre shows, its items page Pagina
// shown; Acao runs timed and must leave range(0) items, then the order is
// left unsaved.
void NoPedidoNovo(
    benchmark::State& Estado, const std::function<void(TCadPedidoVenda&, int)>& Acao,
    const std::function<void()>& Abre = [] { AbreCadPedidoVenda(nullptr, 0, 0, false); },
    const char* Pagina = "TabItens", const std::vector<std::string>& Ajustes = {}, const char* TabelaPreco = "0") {
  // The session and its registered data are created once, outside the timed loop, and serve every
  // iteration.
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroPedidoBench());
  // Runs after the registration because the adjustments update the CONFIGURACAOLOJA row made
  // there, turning EDITAQUANTIDADEITEM from 'S' to 'N' for instance. The configuration is reloaded
  // only after both.
  if (!Ajustes.empty()) Sessao.Executa(Ajustes);
  RecarregaConfiguracaoLoja();
  GravaIniCliente("Client", "TabelaPreco", TabelaPreco);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const int ItensDoPedido = static_cast<int>(Estado.range(0));
  for (auto _ : Estado) {
    Estado.PauseTiming();
    // Registered before Abre, since the whole order is driven from inside this callback while the
    // form is open. The clock is stopped on entry and runs only around Acao.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // The reference cast throws on a form that is not a TCadPedidoVenda, so any form opened by
      // Abre has to derive from it.
      auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
      TDriverSemJanela::Clica(ControleBench(Tela, "BtnInclue"));
      TWinControl* Cliente = Tela.ControleDoCampo("FK_Entidades");
      if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Cliente)) Cliente = Lookup->Edit();
      DigitaBench(*Cliente, "10");
      auto& Itens = dynamic_cast<TTabSheet&>(ControleBench(Tela, Pagina));
      Itens.PageControl()->SetActivePage(&Itens);
      Estado.ResumeTiming();
      Acao(Tela, ItensDoPedido);
      Estado.PauseTiming();
      // Checked with the clock stopped: a run that lost or repeated an item ends in an exception
      // instead of reporting a time for the wrong amount of work.
      if (Tela.Registro.cdsItensPedidoVenda.RecordCount() != ItensDoPedido)
        throw std::runtime_error("itens não lançados");
      // The answer is set before the click, so that it is already there for a question asked while
      // the click is being handled.
      Roteiro.Responde("Sim");
      TDriverSemJanela::Clica(ControleBench(Tela, "BtnCancela"));
      F.Close();
    });
    Abre();
    // The loop has to find the clock running when it starts its next pass or ends, so this
    // balances the pause made after Acao.
    Estado.ResumeTiming();
  }
  // Gives a rate per item, comparable between sizes: 3 iterations of 200 items count as 600.
  Estado.SetItemsProcessed(Estado.iterations() * ItensDoPedido);
}

void BM_ItensDigitadosNoPedido(benchmark::State& Estado) {
  NoPedidoNovo(Estado, [](TCadPedidoVenda& Tela, int ItensDoPedido) {
    TWinControl& Produto = *Tela.DBLCFK_GradeProdutos->Edit();
    auto& Quantidade = dynamic_cast<TWinControl&>(ControleBench(Tela, "DBEDQuantidadeItem"));
    TControl& Inclui = ControleBench(Tela, "BtnInclueItensPedido");
    TControl& Grava = ControleBench(Tela, "BtnGravaItensPedido");
    // Clicked once only: the loop relies on each save leaving the form ready for the next code.
    TDriverSemJanela::Clica(Inclui);
    for (int N = 1; N <= ItensDoPedido; ++N) {
      DigitaBench(Produto, CodigoProdutoBench(N));
      DigitaBench(Quantidade, "2");
      TDriverSemJanela::Clica(Grava);
    }
    TDriverSemJanela::Clica(ControleBench(Tela, "BtnCancelaItensPedido"));
  });
}

void BM_ItensDigitadosNoPedido_Base(benchmark::State& Estado) {
  NoPedidoNovo(Estado, [](TCadPedidoVenda& Tela, int ItensDoPedido) {
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // The key of the order still being typed, read once and written to each item to tie it to that
    // order.
    const int Pedido = Tela.DataSet().FieldByName("PK").AsInteger();
    for (int N = 1; N <= ItensDoPedido; ++N) {
      I.Append();
      I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Pedido);
      I.FieldByName("CODIGOITEM").SetAsInteger(N);
      I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(1000 + N);
      I.FieldByName("FK_NATUREZAFISCAL").SetAsInteger(60);
      // No control computes anything here, so the total is given by hand and must agree with the
      // other values: 2 x 10 = 20.
      I.FieldByName("QUANTIDADE").SetAsFloat(2);
      I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(10);
      I.FieldByName("VALORUNITARIO").SetAsFloat(10);
      I.FieldByName("VALORTOTAL").SetAsFloat(20);
      I.Post();
    }
  });
}

// Nothing of the item typed but its code (Digitado: product code or
// barcode): the code and Enter save it.
void ItensNoPedidoReduzido(benchmark::State& Estado, std::string (*Digitado)(int)) {
  NoPedidoNovo(
      Estado,
      [Digitado](TCadPedidoVenda& Tela, int ItensDoPedido) {
        TWinControl& Produto = *Tela.DBLCFK_GradeProdutos->Edit();
        TDriverSemJanela::Clica(ControleBench(Tela, "BtnInclueProdutos"));
        for (int N = 1; N <= ItensDoPedido; ++N) {
          // Brings the focus back to the code field before each item, wherever the previous Enter
          // left it.
          TDriverSemJanela::Clica(Produto);
          TDriverSemJanela::Digita(Digitado(N));
          TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
        }
        TDriverSemJanela::Clica(ControleBench(Tela, "BtnCancelaProdutos"));
      },
      [] { AbreCadPedidoVendaReduzido(nullptr, 0, 0, false, false); }, "TabProdutos",
      {"update CONFIGURACAOLOJA set FK_TIPOCALCULOICMSDEFAULT = 4, EDITAQUANTIDADEITEM = 'N', EDITADESCRICAOITEM = 'N',"
       " EDITAUNIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'N' where FK_EMPRESAS = 1"},
      "30");
}
// The two reduced-form benchmarks differ only in the text typed, B1001 against 7890000000001 for
// the first item.
void BM_ItensPorCodigoNoPedidoReduzido(benchmark::State& Estado) { ItensNoPedidoReduzido(Estado, CodigoProdutoBench); }
void BM_ItensPorBarrasNoPedidoReduzido(benchmark::State& Estado) { ItensNoPedidoReduzido(Estado, CodigoBarrasBench); }

// No argument may exceed ProdutosDoBench: item 201 would ask for grid item 1201, which is not
// registered. The sizes double from 25 to 200, so a cost per item that grows with the order shows
// up as a falling rate.
BENCHMARK(BM_ItensDigitadosNoPedido_Base)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200);
BENCHMARK(BM_ItensDigitadosNoPedido)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200);
BENCHMARK(BM_ItensPorCodigoNoPedidoReduzido)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(ProdutosDoBench);
BENCHMARK(BM_ItensPorBarrasNoPedidoReduzido)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(ProdutosDoBench);

}  // namespace
