// One invoice generated from 20 sales orders of 50 items each over a real
// server on 127.0.0.1: on the invoice form "Gera Nota", "Pedido de Venda",
// the operation and customer typed, the search, "Marca Todos" and the
// confirmation, up to the new invoice in insert mode with its 1,000 items;
// beside it, _Base inserts an invoice of the same 1,000 items through the
// invoice's provider directly. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=Pedidos
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The two benchmarks seed the same registrations and orders through CadastroPedidosBench, then
// produce one invoice by two routes: through the forms, with nested window handlers, or through
// the provider, with a prepared item list. Both check the result against ItensGerados, 20 x 50 =
// 1,000, and throw on a mismatch, so a run that produced a wrong invoice reports no time.
// NaNotaDosPedidos holds the session, the timing and the check of the form route; the steps being
// measured come in as Acao.
constexpr int PedidosDaNota = 20, ItensPorPedido = 50, ItensGerados = PedidosDaNota * ItensPorPedido;

// Customer 10 (billing address in Curitiba), operation 20 on nature 60,
// series 30, products 1 to 50 (grid items 1001 to 1050); orders 1 to 20 of
// customer 10, each with one item of every product at 2.00.
std::vector<std::string> CadastroPedidosBench() {
  // The configuration rows may already exist for company 1, hence "update or insert"; the other
  // rows are plain inserts with fixed keys, so the session's database must not hold them yet.
  // Referenced rows come before the rows that point to them, and the closing update needs the
  // CONFIGURACAOLOJA row from the first statement. The operation names nature 60 for each kind of
  // destination, so the customer's state cannot lead to a missing nature.
  std::vector<std::string> C = {
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, NUMERO, BAIRRO,"
      " CIDADE, CEP, CODIGOMUNICIPIO) values (10, 10, 2, (select PK from ESTADOS where SIGLAESTADOS = 'PR'),"
      " 'RUA XV', '100', 'CENTRO', 'CURITIBA', '80010-000', 4106902)",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (60, 1, '5.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
      " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
      " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'NOTA', 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
      "update CONFIGURACAOLOJA set SAIDADIFERENTEPEDIDO = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'S',"
      " NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1"};
  // The grid item's key is the product's plus 1000: product 7 has grid item 1007. The order items
  // below and the direct insert in _Base compute the same key, so the offset must change in the
  // three places together.
  for (int P = 1; P <= ItensPorPedido; ++P) {
    const std::string Pk = std::to_string(P), Grade = std::to_string(1000 + P);
    C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOPRODUTO) values (" + Pk + ", 'P" + Pk + "', 'PRODUTO " +
                Pk + "', 'S', 1, 1, 5, 5, 1)");
    C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                " values (" + Grade + ", " + Pk + ", 'P" + Pk + "', 'PRODUTO " + Pk + "', 'PRODUTO " + Pk + "', 'S')");
  }
  for (int O = 1; O <= PedidosDaNota; ++O) {
    const std::string Pedido = std::to_string(O);
    // Order keys run from 1 and order numbers from 101, so a key and a number cannot be mistaken
    // for each other. The ICMS calculation type is filled in here, which lets the confirmation
    // window be accepted without choosing one.
    C.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
                " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, FK_TIPOFRETE, FK_TIPOCALCULOICMS) values (" + Pedido +
                ", 1, 10, 20, " + std::to_string(100 + O) + ", 2, 'N', 1, 1)");
    // Item keys are order x 1000 + item: order 2 starts at 2001 and order 20 ends at 20050. They
    // stay unique while an order has at most 1,000 items.
    for (int P = 1; P <= ItensPorPedido; ++P)
      C.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
                  " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (" +
                  std::to_string(O * 1000 + P) + ", " + Pedido + ", " + std::to_string(P) + ", " +
                  std::to_string(1000 + P) + ", 5, 60, 1, 2, 2, 'PRODUTO " + std::to_string(P) + "')");
  }
  return C;
}

// Throws with the control's name when it is not found, so a renamed button stops the run with a
// readable message instead of a null dereference.
TControl& ControlePedidosNota(TCustomForm& Tela, const char* Nome) {
  auto* C = TDriverSemJanela::Procura<TControl>(Tela, Nome);
  if (!C) throw std::runtime_error(std::string("sem o controle ") + Nome);
  return *C;
}

