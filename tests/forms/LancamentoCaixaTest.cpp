// The cash register's receipt form over the server, by keys and clicks: the
// open routine's checks with their messages and no form, the desk shown
// open with its batch's money or closed, the shortcut keys by their
// buttons, the orders selected and shown, the receivable plan with the
// discount shared over the orders, worked by hand, and the desk's cash
// operations with the rows they write.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "regras/faturamento/RotinasNota.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 "FRENTE" of company 1 with an open batch of the administrator
// (money 100.00 in, 20.00 withdrawn) and desk 3 of company 2; series 61
// printed on form 1, series 62 without a form; the withdrawal account 7.
// The administrator may receive (movement kind 2). Customer 8's orders
// (number, net): 21 (100.00), 22 (50.00), 12, 7 and 30 (10.00 each).
class LancamentoCaixaTela : public ::testing::Test {
protected:
  // Runs once per test and writes the rows every derived fixture builds on. A derived SetUp calls
  // this one first, because its own rows refer to company 1, desk 1, batch 90 and customer 8. The
  // order inside matters: companies before their desks, the batch before its movements, and the
  // station's desk and series last.
  void SetUp() override {
    // The running money follows from the two movements of batch 90: kind 1 adds 100.00 and kind 3
    // takes 20.00 away, so the form shows 80,00. CAIXA.SALDODINHEIRO stays 0, which keeps the
    // desk's stored money apart from the open batch's money in the checks.
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (3, 2, 3, 'OUTRA', 0)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (62, 1, 62)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA) values (1, 1, 7)"
        " matching (FK_EMPRESAS)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (91, 90, 3, 1, 20)",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
    });
    // An order's key is its number plus 100, so 21 is key 121; the tests use the number on the
    // screen and the key in SQL. The rows go in out of number order, so a picker or list that
    // merely kept the insertion order would fail the checks for "7 12 30".
    for (const auto& [Pk, Numero, Total] : std::vector<std::tuple<int, int, const char*>>{
             {121, 21, "100"}, {122, 22, "50"}, {112, 12, "10"}, {107, 7, "10"}, {130, 30, "10"}})
      Sessao.Executa(
          {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
           " TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR) values (" +
           std::to_string(Pk) + ", 1, 8, " + std::to_string(Numero) + ", 2, " + Total + ", " + Total + ", 0)"});
    // The settings were just changed by SQL, behind the client's back, so they are loaded again
    // before a form can read them. Tests that update CONFIGURACAOLOJA for a setting the client
    // holds repeat this call after the update.
    RecarregaConfiguracaoLoja();
    Estacao(1, 61);
  }
  // Desk and series are station settings and the routine opener is global, so both would carry
  // over into the next test. Putting AbreRotinaPorNome back also drops the lambdas of the F-key
  // tests, which hold references to locals of a test that has ended.
  void TearDown() override {
    Estacao(0, 0);
    DefineAberturaRotinas(AbreRotinaPorNome);
  }
  // Sets the two station values that the opening routine checks before showing the form. A 0
  // stands for none: desk 0 gives "Caixa não selecionado." and series 0 gives the message about
  // the undefined series.
  static void Estacao(int Caixa, int Serie) {
    GravaCaixaSelecionado(Caixa);
    GravaIniInteiro("Client", "SerieNota", Serie);
  }
  // The routine run with the form driven by Acao, then closed; false when no form showed.
  bool NaTela(const std::function<void(TLancamentoCaixa&)>& Acao) {
    // Set inside the window handler after the cast has succeeded, so true means that a form of the
    // expected type was shown, not merely that the routine returned.
    bool Abriu = false;
    // The handler has to be queued before the routine is called, because the form is shown and
    // driven inside that call. Acao may queue further handlers for the windows the form itself
    // opens, and they are taken in the order they were queued.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto* L = dynamic_cast<TLancamentoCaixa*>(&F);
      ASSERT_NE(L, nullptr);
      Abriu = true;
      Acao(*L);
      // Closing lets the routine return, so the checks a test makes after NaTela see the database
      // with the form gone. Unless Acao confirmed the receipt or ran a desk operation, nothing has
      // been written by then.
      F.Close();
    });
    AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
    return Abriu;
  }
  // The message the routine raised, with no form shown.
  static std::string Recusa() {
    // The routine's refusals arrive as exceptions rather than as messages in Roteiro, so they are
    // caught here. An opening that goes through gives an empty string, which matches none of the
    // expected messages and makes the comparison fail.
    try {
      AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
    } catch (const std::exception& E) {
      return E.what();
    }
    return {};
  }
  static TWinControl& Controle(TCustomForm& F, const char* Nome) { return ControleDoForm(F, Nome); }
  // A lookup is enabled by its edit.
  static bool Habilitado(TCustomForm& F, const char* Nome) {
    // The lookup is a compound control and its state is read from the edit inside it; other
    // controls answer for themselves. Tests should ask through here, since asking the combo
    // directly would check a different flag.
    TWinControl& C = Controle(F, Nome);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C)) return Combo->Edit()->Enabled();
    return C.Enabled();
  }
  static std::string Texto(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text();
  }
  static std::string Valor(TCustomForm& F, const char* Nome) {
    // Reads the number behind the control, not its display, and writes it with two decimals and a
    // point: "100.00". Texto gives the formatted text with a comma instead, as in "80,00", so the
    // two helpers need differently written expectations.
    return dynamic_cast<TKvCustomEditNum&>(Controle(F, Nome)).LeAsBCD().ComEscala(2).ParaTexto();
  }
  // The orders marked on the picker by their rows (1 the first), confirmed by Enter.
  void MarcaNoSeletor(TCustomForm& F, const std::vector<int>& Linhas) {
    // The keys only move down, so Linhas must be in ascending order. For {1, 2, 4, 5} they are
    // Space, Down, Space, Down twice, Space, Down, Space, then Enter. Space toggles, so a row that
    // comes already marked is unmarked by being listed.
    Janelas.QuandoAbrir([Linhas](TCustomForm& S) {
      int Atual = 1;
      for (int L : Linhas) {
        for (; Atual < L; ++Atual) TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      }
      TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
      (void)S;
    });
    // The click opens the picker and comes back after it has been confirmed, so the handler above
    // must already be queued and the caller can check the selection right away.
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).BtnAdicional());
  }
  // A dataset's column on every row, joined by spaces.
  static std::string Coluna(TClientDataSet& D, const char* Campo) {
    // Walks the dataset to its end and leaves the cursor there, so a test that then needs a given
    // row calls First() or Last() itself. Decimal fields are brought to two places. Empty values
    // at the start leave no trace: two rows without a value give "", not a space.
    std::string T;
    for (D.First(); !D.Eof(); D.Next()) {
      const TField& C = D.FieldByName(Campo);
      T += (T.empty() ? "" : " ") +
           (C.DataType() == TFieldType::ftBCD ? C.AsBCD().ComEscala(2).ParaTexto() : C.AsString());
    }
    return T;
  }

  // Questions count as messages here, since Roteiro keeps both. With nothing shown yet it answers
  // "nenhuma", which avoids back() on an empty vector and makes a failed comparison readable.
  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "nenhuma" : T.back();
  }

  // The three members are built in this order and destroyed in reverse, so the message script and
  // the window driver are gone before the session is.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(LancamentoCaixaTela, VerificacoesDeInicio) {
  // The cases run on one database and their changes add up, so their order is part of the test.
  // The fifth removes the withdrawal account and the sixth has to put 7 back first, or the
  // account's message would hide the one about the other user's batch.
  const struct {
    const char* Caso;
    int Caixa, Serie;
    std::vector<std::string> Antes;
    const char* Mensagem;
  } Casos[] = {
      {"sem caixa na estação", 0, 61, {}, "Caixa não selecionado."},
      {"caixa de outra empresa", 3, 61, {}, "Caixa não selecionado."},
      {"série 0", 1, 0, {}, "Serie da Nota para faturamento do caixa não definida."},
      {"série sem formulário",
       1,
       62,
       {},
       "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota."},
      {"sem conta da sangria",
       1,
       61,
       {"update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = null where FK_EMPRESAS = 1"},
       "Conta Corrente para a Sangria do Caixa não definida."},
      {"lote aberto por outro usuário",
       1,
       61,
       {"update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = 7 where FK_EMPRESAS = 1",
        "update LOTEMOVIMENTOCAIXA set FK_USUARIOS = 10 where PK = 90"},
       "Este Caixa encontra-se aberto por outro usuário"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The SQL of the case goes before the reload and the station's values, so the routine starts
    // from the state the case describes. The first four cases change the station alone and have no
    // SQL.
    if (!C.Antes.empty()) Sessao.Executa(C.Antes);
    RecarregaConfiguracaoLoja();
    Estacao(C.Caixa, C.Serie);
    EXPECT_EQ(Recusa(), C.Mensagem);
  }
  // Checked once after the six refusals: the driver lists no window shown, so the checks end the
  // routine before a form is created on the screen.
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

// The batch belongs to user 1, who is the session's user, so it opens as that user's own. The
// state checked here is the selection: desk operations and order lookup enabled, the plan's fields
// and the confirmation disabled until a receipt starts.
TEST_F(LancamentoCaixaTela, MesmoUsuarioVeOCaixaAbertoComOSaldo) {
  EXPECT_TRUE(NaTela([](TLancamentoCaixa& F) {
    EXPECT_EQ(F.Caption(), "Lançamento de Caixa - Caixa: 1 - FRENTE");
    EXPECT_EQ(dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(), "Caixa\r\nAberto");
    EXPECT_EQ(Controle(F, "ECStatusCaixa").Font()->Color(), clGreen);
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "80,00");
    // An open desk cannot be opened again. The closed desk's test checks the reverse, with the
    // opening button enabled and the operations disabled.
    EXPECT_FALSE(Habilitado(F, "BtnAbertura"));
    for (const char* Nome : {"BtnAvulso", "BtnSangria", "BtnReforco", "BtnMovimento", "BtnFechamento", "BtnSaldos",
                             "DbLCBPedidos", "BtnRecebimento", "BtnPedidos"})
      EXPECT_TRUE(Habilitado(F, Nome)) << Nome;
    for (const char* Nome : {"BtnConfirma", "BtnCancela", "DbLCBCondicaoPagamento", "dbENDesconto"})
      EXPECT_FALSE(Habilitado(F, Nome)) << Nome;
    // The focus may be reported by the combo or by the edit inside it, so either counts as being
    // on the order field.
    EXPECT_TRUE(Controle(F, "DbLCBPedidos").Focused() ||
                dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).Edit()->Focused());
  }));
}

TEST_F(LancamentoCaixaTela, CaixaFechadoSoAbreOuAtalhos) {
  // The movements name the batch and so are deleted first. With no open batch left for desk 1, the
  // routine still shows the form, but as closed, because a missing batch is not among its
  // refusals.
  Sessao.Executa({"delete from MOVIMENTOCAIXA", "delete from LOTEMOVIMENTOCAIXA"});
  EXPECT_TRUE(NaTela([](TLancamentoCaixa& F) {
    EXPECT_EQ(dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(), "Caixa\r\nFechado");
    EXPECT_EQ(Controle(F, "ECStatusCaixa").Font()->Color(), clRed);
    EXPECT_TRUE(Habilitado(F, "BtnAbertura"));
    EXPECT_TRUE(Controle(F, "BtnAbertura").Focused());
    // The customer button needs no open batch, so it stays usable on a closed desk, unlike the
    // receiving and cash buttons listed below.
    EXPECT_TRUE(Habilitado(F, "BtnClientes"));
    for (const char* Nome : {"BtnAvulso", "BtnSangria", "BtnSaldos", "BtnMovimento", "DbLCBPedidos", "BtnRecebimento",
                             "BtnConfirma", "EDDataEmissao"})
      EXPECT_FALSE(Habilitado(F, Nome)) << Nome;
  }));
}

// Each F-key presses its button only while the button is enabled and Alt is not held.
TEST_F(LancamentoCaixaTela, TeclasDeFuncaoPelosBotoes) {
  std::vector<std::string> Abertas;
  // Takes the place of the opener so that the registration forms are noted instead of shown. The
  // form under test must still go to AbreRotinaPorNome, or NaTela would open nothing. A note is
  // the routine's name and its first value, as in "AbreCadClientes 0".
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreLancamentoCaixa") return AbreRotinaPorNome(Rotina, Dono, V);
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))));
    return 0;
  });
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    // Function keys are written as an offset from F1, so F1 + 1 is F2. Alt goes first, while the
    // list is still empty, so a wrongly accepted Alt+F2 cannot be mistaken for the plain key that
    // follows.
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1, ssAlt);
    EXPECT_TRUE(Abertas.empty());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1);
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 2);
    EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadClientes 0", "AbreCadFornecedores 0"}));
    // The key must respect the state of its button: with the customer button disabled the same F2
    // adds nothing and the list keeps its two entries.
    Controle(F, "BtnClientes").SetEnabled(false);
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1);
    EXPECT_EQ(Abertas.size(), 2u);
  }));
}

TEST_F(LancamentoCaixaTela, EscNoPedidoPerguntaAntesDeSair) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    // The answer is queued before the key, because the question is asked and answered while the
    // key is being handled. "Não" leaves ModalResult at 0 and the form open; "Sim" sets mrCancel,
    // which is how the form leaves.
    Roteiro.Responde("Não");
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(F.ModalResult(), 0);
    EXPECT_EQ(UltimaMensagem(), "Deseja abandonar tela do Caixa ?");
    Roteiro.Responde("Sim");
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(F.ModalResult(), mrCancel);
  }));
}

