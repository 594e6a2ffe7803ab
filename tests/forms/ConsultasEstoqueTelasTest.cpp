// The stock query screens over the server, driven as a user does: the
// selection's family text, direction boxes and period checks, the lists
// that follow their master row and the buttons that open documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/ConItemEstoque.h"
#include "forms/estoque/ConItensEstoqueTerceiros.h"
#include "forms/estoque/ConMovtoEstoque.h"
#include "forms/estoque/ConMovtoProdutosOpNota.h"
#include "forms/estoque/ConPosicaoEstoqueVendas.h"
#include "forms/estoque/ConsultaPorEstoque.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Grid items 0100-A and 0100-B of product 0100 and 0200-A of 0200; stock A
// (901) of the group and B (902); 0100-A in A: 01/03/2026 entry 10 for
// 50,00, 02/03 exit 4, 03/03 entry 5 for 30,00; company 2's entry of 7 on
// 02/03; in B an entry of 3 on 04/03.
const std::vector<std::string> CadastroTelasEstoque = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISQTDEENTRADA) values (1, 1, 2, 2, 2)",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, ATIVO)"
    " values (900, 1, '0100', 'CAMISA', 900, 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, ATIVO)"
    " values (910, 1, '0200', 'CALCA', 900, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (900, 900, '0100-A', 'CAMISA A', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (901, 900, '0100-B', 'CAMISA B', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (910, 910, '0200-A', 'CALCA A', 'S')",
    "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS)"
    " values (901, 1, 1, 91, 'A', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (902, 1, 1, 92, 'B')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (1, 1, 'ENTRADA A', 'E', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (2, 1, 'SAIDA A', 'S', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (4, 1, 'ENTRADA B', 'E', 902)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO) values (1, 1, 1, 900, 900, '2026-03-01', 10, 50, 'NF1')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO, VALORUNITARIO) values (2, 1, 2, 900, 900, '2026-03-02', 4, 0, 'REQ', 0)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO, VALORUNITARIO) values (3, 1, 1, 900, 900, '2026-03-03', 5, 30, 'NF2', 6)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO) values (4, 2, 1, 900, 900, '2026-03-02', 7, 14, 'NF9')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL) values (5, 1, 4, 900, 900, '2026-03-04', 3, 9)",
};

// The shown values of the fields of every row, the fields joined by "|" and
// the rows by " "; the dataset left on its first row.
std::string Mostrados(TClientDataSet& D, const std::vector<std::string>& Campos) {
  // A closed dataset gives "fechado" and an open one without rows gives "", so an expected value
  // can tell a detail list that was not opened from one that was read and found empty.
  if (!D.Active()) return "fechado";
  std::string R;
  // Walking the rows moves the dataset's cursor, so where other lists follow this one they follow
  // it during the walk. A row picked with Locate before the call is no longer current after it.
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    // DisplayText gives the value as the screen formats it, which is why the tests expect "11,00"
    // and "01/03/2026" and not a raw number or date.
    for (const std::string& C : Campos) Linha += (Linha.empty() ? "" : "|") + D.FieldByName(C).DisplayText();
    R += (R.empty() ? "" : " ") + Linha;
  }
  // Back on the first row, the lists that follow this one hold that row's details again. Tests
  // rely on this when they read a master and then its detail without a Locate in between.
  D.First();
  return R;
}

// Each test gets its own fixture, with the data inserted again. A test first queues what the user
// does in each window, in the order the windows will open, then calls an Abre function. The queued
// actions run during that call and fill local strings, and the expectations are checked once it
// has returned.
class ConsultasEstoqueTelas : public ::testing::Test {
protected:
  explicit ConsultasEstoqueTelas(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    // The inserts include the CONFIGURACAOLOJA row with two decimal places for values and
    // quantities. The store configuration is therefore reloaded after them and not before.
    Sessao.Executa(CadastroTelasEstoque);
    RecarregaConfiguracaoLoja();
  }

  // The wait window passes; then the result screen gets the user's actions.
  template <class TResultado>
  void QuandoResultado(const std::function<void(TResultado&)>& Acoes) {
    // The wait window opens ahead of the result, so its action must be queued first. Firing its
    // Timer by hand replaces the passing of real time.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    // Acoes is captured by value because the action runs after this function has returned, when
    // the caller's temporary function may be gone. The reference cast throws std::bad_cast if a
    // window of another class opens here, so a wrong screen does not pass unnoticed.
    Janelas.QuandoAbrir([Acoes](TCustomForm& Resultado) { Acoes(dynamic_cast<TResultado&>(Resultado)); });
  }