// The click goes to the combo's inner edit, which takes the keys, and Tab leaves the field. Text
// already there is not selected first, so the combo is expected to be empty.
void DigitaNoLookup(TKvDbLookupComboBox& Combo, const std::string& Texto) {
  TDriverSemJanela::Clica(*Combo.Edit());
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// The invoice form open over the server; Acao runs timed on it and must
// leave a new invoice of 1,000 items in insert mode, which is then cancelled.
void NaNotaDosPedidos(benchmark::State& Estado, const std::function<void(TCadNotaFiscalSaida&, TDriverSemJanela&)>& Acao) {
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  Sessao.Executa(CadastroPedidosBench());
  // The settings were changed by SQL, behind the application's back, so they are reloaded before a
  // form reads them.
  RecarregaConfiguracaoLoja();
  GravaIniCliente("Client", "TabelaPreco", "0");
  GravaIniCliente("Client", "SerieNota", "30");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  for (auto _ : Estado) {
    Estado.PauseTiming();
    // The handler is registered before the form is opened because it runs during
    // AbreCadNotaFiscalSaida. Opening, checking, cancelling and closing stay off the clock; only
    // Acao is timed.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Estado.ResumeTiming();
      Acao(Tela, Janelas);
      Estado.PauseTiming();
      // Mode 1 is insert mode. The error carries the item count and the last message box shown,
      // which usually tells why the generation stopped.
      if (Tela.Barra().Modo() != 1 || Tela.cdsItensNotaFiscalSaida.RecordCount() != ItensGerados)
        throw std::runtime_error("nota não gerada: " + std::to_string(Tela.cdsItensNotaFiscalSaida.RecordCount()) +
                                 (Roteiro.Textos().empty() ? std::string() : " " + Roteiro.Textos().back()));
      // The answer is set before the click because the cancel button asks its question while the
      // click is being handled.
      Roteiro.Responde("Sim");
      TDriverSemJanela::Clica(ControlePedidosNota(Tela, "BtnCancela"));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    // The library expects a running timer when PauseTiming is called at the top of the next
    // iteration and when the loop ends.
    Estado.ResumeTiming();
  }
  // Counts invoices, not their items: the reported rate is invoices per second.
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_NotaDeVintePedidos(benchmark::State& Estado) {
  NaNotaDosPedidos(Estado, [](TCadNotaFiscalSaida& Tela, TDriverSemJanela& Janelas) {
    // Each handler is set just before the action that opens its window, so the nesting follows the
    // order in which the windows appear.
    Janelas.QuandoAbrir([&Janelas](TCustomForm& G) {
      auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
      DigitaNoLookup(*Gera.DbLCBOperacaoNota, "20");
      DigitaNoLookup(*Gera.DBLCBEntidade, "10");
      // The search shows a wait window driven by a timer; firing it by hand avoids waiting for the
      // real interval.
      Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
      TDriverSemJanela::Clica(*Gera.BtnPesquisa);
      TDriverSemJanela::Clica(*Gera.BtnMarcaTodosPedidos);
      Janelas.QuandoAbrir([](TCustomForm& Dados) {
        TDriverSemJanela::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dados).BtnConfirma);
      });
      TDriverSemJanela::Clica(*Gera.BtnConfirma);
    });
    TDriverSemJanela::Clica(ControlePedidosNota(Tela, "BtnGeraNota"));
    if (!TDriverSemJanela::EscolheMenu(Tela, "imPedidoVenda")) throw std::runtime_error("sem \"Pedido de Venda\"");
  });
}

// The same 1,000 items with their invoice inserted through the invoice's
// provider, one packet saved in one transaction.
void BM_NotaDeVintePedidos_Base(benchmark::State& Estado) {
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  Sessao.Executa(CadastroPedidosBench());
  std::vector<TValoresCadastro> Itens;
  for (int N = 1; N <= ItensGerados; ++N) {
    // Cycles through the products: item 50 takes product 50, item 51 product 1 again, and item
    // 1,000 product 50.
    const std::string Produto = std::to_string((N - 1) % ItensPorPedido + 1);
    Itens.push_back({{"CODITEM", std::to_string(N)},
                     {"FK_GRADEPRODUTOS", std::to_string(1000 + std::stoi(Produto))},
                     {"CODIGOPRODUTO", "P" + Produto},
                     {"DESCRICAOPRODUTO", "PRODUTO " + Produto},
                     {"FK_NATUREZAFISCAL", "60"},
                     {"FK_UNIDADEMEDIDA", "5"},
                     {"QUANTIDADEITEM", "1"},
                     {"VALORUNITARIOBRUTO", "2"},
                     {"VALORUNITARIO", "2"},
                     {"VALORTOTAL", "2"}});
  }
  int Numero = 0;
  // Numero gives each invoice its own number and also counts them for the check below, which
  // assumes that the item table started empty.
  for (auto _ : Estado) NovaNotaSaida(10, ++Numero, {{"FK_SERIENOTA", "30"}, {"FK_OPNOTAFISCAL", "20"}}, Itens);
  if (Sessao.Valor("select count(*) from ITENSNOTAFISCALSAIDA") != std::to_string(ItensGerados * Numero))
    throw std::runtime_error("itens não gravados");
  Estado.SetItemsProcessed(Estado.iterations());
}

// Fixed at one iteration; otherwise the library would pick the count itself and could repeat the
// costly setup while looking for it.
BENCHMARK(BM_NotaDeVintePedidos_Base)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotaDeVintePedidos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
