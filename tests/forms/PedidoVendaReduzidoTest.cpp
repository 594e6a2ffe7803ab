// The reduced order form opened as its routine opens it: the three store
// defaults refusing the form, the payment tab by the default operation, the
// brand by VendaPorMarca, the customer preset, read-only and the list view.
#include "forms/vendas/CadPedidoVendaReduzido.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CreditoCliente.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1; customer 10; operation 20 (receivables, the plan defined in the
// order), the store's default order operation; price table 30.
class PedidoVendaReduzido : public ::testing::Test {
protected:
  // Runs before each test, on the members declared at the end of the class. It stores the three
  // defaults the form asks for: operation 20, calculation type 4 and price table 30. A test that
  // needs a refusal has to take one of them away itself.
  void SetUp() override {
    // The three configuration rows are made here because Configura runs a plain update, which
    // changes nothing and reports nothing when company 1 has no row. "Update or insert ...
    // matching" also accepts a row that is already there, and then rewrites its PK with the one
    // given.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO) values (20, 20, 'VENDA', 'S', 1, 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
    });
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4");
    // The price table is kept in the client's ini file, as text, while the other two defaults are
    // columns of CONFIGURACAOLOJA. A test that changes the defaults must therefore write to both
    // places.
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // Atribuicao goes into the SET clause as it stands, so it may hold several columns parted by
  // commas, and a text value must bring its own quotes, as in VENDAPORMARCA = 'S'. The table must
  // have the column FK_EMPRESAS.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    // The update above goes straight to the database, so the configuration is read again before a
    // form is opened on it. Call Configura before the opening, not from inside the action on the
    // form.
    RecarregaConfiguracaoLoja();
  }
  // The routine with its four values; Acao on the form once shown. Answers whether it showed.
  bool Abre(int Cliente, bool SomenteLeitura, bool MostraGrade,
            const std::function<void(TCadPedidoVendaReduzido&)>& Acao) {
    // Stays false when the routine refuses to show the form, because the handler that sets it then
    // doesn't run. Acao doesn't run either, so its expectations count for nothing unless the
    // caller checks this answer.
    bool Abriu = false;
    // The list read under the wait window, whose routine runs when it shows.
    if (MostraGrade)
      Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The cast to a reference throws std::bad_cast when the window handed over is another one.
      // The handlers registered must therefore match the windows that show, which is why the wait
      // window has its own.
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      Acao(Tela);
      // Acao may leave an order being inserted or changed, as the preset customer does. The answer
      // to the cancel question is queued before the click that asks it, and just in that case, so
      // that no unused "Sim" waits for a later question.
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        TDriverSemJanela::Clica(*Tela.Barra().BotaoCancela());
      }
      F.Close();
    });
    // The values are the order's key, the customer, read-only and list view, in that order; key 0
    // opens on no given order. The result is 0 both for a form shown and for one refused, so it
    // can't tell the two apart and Abriu is needed.
    EXPECT_EQ(AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr,
                                {0, Cliente, SomenteLeitura ? 1 : 0, MostraGrade ? 1 : 0}),
              0);
    return Abriu;
  }
  // The stored order Chave on the form, Acao run on it, then cancelled and closed.
  void NaTela(int Chave, const std::function<void(TCadPedidoVendaReduzido&)>& Acao) {
    // Unlike Abre, this helper itself fails the test when the form doesn't show, so its callers
    // have no answer to check. With Chave 0 no stored order is asked for, and the caller clicks
    // the insert button in Acao.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      // A failed ASSERT inside Acao returns from Acao alone. The cancel and the close below still
      // run, so the routine can end and the next case can start.
      Acao(Tela);
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        TDriverSemJanela::Clica(*Tela.Barra().BotaoCancela());
      }
      F.Close();
    });
    // The handler has to be registered before this call, because the form shows, runs Acao and
    // closes within it. That also keeps the locals captured by reference alive for as long as the
    // handler needs them.
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {Chave, 0, 0, 0});
    EXPECT_TRUE(Abriu);
  }
  // The text typed into the control (a lookup's edit), left with Tab.
  static void Digita(TWinControl* C, const std::string& Texto) {
    // A null control, such as a field without one on the form, fails here and leaves the function
    // before the pointer is used. The caller goes on after that, as ASSERT returns from this
    // function alone.
    ASSERT_NE(C, nullptr);
    // A lookup is made of more than one control and the text goes into its inner edit, so the
    // click and the typing are turned to that. A control of another class is used as it is.
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C)) C = Lookup->Edit();
    TDriverSemJanela::Clica(*C);
    // The old text is selected so that the new one replaces it. On order 50, which already has
    // customer 10, typing "17" must not be joined to what the edit shows.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    // Tab is part of the entry, since it makes the form handle the control being left. An edit
    // that still has the focus afterwards was held by the form, which the credit test relies on.
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  // Antes is the number of messages counted before the step under test; it must not be greater
  // than the present number. With 2 before and 3 now the answer is the third message alone, and
  // with equal numbers it is an empty list.
  std::vector<std::string> Novas(size_t Antes) const {
    // Both iterators below must come from one and the same vector, so the messages are first kept
    // in T.
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Goes through the windows shown since the test began, not just those of the last case. One call
  // after a loop thus answers for all its cases.
  bool MostrouJanelaCredito() const {
    for (const auto& M : Janelas.Mostrados())
      if (M.Classe == "TConLimiteCredito") return true;
    return false;
  }
  // A customer of the group; Extra are the ENTIDADES columns set after.
  void Cliente(int Pk, const std::string& Nome, const std::string& Extra = "") {
    // One number serves as key and code in ENTIDADES and as key in CLIENTES, so a test can reach
    // both rows by it. It must differ from 10, which SetUp has taken.
    const std::string P = std::to_string(Pk);
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (" + P + ", " + P +
                        ", '" + Nome + "', 'S', 1)",
                    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (" + P + ", " +
                        P + ", 'N', 'S')"});
    // Extra reaches ENTIDADES alone. A column of CLIENTES needs its own update after this call, as
    // OBSPEDIDO has in the test of the customer picked.
    if (!Extra.empty()) Sessao.Executa({"update ENTIDADES set " + Extra + " where PK = " + P});
  }
  // Order 50 of customer 10 issued on 07/03/2025: one item of 300,00 with a
  // delivery row on 11/03/2025, paid by condition 60 in three installments
  // edited by hand.
  void PedidoComPlano() {
    // The installments of 50, 100 and 150 add up to the order's 300 but are unequal on purpose of
    // comparison: a plan made again gives three of 100, so the two can't be confused. They fall
    // due 30, 60 and 90 days after 07/03/2025. Condition 61, with two installments, is there for
    // the change of customer. The keys are fixed, so call this once in a test, and after SetUp has
    // made customer 10, operation 20 and table 30.
    Sessao.Executa({
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_GRUPOEMPRESAS) values (61, 61, 'DUAS VEZES', 2, 'S', 1)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOPEDIDO, FK_TIPOFRETE, DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (50, 50, 1, 10, 20, 30, 1, 2,"
        " '2025-03-07', 300, 300)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO,"
        " FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA', 'S', 'S', 1)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_NATUREZAFISCAL, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (500, 50, 1, 60, 3, 100, 100, 300)",
        "insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, DATAPREVISTA)"
        " values (500, 1, 3, '2025-03-11')",
        "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO, NUMEROPARCELAS, VALORTOTAL)"
        " values (50, 50, 60, 3, 300)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " DATAVENCIMENTO) values (501, 50, 1, 30, 50, '2025-04-06')",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " DATAVENCIMENTO) values (502, 50, 2, 60, 100, '2025-05-06')",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " DATAVENCIMENTO) values (503, 50, 3, 90, 150, '2025-06-05')",
    });
  }
  // "days value" of every installment.
  static std::vector<std::string> Parcelas(TCadPedidoVendaReduzido& Tela) {
    // Each entry holds the due date and then the value, such as "09/04/2025 100". A plan without
    // installments gives an empty list.
    std::vector<std::string> Linhas;
    TKvClientDataSet& P = Tela.Registro.cdsDefParcelasPedido;
    // The loop moves the form's own dataset and leaves it at its end. Whoever needs a field of a
    // given installment afterwards must position the dataset again.
    for (P.First(); !P.Eof(); P.Next())
      Linhas.push_back(P.FieldByName("DATAVENCIMENTO").AsString() + " " + P.FieldByName("VALOR").AsString());
    return Linhas;
  }
  static bool AbaVisivel(TCadPedidoVendaReduzido& Tela, const char* Aba) {
    // A sheet that isn't found on the form counts as not visible, the same as one whose tab is
    // hidden.
    auto* Folha = TDriverSemJanela::Procura<TTabSheet>(Tela, Aba);
    return Folha && Folha->TabVisible();
  }

  // The session is declared first, so it is built before the window driver and the script of
  // answers and destroyed after them. GoogleTest builds a new fixture for each test, so messages
  // and windows start from nothing there, but the cases of one loop share them and must compare
  // with a count taken before.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(PedidoVendaReduzido, PadroesDaLojaRecusamATela) {
  // Each case takes away one default and keeps the other two valid, so the message can come from
  // that one alone. The price table "0" stands for none.
  const struct {
    const char* TabelaPreco;
    const char* Atribuicao;
    const char* Mensagem;
  } Casos[] = {{"0", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4",
                "Tabela de Preço default não definida."},
               {"30", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = null",
                "Tipo de calculo de Icms default não definido."},
               {"30", "FK_OPNOTAFISCALORCAMENTO = null, FK_TIPOCALCULOICMSDEFAULT = 4",
                "Tipo de Pedido default não definido."}};
  // Both places are written in each turn. Otherwise the "0" of the first case would still be in
  // force in the second, and the message about the price table would hide the one expected.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    GravaIniCliente("Client", "TabelaPreco", C.TabelaPreco);
    Configura("CONFIGURACAOLOJA", C.Atribuicao);
    const size_t Antes = Roteiro.Textos().size();
    // The action is empty because the form must not get as far as running it.
    EXPECT_FALSE(Abre(0, false, false, [](TCadPedidoVendaReduzido&) {}));
    // Exactly one new message is demanded, and by ASSERT, because the next line takes the last
    // element and the list must not be empty there.
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
  }
}