  // The selection of the movement query, the user's actions on it, then
  // "&Consulta" (the wait window "Preparando Consulta." while the result reads).
  void NaSelecaoMovimento(const std::function<void(TSelConMovtoEstoque&)>& Acoes,
                          const std::function<void(TConMovtoEstoque&)>& NoResultado, int Produto = 0) {
    // Capturing by reference is enough here: the action runs inside the AbreSelConMovtoEstoque
    // call below, while this function's parameters still exist.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& S = dynamic_cast<TSelConMovtoEstoque&>(Form);
      Acoes(S);
      // The result's actions are queued before the click, because the click itself opens the wait
      // window and the result.
      QuandoResultado<TConMovtoEstoque>(NoResultado);
      TDriverSemJanela::Clica(*S.BtnConsulta);
    });
    // Produto is a product's key, and 0 opens the selection without one. With 910 it opens already
    // filled with "0200".
    AbreSelConMovtoEstoque(nullptr, Produto);
  }

  // The other parties' stock and the invoice-operation query, with their data.
  void ConfereTerceiros();
  void ConfereOperacaoNota();

  // Declared first, so the session is built before the window driver and the message script and
  // destroyed after them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  // Collects the messages shown to the user. Tests compare Textos() with the texts they expect, or
  // require it to be empty.
  TRoteiroInteracao Roteiro;
};

// The family "01" matches both grid items of product 0100. Exits are left out of the list but
// still count in the balance, and company 2's entry of 7 counts nowhere because the query is not
// consolidated.
TEST_F(ConsultasEstoqueTelas, MovimentoPelaFamiliaSoEntradasComOSaldoApos) {
  std::string Produtos, Saldos, Postagens, Totais;
  NaSelecaoMovimento(
      [](TSelConMovtoEstoque& S) {
        // The click puts the focus on the control, and the digits typed next go to it.
        TDriverSemJanela::Clica(*S.DBLCProduto);
        TDriverSemJanela::Digita("01");
        TDriverSemJanela::Clica(*S.CKSaidas);
      },
      [&](TConMovtoEstoque& R) {
        // Reading the products first leaves 0100-A current, so the balances, postings and total
        // read below are that item's.
        Produtos = Mostrados(R.cdsProdutos, {"CODIGOPRODUTO"});
        Saldos = Mostrados(R.cdsSaldosEstoque, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO", "CalcSaldoEmpenho"});
        Postagens = Mostrados(R.cdsMovimento, {"DATALANCAMENTO", "TIPOENTRADASAIDA", "QUANTIDADE", "SALDOATUAL"});
        Totais = TDriverSemJanela::Procura<TEdit>(R, "EdSaldoFisicoTotal")->Text();
      });
  EXPECT_EQ(Produtos, "0100-A 0100-B");
  EXPECT_EQ(Saldos, "A|11,00|0,00 B|3,00|0,00");
  // The exit of 4 on 02/03 is not listed, yet the second balance includes it: 10 - 4 + 5 = 11. A
  // balance summed from the visible rows alone would show 15,00.
  EXPECT_EQ(Postagens, "01/03/2026|E|10,00|10,00 03/03/2026|E|5,00|11,00");
  // The total adds the item's stocks, 11 in A and 3 in B.
  EXPECT_EQ(Totais, "14,00");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// 120 more entries of 1 of 0100-A in A on 01/04/2026 after the 11 of
// March: 123 postings, the balance after the last 11 + 120 = 131,00. The
// list opens on one packet, Page Down reads the next as its grid nears the
// end, End reads the rest (the reads counted from the opening's, the list
// being read again as its product and stock rows open).
TEST_F(ConsultasEstoqueTelas, MovimentoLidoPorPacotes) {
  // The recursive query yields N from 1 to 120 out of the one-row RDB$DATABASE, so one statement
  // adds the keys 101 to 220 and the documents NF101 to NF220.
  Sessao.Executa({"insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
                  " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE, VALORTOTAL, DOCUMENTO, VALORUNITARIO)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 100 + N, 1, 1, 900, 900, date '2026-04-01', 1, 5, 'NF' || (100 + N), 5 from N"});
  // Counts the requests for the movement list made from position Desde of the session's request
  // log onwards. Requests to other providers have another text and are not counted.
  const auto Leituras = [this](size_t Desde) {
    return std::count(Sessao.Pedidos().begin() + static_cast<long>(Desde), Sessao.Pedidos().end(),
                      "GetRecords dspMovimento");
  };
  size_t Inicio = 0;
  int LinhasAoAbrir = 0, LinhasAposPageDown = 0, LinhasNoFim = 0;
  long LeiturasAoAbrir = 0, LeiturasAposPageDown = 0, LeiturasNoFim = 0;
  std::string Ultima;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConMovtoEstoque&>(Form);
    TDriverSemJanela::Clica(*S.DBLCProduto);
    TDriverSemJanela::Digita("0100");
    QuandoResultado<TConMovtoEstoque>([&](TConMovtoEstoque& R) {
      TClientDataSet& D = R.cdsMovimento;
      // RecordCount gives the rows fetched so far and not the 123 that the query has, so its
      // growth shows when another packet arrives.
      LinhasAoAbrir = D.RecordCount();
      LeiturasAoAbrir = Leituras(Inicio);
      // The grid needs the focus for Page Down and End to reach it.
      TDriverSemJanela::Clica(*R.GrdMovimento);
      // Stops at the first Page Down that brings more rows, so that just one further packet is
      // measured. The limit of 60 ends the loop if none arrives, and the row count expected below
      // then fails.
      for (int I = 0; I < 60 && D.RecordCount() == LinhasAoAbrir; ++I) TDriverSemJanela::Pressiona(Teclas::VK_NEXT);
      LinhasAposPageDown = D.RecordCount();
      // Subtracting the opening's reads leaves those caused by the keys. The count after End is
      // taken from the same base, so it includes the Page Down read.
      LeiturasAposPageDown = Leituras(Inicio) - LeiturasAoAbrir;
      TDriverSemJanela::Pressiona(Teclas::VK_END);
      LinhasNoFim = D.RecordCount();
      LeiturasNoFim = Leituras(Inicio) - LeiturasAoAbrir;
      Ultima = D.FieldByName("DOCUMENTO").AsString() + "|" + D.FieldByName("SALDOATUAL").DisplayText();
    });
    // Marked right before the click, so requests made while the selection was being filled are not
    // counted. The result's action captures Inicio by reference and sees this value, although it
    // was queued earlier.
    Inicio = Sessao.Pedidos().size();
    TDriverSemJanela::Clica(*S.BtnConsulta);
  });
  AbreSelConMovtoEstoque(nullptr, 0);
  EXPECT_EQ(LinhasAoAbrir, PacoteConsulta);
  EXPECT_GE(LeiturasAoAbrir, 1);
  EXPECT_EQ(LinhasAposPageDown, 2 * PacoteConsulta);
  EXPECT_EQ(LeiturasAposPageDown, 1);
  EXPECT_EQ(LinhasNoFim, 123);
  // One read from Page Down and one from End: End fetches all that remains with a single further
  // request.
  EXPECT_EQ(LeiturasNoFim, 2);
  // End leaves the cursor on the last posting, whose document number is 100 + 120.
  EXPECT_EQ(Ultima, "NF220|131,00");
}