TEST_F(LancamentoCaixaTela, PedidosSelecionadosMostrados) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    // One order typed: its customer and net.
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    // With one order the box names the customer, and with several it lists their numbers joined by
    // "/", as checked further down. The value beside it is the sum of the net totals in both
    // cases.
    EXPECT_EQ(Texto(F, "ECPedidos"), "CLIENTE DO CAIXA");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "100.00");
    // Another typed replaces it without a question.
    DigitaNoForm(F, "DbLCBPedidos", "22", "BtnRecebimento");
    EXPECT_EQ(Texto(F, "ECPedidos"), "CLIENTE DO CAIXA");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "50.00");
    // One typed order replacing another raised no question. The question asked later depends on
    // there being several orders, which a typed one would throw away.
    EXPECT_TRUE(Roteiro.Textos().empty());
    // Orders 12, 7 and 30 picked (rows by number: 7, 12, 21, 22, 30; 22
    // comes marked and is unmarked): in number order.
    MarcaNoSeletor(F, {1, 2, 4, 5});
    // Order 22 came marked from the typed selection and row 4 toggled it off, which leaves rows 1,
    // 2 and 5. Their values of 10.00 give the 30.00 checked below.
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "7 12 30");
    EXPECT_EQ(Texto(F, "ECPedidos"), "7/12/30");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "30.00");
    // With three selected, the one typed asks; "Não" keeps them.
    Roteiro.Responde("Não");
    // The refused order must leave no trace: after "Não" the three numbers are still shown. After
    // "Sim", order 22 takes the place of the whole selection instead of joining it.
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Já existem pedidos selecionados. Confirma este pedido ?"});
    EXPECT_EQ(Texto(F, "ECPedidos"), "7/12/30");
    Roteiro.Responde("Sim");
    DigitaNoForm(F, "DbLCBPedidos", "22", "BtnRecebimento");
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "22");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "50.00");
  }));
}

// Company 2 of the same group and 4 of another; orders (number, company,
// situation, net): 41 (2, 2, 20.00), 42 (4, 2, 20.00), 43 (1, 2, 0.00), 44 (1, 1, 20.00).
TEST_F(LancamentoCaixaTela, PedidosOferecidosNaPesquisa) {
  // Company 2 joins group 1 so that its order is offered at company 1's desk, while company 4 is
  // created in group 2 to be left out. The base fixture creates company 2 without a group.
  Sessao.Executa({"update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 2",
                  "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
                  "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (4, 4, 'OUTRA', 2)"});
  // The number is the key minus 100 here too, so 141 is order 41. Orders 42, 43 and 44 each differ
  // from an acceptable order in one point: the group, a net of 0.00, and the situation.
  for (const auto& [Pk, Empresa, Situacao, Total] : std::vector<std::tuple<int, int, int, const char*>>{
           {141, 2, 2, "20"}, {142, 4, 2, "20"}, {143, 1, 2, "0"}, {144, 1, 1, "20"}})
    Sessao.Executa(
        {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
         " TOTALLIQUIDO) values (" +
         std::to_string(Pk) + ", " + std::to_string(Empresa) + ", 8, " + std::to_string(Pk - 100) + ", " +
         std::to_string(Situacao) + ", " + Total + ")"});
  // Types the number and looks at the key the lookup holds afterwards, with 0 meaning that it
  // found no such order. Since 41 is accepted just before 42 is tried, the false for 42 also shows
  // that the previous key is not kept.
  const auto Oferecido = [&](TCustomForm& F, const char* Numero) {
    DigitaNoForm(F, "DbLCBPedidos", Numero, "BtnRecebimento");
    return ChaveEscolhida(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos"))) != 0;
  };
  // The store's approval setting changes the answer for order 44 alone. It is in situation 1 and
  // is offered when approval is "N" and left out when it is "S"; the other three answer the same
  // in both rounds.
  for (const char* Aprovacao : {"S", "N"}) {
    SCOPED_TRACE(Aprovacao);
    Sessao.Executa(
        {std::string("update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = '") + Aprovacao + "' where FK_EMPRESAS = 1"});
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      EXPECT_TRUE(Oferecido(F, "41"));
      EXPECT_FALSE(Oferecido(F, "42"));
      EXPECT_FALSE(Oferecido(F, "43"));
      EXPECT_EQ(Oferecido(F, "44"), std::string(Aprovacao) == "N");
    }));
  }
}

TEST_F(LancamentoCaixaTela, ReceberSemPedidoOuSemDireito) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    EXPECT_EQ(UltimaMensagem(), "Nenhum Pedido de Venda selecionado");
    // The right is taken away while the form is open, and the click is still refused, so it is
    // looked up when the receipt starts and not just when the form opens. An order is selected
    // first, or the message about no order would come up instead.
    Sessao.Executa({"delete from OPERADORPORTIPOMOVIMENTO"});
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    EXPECT_EQ(UltimaMensagem(), "Usuário sem direito à efetuar Recebimentos.");
    // A refused receipt leaves the form in the selection, with nothing to confirm.
    EXPECT_FALSE(Habilitado(F, "BtnConfirma"));
  }));
}

// F6 opens the order form on the one order of the company selected, else on
// none; an order the express form answers is received at once.
TEST_F(LancamentoCaixaTela, F6AbreOPedidoERecebeORespondido) {
  std::vector<std::string> Abertas;
  // What the replaced opener answers to the form: 0 for no order, or the key of the order made
  // there. The form reads it when F6 returns, so the test changes it between key presses.
  int Resposta = 0;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreLancamentoCaixa") return AbreRotinaPorNome(Rotina, Dono, V);
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))));
    return Resposta;
  });
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    // Order 21 comes marked and its row is not touched, so rows 1 and 2 join it and three orders
    // are selected. With more than one there is no single order to open, and F6 passes 0 instead
    // of 121.
    MarcaNoSeletor(F, {1, 2});
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadPedidoVendaReduzido 121", "AbreCadPedidoVendaReduzido 0"}));
    // The setting is changed with the form open and takes effect at the next F6, once the client's
    // settings are loaded again; the form need not be reopened.
    Sessao.Executa({"update CONFIGURACAOLOJA set USAPEDIDOEXPRESSONOCAIXA = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    // The key of order 22. The three selected orders still make F6 pass 0, and the answered order
    // then takes the place of all three.
    Resposta = 122;
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    EXPECT_EQ(Abertas.back(), "AbreCadPedidoVendaExpresso 0");
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "22");
    // The answer starts the receipt without a click on its button: confirmation enabled, order
    // lookup disabled, and a plan of one installment of 50.00 already built.
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
    EXPECT_FALSE(Habilitado(F, "DbLCBPedidos"));
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "50.00");
    // During the receipt F6 does nothing.
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    // The count stays at the two openings of the reduced form and the one of the express form,
    // since the last F6 was pressed while receiving.
    EXPECT_EQ(Abertas.size(), 3u);
  }));
}

// F9: the orders made from quotations 60 (40.00) and 50 (100.00) join the
// order already selected, without a question, the last made shown; with the
// store's EmitirOrcamentoNaGravacao their print selection opens.
TEST_F(LancamentoCaixaTela, F9AcrescentaOsPedidosGerados) {
  // The two quotations differ in situation (1 and 2) and in key order against value, and each has
  // one item matching its total: 4 x 10.00 = 40.00 and 2 x 50.00 = 100.00.
  Sessao.Executa(
      {"update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = 'N', EMITIRORCAMENTONAGRAVACAO = 'S' where FK_EMPRESAS = 1",
       "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
       " values (1, 1, 6, 'S', 100)",
       "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, FK_SITUACAOORCAMENTO,"
       " TOTALPAGAR, VALORBRUTO) values (60, 1, 8, 60, current_date, 1, 40, 40)",
       "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, FK_SITUACAOORCAMENTO,"
       " TOTALPAGAR, VALORBRUTO) values (50, 1, 8, 50, current_date, 2, 100, 100)",
       "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
       " VALORTOTALITEM) values (601, 60, 1, 'BANCO', 4, 10, 40)",
       "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
       " VALORTOTALITEM) values (501, 50, 1, 'MESA', 2, 50, 100)"});
  RecarregaConfiguracaoLoja();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    // The first window F9 brings up is the list of quotations. Space marks the first row, Down and
    // Space mark the second, and the confirmation makes one order from each.
    Janelas.QuandoAbrir([](TCustomForm& G) {
      TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
      TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      TDriverSemJanela::Clica(ControleDoForm(G, "BtnConfirma"));
    });
    std::string Impressao;
    // The second window, taken by the second handler, is the print selection. Its caption is kept
    // as proof that it opened, and it is closed without printing.
    Janelas.QuandoAbrir([&](TCustomForm& S) {
      Impressao = S.Caption();
      S.Close();
    });
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 8);
    // The new orders' numbers are read back instead of being written into the test. The inner
    // query sorts them, so the list can be compared with the form's orders, which are in number
    // order.
    const std::string Novos = Sessao.Valor(
        "select list(NUMEROPEDIDOVENDA, ' ') from (select NUMEROPEDIDOVENDA from"
        " PEDIDOVENDA where FK_ORCAMENTO is not null order by NUMEROPEDIDOVENDA)");
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "21 " + Novos);
    // Order 21's 100.00 plus the 40.00 and 100.00 of the two new orders. A replaced selection
    // would show 140.00.
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "240.00");
    // The last key answered: the order made last.
    const std::string Ultimo = Sessao.Valor(
        "select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = (select max(PK)"
        " from PEDIDOVENDA where FK_ORCAMENTO is not null)");
    // The last order made is taken as the one with the highest key, and the lookup must show its
    // number although the selection holds three orders.
    EXPECT_EQ(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).LeText(), Ultimo);
    EXPECT_FALSE(Impressao.empty());
  }));
  // No message at all: the orders made by F9 join the selection without the question that a typed
  // order raises when several are selected.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// Conditions 5 (3 installments, 5 %) and 6 (one installment, no percentage).
class LancamentoCaixaPlano : public LancamentoCaixaTela {
protected:
  // Adds to the base rows, so the base SetUp runs first. The two conditions differ in what they do
  // to a typed discount: 5 brings its own 5 %, and 6 has 0 and leaves the typed one alone.
  void SetUp() override {
    LancamentoCaixaTela::SetUp();
    Sessao.Executa(
        {"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " UTILIZATITULOSRECEBER) values (5, 1, 5, '30/60/90 COM 5%', 3, 5, 'S')",
         "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " UTILIZATITULOSRECEBER) values (6, 1, 6, 'A VISTA', 1, 0, 'S')"});
  }
  // The receipt started on the orders of those picker rows.
  void Recebe(TLancamentoCaixa& F, const std::vector<int>& Linhas) {
    // Rows count the offered orders by number: 7, 12, 21, 22, 30, and in the derived fixtures 31,
    // 41 and 42 as rows 6, 7 and 8. An order added with a number in between would shift the rows
    // used by the tests.
    MarcaNoSeletor(F, Linhas);
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
  }
  // The plan's header in one string, in the order percentage, discount, installments, value before
  // the discount, total. "10.00 15.00 1 150.00 135.00" reads as 10 % of 150.00 in one installment.
  static std::string Cabecalho(TLancamentoCaixa& F) {
    TClientDataSet& C = F.cdsTempTitulosReceber;
    return C.FieldByName("PercentualDesconto").AsBCD().ComEscala(2).ParaTexto() + " " +
           C.FieldByName("ValorDesconto").AsBCD().ComEscala(2).ParaTexto() + " " +
           C.FieldByName("QuantidadeParcelas").AsString() + " " +
           C.FieldByName("ValorOriginal").AsBCD().ComEscala(2).ParaTexto() + " " +
           C.FieldByName("ValorTotal").AsBCD().ComEscala(2).ParaTexto();
  }
};

TEST_F(LancamentoCaixaPlano, DescontoRateadoPelosPedidos) {
  // The cases set out where rounding goes and which percentage wins. A discount of 1.00 over three
  // orders of 10.00 gives 0.33, 0.33 and 0.34, the last order taking the remainder, so the titles
  // are 9.67, 9.67 and 9.66. A discount typed as a value leaves the percentage at 0.00.
  const struct {
    const char* Caso;
    std::vector<int> Linhas;  // picker rows: 7, 12, 21, 22, 30
    const char *Condicao, *Campo, *Digitado;
    const char *Cabecalho, *Cotas, *Titulos, *TotalTela;
  } Casos[] = {
      {"10 % digitados",
       {3, 4},
       "",
       "dbENDesconto",
       "10",
       "10.00 15.00 1 150.00 135.00",
       "10.00 5.00",
       "90.00 45.00",
       "135,00"},
      {"1,00 digitado em valor",
       {1, 2, 5},
       "",
       "DBENValorDesconto",
       "1",
       "0.00 1.00 1 30.00 29.00",
       "0.33 0.33 0.34",
       "9.67 9.67 9.66",
       "29,00"},
      {"condição de 5 % sobre 10 % digitados",
       {3, 4},
       "5",
       "dbENDesconto",
       "10",
       "5.00 7.50 3 150.00 142.50",
       "5.00 2.50",
       "95.00 47.50",
       "142,50"},
      {"condição sem percentual mantém 10 %",
       {3},
       "6",
       "dbENDesconto",
       "10",
       "10.00 10.00 1 100.00 90.00",
       "10.00",
       "90.00",
       "90,00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      Recebe(F, C.Linhas);
      // An empty condition skips the lookup and leaves the plan at its one installment.
      if (*C.Condicao) DigitaNoForm(F, "DbLCBCondicaoPagamento", C.Condicao, "dbENQuantidadeParcelas");
      // The discount is typed after the condition, and the result shows which one prevails: under
      // condition 5 the typed 10 % becomes 5 % again, 7.50 of 150.00 shared as 5.00 and 2.50.
      // Under condition 6, with 0 %, the typed 10 % stands.
      DigitaNoForm(F, C.Campo, C.Digitado, "dbENQuantidadeParcelas");
      EXPECT_EQ(Cabecalho(F), C.Cabecalho);
      EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcValorDescontoTitulo"), C.Cotas);
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "VALORTOTAL"), C.Titulos);
      EXPECT_EQ(Utf8::Apara(Texto(F, "dbENValorParcelamento")), C.TotalTela);
    }));
  }
  // The titles checked above exist in the form's datasets alone. None of the four receipts was
  // confirmed before its form closed, so the table is still empty.
  EXPECT_EQ(Sessao.Valor("select count(*) from TITULOPAGARRECEBER"), "0");
}

