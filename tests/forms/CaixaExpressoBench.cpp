// Counter sales per second: the counter opened on the station's desk, a sale
// of 20 items typed by code, received in money and confirmed (one
// transaction: the invoice, its title, settlement and movement), the form
// closed; beside it the counter opened and closed with no sale (_Base). With
// KV_TELAS_TCP=1 the server runs on 127.0.0.1. Run by hand:
//   KV_TELAS_TCP=1 build/tests/forms/bench_forms_caixa_expresso
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/OperacaoCaixaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Shared by the seeding and the typing, so the products sold exist. The total is written out below
// as "210,00" and 210, so a change here needs both changed too, and the one-zero padding of the
// codes keeps their width up to 99.
constexpr int ItensPorVenda = 20;

// Desk 1 with batch 90 open by the administrator, the sale operation 20;
// products B01 to B20 at 1.00 to 20.00.
struct TCaixaBench {
  TCaixaBench() {
    std::vector<std::string> Comandos = OperacaoVendaCaixaTeste();
    // Appended after the sale operation's own commands. The settings row names account 7, customer
    // 10 and operation 20, so those rows come before it.
    Comandos.insert(Comandos.end(), {
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSUMIDOR', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA, FK_CLIENTEDEFAULTVENDA,"
        " FK_TIPOCALCULOICMSDEFAULT, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES, FK_OPNOTAFISCALORCAMENTO)"
        " values (1, 1, 7, 10, 4, 2, 2, 20) matching (FK_EMPRESAS)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)"});
    // The number serves as key, code and price: 3 gives product B03 at 3.00 and 12 gives B12 at
    // 12.00, priced in table 30.
    for (int I = 1; I <= ItensPorVenda; ++I) {
      const std::string K = std::to_string(I), Codigo = (I < 10 ? "B0" : "B") + K;
      Comandos.push_back("insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
                         " values (" + K + ", 1, 1, 'S', '" + Codigo + "', 'PRODUTO " + Codigo + "')");
      Comandos.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
                         " values (" + K + ", " + K + ", '" + Codigo + "', 'PRODUTO " + Codigo + "', 'S')");
      Comandos.push_back("insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + K + ", " +
                         K + ", 30, " + K + ")");
    }
    Sessao.Executa(Comandos);
    RecarregaConfiguracaoLoja();
    // The station's own choices must match the rows above: desk 1, series 61 and price table 30.
    GravaCaixaSelecionado(1);
    GravaIniInteiro("Client", "SerieNota", 61);
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TCaixaBench& CaixaBench() {
  // Built on the first call and kept until the program ends, so both benchmarks work on one
  // database and the sales add up from run to run.
  static TCaixaBench C;
  return C;
}

TControl& ControleBench(TCustomForm& F, const char* Nome) {
  auto* C = TDriverSemJanela::Procura<TControl>(F, Nome);
  // A missing control ends the run with its name, instead of leaving a time measured on a form
  // that was not filled in.
  if (!C) throw std::runtime_error(std::string("sem ") + Nome);
  return *C;
}

void DigitaBench(TCustomForm& F, const char* Nome, const std::string& Texto) {
  TControl* C = &ControleBench(F, Nome);
  // A lookup combo is typed into through its inner edit, so the click goes there. Selecting the
  // content first makes the typed text replace it, and Tab then leaves the field.
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) C = Combo->Edit();
  TDriverSemJanela::Clica(*C);
  if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// The counter opened, Acao run on it, and closed with "Sim".
void NoCaixa(const std::function<void(TCustomForm&)>& Acao) {
  TCaixaBench& C = CaixaBench();
  // Set before the routine opens the counter, which returns only after the form closes; the
  // references captured here stay valid throughout. "Sim" is queued ahead of Close, which asks for
  // it.
  C.Janelas.QuandoAbrir([&](TCustomForm& F) {
    Acao(F);
    C.Roteiro.Responde("Sim");
    F.Close();
  });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
}

void BM_VendaCaixaExpresso(benchmark::State& Estado) {
  // Fetched before the timed loop, so that building the database is not counted in the sale's
  // time.
  TCaixaBench& C = CaixaBench();
  for (auto _ : Estado)
    NoCaixa([&](TCustomForm& F) {
      for (int I = 1; I <= ItensPorVenda; ++I) DigitaBench(F, "DBLCBCodProduto", (I < 10 ? "B0" : "B") + std::to_string(I));
      // F1 plus 11 is F12, pressed after the last item and before the amount received is typed.
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      // 1 + 2 + ... + 20 = 210.00
      DigitaBench(F, "ENValorPago", "210,00");
      // Set before the confirmation, which opens the waiting window. Firing its timer by hand
      // keeps the real delay out of the measure.
      C.Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      TDriverSemJanela::Clica(ControleBench(F, "BtnConfirma"));
    });
  // The library may run this function several times over the same database, so there can be more
  // stored sales than iterations of this run, but not fewer. Fewer means that some confirmation
  // stored nothing, and the time would be worthless.
  const int Vendas = std::stoi(C.Sessao.Valor("select count(*) from NOTAFISCALSAIDA where TOTALNOTASAIDA = 210"));
  if (Vendas < static_cast<int>(Estado.iterations())) throw std::runtime_error("vendas não gravadas");
  // A rate counter is divided by the elapsed time, which gives sales per second.
  Estado.counters["vendas/s"] = benchmark::Counter(static_cast<double>(Estado.iterations()), benchmark::Counter::kIsRate);
}
// Real time also counts the waiting for the server, which processor time would leave out.
BENCHMARK(BM_VendaCaixaExpresso)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VendaCaixaExpresso_Base(benchmark::State& Estado) {
  // An empty action leaves just the opening and closing; subtracting this time from the other
  // benchmark's gives the cost of the sale itself.
  for (auto _ : Estado) NoCaixa([](TCustomForm&) {});
}
BENCHMARK(BM_VendaCaixaExpresso_Base)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