// 120 grid items 0300-001 to 0300-120 with an entry of 1 for 2,50 each in A
// beside 0100-A's 11 worth 60,00 (10 for 50,00, 4 out at 5,00, 5 for 30,00):
// the list opens on one packet of the 121 and shows the totals of them all,
// 11 + 120 = 131,00 and 60,00 + 300,00 = 360,00; End reads the rest.
TEST_F(ConsultasEstoqueTelas, SaldoPorEstoqueLidoPorPacotesComTotaisDeTodos) {
  // The number is padded to three digits so that the order of the codes as text equals their
  // numeric order: 0300-099 comes before 0300-120, which must be the last row. The new items hang
  // on product 910, so no further product is needed.
  Sessao.Executa({"insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 1000 + N, 910, '0300-' || lpad(N, 3, '0'), 'ITEM ' || N, 'S' from N",
                  "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
                  " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE, VALORTOTAL, DOCUMENTO, VALORUNITARIO)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 100 + N, 1, 1, 1000 + N, 900, date '2026-04-01', 1, 2.50, 'NF' || (100 + N), 2.50 from N"});
  int LinhasAoAbrir = 0, LinhasNoFim = 0;
  std::string Saldo, Valor, Ultima;
  // This screen is opened directly with its filters and not through a selection, so only the wait
  // window and the result are queued.
  QuandoResultado<TConsultaPorEstoque>([&](TConsultaPorEstoque& R) {
    TClientDataSet& D = R.cdsProdutosInventario;
    LinhasAoAbrir = D.RecordCount();
    // Both totals are read while only the first packet is loaded. Summing the loaded rows would
    // give less than the expected values, so they have to come from the whole query.
    Saldo = R.EdSaldoTotal->Text();
    Valor = R.EdValorTotal->Text();
    TDriverSemJanela::Clica(*R.GrdProdutos);
    TDriverSemJanela::Pressiona(Teclas::VK_END);
    LinhasNoFim = D.RecordCount();
    Ultima = D.FieldByName("CODIGOPRODUTO").AsString() + "|" + D.FieldByName("SALDOATUAL").DisplayText() + "|" +
             D.FieldByName("VALORESTOQUEPRECOMEDIO").DisplayText();
  });
  AbreConsultaPorEstoque(nullptr, {.Estoque = 901, .DataBase = Date()});
  EXPECT_EQ(LinhasAoAbrir, PacoteConsulta);
  EXPECT_EQ(Saldo, "131,00");
  EXPECT_EQ(Valor, "360,00");
  // The 120 new items and 0100-A. The items 0100-B and 0200-A have no postings and so no balance,
  // and this query leaves them out.
  EXPECT_EQ(LinhasNoFim, 121);
  EXPECT_EQ(Ultima, "0300-120|1,00|2,50");
}