// Three installments per title (95.00: 31.67, 31.67, 31.66; 47.50: 15.83,
// 15.83, 15.84) summed per number: 47.50 each; without the store's
// FinanceiroPeloPedido the titles name no order, history nor document.
TEST_F(LancamentoCaixaPlano, ParcelasSomadasPorNumero) {
  // The setting is about what the titles say, not what they are worth, so both rounds expect the
  // same values and differ in the order key, the document and the history text.
  for (const char* Financeiro : {"N", "S"}) {
    SCOPED_TRACE(Financeiro);
    Sessao.Executa(
        {std::string("update CONFIGURACAOLOJA set FINANCEIROPELOPEDIDO = '") + Financeiro + "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      Recebe(F, {3, 4});
      DigitaNoForm(F, "DbLCBCondicaoPagamento", "5", "dbENQuantidadeParcelas");
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "VALORTOTAL"), "95.00 47.50");
      // The installments shown belong to the current title, and Coluna left the titles at their
      // end. Without this step the installments of the second title would be read instead of the
      // first's.
      F.cdsTitulosPagarReceber.First();
      EXPECT_EQ(Coluna(F.cdsParcelasPagarReceber, "NUMERODAPARCELA"), "1 2 3");
      // 95.00 / 3 rounds to 31.67; two of those leave 31.66 for the last. For the second title
      // 47.50 / 3 rounds down to 15.83 and the last installment rises to 15.84, so each title
      // still adds up exactly.
      EXPECT_EQ(Coluna(F.cdsParcelasPagarReceber, "VALORTOTAL"), "31.67 31.67 31.66");
      F.cdsTitulosPagarReceber.Last();
      EXPECT_EQ(Coluna(F.cdsParcelasPagarReceber, "VALORTOTAL"), "15.83 15.83 15.84");
      EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "NUMERODAPARCELA"), "1 2 3");
      // The customer pays by installment number, not by title: 31.67 + 15.83 = 47.50 for the first
      // two, and 31.66 + 15.84 = 47.50 for the third, where the two remainders cancel out.
      EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "47.50 47.50 47.50");
      const bool Sim = std::string(Financeiro) == "S";
      // With the setting at "N" both titles have no order, and two empty values come out of Coluna
      // as "".
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "FK_PEDIDOVENDA"), Sim ? "121 122" : "");
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "DOCUMENTO"), Sim ? "21 22" : "");
      F.cdsTitulosPagarReceber.First();
      EXPECT_EQ(F.cdsTitulosPagarReceber.FieldByName("DESCRICAOHISTORICO").AsString(),
                Sim ? "TITULO A RECEBER REFERENTE PEDIDO 21" : "");
      // Cancelled: back to the selection, the orders dropped.
      TDriverSemJanela::Clica(Controle(F, "BtnCancela"));
      EXPECT_TRUE(F.cdsPedidosVenda.IsEmpty());
      EXPECT_EQ(Texto(F, "ECPedidos"), "");
      EXPECT_TRUE(Habilitado(F, "DbLCBPedidos"));
      EXPECT_FALSE(Habilitado(F, "BtnConfirma"));
    }));
  }
  // The cancelled receipts wrote no installment in either round.
  EXPECT_EQ(Sessao.Valor("select count(*) from PARCPAGARRECEBER"), "0");
}

// Order 31 of 300.00 on condition 8 (three installments of 100.00, no
// discount); bank 1, card administrator 1 and sales return 1 of 30.00.
class LancamentoCaixaPagamento : public LancamentoCaixaPlano {
protected:
  // Everything a payment row may point to: a bank for cheques, an administrator accepting credit
  // and debit, and a return of customer 8 with 30.00 of balance. Conditions 8 and 10 both give
  // three installments of order 31; 10 also brings payment kind 6, so its payments start with the
  // kind filled in.
  void SetUp() override {
    LancamentoCaixaPlano::SetUp();
    Sessao.Executa(
        {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (131, 1, 8, 31, 2, 300, 300, 0)",
         "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " UTILIZATITULOSRECEBER) values (8, 1, 8, '30/60/90', 3, 0, 'S')",
         "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO) values (1, 1, 'BANCO UM')",
         "insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, CARTAOCREDITO, CARTAODEBITO)"
         " values (1, 1, 1, 'CARTOES UM', 'S', 'S')",
         "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, IDENTIFICACAO, SALDO, CANCELADO)"
         " values (1, 1, 8, 1, current_date, 'TROCA', 30, 'N')",
         "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " FK_TIPOPAGAMENTORECEBIMENTO, UTILIZATITULOSRECEBER) values (10, 1, 10, 'BOLETO 30/60/90', 3, 0, 6, 'S')"});
  }
  // The receipt of order 31 on condition 8 (or another of three installments).
  void RecebeTres(TLancamentoCaixa& F, const char* Condicao = "8") {
    // Row 6 is order 31, the highest number offered in this fixture. With condition 8 or 10 the
    // plan is 3 x 100.00; a condition of one installment gives a single 300.00, despite the
    // helper's name.
    Recebe(F, {6});
    DigitaNoForm(F, "DbLCBCondicaoPagamento", Condicao, "dbENQuantidadeParcelas");
  }
  static void Clica(TCustomForm& F, const char* Botao) { TDriverSemJanela::Clica(Controle(F, Botao)); }
  // The text typed over the field's, then Tab as the user leaves it.
  static void DigitaETab(TCustomForm& F, const char* Nome, const std::string& Texto) {
    // Focus, selection and Tab go through the controls, so whatever the form checks when a field
    // is left has run by the time this returns. The selection makes the typed text replace the
    // proposed value instead of being inserted into it.
    TWinControl& C = Controle(F, Nome);
    F.FocusControl(&C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&C))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static std::string Linha(TLancamentoCaixa& F) {
    // Reads the payment row under the cursor without moving it, so it also works on a row still
    // being inserted. The parts are installment number, payment kind and value. A kind not chosen
    // yet leaves two spaces, as in "1  100.00".
    TClientDataSet& B = F.cdsTempBaixas;
    return B.FieldByName("CalcNumeroParcela").AsString() + " " + B.FieldByName("CalcFK_TipoPagamento").AsString() +
           " " + B.FieldByName("CalcValorParcela").AsBCD().ComEscala(2).ParaTexto();
  }
};

// Installment 1 of 100.00: 60.00 then 40.00 in money, the change of what
// was handed over, a paid value above the open amount, and deleting rows.
TEST_F(LancamentoCaixaPagamento, DinheiroTrocoEParcelaSeguinte) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "100.00 100.00 100.00");
    Clica(F, "BtnInclueRecebimento");
    // A new row proposes the first installment with an open amount and the whole of that amount,
    // and leaves the payment kind to be chosen.
    EXPECT_EQ(Linha(F), "1  100.00");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    DigitaETab(F, "DbENValorParcela", "60");
    DigitaETab(F, "DbENValorRecebidoGrande", "60");
    Clica(F, "BtnGravaRecebimento");
    // The next row: what is left of installment 1, in money again.
    EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsInsert);
    // 100.00 less the 60.00 just saved. Saving opened this row by itself, still on installment 1,
    // and carried the money kind over, so only the received amount has to be typed next.
    EXPECT_EQ(Linha(F), "1 1 40.00");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    // 30 is below the 40.00 to be paid and is refused; 50 is accepted in its place and gives 50.00
    // - 40.00 = 10.00 of change. Change belongs to money handed over and does not alter the value
    // paid.
    DigitaETab(F, "DbENValorRecebidoGrande", "30");
    EXPECT_EQ(UltimaMensagem(), "O valor recebido não pode ser inferior ao valor a pagar.");
    DigitaETab(F, "DbENValorRecebidoGrande", "50");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcValorTroco").AsBCD().ComEscala(2).ParaTexto(), "10.00");
    Clica(F, "BtnGravaRecebimento");
    // 60.00 + 40.00 settled installment 1, so the next row moves on to installment 2 with its full
    // 100.00.
    EXPECT_EQ(Linha(F), "2 1 100.00");
    DigitaETab(F, "DbENValorParcela", "150");
    EXPECT_EQ(UltimaMensagem(), "O valor a ser pago não pode ser maior que o valor em aberto da Parcela.");
    // The refused 150 is not left in the field: the value goes back to the open amount of the
    // installment.
    EXPECT_EQ(Valor(F, "DbENValorParcela"), "100.00");
    // Drops the row being inserted, not a saved payment: the two rows of installment 1 remain and
    // their 100.00 stays counted.
    Clica(F, "BtnCancelaRecebimento");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "100.00 0.00 0.00");
    // Only the last row may go.
    Clica(F, "BtnPrimeiroRecebimento");
    // Payments are removed from the last one backwards. The first row is refused while a later one
    // exists, and both rows are still there afterwards.
    Clica(F, "BtnExclueRecebimento");
    EXPECT_EQ(UltimaMensagem(),
              "Existem recebimento de parcelas posteriores a esta, deve-se primeiro exluir as posteriores");
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 2);
    Clica(F, "BtnUltimoRecebimento");
    Roteiro.Responde("Sim");
    Clica(F, "BtnExclueRecebimento");
    // Deleting the last row gives its 40.00 back to installment 1, whose paid amount falls from
    // 100.00 to 60.00 along with it.
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "60.00");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "60.00 0.00 0.00");
  }));
}

// A cheque: its issuer the first order's customer, its issue date not before
// the receipt, its date for deposit on a Sunday postponed to Monday (the
// installment's forecast with it, its due date on the Sunday), and the next
// cheque's number.
TEST_F(LancamentoCaixaPagamento, ChequeComDatasENumeroSeguinte) {
  // The dates are built from the billing date the form works with, not from fixed days, so the
  // test holds on whatever day it runs.
  const TDateTime Hoje = DataFaturamentoAtual();
  // The search for a Sunday (day 1 of DayOfWeek) starts tomorrow and ends within seven days.
  // Starting tomorrow matters: the cheque is issued on Hoje + 1, and an earlier deposit date would
  // be refused for that reason instead of reaching the Sunday question.
  TDateTime Domingo = Hoje + 1;
  while (DayOfWeek(Domingo) != 1) Domingo += 1;
  const auto Texto = [](TDateTime D) { return FormatDateTime("dd/mm/yyyy", D); };
  // Asks for the full cheque data. With the setting off, the branch, account and issue date typed
  // below would be hidden, as the short cheque's test checks.
  Sessao.Executa({"update CONFIGURACAOLOJA set DADOSCOMPLETOSCHEQUECAIXA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "2");
    TClientDataSet& B = F.cdsTempBaixas;
    EXPECT_TRUE(Controle(F, "GBCheques").Visible());
    EXPECT_FALSE(Controle(F, "GBDinheiro").Visible());
    // The issuer is proposed from the customer of the order being received, by name and by key,
    // and neither is typed here.
    EXPECT_EQ(B.FieldByName("CalcEmitenteCheque").AsString(), "CLIENTE DO CAIXA");
    EXPECT_EQ(B.FieldByName("CalcFK_EntidadeCheque").AsInteger(), 8);
    DigitaETab(F, "DbLCBBanco", "1");
    DigitaETab(F, "ECAgencia", "0001");
    DigitaETab(F, "ECConta", "4455");
    DigitaETab(F, "ECNumeroCheque", "000123");
    DigitaETab(F, "EDEmissaoCheque", Texto(Hoje - 1));
    EXPECT_EQ(UltimaMensagem(), "A data de emissão do cheque não pode ser inferior a data de recebimento.");
    DigitaETab(F, "EDEmissaoCheque", Texto(Hoje + 1));
    // The single message is still the one about yesterday's date, so the corrected issue date was
    // accepted silently.
    EXPECT_EQ(Roteiro.Textos().size(), 1u);
    DigitaETab(F, "EDDataParaDeposito", Texto(Hoje));
    EXPECT_EQ(UltimaMensagem(), "A data para deposito do cheque não pode ser inferior a data de emissão.");
    // The Sunday question offers "Prorroga", which moves the cheque's deposit date to Monday. The
    // installment keeps the typed Sunday as its due date and takes the Monday as its forecast, so
    // the two dates must not be treated as one.
    Roteiro.Responde("Prorroga");
    DigitaETab(F, "EDDataParaDeposito", Texto(Domingo));
    EXPECT_EQ(UltimaMensagem(), "A data: " + Texto(Domingo) + " é um Domingo.");
    EXPECT_EQ(B.FieldByName("CalcBomPara").AsDateTime(), Domingo + 1);
    F.cdsTempParcelasReceber.First();
    EXPECT_EQ(F.cdsTempParcelasReceber.FieldByName("DATAVENCIMENTO").AsDateTime(), Domingo);
    EXPECT_EQ(F.cdsTempParcelasReceber.FieldByName("DATAPREVISAO").AsDateTime(), Domingo + 1);
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "2 2 100.00");
    // The number typed as 000123 counts on to 124, without the leading zeros. Branch and bank are
    // carried over unchanged, so a run of cheques from one chequebook needs little typing.
    EXPECT_EQ(B.FieldByName("CalcCheque").AsString(), "124");
    EXPECT_EQ(B.FieldByName("CalcAgencia").AsString(), "0001");
    EXPECT_EQ(B.FieldByName("CalcFK_Bancos").AsInteger(), 1);
    // A number with a letter in it cannot be counted on, so the following row starts with an empty
    // cheque number instead of a guessed one. The payment itself is still accepted.
    DigitaETab(F, "ECNumeroCheque", "12A");
    DigitaETab(F, "EDEmissaoCheque", Texto(Hoje));
    DigitaETab(F, "EDDataParaDeposito", Texto(Domingo + 1));
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "3 2 100.00");
    EXPECT_EQ(B.FieldByName("CalcCheque").AsString(), "");
    // Installment 3 already shows kind 2 although its row is still being inserted; the kind
    // reaches the plan before the payment is saved.
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "FK_TIPOPAGAMENTORECEBIMENTO"), "2 2 2");
  }));
}