// The payment tab only when the default operation makes receivables and defines the plan.
TEST_F(PedidoVendaReduzido, AbaDePagamentoPelaOperacaoPadrao) {
  // The first case has both flags on, and each of the others turns off one, which shows that
  // neither flag is enough by itself.
  const struct {
    const char *GeraFinanceiro, *DefineParcelamento;
    bool Aba;
  } Casos[] = {{"S", "S", true}, {"S", "N", false}, {"N", "S", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.GeraFinanceiro) + C.DefineParcelamento);
    // These flags belong to the operation and not to the store's configuration, so the row is
    // updated without Configura. The form is opened anew in each case, after the update.
    Sessao.Executa({std::string("update OPNOTAFISCAL set GERAFINANCEIRO = '") + C.GeraFinanceiro +
                    "', DEFINEPARCELAMENTOPEDIDO = '" + C.DefineParcelamento + "' where PK = 20"});
    EXPECT_TRUE(Abre(0, false, false, [&](TCadPedidoVendaReduzido& Tela) {
      // The form's own answer and the tab on the screen are checked apart, since they could
      // disagree. The tabs of products and of additional data must stay whatever the operation
      // says.
      EXPECT_EQ(Tela.DefinePagamento(), C.Aba);
      EXPECT_EQ(AbaVisivel(Tela, "TabDefinicaoPagamento"), C.Aba);
      EXPECT_TRUE(AbaVisivel(Tela, "TabProdutos"));
      EXPECT_TRUE(AbaVisivel(Tela, "TabDadosAdicionais"));
    }));
  }
}