// Opened from a product's registration, the selection holds its code, the
// family of its grid items.
TEST_F(ConsultasEstoqueTelas, MovimentoDoProdutoDoCadastro) {
  std::string Texto, Produtos;
  // The action only reads the text and changes nothing, so the query runs with exactly what the
  // selection was opened with.
  NaSelecaoMovimento([&](TSelConMovtoEstoque& S) { Texto = S.DBLCProduto->LeText(); },
                     [&](TConMovtoEstoque& R) { Produtos = Mostrados(R.cdsProdutos, {"CODIGOPRODUTO"}); }, 910);
  EXPECT_EQ(Texto, "0200");
  EXPECT_EQ(Produtos, "0200-A");
}

// No family is typed, so the query covers all the products and the test picks each one with
// Locate. Consolidating brings in the entry of the group's other company.
TEST_F(ConsultasEstoqueTelas, MovimentoConsolidadoEOutroProduto) {
  std::string Postagens, DoSegundo;
  NaSelecaoMovimento([](TSelConMovtoEstoque& S) { TDriverSemJanela::Clica(*S.CKConsolidado); },
                     [&](TConMovtoEstoque& R) {
                       // Moving the product row makes the stock and posting lists follow, so the
                       // Locate has to come before they are read.
                       R.cdsProdutos.Locate("CODIGOPRODUTO", {TValor::Texto("0100-A")}, 0);
                       Postagens = Mostrados(R.cdsMovimento, {"QUANTIDADE", "SALDOATUAL"});
                       R.cdsProdutos.Locate("CODIGOPRODUTO", {TValor::Texto("0100-B")}, 0);
                       DoSegundo = Mostrados(R.cdsSaldosEstoque, {"DESCRICAOESTOQUE"}) + "/" +
                                   Mostrados(R.cdsMovimento, {"QUANTIDADE"});
                     });
  // The balance runs separately for each company. Company 1 goes 10, 10 - 4 = 6 and 6 + 5 = 11,
  // while company 2's entry of 7 starts from zero and shows 7,00 between them.
  EXPECT_EQ(Postagens, "10,00|10,00 4,00|6,00 7,00|7,00 5,00|11,00");
  // 0100-B has no postings, so its stock list is open but empty. With no stock row to follow, the
  // posting list is closed and not merely empty.
  EXPECT_EQ(DoSegundo, "/fechado");
}

// Both refusals come while the selection is being filled: "&Consulta" is never clicked, and the
// selection is left through its cancel button. No result window is queued for that reason.
TEST_F(ConsultasEstoqueTelas, MovimentoRecusaDatasInvertidasESemTipo) {
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConMovtoEstoque&>(Form);
    TDriverSemJanela::Clica(*S.EDDataInicial);
    // The digits are typed as day, month and year without separators: 10/03/2026 here and
    // 01/03/2026 as the final date, nine days earlier.
    TDriverSemJanela::Digita("10032026");
    TDriverSemJanela::Clica(*S.EDDataFinal);
    TDriverSemJanela::Digita("01032026");
    // Both kinds start checked. Unchecking entries is accepted because exits remain; unchecking
    // exits as well would leave no kind, which brings the second message.
    TDriverSemJanela::Clica(*S.CKEntradas);
    TDriverSemJanela::Clica(*S.CKSaidas);
    TDriverSemJanela::Clica(*S.BtnCancela);
  });
  AbreSelConMovtoEstoque(nullptr, 0);
  const std::vector<std::string> Textos = Roteiro.Textos();
  // An assertion and not an expectation, because the lines below index the list and must not run
  // if it is shorter.
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0], "Data Final menor que Data Inicial");
  EXPECT_EQ(Textos[1], "Nenhum Tipo de Lançamento definido.");
}

// Without a group "Consolidado" is hidden and "N" reaches the query.
TEST_F(ConsultasEstoqueTelas, SemGrupoConsolidadoEscondido) {
  // The environment is shared by the whole program, so the group is kept here and put back after
  // the query for the tests that follow. It must be cleared before the selection opens, since the
  // selection decides then whether to show the box.
  const int Grupo = KvAmbiente().PkGrupoEmpresas;
  KvAmbiente().PkGrupoEmpresas = 0;
  // Starts as the opposite of what is expected, so the test fails if the selection's action does
  // not run.
  bool Visivel = true;
  std::string Consolidado, Postagens;
  NaSelecaoMovimento([&](TSelConMovtoEstoque& S) { Visivel = S.CKConsolidado->Visible(); },
                     [&](TConMovtoEstoque& R) {
                       Consolidado = R.Filtros.Consolidado;
                       Postagens = Mostrados(R.cdsMovimento, {"QUANTIDADE"});
                     });
  KvAmbiente().PkGrupoEmpresas = Grupo;
  EXPECT_FALSE(Visivel);
  EXPECT_EQ(Consolidado, "N");
  // Only company 1's postings: without consolidation the entry of 7 is absent.
  EXPECT_EQ(Postagens, "10,00 4,00 5,00");
}