// With the store's short cheque only bank, number and date for deposit show;
// the hidden fields are not required.
TEST_F(LancamentoCaixaPagamento, ChequeResumidoSemCamposOcultos) {
  // Runs on the base settings, which do not ask for the full cheque data.
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "2");
    for (const char* Nome : {"ECAgencia", "ECConta", "EDEmissaoCheque", "ECEmitente", "ECObservacao"})
      EXPECT_FALSE(Controle(F, Nome).Visible()) << Nome;
    EXPECT_EQ(Controle(F, "ECNumeroCheque").Font()->Size(), 12);
    DigitaETab(F, "DbLCBBanco", "1");
    DigitaETab(F, "ECNumeroCheque", "555");
    // Branch, account and issue date were never typed and the row is still saved, with the next
    // cheque, 556, proposed for installment 2. A required field that is hidden would leave the
    // user with no way on.
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "2 2 100.00");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcCheque").AsString(), "556");
  }));
}

// A return's credit of 30.00 pays 30.00 of the 50.00 open, and only once.
TEST_F(LancamentoCaixaPagamento, CreditoDeDevolucaoUmaVez) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    // Pays half of installment 1 in money, so that 50.00 stay open and the credit of 30.00 is the
    // smaller of the two amounts.
    DigitaETab(F, "DbENValorParcela", "50");
    DigitaETab(F, "DbENValorRecebidoGrande", "50");
    Clica(F, "BtnGravaRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "11");
    EXPECT_TRUE(Controle(F, "GBCredito").Visible());
    // The value of a credit comes from the chosen return and cannot be typed over. Choosing return
    // 1 turns the proposed 50.00 into 30.00.
    EXPECT_FALSE(Controle(F, "DbENValorParcela").Enabled());
    DigitaETab(F, "DBLCBCredito", "1");
    EXPECT_EQ(Linha(F), "1 11 30.00");
    Clica(F, "BtnGravaRecebimento");
    // 50.00 - 30.00 = 20.00 are left on installment 1. Unlike money or cheque, the credit kind is
    // not carried into the next row, since the return has just been used.
    EXPECT_EQ(Linha(F), "1  20.00");
    DigitaETab(F, "DbLCBTipoRecebimento", "11");
    DigitaETab(F, "DBLCBCredito", "1");
    EXPECT_EQ(UltimaMensagem(), "Crédito já utilizado nesta transação.");
    // 50.00 in money and 30.00 of credit. The second attempt with the same return was refused and
    // adds nothing.
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "80.00 0.00 0.00");
  }));
}

// A card paying installment 1 of 3, then "Sim": installments 2 and 3 by the
// same administrator and approval; a boleto of condition 10 alike; the focus
// on "&Confirma".
TEST_F(LancamentoCaixaPagamento, RestantesPeloCartaoOuBoleto) {
  for (const char* Tipo : {"3", "6"}) {
    SCOPED_TRACE(Tipo);
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      // The boleto comes with its condition's installments, where the store offers it at the desk.
      const bool Cartao = std::string(Tipo) == "3";
      // Kind 6 is switched on for the desk before condition 10 is chosen, because that condition
      // brings the kind into the payment row and the test types none for the boleto.
      if (!Cartao) Sessao.Executa({"update TIPOPAGAMENTORECEBIMENTO set USANOCAIXA = 'S' where PK = 6"});
      RecebeTres(F, Cartao ? "8" : "10");
      Clica(F, "BtnInclueRecebimento");
      if (Cartao) DigitaETab(F, "DbLCBTipoRecebimento", Tipo);
      EXPECT_EQ(Controle(F, "GBCartao").Visible(), Cartao);
      if (Cartao) {
        // One card installment is proposed for each plan installment. Splitting the card payment
        // itself is a separate number, used in the three-part card test.
        EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcParcelasCartao").AsInteger(), 1);
        DigitaETab(F, "DbLCBAdmCartao", "1");
        DigitaETab(F, "ECAprovacao", "ABC");
      }
      // The question comes up while the first payment is being saved, so the answer has to be
      // waiting already.
      Roteiro.Responde("Sim");
      Clica(F, "BtnGravaRecebimento");
      EXPECT_EQ(UltimaMensagem(), Cartao
                                      ? "Efetua o recebimento das parcelas restantes com Cartão ?"
                                      : "Efetua o recebimento das parcelas restantes com Boleto Bancário/Duplicata ?");
      // Nothing is left open, so no further row is opened, and the focus can go to the
      // confirmation.
      EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsBrowse);
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcNumeroParcela"), "1 2 3");
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_TipoPagamento"), std::string(Tipo) + " " + Tipo + " " + Tipo);
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "100.00 100.00 100.00");
      // The administrator and approval typed once are copied to installments 2 and 3. The boleto
      // has neither, and its three empty values read as "".
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_AdmCartao"), Cartao ? "1 1 1" : "");
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcAprovacao"), Cartao ? "ABC ABC ABC" : "");
      EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "100.00 100.00 100.00");
      EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
    }));
  }
}

// Paid one by one, the last installment settled puts the focus on "&Confirma".
TEST_F(LancamentoCaixaPagamento, UltimaParcelaQuitadaVaiAoConfirma) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    // The money kind is chosen once, before the loop. Each save opens the row of the next
    // installment with the same kind and 100.00 proposed, so only the amount handed over is typed
    // each time.
    for (int Parcela = 1; Parcela <= 3; ++Parcela) {
      SCOPED_TRACE(Parcela);
      EXPECT_EQ(Linha(F), std::to_string(Parcela) + " 1 100.00");
      DigitaETab(F, "DbENValorRecebidoGrande", "100");
      Clica(F, "BtnGravaRecebimento");
    }
    // The third save opens no fourth row, because no installment has an open amount left.
    EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 3);
    EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
  }));
}

// With payments entered, a changed discount or number of installments asks
// first: "Não" keeps the plan and the payments, "Sim" builds it again without them.
TEST_F(LancamentoCaixaPagamento, RefazerPlanoPerguntaComPagamentos) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    DigitaETab(F, "DbENValorRecebidoGrande", "100");
    Clica(F, "BtnGravaRecebimento");
    // Saving opened a row for installment 2, and it is dropped here so that exactly one finished
    // payment stands when the plan is changed.
    Clica(F, "BtnCancelaRecebimento");
    Roteiro.Responde("Não");
    DigitaETab(F, "dbENDesconto", "10");
    // A new discount would change the installments the payment was made against, so the form asks
    // first. "Não" leaves the one payment and the three installments of 100.00 as they were.
    EXPECT_EQ(UltimaMensagem(), "Existem parcelas com Recebimento já informados. Confirma alteração ?");
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 1);
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "100.00 100.00 100.00");
    Roteiro.Responde("Sim");
    DigitaETab(F, "DbLCBCondicaoPagamento", "6");
    // One question for each change and nothing else. "Sim" to condition 6 clears the payment and
    // builds a single installment of 300.00.
    EXPECT_EQ(Roteiro.Textos().size(), 2u);
    EXPECT_TRUE(F.cdsTempBaixas.IsEmpty());
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "300.00");
  }));
}

TEST_F(LancamentoCaixaPagamento, SemParcelamentoNaoHaRecebimento) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {6});
    // Zero installments is accepted by the field and empties the plan. The refusal comes when a
    // payment is asked for, and the payments dataset must then be left browsing, with no half-made
    // row.
    DigitaETab(F, "dbENQuantidadeParcelas", "0");
    EXPECT_TRUE(F.cdsTempParcelasReceber.IsEmpty());
    Clica(F, "BtnInclueRecebimento");
    EXPECT_EQ(UltimaMensagem(), "Parcelamento não definido");
    EXPECT_TRUE(F.cdsTempBaixas.IsEmpty());
    EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsBrowse);
  }));
}

// A condition of kind 7 in one installment: "Sim" records it all as pending.
TEST_F(LancamentoCaixaPagamento, CondicaoPendenteIntegral) {
  // "update or insert" with matching covers a database that already has kind 7. The kind is not
  // offered at the desk (USANOCAIXA "N") and still reaches the receipt through the condition.
  Sessao.Executa(
      {"update or insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANOCAIXA)"
       " values (7, 7, 'Pendente', 'N') matching (PK)",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS,"
       " FK_TIPOPAGAMENTORECEBIMENTO, UTILIZATITULOSRECEBER) values (9, 1, 9, 'PENDENTE', 1, 7, 'S')"});
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {6});
    // Choosing the condition is what raises the question, so the answer is queued before the
    // condition is typed. "Sim" writes the one payment of 300.00 without the payment toolbar being
    // used.
    Roteiro.Responde("Sim");
    DigitaETab(F, "DbLCBCondicaoPagamento", "9");
    EXPECT_EQ(UltimaMensagem(), "Efetua este recebimento integralmente como Pendente ?");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_TipoPagamento"), "7");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "300.00");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcDescricaoTipoPagamento"), "Pendente");
    EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
  }));
}

// A cashier with the form's right only (no supervisor): the form's lookups
// of orders, conditions and payment kinds answer on the server for it, and
// its confirmation writes the receipt.
TEST(LancamentoCaixaDireitos, CaixaComDireitoSoAoFormulario) {
  // Stands apart from the fixtures because the session belongs to another user, COMUM, key 10. It
  // therefore prepares its own rows and clears the station's values itself at the end.
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The form's right hangs on the pairing of user and system, not on the user alone, so the key of
  // that pairing is looked up before the right can be inserted.
  const std::string Sistema =
      Sessao.Valor("select PK from USUARIOSPORSISTEMA where FK_USUARIOS = 10 and FK_SISTEMA = 2");
  // The right, the receiving permission and the batch all belong to user 10. The batch holds 0.00,
  // the order has one item of 100.00, and delivery confirmation is on, which brings up the
  // question answered later.
  Sessao.Executa(
      {"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
       " select 9901, PK, " +
           Sistema + ", 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'LancamentoCaixa'",
       "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
       "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
       "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
       "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
       "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA) values (1, 1, 7)"
       " matching (FK_EMPRESAS)",
       "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 10, 2)",
       "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 10)",
       "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
       " values (90, 90, 1, 1, 0)",
       "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
       "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
       " values (121, 1, 8, 21, 2, 100)",
       "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, VALORUNITARIO, VALORTOTAL)"
       " values (1211, 121, 1, 1, 100, 100)",
       "update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'S' where FK_EMPRESAS = 1",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER)"
       " values (6, 1, 6, 'A VISTA', 1, 'S')"});
  RecarregaConfiguracaoLoja();
  GravaCaixaSelecionado(1);
  GravaIniInteiro("Client", "SerieNota", 61);
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& F = dynamic_cast<TLancamentoCaixa&>(Form);
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(F, "ECPedidos")).Text(), "CLIENTE DO CAIXA");
    TDriverSemJanela::Clica(ControleDoForm(F, "BtnRecebimento"));
    DigitaNoForm(F, "DbLCBCondicaoPagamento", "6", "dbENQuantidadeParcelas");
    TDriverSemJanela::Clica(ControleDoForm(F, "BtnInclueRecebimento"));
    DigitaNoForm(F, "DbLCBTipoRecebimento", "1", "DbENValorParcela");
    // The kind's description comes from a lookup on the server, so "Dinheiro" shows that the
    // lookup answered for a user without supervisor rights.
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcDescricaoTipoPagamento").AsString(), "Dinheiro");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcValorParcela").AsBCD().ComEscala(2).ParaTexto(), "100.00");
    DigitaNoForm(F, "DbENValorRecebidoGrande", "100", "BtnGravaRecebimento");
    TDriverSemJanela::Clica(ControleDoForm(F, "BtnGravaRecebimento"));
    // Confirmed with the delivery later: the receipt written by the cashier's rights.
    Roteiro.Responde("Sim");
    // The wait window does its work from a timer, which is fired by hand here. The handler is
    // queued after the answer to the delivery question and before the click that leads to both.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    TDriverSemJanela::Clica(ControleDoForm(F, "BtnConfirma"));
    F.Close();
  });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  // No TearDown runs for this test, so the desk and series are reset here, or they would stay
  // selected for the tests that follow.
  GravaCaixaSelecionado(0);
  GravaIniInteiro("Client", "SerieNota", 0);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Efetua entrega posterior ?"});
  // Reads as situation 7 of the order (delivery later), one title, one settlement, one receiving
  // movement, and one link from that movement to the order. The write went through with the rights
  // of the cashier alone.
  EXPECT_EQ(Sessao.Valor("select (select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 121) || ' ' ||"
                         " (select count(*) from TITULOPAGARRECEBER) || ' ' || (select count(*) from BAIXAPAGARRECEBER)"
                         " || ' ' || (select count(*) from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 2) || ' ' ||"
                         " (select count(*) from PEDIDOSPORMOVTOCAIXA) from RDB$DATABASE"),
            "7 1 1 1 1");
}

}  // namespace

