// 990 items typed into one new outgoing invoice headless: each product's
// code typed saves its item by itself and starts the next (quick entry);
// beside it, _Base appends the same values to the invoice's items dataset
// directly. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=Nota
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The seeding, both loops, the final check and the reported rate share this count, so a change
// here keeps them in step.
constexpr int ItensDaNota = 990;

// Gives "N1001" for 1 and "N1990" for 990. Starting from 1000 keeps the codes at one length, so no
// code is the beginning of another, as "N1" would be of "N10".
std::string CodigoProdutoNota(int N) { return "N" + std::to_string(1000 + N); }

// Customer 10, operation 20 on nature 60, series 30, price table 30 and
// products N1001 to N1990 at 10,00 each with the tax data the taxation
// dialog asks for, grid item 1000 + N; the quick entry of every item.
std::vector<std::string> CadastroNotaBench() {
  // The statements run in this order: the closing update of the store's settings names operation
  // 20 and customer 10, which are inserted before it. That update also turns off the editing of
  // quantity and unit price, so typing an item needs only the product's code.
  std::vector<std::string> C = {
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (60, 1, '5.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
      " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
      " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'NOTA', 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
      " values (30, 30, 'VAREJO', 1, 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UN', 'Unidade', 'N')",
      "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_CLIENTEDEFAULTVENDA = 10,"
      " NOTASAIDASEMPEDIDO = 'S', EDITAQUANTIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'N', MAXIMOITENSPORVENDA = 0"
      " where FK_EMPRESAS = 1"};
  // Three rows per product, the product first because the other two point at it. For N = 5:
  // product 5 with code 'N1005', grid item 1005, and price 10 in table 30.
  for (int N = 1; N <= ItensDaNota; ++N) {
    const std::string Pk = std::to_string(N), Grade = std::to_string(1000 + N), Codigo = CodigoProdutoNota(N);
    C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                " FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_ENQUADRAMENTOIPI, FK_TIPOCALCULOPISCOFINS,"
                " FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (" +
                Pk + ", '" + Codigo + "', 'PRODUTO " + Pk + "', 'S', 1, 1, 1, 1, 999, 1, 1, 1, 5, 5)");
    C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                " values (" + Grade + ", " + Pk + ", '" + Codigo + "', 'PRODUTO " + Pk + "', 'PRODUTO " + Pk + "', 'S')");
    C.push_back("insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Pk + ", " + Pk +
                ", 30, 10)");
  }
  return C;
}

// Finds a control by name on the form, which keeps owning it. A missing name throws with that
// name, so a renamed control ends the run with a clear message instead of a null access.
TControl& ControleNota(TCustomForm& Tela, const char* Nome) {
  auto* C = TDriverSemJanela::Procura<TControl>(Tela, Nome);
  if (!C) throw std::runtime_error(std::string("sem o controle ") + Nome);
  return *C;
}