// "&Lançamento" opens the current posting's movement in its form.
TEST_F(ConsultasEstoqueTelas, MovimentoAbreOLancamento) {
  // Two ways to open the same posting are tried in turn, the button and Enter on the grid.
  std::string Aberto;
  QuandoResultado<TConMovtoEstoque>([&](TConMovtoEstoque& R) {
    R.cdsMovimento.Locate("DOCUMENTO", {TValor::Texto("NF2")}, 0);
    // Queued from inside the result's own action, just before the click that opens the form. Each
    // queued action serves one window, so the second opening needs its own.
    Janelas.QuandoAbrir([&](TCustomForm& Cadastro) {
      Aberto = Cadastro.ClassName();
      Cadastro.Close();
    });
    TDriverSemJanela::Clica(*R.BtnLancamento);
    Janelas.QuandoAbrir([&](TCustomForm& Cadastro) {
      // The first action assigns and this one appends, so the expected text holds both names only
      // if each way opened the form.
      Aberto += " " + Cadastro.ClassName();
      Cadastro.Close();
    });
    TDriverSemJanela::Clica(*R.GrdMovimento);
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  });
  AbreConMovtoEstoque(nullptr, {.Familia = "0100"});
  EXPECT_EQ(Aberto, "TCadLancamentoEstoque TCadLancamentoEstoque");
}

// Other parties' stock: the entity's products with today's balance and its
// movements; "Lançamento" opens the movement in its form.
void ConsultasEstoqueTelas::ConfereTerceiros() {
  // Shared by the tests of both transports. It adds a third stock, 904, with a single entry of 8
  // linked to entity 100, so the entity, product and posting lists each have one row.
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, FORNECEDOR) values (100, 1, 'ALFA', 'ALF', 'S')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (904, 1, 2, 94, 'T')",
      "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
      " values (5, 1, 'ENTRADA T', 'E', 904)",
      "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
      " FK_ENTIDADES, DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (7, 1, 5, 900, 900, 100, '2026-03-05', 8, 16)",
  });
  std::string Entidades, Produtos, Movimentos, Aberto;
  QuandoResultado<TConItensEstoqueTerceiros>([&](TConItensEstoqueTerceiros& R) {
    // Read from master to detail: each call leaves its list on the first row, which is the one the
    // next list follows.
    Entidades = Mostrados(R.cdsEntidades, {"NOME"});
    Produtos = Mostrados(R.cdsProdutos, {"CODIGOPRODUTO", "SALDOATUAL"});
    Movimentos = Mostrados(R.cdsMovimento, {"TIPOENTRADASAIDA", "QUANTIDADE", "SALDOATUAL"});
    Janelas.QuandoAbrir([&](TCustomForm& Cadastro) {
      Aberto = Cadastro.ClassName();
      Cadastro.Close();
    });
    TDriverSemJanela::Clica(*R.BtnLancamento);
  });
  AbreConItensEstoqueTerceiros(nullptr, {.Estoque = 904});
  EXPECT_EQ(Entidades, "ALFA");
  // Only the 8 in stock 904. The same item's 11 in A and 3 in B stay out because the query is
  // limited to the one stock.
  EXPECT_EQ(Produtos, "0100-A|8,00");
  EXPECT_EQ(Movimentos, "E|8,00|8,00");
  EXPECT_EQ(Aberto, "TCadLancamentoEstoque");
}

TEST_F(ConsultasEstoqueTelas, TerceirosEntidadeProdutosEMovimentos) { ConfereTerceiros(); }