namespace {

// The desk's operations on batch 90 (80.00 in money): three cheques in the
// desk (20.00, 25.50, 10.00) received in the batch, the store controlling
// cheques; the administrator holds every operation's movement kind.
class LancamentoCaixaOperacoes : public LancamentoCaixaTela {
protected:
  // The base already gives kind 2 to the user, so 1, 3, 4, 5 and 7 complete the operations used
  // here. The control of cheques and cards is turned on, which makes the withdrawal choose cheques
  // from a list instead of taking a typed total.
  void SetUp() override {
    LancamentoCaixaTela::SetUp();
    Sessao.Executa({
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 1)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (3, 1, 3)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (4, 1, 4)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (5, 1, 5)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (7, 1, 7)",
        "update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'S', USACONTROLECARTAOCAIXA = 'S' where FK_EMPRESAS = 1",
    });
    // Cheque 1 gets settlement 501 and movement 92, cheque 2 gets 502 and 93, and so on, clear of
    // the base movements 90 and 91. The cheques count in the running balance: 100.00 - 20.00 +
    // 20.00 + 25.50 + 10.00 = 135.50.
    for (const auto& [Pk, Valor] : std::vector<std::pair<int, const char*>>{{1, "20"}, {2, "25.50"}, {3, "10"}}) {
      const std::string P = std::to_string(Pk), B = std::to_string(500 + Pk), M = std::to_string(91 + Pk);
      Sessao.Executa({
          "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (" + B + ", 1, " + Valor + ")",
          "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
          " VALOR, FK_BAIXAPAGARRECEBER) values (" + M + ", 90, 2, 2, " + Valor + ", " + B + ")",
          "insert into CONTROLECHEQUE (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CHEQUE, VALOR) values (" + P + ", " + B +
              ", 1, '00010" + P + "', " + Valor + ")",
          "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (" + P + ", " +
              P + ", 2, current_date)",
      });
    }
    // The histories above took their keys by hand.
    Sessao.Executa({"alter sequence G_HISTORICOCHEQUE restart with 100"});
    // The settings changed above, after the base SetUp had already loaded them, so they are loaded
    // a second time.
    RecarregaConfiguracaoLoja();
  }
  static std::string Status(TCustomForm& F) { return dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(); }
  // Typed over the control's text, then Tab.
  static void DigitaTab(TCustomForm& F, const char* Nome, const std::string& Texto) {
    // For a lookup the click and the typing go to the edit inside it. Selecting the text first
    // makes the typed value replace what the dialog proposed.
    TWinControl* Edit = &Controle(F, Nome);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Edit)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  // The entry dialog of "A&vulso" or "&Reforço" answered with a value and a history.
  void Lanca(TCustomForm& F, const char* Botao, const char* Valor, const char* Historico) {
    // The dialog is modal and runs inside the click below, so its answers are queued first. Value
    // and history are each left by Tab before the confirmation is clicked.
    Janelas.QuandoAbrir([Valor, Historico](TCustomForm& D) {
      DigitaTab(D, "ENValor", Valor);
      DigitaTab(D, "ECHistorico", Historico);
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    TDriverSemJanela::Clica(Controle(F, Botao));
  }
  // The withdrawal's wait window run at once and its dialog driven by Acao.
  void Sangria(TCustomForm& F, const std::function<void(TCustomForm&)>& Acao) {
    // Two windows open one after the other and the handlers are used in that order: the wait
    // window, whose timer is fired at once, then the withdrawal dialog. Swapping them would look
    // for a timer in the dialog.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir(Acao);
    TDriverSemJanela::Clica(Controle(F, "BtnSangria"));
  }
  // The password dialog answered with the user's name and password, or cancelled.
  void Autoriza(const std::string& Usuario) {
    // The name is captured by value because the window opens after this function has returned; a
    // reference to the argument could be dangling by then. An empty name cancels the dialog,
    // standing for nobody consenting.
    Janelas.QuandoAbrir([Usuario](TCustomForm& Senha) {
      if (Usuario.empty()) return TDriverSemJanela::Clica(Controle(Senha, "BtnCancela"));
      DigitaNoForm(Senha, "EdNomeUsuario", Usuario, "EdSenha");
      DigitaNoForm(Senha, "EdSenha", SenhaUsuarioTeste, "BtnOk");
      TDriverSemJanela::Clica(Controle(Senha, "BtnOk"));
    });
  }
  std::string Movimentos() { return Sessao.Valor("select count(*) from MOVIMENTOCAIXA"); }
  static bool PedidoFocado(TCustomForm& F) {
    return Controle(F, "DbLCBPedidos").Focused() ||
           dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).Edit()->Focused();
  }
};

// With no batch, the opening takes the desk's 150.00 into a new batch of the
// user in money and the form shows the desk open with it.
TEST_F(LancamentoCaixaOperacoes, AberturaLevaODinheiroDoCaixa) {
  // Rows that name others are deleted first: histories, cheques, movements, then the batch. The
  // desk's own money is set to 150.00, and with no batch open it is the amount the opening has to
  // carry over.
  Sessao.Executa({"delete from HISTORICOCHEQUE", "delete from CONTROLECHEQUE", "delete from MOVIMENTOCAIXA",
                  "delete from LOTEMOVIMENTOCAIXA", "update CAIXA set SALDODINHEIRO = 150 where PK = 1"});
  EXPECT_TRUE(NaTela([](TLancamentoCaixa& F) {
    EXPECT_EQ(Status(F), "Caixa\r\nFechado");
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(Status(F), "Caixa\r\nAberto");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "150,00");
    EXPECT_TRUE(PedidoFocado(F));
  }));
  // One batch for desk 1 and user 1, with one opening movement in money. The 0 at the end stands
  // for no consenting user, since the user held the right himself.
  EXPECT_EQ(Sessao.Linhas("select L.FK_CAIXA, L.FK_USUARIOS, M.FK_TIPOMOVIMENTO, M.FK_TIPOPAGAMENTORECEBIMENTO,"
                          " M.VALOR, coalesce(M.FK_USUARIOLIBERACAO, 0) from LOTEMOVIMENTOCAIXA L"
                          " join MOVIMENTOCAIXA M on M.FK_LOTEMOVIMENTOCAIXA = L.PK"),
            (TLinhas{{"1", "1", "1", "1", "150.00", "0"}}));
}

// 80.00 + 45.50 of cheques: another entry of 20.00 lowers the running money
// to 105.50, a reinforcement of 20.00 brings it back to 125.50, each a
// movement in money with its history.
TEST_F(LancamentoCaixaOperacoes, AvulsoBaixaEReforcoSobeOSaldo) {
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    // The fixture's balance, cheques included. The entry takes it to 115,50 and the reinforcement
    // back to 135,50, and the form shows each change without being reopened.
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "135,50");
    Lanca(F, "BtnAvulso", "20,00", "FRETE");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "115,50");
    Lanca(F, "BtnReforco", "20,00", "TROCO");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "135,50");
    EXPECT_TRUE(PedidoFocado(F));
  }));
  // Both amounts are stored as positive 20.00; whether a movement adds or subtracts follows from
  // its kind, 4 for the reinforcement and 5 for the other entry.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR, DESCRICAOHISTORICO"
                          " from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO in (4, 5) order by PK"),
            (TLinhas{{"5", "1", "20.00", "FRETE"}, {"4", "1", "20.00", "TROCO"}}));
  // The server's own calculation over the batch agrees with the balance on the form, so the screen
  // is not running a sum of its own that could drift.
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "135.50");
}

// The first cheque unmarked and no money taken: one withdrawal in cheques of
// 25.50 + 10.00 = 35.50, the two cheques withdrawn (status 3) on the
// receipt's date; the first one, still in the desk, refuses the closing.
TEST_F(LancamentoCaixaOperacoes, SangriaDeDoisChequesEOTerceiroImpedeOFechamento) {
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    Sangria(F, [this](TCustomForm& D) {
      // Withdraws no money, so that cheques alone make up the withdrawal and a single movement is
      // expected.
      DigitaTab(D, "ENSangriaDinheiro", "0");
      // Queued from inside the dialog's handler, because the cheque list opens from that dialog.
      // The cheques come marked, so one Space on the first row leaves it in the desk and the other
      // two go.
      Janelas.QuandoAbrir([](TCustomForm& S) {
        TDriverSemJanela::Clica(Controle(S, "GrdSangriaCheque"));
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
        TDriverSemJanela::Clica(Controle(S, "BtnConfirma"));
      });
      TDriverSemJanela::Clica(Controle(D, "BtnSelecionaCheques"));
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    // 135.50 - 35.50 = 100.00: the 80.00 in money and the 20.00 cheque that stayed behind.
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "100,00");
    EXPECT_TRUE(PedidoFocado(F));
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    EXPECT_EQ(UltimaMensagem(), "O Fechamento não pode ser realizado, pois existem Cheques no Caixa.");
    EXPECT_EQ(Status(F), "Caixa\r\nAberto");
  }));
  // Movement 91 is the fixture's own withdrawal of 20.00 in money and is left out, which leaves
  // the one written by the form.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOPAGAMENTORECEBIMENTO, VALOR from MOVIMENTOCAIXA"
                          " where FK_TIPOMOVIMENTO = 3 and PK <> 91"),
            (TLinhas{{"2", "35.50"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_CONTROLECHEQUE, DATAOCORRENCIA = current_date from HISTORICOCHEQUE"
                          " where FK_STATUSCHEQUE = 3 order by FK_CONTROLECHEQUE"),
            (TLinhas{{"2", "True"}, {"3", "True"}}));
  // The refused closing wrote no movement of kind 7, besides leaving the desk shown as open.
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 7"), "0");
}

// Cheques typed (the store controls none): every value 0 writes nothing.
TEST_F(LancamentoCaixaOperacoes, SangriaZeradaNaoGravaNada) {
  // With cheque and card control off the dialog takes four typed totals. All four must be set to
  // 0, since a proposed amount left in place would be withdrawn.
  Sessao.Executa({"update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'N', USACONTROLECARTAOCAIXA = 'N'"
                  " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  const std::string Antes = Movimentos();
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    Sangria(F, [](TCustomForm& D) {
      for (const char* Edit : {"ENSangriaDinheiro", "ENSangriaCheques", "ENSangriaCCredito", "ENSangriaCDebito"})
        DigitaTab(D, Edit, "0");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "135,50");
  }));
  // A withdrawal of nothing leaves no movement of 0.00 behind and does not touch the cheques'
  // histories.
  EXPECT_EQ(Movimentos(), Antes);
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOCHEQUE where FK_STATUSCHEQUE = 3"), "0");
}

// No cheque left: the closing writes a movement of 0.00 and no payment kind,
// the 80.00 of money become the desk's (opening the next batch) and the form
// shows the desk closed; a save refused by the database leaves the batch
// open, the form open and the refusal shown.
TEST_F(LancamentoCaixaOperacoes, FechamentoGuardaODinheiroEFalhaMantemAberto) {
  // The cheques go so that they cannot refuse the closing, but their movements stay and the
  // balance is still 135.50. The trigger then refuses the update of CAIXA, a step of the closing's
  // save. Use of the exception is granted to public so that the form's user gets the intended
  // message.
  Sessao.Executa({"delete from HISTORICOCHEQUE", "delete from CONTROLECHEQUE",
                  "create exception E_TESTE_FECHA_LANCAMENTO 'Caixa recusado pelo teste'",
                  "grant usage on exception E_TESTE_FECHA_LANCAMENTO to public",
                  "create trigger T_TESTE_FECHA_LANCAMENTO for CAIXA before update as begin"
                  " exception E_TESTE_FECHA_LANCAMENTO; end"});
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    // Searches for the text instead of comparing the whole message, because the database's error
    // may be wrapped in other words.
    EXPECT_NE(UltimaMensagem().find("Caixa recusado pelo teste"), std::string::npos) << UltimaMensagem();
    EXPECT_EQ(Status(F), "Caixa\r\nAberto");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "135,50");
  }));
  // The closing movement and the desk's money are saved together or not at all: with the CAIXA
  // update refused, no movement of kind 7 is left and the money is still 0.00.
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 7"), "0");
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where PK = 1"), "0.00");
  Sessao.Executa({"drop trigger T_TESTE_FECHA_LANCAMENTO"});
  EXPECT_TRUE(NaTela([](TLancamentoCaixa& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    EXPECT_EQ(Status(F), "Caixa\r\nFechado");
    EXPECT_TRUE(Controle(F, "BtnAbertura").Enabled());
    EXPECT_FALSE(Controle(F, "BtnFechamento").Enabled());
  }));
  EXPECT_EQ(Sessao.Linhas("select FK_LOTEMOVIMENTOCAIXA, VALOR, coalesce(FK_TIPOPAGAMENTORECEBIMENTO, 0)"
                          " from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 7"),
            (TLinhas{{"90", "0.00", "0"}}));
  // The desk keeps the money alone: 100.00 - 20.00 = 80.00. The 55.50 received by cheque are part
  // of the batch's balance but not of this amount.
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where PK = 1"), "80.00");
}