// Without VendaPorMarca no brand and no customer order number, the tabs 50 pixels taller.
TEST_F(PedidoVendaReduzido, MarcaPorVendaPorMarca) {
  // Filled by the first case and read by the second, so the case with the brand must stay first.
  // If the tabs measure 300 with the brand, 350 is expected without it.
  int AlturaComMarca = 0;
  const struct {
    const char* VendaPorMarca;
    bool Visiveis;
  } Casos[] = {{"'S'", true}, {"'N'", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.VendaPorMarca);
    // The quotes around S and N are already in the case's text, because Configura adds none.
    Configura("CONFIGURACAOVENDAS", std::string("VENDAPORMARCA = ") + C.VendaPorMarca);
    EXPECT_TRUE(Abre(0, false, false, [&](TCadPedidoVendaReduzido& Tela) {
      for (const char* Campo : {"FK_Marcas", "NumeroPedidoCliente"})
        EXPECT_EQ(Tela.ControleDoCampo(Campo)->Visible(), C.Visiveis) << Campo;
      const int Altura = TDriverSemJanela::Procura<TControl>(Tela, "PageControl")->Height();
      if (C.Visiveis) AlturaComMarca = Altura;
      else EXPECT_EQ(Altura, AlturaComMarca + 50);
    }));
  }
}