// A product without movement in the period keeps its balances; the last
// entry and exit look past the period, up to today.
TEST_F(ConsultasEstoqueTelas, ItensEstoqueSaldosEUltimosMovimentos) {
  // The period from 10/03 to 31/03 starts after every posting of the data, the last being on
  // 04/03.
  std::string Saldos, Movimentos, Entrada, Saida, Custo;
  QuandoResultado<TConItemEstoque>([&](TConItemEstoque& R) {
    R.cdsProdutos.Locate("CODIGOPRODUTO", {TValor::Texto("0100-A")}, 0);
    R.cdsSaldosEstoque.Locate("DESCRICAOESTOQUE", {TValor::Texto("A")}, 0);
    Saldos = Mostrados(R.cdsSaldosEstoque, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO"});
    // Mostrados has moved the cursor, so stock A is located again before its postings and last
    // movements are read, whatever row comes first.
    R.cdsSaldosEstoque.Locate("DESCRICAOESTOQUE", {TValor::Texto("A")}, 0);
    Movimentos = Mostrados(R.cdsMovimentoEstoque, {"QUANTIDADE"});
    Entrada = R.EdUltimaEntrada->Text();
    Saida = R.EdUltimaSaida->Text();
  });
  AbreConItemEstoque(nullptr, {.Familia = "01", .DataInicial = EncodeDate(2026, 3, 10), .DataFinal = EncodeDate(2026, 3, 31)});
  EXPECT_EQ(Saldos, "A|11,00 B|3,00");
  // Empty and not "fechado": the posting list was opened for stock A and has no row in the period.
  EXPECT_EQ(Movimentos, "");
  // The parts are the date, the unit value, the unit and the quantity. The entry of 03/03 had 5
  // for 30,00, hence 6,00 each.
  EXPECT_EQ(Entrada, "03/03/2026  6,00  UN  5,00");
  EXPECT_EQ(Saida, "02/03/2026  0,00  UN  4,00");
}

// "Somente estoque disponível para vendas" checked on the selection (a
// click, or the space bar on it) keeps only the stocks available for sale:
// 0100-A's balance in A, not in B; unchecked both stocks.
TEST_F(ConsultasEstoqueTelas, ItensEstoqueSomenteDisponivelParaVendas) {
  // One row for each way of setting the box, with the state and the balances it must lead to. Caso
  // names the row in a failure's message.
  const struct {
    const char* Caso;
    std::function<void(TSelConsultaItensEstoque&)> Marca;
    bool Marcada;
    std::string Saldos;
  } Casos[] = {
      {"desmarcada", [](TSelConsultaItensEstoque&) {}, false, "A|11,00 B|3,00"},
      {"clicada", [](TSelConsultaItensEstoque& S) { TDriverSemJanela::Clica(*S.CKDisponivelVendas); }, true,
       "A|11,00"},
      {"espaço",
       [](TSelConsultaItensEstoque& S) {
         // The space bar acts on the control that has the focus, so the box is focused first
         // without a click, which would already toggle it.
         S.FocusControl(S.CKDisponivelVendas);
         TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
       },
       true, "A|11,00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Starts as the opposite of the expected state, so a selection whose action did not run fails
    // the comparison.
    bool Marcada = !C.Marcada;
    std::string Produtos, Saldos;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& S = dynamic_cast<TSelConsultaItensEstoque&>(Form);
      TDriverSemJanela::Clica(*S.DBLCProduto);
      TDriverSemJanela::Digita("0100");
      C.Marca(S);
      Marcada = S.CKDisponivelVendas->Checked();
      QuandoResultado<TConItemEstoque>([&](TConItemEstoque& R) {
        Produtos = Mostrados(R.cdsProdutos, {"CODIGOPRODUTO"});
        Saldos = Mostrados(R.cdsSaldosEstoque, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO"});
        // The result is left explicitly. The selection is still open behind it after the query and
        // is cancelled below, so that the next case starts from a newly opened one.
        TDriverSemJanela::Clica(*R.BtnSair);
      });
      TDriverSemJanela::Clica(*S.BtnConsulta);
      TDriverSemJanela::Clica(*S.BtnCancela);
    });
    AbreSelConsultaItensEstoque(nullptr);
    EXPECT_EQ(Marcada, C.Marcada);
    // The filter acts on the stocks and not on the products: both items stay listed in all three
    // cases.
    EXPECT_EQ(Produtos, "0100-A 0100-B");
    // Only stock A was inserted with DISPONIVELVENDAS 'S'. B has no value there and drops out once
    // the box is checked.
    EXPECT_EQ(Saldos, C.Saldos);
  }
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Unchecking "Saldo Disponivel" hides the positive balances; the last kind
// cannot be unchecked.
TEST_F(ConsultasEstoqueTelas, SaldoPorEstoqueTiposDeSaldo) {
  std::string Produtos;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConSaldoEstoque&>(Form);
    TDriverSemJanela::Clica(*S.DBLCEstoque);
    // 91 is stock A's CODIGOESTOQUE, the code a user types, and not its key 901.
    TDriverSemJanela::Digita("91");
    TDriverSemJanela::Clica(*S.CKSaldoZero);
    TDriverSemJanela::Clica(*S.CKSaldoDisponivel);
    QuandoResultado<TConsultaPorEstoque>(
        [&](TConsultaPorEstoque& R) { Produtos = Mostrados(R.cdsProdutosInventario, {"CODIGOPRODUTO", "SALDOATUAL"}); });
    TDriverSemJanela::Clica(*S.BtnConsulta);
    // Zero and negative are the kinds still checked after the query. This click leaves only
    // negative, so the next one is refused with the message and its box stays checked.
    TDriverSemJanela::Clica(*S.CKSaldoZero);
    TDriverSemJanela::Clica(*S.CKSaldoNegativo);
    // Checked inside the action because the form is only at hand while its window is open.
    EXPECT_TRUE(S.CKSaldoNegativo->Checked());
    TDriverSemJanela::Clica(*S.BtnCancela);
  });
  AbreSelConSaldoEstoque(nullptr);
  EXPECT_EQ(Produtos, "0100-B|0,00 0200-A|0,00");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Nenhum tipo de saldo especificado."});
}