// Without the user's right to an operation's kind and nobody consenting,
// "Transação não realizada." and nothing written; another user holding the
// kind consents and is recorded on the movement.
TEST_F(LancamentoCaixaOperacoes, SemDireitoNadaGravadoEAutorizanteRegistrado) {
  // User 1 keeps kind 2 alone and user 10 gets kind 5, so user 10 can consent to the other entry
  // and not to the remaining operations. The cheques are removed so that the closing is stopped by
  // the missing right and not by a cheque.
  Sessao.Executa({"delete from OPERADORPORTIPOMOVIMENTO where FK_USUARIOS = 1 and FK_TIPOMOVIMENTO <> 2",
                  "delete from HISTORICOCHEQUE", "delete from CONTROLECHEQUE",
                  "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (20, 10, 5)"});
  const std::string Antes = Movimentos();
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    for (const char* Botao : {"BtnAvulso", "BtnReforco", "BtnSangria", "BtnFechamento"}) {
      SCOPED_TRACE(Botao);
      // The password window comes up before the operation's own dialog, so cancelling it is
      // enough: no entry dialog or wait window is queued in this loop, and none may open.
      Autoriza("");
      TDriverSemJanela::Clica(Controle(F, Botao));
      EXPECT_EQ(UltimaMensagem(), "Transação não realizada.");
      EXPECT_EQ(Status(F), "Caixa\r\nAberto");
    }
    // Here two windows follow each other: the password answered by COMUM, queued first, then the
    // entry dialog queued by Lanca. The balance falls from 135.50 to 130.50.
    Autoriza("COMUM");
    Lanca(F, "BtnAvulso", "5,00", "LANCHE");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "130,50");
  }));
  // Four cancelled operations and one authorised entry add exactly one movement to those counted
  // before.
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVIMENTOCAIXA"), std::to_string(std::stoi(Antes) + 1));
  // The last column names the user who consented, 10, not the one at the desk. A movement made on
  // the user's own right has none there.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOMOVIMENTO, VALOR, FK_USUARIOLIBERACAO from MOVIMENTOCAIXA"
                          " where FK_TIPOMOVIMENTO = 5"),
            (TLinhas{{"5", "5.00", "10"}}));
  // Without a batch the form shows the desk closed and the opening can be tried. It needs its own
  // right, kind 1, and being refused leaves no batch behind.
  Sessao.Executa({"delete from MOVIMENTOCAIXA", "delete from LOTEMOVIMENTOCAIXA"});
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    Autoriza("");
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(UltimaMensagem(), "Transação não realizada.");
    EXPECT_EQ(Status(F), "Caixa\r\nFechado");
  }));
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTEMOVIMENTOCAIXA"), "0");
}

// F7: a pending title of 35.00 received in money at the desk adds to the
// running money, and the withdrawal limit (150.00) reached asks for it.
TEST_F(LancamentoCaixaOperacoes, PendentesSomamAoSaldoEConferemOLimite) {
  // The title is kept as pending by the kind 7 of its installment, with the whole 35.00 open. The
  // limit of 150.00 lies between the balance before (135.50) and after (170.50), so that this
  // receipt is what reaches it.
  Sessao.Executa({
      "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO, VALORTOTAL,"
      " DOCUMENTO) values (10, 1, 41, 'R', '2026-03-01', 35, '123')",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
      " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (101, 10, 1, 7,"
      " '000123-1', 35, 35, 35, '2026-04-10')",
      "update CONFIGURACAOLOJA set VALORLIMITESANGRIA = 150 where FK_EMPRESAS = 1",
  });
  RecarregaConfiguracaoLoja();
  EXPECT_TRUE(NaTela([this](TLancamentoCaixa& F) {
    // Three levels of windows: the pending titles, the wait window of their search, and the
    // settlement. Each handler is queued just before the click that opens its window, inside the
    // handler of the window it belongs to.
    Janelas.QuandoAbrir([this](TCustomForm& Consulta) {
      DigitaTab(Consulta, "DBLCBCliente", "41");
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      TDriverSemJanela::Clica(Controle(Consulta, "BtnPesquisa"));
      TDriverSemJanela::Clica(Controle(Consulta, "BtnMarcaTodos"));
      Janelas.QuandoAbrir([](TCustomForm& Baixa) {
        DigitaTab(Baixa, "DbLCBTipoRecebimento", "1");
        // Clicking into the received amount and leaving it by Tab accepts what is there, so the
        // title is paid exactly, with no figure typed.
        TDriverSemJanela::Clica(Controle(Baixa, "ENValorRecebidoGrande"));
        TDriverSemJanela::Pressiona(Teclas::VK_TAB);
        TDriverSemJanela::Clica(Controle(Baixa, "BtnConfirma"));
      });
      TDriverSemJanela::Clica(Controle(Consulta, "BtnReceber"));
      // The list may have closed itself after the receipt, which shows as a ModalResult other than
      // mrNone. Only if it is still open is it left by its button.
      if (Consulta.ModalResult() == mrNone) TDriverSemJanela::Clica(Controle(Consulta, "BtnSair"));
    });
    // Answers the question about the limit, which comes after the pending titles' window has gone.
    // "Não" keeps the withdrawal from starting, and the focus returns to the order field.
    Roteiro.Responde("Não");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 6);
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "170,50");
    EXPECT_EQ(UltimaMensagem(), "O Limite para que seja feita a Sangria foi atingido. Deseja efetuar a Sangria ?");
    EXPECT_TRUE(PedidoFocado(F));
  }));
  EXPECT_EQ(Sessao.Valor("select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 101"), "0.00");
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "170.50");
}

}  // namespace

namespace {

// Orders with their items: 21 (one of 100.00, ICMS kind 7, seller 901 at 5 %
// on product 901, which earns commission on nature 901), 22 (50.00), 31
// (three of 100.00), 41 (60.00) and 42 (40.00); the store confirms
// deliveries; card administrator 1 charges 2.00 % for three credit
// installments and repasses after 30 days.
class LancamentoCaixaConfirmacao : public LancamentoCaixaPagamento {
protected:
  // On top of the payment fixture, this gives the orders what the confirmation writes from: items,
  // a seller, a nature and a product for the commission, and the card's fee and days. The order's
  // own commission is 0 and the seller's is 5 %, so a commission of 5 % can only come from the
  // seller.
  void SetUp() override {
    LancamentoCaixaPagamento::SetUp();
    Sessao.Executa(
        {"update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'S', EMITENOTASAIDANAGRAVACAO = 'S'"
         " where FK_EMPRESAS = 1",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (141, 1, 8, 41, 2, 60, 60, 0)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (142, 1, 8, 42, 2, 40, 40, 0)",
         "update PEDIDOVENDA set FK_TIPOCALCULOICMS = 7 where PK = 121",
         "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (901, 'S')",
         "insert into PRODUTOS (PK, CALCULACOMISSAO) values (901, 'S')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (901, 901)",
         "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
         " values (901, 901, 'ANA', 5, 'N')",
         "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (901, 121, 901, 0)",
         "update ADMCARTAOCREDITO set QTDEDIASCREDITO = 30 where PK = 1",
         "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
         " values (1, 1, 3, 2.00)"});
    // An item's key is its order's key times 10 plus 1: 1211 for order 121 and 1421 for 142.
    // Quantity times unit price matches each order's net, as in 2 x 20 = 40 for the last.
    for (const auto& [Pedido, Quantidade, Unitario, Total] : std::vector<std::tuple<int, const char*, const char*, const char*>>{
             {121, "1", "100", "100"}, {122, "1", "50", "50"}, {131, "3", "100", "300"},
             {141, "1", "60", "60"}, {142, "2", "20", "40"}})
      Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                      " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DESCONTOPROPORCIONAL) values (" +
                      std::to_string(Pedido * 10 + 1) + ", " + std::to_string(Pedido) + ", 1, 901, 901, " +
                      Quantidade + ", " + Unitario + ", " + Total + ", 0)"});
    RecarregaConfiguracaoLoja();
  }
  // "&Confirma" with its wait window run at once, its text kept.
  void Confirma(TLancamentoCaixa& F) {
    // The text is read before the timer is fired, because firing it runs the save itself and the
    // window is done afterwards. The handler must be queued before the click below.
    Janelas.QuandoAbrir([this](TCustomForm& Espera) {
      TextoEspera = dynamic_cast<TLibAguardeProcessando&>(Espera).LblMsg->Caption();
      TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara();
    });
    Clica(F, "BtnConfirma");
  }
  // The caption of the wait window at the latest confirmation. It tells the two ways apart:
  // "Concluindo o Recebimento." without invoices and "Gerando Nota Fiscal." with them.
  std::string TextoEspera;
  // A payment in money of Valor on the row the toolbar opens (or the one already open).
  static void Dinheiro(TLancamentoCaixa& F, const char* Valor) {
    // After a partial payment the form has already opened the next row, so the toolbar is clicked
    // only when no row is being inserted. This lets a test call the helper twice in a row, for 60
    // and then 40. The received amount equals the value, which leaves no change.
    if (F.cdsTempBaixas.State() != TDataSetState::dsInsert) Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    DigitaETab(F, "DbENValorParcela", Valor);
    DigitaETab(F, "DbENValorRecebidoGrande", Valor);
    Clica(F, "BtnGravaRecebimento");
  }
  // Six counts in a fixed order: titles, installments, settlements, paid installments, movements,
  // and orders linked to movements. Comparing the string before and after shows that a refused
  // receipt wrote to none of them. The two movements of the base fixture are included.
  std::string Contagens() {
    return Sessao.Valor(
        "select (select count(*) from TITULOPAGARRECEBER) || ' ' || (select count(*) from PARCPAGARRECEBER) || ' ' ||"
        " (select count(*) from BAIXAPAGARRECEBER) || ' ' || (select count(*) from PARCELASPAGASBAIXA) || ' ' ||"
        " (select count(*) from MOVIMENTOCAIXA) || ' ' || (select count(*) from PEDIDOSPORMOVTOCAIXA)"
        " from RDB$DATABASE");
  }
  // The form back in the selection, nothing left to confirm.
  static void NaSelecao(TLancamentoCaixa& F) {
    // What a finished receipt must leave behind: no orders, an empty display, the lookup usable
    // again and the confirmation off. Tests call it right after Confirma, while the form is still
    // open.
    EXPECT_FALSE(Habilitado(F, "BtnConfirma"));
    EXPECT_TRUE(Habilitado(F, "DbLCBPedidos"));
    EXPECT_TRUE(F.cdsPedidosVenda.IsEmpty());
    EXPECT_EQ(Texto(F, "ECPedidos"), "");
  }
};

// Order 21 with a receipt discount of 10 % (10.00) paid by one cheque of
// 90.00, the delivery later ("Sim"): the order and its item rewritten (the
// item's share 10.00, net 100.00 - 10.00), its commission on 90.00 at 5 %
// = 4.50, one title of the order's number, one settlement with its paid
// installment, one cheque with its histories 1 and 2, one movement with its order.
TEST_F(LancamentoCaixaConfirmacao, UmPedidoUmChequeEntregaPosterior) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {3});
    // 10 % of 100.00. The discount of the receipt ends up in three places checked below: the
    // order, its item and the base of the commission.
    DigitaNoForm(F, "dbENDesconto", "10", "dbENQuantidadeParcelas");
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "2");
    DigitaETab(F, "DbLCBBanco", "1");
    DigitaETab(F, "ECNumeroCheque", "555");
    Clica(F, "BtnGravaRecebimento");
    Roteiro.Responde("Sim");
    Confirma(F);
    // The delivery question was the only message, so the save went through without a warning.
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Efetua entrega posterior ?"});
    EXPECT_EQ(TextoEspera, "Concluindo o Recebimento.");
    NaSelecao(F);
  }));
  // The discount is stored on the order as a value, 10.00, with the percentage at 0. The gross
  // stays 100.00 and the net becomes 90.00, the amount actually received.
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO, DESCONTOVALOR, DESCONTOPERCENTUAL, TOTALBRUTO, TOTALLIQUIDO"
                          " from PEDIDOVENDA where PK = 121"),
            (TLinhas{{"7", "10.00", "0.0000", "100.00", "90.00"}}));
  // The item keeps its total of 100.00 and carries the discount beside it, so the net has to be
  // read as the difference of the two.
  EXPECT_EQ(Sessao.Linhas("select DESCONTOPROPORCIONAL, VALORTOTAL from ITENSPEDIDOVENDA where PK = 1211"),
            (TLinhas{{"10.00", "100.00"}}));
  EXPECT_EQ(Sessao.Linhas("select BASECOMISSAO, VALORCOMISSAO from ITENSVENDEDORPEDIDO"),
            (TLinhas{{"90.00", "4.50"}}));
  // The installment's document is the order's number and the installment on three digits, 21/001.
  // With the delivery left for later there is no invoice, shown as 0, and an installment settled
  // by cheque carries no payment kind of its own.
  EXPECT_EQ(Sessao.Linhas("select T.DESCRICAOHISTORICO, T.DOCUMENTO, coalesce(T.FK_NOTAFISCALSAIDA, 0), T.VALORTOTAL,"
                          " T.FK_ENTIDADES, P.DOCUMENTOPARCELA, coalesce(P.FK_TIPOPAGAMENTORECEBIMENTO, 0), P.VALORTOTAL"
                          " from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"),
            (TLinhas{{"RECEBIMENTO CAIXA PEDIDO 21", "21", "0", "90.00", "8", "21/001", "0", "90.00"}}));
  EXPECT_EQ(Sessao.Linhas("select B.FK_TIPOPAGAMENTORECEBIMENTO, B.VALORPAGOBAIXA, B.DESCRICAOHISTORICO, B.PAGARRECEBER,"
                          " B.SUPRIMEINSERTMVTOBANCO, B.FK_USUARIO, B.FK_EMPRESAS, B.DATABAIXA = current_date,"
                          " PB.VALORBAIXA, PB.VALORPARCELA, PB.VALORPARCELAPAGO, PB.BAIXATOTAL, PB.FK_ENTIDADES"
                          " from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA PB on PB.FK_BAIXAPAGARRECEBER = B.PK"),
            (TLinhas{{"2", "90.00", "RECBTO TITULO(S): 21/001", "R", "S", "1", "1", "True", "90.00", "90.00", "90.00",
                      "S", "8"}}));
  // The cheque leads back to the settlement that received it and has two histories on the same
  // day, the second naming the desk. The join repeats the cheque's columns on both rows, so this
  // is one cheque and not two.
  EXPECT_EQ(Sessao.Linhas("select C.FK_BANCOS, C.CHEQUE, C.VALOR, C.FK_ENTIDADES, H.FK_STATUSCHEQUE,"
                          " coalesce(H.OBSERVACAO, ''), H.DATAOCORRENCIA = current_date from CONTROLECHEQUE C"
                          " join BAIXAPAGARRECEBER B on B.PK = C.FK_BAIXAPAGARRECEBER"
                          " join HISTORICOCHEQUE H on H.FK_CONTROLECHEQUE = C.PK order by H.FK_STATUSCHEQUE"),
            (TLinhas{{"1", "555", "90.00", "8", "1", "", "True"},
                     {"1", "555", "90.00", "8", "2", "Recebido no Caixa: FRENTE", "True"}}));
  // The movement is tied to the settlement, to batch 90 and to the order. The cross join is sound
  // here because there is exactly one settlement.
  EXPECT_EQ(Sessao.Linhas("select M.FK_TIPOMOVIMENTO, M.FK_TIPOPAGAMENTORECEBIMENTO, M.VALOR, M.DESCRICAOHISTORICO,"
                          " M.FK_BAIXAPAGARRECEBER = B.PK, M.FK_LOTEMOVIMENTOCAIXA, PM.FK_PEDIDOVENDA,"
                          " PM.NUMERORECEBIMENTO is not null, PM.PK is not null from MOVIMENTOCAIXA M"
                          " join PEDIDOSPORMOVTOCAIXA PM on PM.FK_MOVIMENTOCAIXA = M.PK"
                          " cross join BAIXAPAGARRECEBER B"),
            (TLinhas{{"2", "2", "90.00", "Pedido: 21 Parc:1", "True", "90", "121", "True", "True"}}));
}