// A customer preset starts a new order for it; read-only leaves no insert,
// change or delete; the list view shows the grid.
TEST_F(PedidoVendaReduzido, ArgumentosDaAbertura) {
  // No button is clicked here: the customer passed to the routine is enough to put the form in
  // insert. The operation and the price table come from the defaults of SetUp, and Abre then
  // cancels the order.
  EXPECT_TRUE(Abre(10, false, false, [](TCadPedidoVendaReduzido& Tela) {
    EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_TABELAPRECO").AsInteger(), 30);
    EXPECT_FALSE(Tela.Barra().VisaoGrid());
  }));
  // Without a customer or a key the form stays in browse, so Abre has nothing to cancel and goes
  // straight to the close.
  EXPECT_TRUE(Abre(0, true, false, [](TCadPedidoVendaReduzido& Tela) {
    EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsBrowse);
    for (TCustomButton* B : {Tela.Barra().BotaoInclue(), Tela.Barra().BotaoAltera(), Tela.Barra().BotaoExclue()})
      EXPECT_FALSE(B->Enabled()) << B->Name();
  }));
  EXPECT_TRUE(Abre(0, false, true, [](TCadPedidoVendaReduzido& Tela) {
    EXPECT_TRUE(Tela.Barra().VisaoGrid());
    EXPECT_TRUE(Tela.Barra().BotaoInclue()->Enabled());
  }));
}

// The main window's order button with TipoTelaPedidoVenda "R" shows this form.
TEST_F(PedidoVendaReduzido, BotaoDoPedidoComTipoR) {
  Configura("CONFIGURACAOVENDAS", "TIPOTELAPEDIDOVENDA = 'R'");
  // The form is opened by the button's function and not by the named routine, so Abre doesn't
  // serve. The cast to a pointer gives null for another form, which is reported as a failed
  // expectation instead of an exception.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    EXPECT_NE(dynamic_cast<TCadPedidoVendaReduzido*>(&F), nullptr);
    F.Close();
  });
  const size_t Antes = Janelas.Mostrados().size();
  AbreBotaoPedidoVenda(nullptr);
  // One window and no more must have been shown; stopping here otherwise keeps the next line from
  // reading the last entry of an empty list.
  ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TCadPedidoVendaReduzido");
}