// A new invoice on its form, its items page shown; Acao runs timed, then
// the invoice is left unsaved.
void NaNotaNova(benchmark::State& Estado, const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
  // Session, seeding and settings are prepared once, before the loop, and so stay out of the
  // measured time.
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroNotaBench());
  RecarregaConfiguracaoLoja();
  // Both values are keys from the seeding: price table 30, where the products have their prices,
  // and series 30.
  GravaIniCliente("Client", "TabelaPreco", "30");
  GravaIniCliente("Client", "SerieNota", "30");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  for (auto _ : Estado) {
    // Opening the form and starting the invoice are not measured; the clock runs again only around
    // Acao.
    Estado.PauseTiming();
    // Registered anew in each iteration, before the form is opened below; the whole measured work
    // happens inside this handler.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      TDriverSemJanela::Clica(ControleNota(Tela, "BtnInclue"));
      auto& Itens = dynamic_cast<TTabSheet&>(ControleNota(Tela, "TSItens"));
      // The items page is made active before the clock starts, so that its controls are showing
      // when the typing begins.
      Itens.PageControl()->SetActivePage(&Itens);
      Estado.ResumeTiming();
      Acao(Tela);
      Estado.PauseTiming();
      // A run that entered fewer items would look faster than it is, so a wrong count throws. The
      // first message the application showed is added, as it often tells why an item was refused.
      if (Tela.cdsItensNotaFiscalSaida.RecordCount() != ItensDaNota)
        throw std::runtime_error("itens não lançados: " + std::to_string(Tela.cdsItensNotaFiscalSaida.RecordCount()) +
                                 (Roteiro.Textos().empty() ? std::string() : " " + Roteiro.Textos().front()));
      // The answer is queued before the cancel asks for it. Dropping the invoice lets the next
      // iteration begin with an empty one.
      Roteiro.Responde("Sim");
      TDriverSemJanela::Clica(ControleNota(Tela, "BtnCancela"));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    // Pausing needs a running clock, so it is started again here for the pause at the top of the
    // next iteration.
    Estado.ResumeTiming();
  }
  // Makes the report show items per second: three iterations count as 2970 items.
  Estado.SetItemsProcessed(Estado.iterations() * ItensDaNota);
}

// Measures the whole path of a user's entry: focus, keys, product lookup, and the saving of each
// item by the form.
void BM_ItensDigitadosNaNota(benchmark::State& Estado) {
  NaNotaNova(Estado, [](TCadNotaFiscalSaida& Tela) {
    // The edit is looked up once, so the search by name is not repeated for each item. A control
    // of another type throws at the cast.
    TWinControl& Produto = *dynamic_cast<TKvDbLookupComboBox&>(ControleNota(Tela, "DbLCBCodProduto")).Edit();
    // Pressed only once: from then on, leaving the product's field saves the item and opens the
    // next.
    TDriverSemJanela::Clica(ControleNota(Tela, "BtnInclueItensNota"));
    for (int N = 1; N <= ItensDaNota; ++N) {
      TDriverSemJanela::Clica(Produto);
      // The previous code may still be in the edit, so it is selected for the new one to replace
      // it.
      if (auto* Edit = dynamic_cast<TCustomEdit*>(&Produto)) Edit->SelectAll();
      TDriverSemJanela::Digita(CodigoProdutoNota(N));
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
    }
    // The last Tab has already opened one more item. It is cancelled so that the count stays at
    // exactly 990.
    TDriverSemJanela::Clica(ControleNota(Tela, "BtnCancelaItensNota"));
  });
}

// The lower bound for the typed run: the same rows go straight into the dataset without keys or
// lookups, so the difference between the two is what typing through the form costs.
void BM_ItensDigitadosNaNota_Base(benchmark::State& Estado) {
  NaNotaNova(Estado, [](TCadNotaFiscalSaida& Tela) {
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    // The new invoice has its key before it is saved, and each item is tied to it by that key.
    const int Nota = Tela.DataSet().FieldByName("PK").AsInteger();
    for (int N = 1; N <= ItensDaNota; ++N) {
      I.Append();
      I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Nota);
      I.FieldByName("CODITEM").SetAsInteger(N);
      I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(1000 + N);
      I.FieldByName("CODIGOPRODUTO").SetAsString(CodigoProdutoNota(N));
      I.FieldByName("FK_NATUREZAFISCAL").SetAsInteger(60);
      // One piece at 10 makes a total of 10, the price seeded for each product.
      I.FieldByName("QUANTIDADEITEM").SetAsFloat(1);
      I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(10);
      I.FieldByName("VALORUNITARIO").SetAsFloat(10);
      I.FieldByName("VALORTOTAL").SetAsFloat(10);
      // Posted item by item, as the typed run saves them, and not in one go at the end.
      I.Post();
    }
  });
}

// The iterations are fixed, since the library would otherwise choose their number itself: three
// for the quick base, one for the typed run.
BENCHMARK(BM_ItensDigitadosNaNota_Base)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ItensDigitadosNaNota)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