// "Ped.Vendas" opens the sales order book of the current product; with an
// empty list neither button does anything.
TEST_F(ConsultasEstoqueTelas, PosicaoVendasAbreACarteira) {
  std::string Aberto, Estoque;
  QuandoResultado<TConPosicaoEstoqueVendas>([&](TConPosicaoEstoqueVendas& R) {
    Estoque = Mostrados(R.cdsConPosicaoVendas, {"CODIGOPRODUTO", "SALDODISPONIVELVENDAS", "CalcSaldoEstoque"});
    // The order book has a wait window of its own, so two actions are queued before the button is
    // clicked.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& Carteira) {
      Aberto = Carteira.ClassName();
      Carteira.Close();
    });
    TDriverSemJanela::Clica(*R.BtnPedVendas);
  });
  AbreConPosicaoEstoqueVendas(nullptr, {.Familia = "0100"});
  // The 3 of 0100-A in stock B do not count, as B is not available for sale. 0100-B is listed with
  // zero although it has no postings.
  EXPECT_EQ(Estoque, "0100-A|11,00|11,00 0100-B|0,00|0,00");
  EXPECT_EQ(Aberto, "TConCarteiraPedidoSaida");
  QuandoResultado<TConPosicaoEstoqueVendas>([&](TConPosicaoEstoqueVendas& R) {
    TDriverSemJanela::Clica(*R.BtnPedVendas);
    TDriverSemJanela::Clica(*R.BtnPedCompras);
    R.Close();
  });
  // The count is taken just before opening. The screen itself accounts for two windows, the wait
  // and the result, so any form opened by the two buttons would make the difference larger.
  const size_t Antes = Janelas.Mostrados().size();
  AbreConPosicaoEstoqueVendas(nullptr, {.Familia = "9"});
  EXPECT_EQ(Janelas.Mostrados().size(), Antes + 2);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The totals panel of entries and exits, returns apart, with a cancelled
// outgoing invoice in neither the list nor the totals; "&Nota" opens the
// outgoing invoice.
void ConsultasEstoqueTelas::ConfereOperacaoNota() {
  // Shared by the tests of both transports. Entry invoice 500 has a sale item and a return item,
  // told apart by DEVOLUCAO in their fiscal natures. Outgoing invoice 600 has one item, and 601 is
  // the cancelled one with status 'C'.
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (100, 1, 'ALFA', 'S')",
      "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, DEVOLUCAO) values (30, '5102', 'VENDA', 'N')",
      "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, DEVOLUCAO) values (31, '1202', 'DEVOLUCAO', 'S')",
      "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
      " values (500, 1, 100, 500, '2026-03-10')",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL, QUANTIDADEITEM,"
      " VALORTOTAL, VALORICMS, VALORIPI) values (1, 500, 900, 30, 10, 100, 12, 5)",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL, QUANTIDADEITEM,"
      " VALORTOTAL, VALORICMS, VALORIPI) values (2, 500, 900, 31, 1, 10, 1.2, 0)",
      "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, DATAEMISSAO, STATUSNOTA)"
      " values (600, 600, 1, 100, 1, '2026-03-11', 'T')",
      "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, DATAEMISSAO, STATUSNOTA)"
      " values (601, 601, 1, 100, 1, '2026-03-12', 'C')",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADEITEM,"
      " VALORTOTAL, VALORICMS) values (1, 600, 900, 30, 3, 60, 7.2)",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADEITEM,"
      " VALORTOTAL, VALORICMS) values (2, 601, 900, 30, 5, 100, 12)",
  });
  std::vector<std::string> Painel;
  std::string Notas, Aberto;
  QuandoResultado<TConMovtoProdutosOpNota>([&](TConMovtoProdutosOpNota& R) {
    Notas = Mostrados(R.cdsConMovimentoProdutos, {"TIPO", "CODIGONOTA"});
    // The five entry boxes come first and then the five exit boxes. The expected list below
    // depends on this order.
    for (TEdit* E : {R.EdQtdeTotalEntradas, R.EdIcmsEntradas, R.EdIpiEntradas, R.EdTotalNFEntradas,
                     R.EdDevolucoesEntradas, R.EdQtdeTotalSaidas, R.EdIcmsSaidas, R.EdIpiSaidas, R.EdTotalNFSaidas,
                     R.EdDevolucoesSaidas})
      Painel.push_back(E->Text());
    // Moves to the outgoing row, because the button opens the invoice of the current row and the
    // list starts on entry invoice 500.
    R.cdsConMovimentoProdutos.Locate("CODIGONOTA", {TValor::Inteiro32(600)}, 0);
    Janelas.QuandoAbrir([&](TCustomForm& Nota) {
      Aberto = Nota.ClassName();
      Nota.Close();
    });
    TDriverSemJanela::Clica(*R.BtnNota);
  });
  AbreConMovtoProdutosOpNota(nullptr, {.Produto = 900});
  // One row for each invoice item, so invoice 500 appears twice.
  EXPECT_EQ(Notas, "E|500 E|500 S|600");
  // Quantity and ICMS include the return, 10 + 1 = 11 and 12 + 1,20 = 13,20, while the invoice
  // total of 100,00 leaves it out and shows its 10,00 apart. The exits are invoice 600 alone; with
  // 601 the quantity would be 8,00 and the total 160,00.
  EXPECT_EQ(Painel, (std::vector<std::string>{"11,00", "13,20", "5,00", "100,00", "10,00", "3,00", "7,20", "0,00",
                                               "60,00", "0,00"}));
  EXPECT_EQ(Aberto, "TCadNotaFiscalSaida");
}