// The brand changed on an order with items: "Não" keeps the items and puts
// the brand of the field's entry back; "Sim" deletes the items, the totals
// and the seller's base and value recomputed; a first brand asks nothing.
TEST_F(PedidoVendaReduzido, TrocaDeMarcaComItens) {
  Sessao.Executa({
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'ACME')",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRA')",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
      " (83, '083', 'TUBO', 'S', 1, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (830, 83, '083', 'TUBO', 'S')",
  });
  Configura("CONFIGURACAOVENDAS", "VENDAPORMARCA = 'S'");
  // The brand is stored as SQL text, so "null" gives an order without one. The items are 10 x 10
  // and 20 x 10, hence the 300 that stays when they are kept; with "Sim" the count, the total and
  // the seller's base all fall to 0.
  const struct {
    const char* MarcaGravada;
    const char* Resposta;  // "" no question
    int MarcaDepois, ItensDepois;
    double TotalDepois, BaseDepois;
  } Casos[] = {{"1", "Não", 1, 2, 300, 300}, {"1", "Sim", 2, 0, 0, 0}, {"null", "", 2, 2, 300, 300}};
  int Pedido = 500;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.MarcaGravada) + C.Resposta);
    // Each case gets an order of its own, 501 to 503. The items' keys are made by joining a digit
    // to it, as 5011 and 5012, so they don't clash between cases.
    const std::string P = std::to_string(++Pedido);
    Sessao.Executa({
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOPEDIDO, FK_TIPOFRETE, DATAEMISSAO, FK_MARCAS, TOTALBRUTO, TOTALLIQUIDO) values (" + P + ", " + P +
            ", 1, 10, 20, 30, 1, 2, current_date, " + C.MarcaGravada + ", 300, 300)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO,"
        " VALORUNITARIO, VALORTOTAL) values (" + P + "1, " + P + ", 1, 830, 10, 10, 10, 100)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO,"
        " VALORUNITARIO, VALORTOTAL) values (" + P + "2, " + P + ", 2, 830, 20, 10, 10, 200)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO) values (" + P +
            ", " + P + ", 41, 300, 15)",
    });
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      TDriverSemJanela::Clica(*Tela.Barra().BotaoAltera());
      ASSERT_TRUE(Tela.DataSet().EmEdicao());
      const size_t Antes = Roteiro.Textos().size();
      // The answer must be waiting before Tab brings the question up. Where no question is
      // expected none is queued, or the cancel question further down would take it.
      if (*C.Resposta) Roteiro.Responde(C.Resposta);
      auto* Marca = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Marcas"));
      TDriverSemJanela::Clica(*Marca->Edit());
      dynamic_cast<TCustomEdit*>(Marca->Edit())->SelectAll();
      // The same number is the brand's key and its code, so the 2 typed here can be compared with
      // FK_MARCAS below.
      TDriverSemJanela::Digita("2");
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      EXPECT_EQ(Roteiro.Textos().size(), Antes + (*C.Resposta ? 1 : 0));
      if (*C.Resposta) {
        EXPECT_EQ(Roteiro.Textos().back(),
                  "Ao troicar a marca todos os itens serão excluidos. Deseja contibuar a operação ?");
      }
      EXPECT_EQ(Tela.DataSet().FieldByName("FK_MARCAS").AsInteger(), C.MarcaDepois);
      EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), C.ItensDepois);
      EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), C.TotalDepois);
      EXPECT_DOUBLE_EQ(Tela.Registro.cdsVendedores.FieldByName("BASECOMISSAO").AsFloat(), C.BaseDepois);
      // The order is still being changed in all three cases, so the cancel needs no look at the
      // toolbar's mode. It is sent after the checks because they read the form's datasets as the
      // exchange left them.
      Roteiro.Responde("Sim");
      TDriverSemJanela::Clica(*Tela.Barra().BotaoCancela());
      F.Close();
    });
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {std::stoi(P), 0, 0, 0});
    EXPECT_TRUE(Abriu);
  }
}

// Over the limit with the window off and the block on: no window, the
// warning and the customer's edit keeps the focus; both settings off: no check.
TEST_F(PedidoVendaReduzido, CreditoAoEscolherOCliente) {
  // The limit of 100 against an open installment of 150 puts the customer 50 over it.
  Cliente(16, "DEVEDOR", "LIMITECREDITO = 100");
  CreditoCliente::Parcela(Sessao, 1, 1, 16, "2026-03-20", "150");
  // With the block on, the credit available is 0 and not the difference of -50. With both settings
  // off it is -1, the value that tells that no credit was read.
  const struct {
    const char* Bloqueia;
    std::vector<std::string> Mensagens;
    int Disponivel;
  } Casos[] = {{"S", {"Cliente com Limite de Crédito excedido.\r\nDEVEDOR"}, 0}, {"N", {}, -1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Bloqueia);
    Configura("CONFIGURACAOLOJA", std::string("EXIBELIMITECREDITOPEDIDO = 'N', BLOQUEIAPEDIDOSEMLIMITECREDITO = '") +
                                      C.Bloqueia + "'");
    NaTela(0, [&](TCadPedidoVendaReduzido& Tela) {
      TDriverSemJanela::Clica(*Tela.Barra().BotaoInclue());
      const size_t Antes = Roteiro.Textos().size();
      Digita(Tela.ControleDoCampo("FK_Entidades"), "16");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(C.Disponivel, 0));
      auto* Edit = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Entidades"))->Edit();
      // One comparison covers both cases: the focus must stay in the customer's edit when there
      // was a message and must have left it when there was none.
      EXPECT_EQ(Tela.ControleFocado() == Edit, !C.Mensagens.empty());
    });
  }
  EXPECT_FALSE(MostrouJanelaCredito());
}