// Kinds without settlement: three boletos, or the whole as pending: one
// movement per row without settlement, the installments keeping the kind,
// the orders of one receipt number.
TEST_F(LancamentoCaixaConfirmacao, BoletoEPendenteSemBaixa) {
  Sessao.Executa(
      {"update TIPOPAGAMENTORECEBIMENTO set USANOCAIXA = 'S' where PK = 6",
       "update or insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANOCAIXA)"
       " values (7, 7, 'Pendente', 'N') matching (PK)",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS,"
       " FK_TIPOPAGAMENTORECEBIMENTO, UTILIZATITULOSRECEBER) values (9, 1, 9, 'PENDENTE', 1, 7, 'S')"});
  // The expected rows of each case. A boleto keeps one movement for each installment, while the
  // pending condition has a single installment of 300.00. The 0 in the third column means that the
  // movement points to no settlement.
  const struct {
    const char *Caso, *Condicao;
    TLinhas Movimentos, Parcelas;
  } Casos[] = {
      {"boleto",
       "10",
       {{"6", "100.00", "0", "Pedido: 31 Parc:1"},
        {"6", "100.00", "0", "Pedido: 31 Parc:2"},
        {"6", "100.00", "0", "Pedido: 31 Parc:3"}},
       {{"31/001", "6", "100.00"}, {"31/002", "6", "100.00"}, {"31/003", "6", "100.00"}}},
      {"pendente", "9", {{"7", "300.00", "0", "Pedido: 31 Parc:1"}}, {{"31/001", "7", "300.00"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      // "Sim": all pending, or the remaining installments by boleto.
      const bool Boleto = std::string(C.Caso) == "boleto";
      // The two cases ask at different moments. The pending question comes as soon as the
      // condition is chosen, inside RecebeTres, so its answer is queued before; the boleto's
      // question comes when the first payment is saved.
      if (!Boleto) Roteiro.Responde("Sim");
      RecebeTres(F, C.Condicao);
      if (Boleto) {
        Clica(F, "BtnInclueRecebimento");
        Roteiro.Responde("Sim");
        Clica(F, "BtnGravaRecebimento");
      }
      // This answer is for the delivery question of the confirmation, asked in both cases.
      Roteiro.Responde("Sim");
      Confirma(F);
      NaSelecao(F);
    }));
    EXPECT_EQ(Sessao.Valor("select count(*) from BAIXAPAGARRECEBER"), "0");
    EXPECT_EQ(Sessao.Linhas("select FK_TIPOPAGAMENTORECEBIMENTO, VALOR, coalesce(FK_BAIXAPAGARRECEBER, 0),"
                            " DESCRICAOHISTORICO from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 2 order by PK"),
              C.Movimentos);
    EXPECT_EQ(Sessao.Linhas("select DOCUMENTOPARCELA, FK_TIPOPAGAMENTORECEBIMENTO, VALORTOTAL from PARCPAGARRECEBER"
                            " order by NUMERODAPARCELA"),
              C.Parcelas);
    // One receipt number shared by all the links, and one link for each movement: "1 3" for the
    // boletos and "1 1" for the pending case.
    EXPECT_EQ(Sessao.Valor("select count(distinct NUMERORECEBIMENTO) || ' ' || count(*) from PEDIDOSPORMOVTOCAIXA"),
              "1 " + std::to_string(C.Movimentos.size()));
    EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 131"), "7");
    // Puts order 31 back to situation 2 and removes what the case wrote, links and installments
    // before the rows they name, so that the next case can receive the same order and count from
    // zero.
    Sessao.Executa({"delete from PEDIDOSPORMOVTOCAIXA", "delete from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 2",
                    "delete from PARCPAGARRECEBER", "delete from TITULOPAGARRECEBER",
                    "update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2"});
  }
}

// 300.00 by credit card in three installments of administrator 1: a credit
// control of fee 2.00 %, three repasses of 100.00 receiving 98.00 each, 30,
// 60 and 90 days on (the business day on or after).
TEST_F(LancamentoCaixaConfirmacao, CartaoDeCreditoEmTresParcelas) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    // Condition 6 gives one plan installment of 300.00. The three parts typed further down are the
    // card's own, so there is one payment and one settlement, not three.
    RecebeTres(F, "6");
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "3");
    DigitaETab(F, "DbLCBAdmCartao", "1");
    DigitaETab(F, "DBENParcCartao", "3");
    DigitaETab(F, "ECAprovacao", "APR3");
    Clica(F, "BtnGravaRecebimento");
    Roteiro.Responde("Sim");
    Confirma(F);
    NaSelecao(F);
  }));
  EXPECT_EQ(Sessao.Linhas("select C.CARTAODEBITOCREDITO, C.TAXAADMINISTRATIVA, C.NUMEROPARCELAS, C.VALORVENDA,"
                          " C.EMCAIXA, C.FK_ADMCARTAOCREDITO, C.APROVACAO, C.DATALANCAMENTO = current_date,"
                          " C.FK_BAIXAPAGARRECEBER = B.PK, B.FK_TIPOPAGAMENTORECEBIMENTO from CONTROLECARTAO C"
                          " cross join BAIXAPAGARRECEBER B"),
            (TLinhas{{"C", "2.00", "3", "300.00", "S", "1", "APR3", "True", "True", "3"}}));
  // 300.00 / 3 = 100.00, less the 2.00 % fee = 98.00 to receive. The repass falls 30 days times
  // the part's number after today; a weekend moves it by two days at the most, hence "between 0
  // and 2" together with the weekday test of Monday to Friday.
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELA, VALORPARCELA, VALORRECEBER, VALOREMABERTO,"
                          " iif(DATAREPASSE - current_date - 30 * NUMEROPARCELA between 0 and 2"
                          " and extract(weekday from DATAREPASSE) between 1 and 5, 'S', 'N')"
                          " from PARCELASCONTROLECARTAO order by NUMEROPARCELA"),
            (TLinhas{{"1", "100.00", "98.00", "98.00", "S"},
                     {"2", "100.00", "98.00", "98.00", "S"},
                     {"3", "100.00", "98.00", "98.00", "S"}}));
}

// Orders 41 (60.00) and 42 (40.00) in one installment paid by 60.00 then
// 40.00 in money: each settlement spread by what each title still has open
// (36.00 + 24.00, then 24.00 + 16.00), the installments settled by the second.
TEST_F(LancamentoCaixaConfirmacao, DoisPagamentosParciaisSobreDoisTitulos) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    // Rows 7 and 8 are orders 41 and 42. No condition is chosen, so both titles fall into the
    // single installment of 100.00 that the two payments share.
    Recebe(F, {7, 8});
    Dinheiro(F, "60");
    Dinheiro(F, "40");
    Roteiro.Responde("Sim");
    Confirma(F);
    NaSelecao(F);
  }));
  // The first payment is split by the open amounts 60.00 and 40.00: 60 x 60 / 100 = 36.00, and
  // 24.00 for the other. That leaves 24.00 and 16.00 open, which the second payment of 40.00
  // settles exactly. The total settlement mark is "N" on the first pair and "S" on the second.
  EXPECT_EQ(Sessao.Linhas("select B.VALORPAGOBAIXA, B.DESCRICAOHISTORICO, P.DOCUMENTOPARCELA, PB.VALORBAIXA,"
                          " PB.VALORPARCELA, PB.VALORPARCELAPAGO, PB.BAIXATOTAL from PARCELASPAGASBAIXA PB"
                          " join BAIXAPAGARRECEBER B on B.PK = PB.FK_BAIXAPAGARRECEBER"
                          " join PARCPAGARRECEBER P on P.PK = PB.FK_PARCELAPAGARRECEBER"
                          " order by B.PK, P.DOCUMENTOPARCELA"),
            (TLinhas{{"60.00", "RECBTO TITULO(S): 41/001, 42/001", "41/001", "36.00", "60.00", "60.00", "N"},
                     {"60.00", "RECBTO TITULO(S): 41/001, 42/001", "42/001", "24.00", "40.00", "40.00", "N"},
                     {"40.00", "RECBTO TITULO(S): 41/001, 42/001", "41/001", "24.00", "60.00", "60.00", "S"},
                     {"40.00", "RECBTO TITULO(S): 41/001, 42/001", "42/001", "16.00", "40.00", "40.00", "S"}}));
  // One movement for each payment, each linked to both orders. The payments are not broken up by
  // order at the desk, only among the installments.
  EXPECT_EQ(Sessao.Linhas("select M.VALOR, M.DESCRICAOHISTORICO, list(PM.FK_PEDIDOVENDA, ' ') from MOVIMENTOCAIXA M"
                          " join PEDIDOSPORMOVTOCAIXA PM on PM.FK_MOVIMENTOCAIXA = M.PK group by M.PK, M.VALOR,"
                          " M.DESCRICAOHISTORICO order by M.PK"),
            (TLinhas{{"60.00", "Pedido: 41/42 Parc:1", "141 142"}, {"40.00", "Pedido: 41/42 Parc:1", "141 142"}}));
  EXPECT_EQ(Sessao.Linhas("select DESCRICAOHISTORICO, DOCUMENTO, VALORTOTAL from TITULOPAGARRECEBER order by DOCUMENTO"),
            (TLinhas{{"RECEBIMENTO CAIXA PEDIDO 41", "41", "60.00"}, {"RECEBIMENTO CAIXA PEDIDO 42", "42", "40.00"}}));
}

// A receipt of total 0, and one with an installment still open, are refused
// before anything is written, the receipt kept.
TEST_F(LancamentoCaixaConfirmacao, RecusasAntesDeGravar) {
  const std::string Antes = Contagens();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {3});
    // A discount of 100 % brings the total to 0. The confirmation is clicked directly here,
    // without the Confirma helper, since the refusal comes before a wait window and a handler
    // queued for one would be left over.
    DigitaNoForm(F, "dbENDesconto", "100", "dbENQuantidadeParcelas");
    Clica(F, "BtnConfirma");
    EXPECT_EQ(UltimaMensagem(), "Recebimento não realizado.");
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
    Clica(F, "BtnCancela");
    RecebeTres(F);
    Dinheiro(F, "100");
    // Drops the row opened for installment 2, leaving 100.00 of 300.00 paid. The refusal is then
    // about the open amounts and not about an unfinished row.
    Clica(F, "BtnCancelaRecebimento");
    Clica(F, "BtnConfirma");
    EXPECT_EQ(UltimaMensagem(), "Recebimento não pode ser concluido, pois ainda encontram-se valores em aberto.");
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 1);
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
  }));
  EXPECT_EQ(Contagens(), Antes);
}

// Order 22 cancelled after it was selected: the receipt stops naming it
// before anything is written, the order stays cancelled, the form receiving.
TEST_F(LancamentoCaixaConfirmacao, PedidoCanceladoDepoisDaSelecaoNaoERecebido) {
  const std::string Antes = Contagens();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {4});
    Dinheiro(F, "50");
    // Changes the order behind the form's back, as another station could. The form still holds it
    // as receivable, so the situation has to be checked again at the confirmation.
    Sessao.Executa({"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 3 where PK = 122"});
    Roteiro.Responde("Sim");
    Confirma(F);
    // Comes after the delivery answer and the wait window, so the check belongs to the save
    // itself. The message names the order by its number, 22, not by its key.
    EXPECT_EQ(UltimaMensagem(), "O Pedido 22 não pode mais ser recebido.");
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
  }));
  EXPECT_EQ(Contagens(), Antes);
  // The situation is still 3 and the net still 50.00: the receipt did not write its own version
  // over the cancelled order.
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO || ' ' || TOTALLIQUIDO from PEDIDOVENDA where PK = 122"), "3 50.00");
}