TEST_F(ConsultasEstoqueTelas, OperacaoNotaTotaisEANota) { ConfereOperacaoNota(); }

// The same screens over the real server on 127.0.0.1 with TLS.
class ConsultasEstoqueTelasTcp : public ConsultasEstoqueTelas {
protected:
  // Only the transport changes. Data, helpers and window handling are inherited, so the expected
  // values can be compared with those of the default transport.
  ConsultasEstoqueTelasTcp() : ConsultasEstoqueTelas(TTransporte::Tcp) {}
};

TEST_F(ConsultasEstoqueTelasTcp, MovimentoESaldosPeloServidor) {
  // Stops the test if the session is not running over TCP, as it could otherwise pass without
  // having used that transport.
  ASSERT_TRUE(Sessao.PorTcp());
  std::string Postagens, Saldos;
  NaSelecaoMovimento([](TSelConMovtoEstoque& S) { TDriverSemJanela::Clica(*S.CKConsolidado); },
                     [&](TConMovtoEstoque& R) {
                       Saldos = Mostrados(R.cdsSaldosEstoque, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO"});
                       Postagens = Mostrados(R.cdsMovimento, {"QUANTIDADE", "SALDOATUAL"});
                     });
  // Consolidated balances have one row for each company and stock, so A appears twice: 11 of
  // company 1 and 7 of company 2.
  EXPECT_EQ(Saldos, "A|11,00 A|7,00 B|3,00");
  EXPECT_EQ(Postagens, "10,00|10,00 4,00|6,00 7,00|7,00 5,00|11,00");
  std::string Posicao;
  QuandoResultado<TConPosicaoEstoqueVendas>([&](TConPosicaoEstoqueVendas& R) {
    Posicao = Mostrados(R.cdsConPosicaoVendas, {"CODIGOPRODUTO", "SALDODISPONIVELVENDAS"});
  });
  AbreConPosicaoEstoqueVendas(nullptr, {.Familia = "0100", .Consolidado = "S"});
  // Consolidated, the two companies' balances in A are added, 11 + 7 = 18. The 3 in B remain
  // outside, as that stock is not for sale.
  EXPECT_EQ(Posicao, "0100-A|18,00 0100-B|0,00");
}

// The stock items of the family for sale only and the balances in stock A
// read through the server: A's 11 and its last entry, 0100-A alone with a
// balance in A.
TEST_F(ConsultasEstoqueTelasTcp, ItensESaldoDoEstoquePeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  std::string Saldos, Entrada, PorEstoque;
  QuandoResultado<TConItemEstoque>([&](TConItemEstoque& R) {
    Saldos = Mostrados(R.cdsSaldosEstoque, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO"});
    Entrada = R.EdUltimaEntrada->Text();
  });
  // The filters are passed directly, with no period given. "S" has the same effect as checking the
  // box on the selection.
  AbreConItemEstoque(nullptr, {.Familia = "0100", .DisponivelVendas = "S"});
  EXPECT_EQ(Saldos, "A|11,00");
  EXPECT_EQ(Entrada, "03/03/2026  6,00  UN  5,00");
  QuandoResultado<TConsultaPorEstoque>([&](TConsultaPorEstoque& R) {
    PorEstoque = Mostrados(R.cdsProdutosInventario, {"CODIGOPRODUTO", "SALDOATUAL"});
  });
  AbreConsultaPorEstoque(nullptr, {.Estoque = 901, .DataBase = Date()});
  EXPECT_EQ(PorEstoque, "0100-A|11,00");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// The other parties' stock and the invoice-operation query over the server.
TEST_F(ConsultasEstoqueTelasTcp, TerceirosPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereTerceiros();
}

TEST_F(ConsultasEstoqueTelasTcp, OperacaoNotaPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereOperacaoNota();
}

}  // namespace