// Another customer on a stored order: with the block on, his own credit is
// read silently and the save refuses the order's 300,00 above it.
TEST_F(PedidoVendaReduzido, ClienteTrocadoNoPedidoGravadoLeSeuCredito) {
  Configura("CONFIGURACAOLOJA", "BLOQUEIAPEDIDOSEMLIMITECREDITO = 'S'");
  PedidoComPlano();
  Cliente(17, "OUTRO", "LIMITECREDITO = 5000");
  // The open 4800 against the limit of 5000 leaves 200, less than the order's 300, so the customer
  // can be picked but the order can't be saved.
  CreditoCliente::Parcela(Sessao, 2, 1, 17, "2026-03-20", "4800");
  NaTela(50, [&](TCadPedidoVendaReduzido& Tela) {
    TDriverSemJanela::Clica(*Tela.Barra().BotaoAltera());
    const size_t Antes = Roteiro.Textos().size();
    Digita(Tela.ControleDoCampo("FK_Entidades"), "17");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(200, 0));
    TDriverSemJanela::Clica(*Tela.Barra().BotaoGrava());
    // The count taken before the customer was typed is used again, so this list also shows that
    // the refusal is the sole message of the two steps.
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{
                                "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\n"
                                "Total disponível:           200,00"}));
    // The refused save leaves the form in change, mode 2, and NaTela then cancels it.
    EXPECT_EQ(Tela.Barra().Modo(), 2);
  });
  EXPECT_FALSE(MostrouJanelaCredito());
}

// The customer picked brings his remarks, price table, payment condition
// with the installments made again from the issue date, and his seller in
// place of the order's two; the contact goes.
TEST_F(PedidoVendaReduzido, ClienteEscolhidoRefazPlanoEVendedor) {
  Configura("CONFIGURACAOVENDAS", "ATRIBUIVENDEDORDOCLIENTE = 'S'");
  PedidoComPlano();
  // Both seller rows of the order name seller 41, with 2 %, while the customer's own seller is 42,
  // with 4 %. The name and the percentage found later thus tell whose row was kept.
  Sessao.Executa({
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (31, 31, 'ATACADO', 1)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S',"
      " 2, 1)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS) values (42, 42, 'BIA', 'S',"
      " 4, 1)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (51, 50, 41)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (52, 50, 41)",
      "update PEDIDOVENDA set CONTATO = 'JOAO', OBSERVACAO = 'URGENTE' where PK = 50",
  });
  Cliente(17, "OUTRO", "FK_CONDICAOPAGAMENTO = 61, FK_TABELAPRECOVENDA = 31");
  Sessao.Executa({"update CLIENTES set OBSPEDIDO = 'SO DE MANHA' where PK = 17",
                  "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 17, 42)"});
  NaTela(50, [&](TCadPedidoVendaReduzido& Tela) {
    TDriverSemJanela::Clica(*Tela.Barra().BotaoAltera());
    Digita(Tela.ControleDoCampo("FK_Entidades"), "17");
    TKvClientDataSet& P = Tela.DataSet();
    // The customer's remark is added on a new line after the order's own, which is not lost.
    EXPECT_EQ(P.FieldByName("OBSERVACAO").AsString(), "URGENTE\r\nSO DE MANHA");
    EXPECT_EQ(P.FieldByName("FK_TABELAPRECO").AsInteger(), 31);
    EXPECT_TRUE(P.FieldByName("CONTATO").IsNull());
    TKvClientDataSet& Def = Tela.Registro.cdsDefTituloPedido;
    EXPECT_EQ(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 61);
    // Condition 61 has two installments where the stored plan had three, so the number shows that
    // the old plan was replaced and not added to.
    EXPECT_EQ(Def.FieldByName("NUMEROPARCELAS").AsInteger(), 2);
    EXPECT_EQ(Parcelas(Tela).size(), 2u);
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    // The order's two sellers are gone and one has come in. The fields below are read from the
    // current row, so the count is settled first.
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsInteger(), 42);
    EXPECT_DOUBLE_EQ(V.FieldByName("PERCENTUALCOMISSAO").AsFloat(), 4);
    EXPECT_EQ(V.FieldByName("NOMEVENDEDOR").AsString(), "BIA");
  });
}