// The movements refused by the database: no order change, title,
// settlement or movement, the form still receiving with its plan and
// payments; confirmed again, the receipt is written once.
TEST_F(LancamentoCaixaConfirmacao, FalhaNosMovimentosNaoGravaNadaESegundaVezGravaUma) {
  // The trigger refuses receiving movements while the sequence reads 0. gen_id with a step of 0
  // looks at the value without advancing it, so the refusal does not wear off by itself and the
  // test decides when it ends. Movements of other kinds pass.
  Sessao.Executa({"create exception E_TESTE_LANCAMENTO 'Movimento recusado pelo teste'",
                  "grant usage on exception E_TESTE_LANCAMENTO to public",
                  "create sequence G_TESTE_LANCAMENTO",
                  "grant usage on sequence G_TESTE_LANCAMENTO to public",
                  "create trigger T_TESTE_LANCAMENTO for MOVIMENTOCAIXA before insert as begin"
                  " if (new.FK_TIPOMOVIMENTO = 2 and gen_id(G_TESTE_LANCAMENTO, 0) = 0) then"
                  " exception E_TESTE_LANCAMENTO; end"});
  const std::string Antes = Contagens();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {3});
    DigitaNoForm(F, "dbENDesconto", "10", "dbENQuantidadeParcelas");
    Dinheiro(F, "90");
    Roteiro.Responde("Sim");
    Confirma(F);
    EXPECT_NE(UltimaMensagem().find("Movimento recusado pelo teste"), std::string::npos);
    EXPECT_EQ(Contagens(), Antes);
    // The order's new values belong to the same save as the movement, so they are undone with it:
    // situation 2, no discount, and the full 100.00.
    EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO, DESCONTOVALOR, TOTALLIQUIDO from PEDIDOVENDA where PK = 121"),
              (TLinhas{{"2", "0.00", "100.00"}}));
    EXPECT_EQ(Sessao.Valor("select count(*) from ITENSVENDEDORPEDIDO"), "0");
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 1);
    // The texts filled in for saving are not left in the form's titles after the failure, so the
    // second confirmation starts from the same plan as the first.
    EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "DESCRICAOHISTORICO"), "");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "80,00");
    // Ends the refusal while the form stays open, so the second confirmation runs on the plan and
    // payment already entered.
    Sessao.Executa({"alter sequence G_TESTE_LANCAMENTO restart with 1"});
    Roteiro.Responde("Sim");
    Confirma(F);
    NaSelecao(F);
    // 80.00 plus the 90.00 received. It was still 80,00 after the failed attempt, so the balance
    // moves with the saved receipt and not with the click.
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "170,00");
  }));
  // One of each, plus the two movements of the base fixture. A first attempt that had left
  // something behind would show up here as a 2 or a 4.
  EXPECT_EQ(Contagens(), "1 1 1 1 3 1");
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO, DESCONTOVALOR, TOTALLIQUIDO from PEDIDOVENDA where PK = 121"),
            (TLinhas{{"7", "10.00", "90.00"}}));
}

}  // namespace

namespace {

// Besides the receipt's orders: series 61 giving 51 to its next invoice; operation 901
// on every order; customer 8's billing address in SP and customer 9's in
// RJ, each with the fiscal message "Para [[UFDESTINATARIO]]"; order 42 of
// customer 9; the store invoicing at once.
class LancamentoCaixaNotas : public LancamentoCaixaConfirmacao {
protected:
  // Completes orders and items with what an invoice needs: operation, unit, product codes,
  // addresses and the customers' fiscal messages. Delivery confirmation is turned off again after
  // the parent turned it on, so confirming invoices at once without a question.
  void SetUp() override {
    LancamentoCaixaConfirmacao::SetUp();
    // Gives a subquery to be placed inside the insert, so the states' keys are found by their two
    // letters and not fixed in the test.
    const auto Estado = [](const char* Sigla) {
      return std::string("(select PK from ESTADOS where SIGLAESTADOS = '") + Sigla + "')";
    };
    Sessao.Executa(
        {"update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'N' where FK_EMPRESAS = 1",
         "update SERIENOTA set DESCRICAO = 'SERIE 61', SEQUENCIAL = 'S', ULTIMONUMERO = 51, ATIVO = 'S' where PK = 61",
         "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (901, 1, 901, 'VENDA', 'S')",
         "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (901, 'UN')",
         "update PRODUTOS set CODIGOPRODUTO = 'P901', DESCRICAO = 'PRODUTO', FK_TIPOPRODUTO = 1 where PK = 901",
         "update GRADEPRODUTO set CODIGOPRODUTO = 'P901' where PK = 901",
         "update PEDIDOVENDA set FK_OPNOTAFISCAL = 901, FATURAPORDESMEMBRAMENTO = 'N'",
         "update ITENSPEDIDOVENDA set FK_UNIDADEMEDIDA = 901, DESCRICAOPRODUTO = 'PRODUTO',"
         " VALORUNITARIOBRUTO = VALORUNITARIO",
         "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (9, 1, 9, 'CLIENTE DO RIO', 'S')",
         "update ENTIDADES set CLIENTE = 'S' where PK = 8",
         "update PEDIDOVENDA set FK_ENTIDADES = 9 where PK = 142",
         "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
         " FK_ESTADOS, CODIGOMUNICIPIO) values (801, 8, 1, 'RUA UM', '1', 'CENTRO', 'CAMPINAS', '13010-000', " +
             Estado("SP") + ", 3509502)",
         "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
         " FK_ESTADOS, CODIGOMUNICIPIO) values (901, 9, 1, 'RUA DOIS', '2', 'CENTRO', 'RIO DE JANEIRO', '20010-000', " +
             Estado("RJ") + ", 3304557)",
         "insert into CLIENTES (PK, FK_ENTIDADES, MENSAGEMFISCAL) values (801, 8, 'Para [[UFDESTINATARIO]]')",
         "insert into CLIENTES (PK, FK_ENTIDADES, MENSAGEMFISCAL) values (901, 9, 'Para [[UFDESTINATARIO]]')"});
    RecarregaConfiguracaoLoja();
  }
  // The key of an invoice by its number. The database assigns the keys during the save, so the
  // titles' references are compared with what this reads back.
  std::string ChaveDaNota(const char* Numero) {
    return Sessao.Valor(std::string("select PK from NOTAFISCALSAIDA where CODIGONOTA = ") + Numero);
  }
};

// Orders 41 and 42 invoiced now by 100.00 in money: invoices 51 and 52 in
// the orders' order, each title taking its invoice's number and key, each
// invoice's message for its own customer's state, the orders invoiced.
TEST_F(LancamentoCaixaNotas, DuasNotasNumeradasPelaSerie) {
  // The two orders belong to different customers, 8 and 9, and are paid together; the invoices,
  // titles and messages must still stay apart.
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {7, 8});
    Dinheiro(F, "100");
    Confirma(F);
    // With delivery confirmation off there is no question, and the wait window speaks of the
    // invoice instead of the receipt.
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    EXPECT_EQ(TextoEspera, "Gerando Nota Fiscal.");
    NaSelecao(F);
  }));
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, N.FK_ENTIDADES, N.TOTALNOTASAIDA from NOTAFISCALSAIDA N order by N.PK"),
            (TLinhas{{"51", "8", "60.00"}, {"52", "9", "40.00"}}));
  // The invoice's number replaces the order's in the history, the document and the installment,
  // 51/001 instead of 41/001, and the title points to the invoice's key.
  EXPECT_EQ(Sessao.Linhas("select T.DESCRICAOHISTORICO, T.DOCUMENTO, T.FK_NOTAFISCALSAIDA, P.DOCUMENTOPARCELA"
                          " from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                          " order by T.PK"),
            (TLinhas{{"TITULO A RECEBER REFERENTE N.FISCAL 51", "51", ChaveDaNota("51"), "51/001"},
                     {"TITULO A RECEBER REFERENTE N.FISCAL 52", "52", ChaveDaNota("52"), "52/001"}}));
  // The three message fields are joined by "|" to show that the text is in the fiscal one and the
  // others are empty. The state is filled in for each invoice: SP for customer 8 and RJ for
  // customer 9.
  EXPECT_EQ(Sessao.Linhas("select coalesce(MENSAGEMADICIONAL, '') || '|' || coalesce(MENSAGEMFISCAL, '') || '|' ||"
                          " coalesce(MENSAGEMCALCULADA, '') from NOTAFISCALSAIDA order by CODIGONOTA"),
            (TLinhas{{"|Para SP|"}, {"|Para RJ|"}}));
  EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOPEDIDO from PEDIDOVENDA where PK in (141, 142) order by PK"),
            (TLinhas{{"141", "5"}, {"142", "5"}}));
}

// The store confirming deliveries answered "Não": the invoices are made,
// the titles keep the orders' numbers without the invoices, and the orders
// rewritten in situation 1 end invoiced by the database.
TEST_F(LancamentoCaixaNotas, ConfirmacaoDeEntregaRespondidaNao) {
  // Turns the question back on for this test. "Não" to a later delivery means that the goods go
  // now, so invoices are made as in the test above.
  Sessao.Executa({"update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {7, 8});
    Dinheiro(F, "100");
    Roteiro.Responde("Não");
    Confirma(F);
    NaSelecao(F);
  }));
  EXPECT_EQ(Sessao.Valor("select list(CODIGONOTA, ' ') from NOTAFISCALSAIDA"), "51 52");
  // The titles keep the orders' wording and no invoice key even though invoices 51 and 52 exist.
  // This is where the result differs from the store that does not ask.
  EXPECT_EQ(Sessao.Linhas("select DESCRICAOHISTORICO, DOCUMENTO, coalesce(FK_NOTAFISCALSAIDA, 0) from TITULOPAGARRECEBER"
                          " order by PK"),
            (TLinhas{{"RECEBIMENTO CAIXA PEDIDO 41", "41", "0"}, {"RECEBIMENTO CAIXA PEDIDO 42", "42", "0"}}));
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from PEDIDOVENDA where PK in (141, 142)"), "5 5");
}

// With the station's series of model 22 each invoice made gets the digital
// authentication of its own number and total.
TEST_F(LancamentoCaixaNotas, AutenticacaoDigitalDeCadaNotaNaSerieModelo22) {
  Sessao.Executa({"update SERIENOTA set FK_MODELODOCUMENTOFISCAL = (select PK from MODELODOCUMENTOFISCAL"
                  " where CODIGO = '22') where PK = 61"});
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {7, 8});
    Dinheiro(F, "100");
    Confirma(F);
    NaSelecao(F);
  }));
  // Works out the expected value with the program's own rule, so the test does not check the
  // calculation. It checks that each invoice was given its own number and total, 51 with 60 and 52
  // with 40, and not those of its neighbour.
  const auto Autenticacao = [](long long Numero, long double Total) {
    return RegrasRotinasNota::AutenticacaoDigital({.CodigoNota = Numero, .TotalNota = Total});
  };
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, AUTENTICACAODIGITAL from NOTAFISCALSAIDA order by CODIGONOTA"),
            (TLinhas{{"51", Autenticacao(51, 60)}, {"52", Autenticacao(52, 40)}}));
}

// The database refusing the invoices (a series that does not number its
// invoices): nothing of the receipt is written, the orders keep their
// values, and the form is still receiving with its payments.
TEST_F(LancamentoCaixaNotas, NotasRecusadasPeloBancoNaoGravamNada) {
  // A series that does not number its invoices makes the database refuse them at the confirmation;
  // the form opens and receives as usual until then.
  Sessao.Executa({"update SERIENOTA set SEQUENCIAL = 'N' where PK = 61"});
  const std::string Antes = Contagens();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {7, 8});
    Dinheiro(F, "100");
    Confirma(F);
    // The message carries the description of the series, set by the fixture, inside the database's
    // error, so it is searched for and not compared whole.
    EXPECT_NE(UltimaMensagem().find("A série SERIE 61 não numera as notas fiscais."), std::string::npos)
        << UltimaMensagem();
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 1);
  }));
  // Titles, settlements and movements are saved together with the invoices, so the refusal leaves
  // the counts as they were, no invoice, and both orders in situation 2.
  EXPECT_EQ(Contagens(), Antes);
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "0");
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from PEDIDOVENDA where PK in (141, 142)"), "2 2");
}

// Orders 41 (60.00) and 42 (40.00) of ICMS kind 0 with 10 % off the receipt
// (6.00 and 4.00): the share goes onto each order's item, so each invoice
// carries its discount and totals what its title receives, 54.00 and 36.00.
TEST_F(LancamentoCaixaNotas, DescontoDoRecebimentoNasNotas) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {7, 8});
    // 10 % of 100.00 shared by value: 6.00 on order 41 and 4.00 on order 42. The payment of 90
    // that follows settles the plan after the discount.
    DigitaNoForm(F, "dbENDesconto", "10", "dbENQuantidadeParcelas");
    Dinheiro(F, "90");
    Confirma(F);
    NaSelecao(F);
  }));
  // Keys 1411 and 1421 are the single items of orders 141 and 142. With one item in each order,
  // the item takes the order's whole share.
  EXPECT_EQ(Sessao.Linhas("select DESCONTOPROPORCIONAL from ITENSPEDIDOVENDA where PK in (1411, 1421) order by PK"),
            (TLinhas{{"6.00"}, {"4.00"}}));
  // Joins each invoice to its title to compare the two totals: 60.00 - 6.00 = 54.00 and 40.00 -
  // 4.00 = 36.00 on both sides. A discount that missed the invoice would leave its total above
  // what the customer paid.
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, N.VALORTOTALDESCONTO, N.TOTALNOTASAIDA, T.VALORTOTAL"
                          " from NOTAFISCALSAIDA N join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
                          " order by N.CODIGONOTA"),
            (TLinhas{{"51", "6.00", "54.00", "54.00"}, {"52", "4.00", "36.00", "36.00"}}));
}

}  // namespace