// The issue date moved by three days moves the delivery row by as many and
// makes the plan again from the new date, the hand-made values gone.
TEST_F(PedidoVendaReduzido, EmissaoMoveEntregasERefazOPlano) {
  Configura("CONFIGURACAOLOJA", "EDITADATAPEDIDOVENDA = 'S'");
  PedidoComPlano();
  NaTela(50, [&](TCadPedidoVendaReduzido& Tela) {
    TDriverSemJanela::Clica(*Tela.Barra().BotaoAltera());
    Digita(Tela.ControleDoCampo("DataEmissao"), "10/03/2025");
    // The delivery was four days after the issue, 07/03 to 11/03, and stays so: 10/03 to 14/03.
    EXPECT_EQ(Tela.Registro.cdsPrazoEntregaItens.FieldByName("DATAPREVISTA").AsString(), "14/03/2025");
    // The 300 is divided again into three of 100, and the due dates run 0, 30 and 60 days from
    // 10/03/2025. The stored plan began 30 days after the issue, so the dates as well as the
    // values show that it was remade.
    EXPECT_EQ(Parcelas(Tela), (std::vector<std::string>{"10/03/2025 100", "09/04/2025 100", "09/05/2025 100"}));
  });
}

// A new order starts the store's payment condition at once; the seller
// typed takes his percentage and names.
TEST_F(PedidoVendaReduzido, NovoPedidoComCondicaoDaLojaEVendedor) {
  // Called here for condition 60, which the store's default below refers to. Order 50 comes along
  // with it but isn't opened.
  PedidoComPlano();
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS) values"
                  " (42, 42, 'BIA', 'S', 4, 1)"});
  Configura("CONFIGURACAOLOJA", "FK_CONDICAOPAGAMENTO = 60");
  NaTela(0, [&](TCadPedidoVendaReduzido& Tela) {
    TDriverSemJanela::Clica(*Tela.Barra().BotaoInclue());
    TKvClientDataSet& Def = Tela.Registro.cdsDefTituloPedido;
    // Checked right after the insert button, before a customer or a condition is entered, so the
    // plan can come from the store's default alone. An empty dataset would make the fields below
    // meaningless.
    ASSERT_FALSE(Def.IsEmpty());
    EXPECT_EQ(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 60);
    EXPECT_EQ(Def.FieldByName("NUMEROPARCELAS").AsInteger(), 3);
    Digita(Tela.DBLCBVendedorUnico, "42");
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsInteger(), 42);
    EXPECT_DOUBLE_EQ(V.FieldByName("PERCENTUALCOMISSAO").AsFloat(), 4);
    EXPECT_EQ(V.FieldByName("NOMEVENDEDOR").AsString(), "BIA");
  });
}

// The brand is required only where it shows (VendaPorMarca "S").
TEST_F(PedidoVendaReduzido, MarcaObrigatoriaComVendaPorMarca) {
  PedidoComPlano();
  // The installments go before the title rows they point to by FK_DEFINICAOTITULOPEDIDO. The order
  // is left without a payment plan.
  Sessao.Executa({"delete from DEFINICAOPARCELASPEDIDO", "delete from DEFINICAOTITULOPEDIDO"});
  // Order 50 is stored without a brand. The case "S" comes first and ends cancelled, so the order
  // reaches "N" unchanged; there the save goes through and the mode is back to 0, which leaves
  // NaTela nothing to cancel.
  const struct {
    const char* VendaPorMarca;
    std::vector<std::string> Mensagens;
    int Modo;
  } Casos[] = {{"S", {"Campo de preenchimento Obrigatório."}, 2}, {"N", {}, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.VendaPorMarca);
    Configura("CONFIGURACAOVENDAS", std::string("VENDAPORMARCA = '") + C.VendaPorMarca + "'");
    NaTela(50, [&](TCadPedidoVendaReduzido& Tela) {
      TDriverSemJanela::Clica(*Tela.Barra().BotaoAltera());
      const size_t Antes = Roteiro.Textos().size();
      TDriverSemJanela::Clica(*Tela.Barra().BotaoGrava());
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.Barra().Modo(), C.Modo);
    });
  }
}

}  // namespace
