// A receipt at the cash register walked on the Qt windows by X keys and
// clicks on the demonstration data, with an open batch of the administrator
// on the shop's front desk: three orders marked on the order picker, their
// plan on "30/60/90 dias", installment 1 paid in money with change and
// installment 2 by cheque (the picture of the three orders, the plan and the
// two payments kept beside the binary), then "C&ancela" back to the
// selection, nothing stored; two orders confirmed with the delivery later,
// and two invoiced at the receipt;
// and the desk's reinforcement and closing.
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>
#include <tuple>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class LancamentoCaixaXvfb : public TTelasXvfb {
protected:
  // The demonstration database as `make run` creates it, the batch and
  // orders 901 (100.00), 902 (50.00) and 903 (30.00) of its first customer.
  void SetUp() override {
    TTelasXvfb::SetUp();
    // Cleared before the load, so the configuration rows in force are those the demonstration
    // brings.
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    // Reread once the tables have changed. The later delivery test repeats this call after its own
    // update for the same reason.
    RecarregaConfiguracaoLoja();
    const std::string Caixa = Sessao.Valor("select PK from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1");
    const std::string Cliente = Sessao.Valor("select first 1 PK from ENTIDADES where CLIENTE = 'S' order by CODIGO");
    // The opening movement of 20 is the base of the balances expected later: 20 + 30 = 50,00 after
    // the reinforcement and 20 + 150 = 170,00 after the receipt.
    Sessao.Executa({"insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (9001, " + Caixa +
                        ", 1, (select PK from USUARIOS where NOME = 'ADMINISTRADOR'))",
                    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO,"
                    " FK_TIPOPAGAMENTORECEBIMENTO, VALOR) values (9001, 9001, 1, 1, 20)"});
    // The number serves as both primary key and order number, so the tests can select orders by PK
    // 901 to 903. All start in situation 2, which is what an order left alone must still show at
    // the end.
    for (const auto& [Numero, Total] : {std::pair{"901", "100"}, std::pair{"902", "50"}, std::pair{"903", "30"}})
      Sessao.Executa({std::string("insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA,"
                                  " FK_SITUACAOPEDIDO, TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR) values (") +
                      Numero + ", 1, " + Cliente + ", " + Numero + ", 2, " + Total + ", " + Total + ", 0)"});
    GravaCaixaSelecionado(std::stoi(Caixa));
  }
  // Counterpart of the last call of SetUp: 0 replaces the desk selected there.
  void TearDown() override { GravaCaixaSelecionado(0); }
  // Joins the row counts of titles, settlements and cash movements into one text, so a single
  // comparison shows rows added to or removed from the three tables. A row changed in place does
  // not alter it. RDB$DATABASE holds exactly one row, which makes the select return one value.
  std::string Gravados() {
    return Sessao.Valor(
        "select (select count(*) from TITULOPAGARRECEBER) || ' ' || (select count(*) from"
        " BAIXAPAGARRECEBER) || ' ' || (select count(*) from MOVIMENTOCAIXA) from RDB$DATABASE");
  }
  // Null when the form in front is of another class. The callers dereference it unchecked, so it
  // is to be used only while the desk itself is active.
  TLancamentoCaixa* Caixa() { return dynamic_cast<TLancamentoCaixa*>(Screen().ActiveForm()); }
  // Looks the name up on whichever form is active at that moment. "BtnConfirma" is thus the
  // dialog's button while the reinforcement dialog is in front and the desk's button otherwise.
  // The tests call it again for each step instead of keeping the pointer.
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
  // A click on the field, its text typed over and Tab.
  void Preenche(const char* Nome, const QString& Texto) {
    // The keys that follow go to the focused widget, so the click has to come first.
    UsuarioQt::Clica(Do(Nome));
    // Selects the present content so that the typed text replaces it; without this the new text
    // would join what the field already shows.
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// 180.00 in three thirds of each title: 33.33 + 16.67 + 10.00 = 60.00 per
// installment; 60.00 in money out of 100.00 leaves 40.00 change.
TEST_F(LancamentoCaixaXvfb, TresPedidosTresParcelasDoisRecebimentos) {
  QString Pedidos, Total, Troco;
  std::string Parcelas, Baixado;
  bool Mostrou = false;
  // Counted before the window opens, as the reference for the last expectation of this test.
  const std::string Antes = Gravados();
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.startsWith("Lançamento de Caixa - Caixa:"); },
      [&](QWidget& Janela) {
        // Shows that the handler ran at all. Had no window matched the title, the comparison of
        // row counts would pass with nothing done.
        Mostrou = true;
        // Registered before the click that opens the picker, so the answer is already waiting when
        // that window appears.
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Seleção de Pedidos de Venda"; },
                                  [](QWidget&) {
                                    for (int I = 0; I < 3; ++I) {
                                      // Down goes only between marks: Space, Down, Space, Down,
                                      // Space marks the first three rows. A Down before the first
                                      // Space would leave out order 901.
                                      if (I > 0) UsuarioQt::Tecla(Qt::Key_Down);
                                      UsuarioQt::Tecla(Qt::Key_Space);
                                    }
                                    UsuarioQt::Tecla(Qt::Key_Return);
                                  });
        auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Caixa()->FindComponent("DbLCBPedidos"));
        UsuarioQt::Clica(Widget(*Combo.BtnAdicional()));
        // The picked numbers arrive joined by "/". The condition reads the field again at each
        // check, since the text changes only after the picker is accepted.
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ECPedidos")) == "901/902/903"; }, 30000));
        Pedidos = TextoDoEdit(Do("ECPedidos"));
        UsuarioQt::Clica(Do("BtnRecebimento"));
        // An enabled "BtnConfirma" is the sign that the receipt stage has been reached; the
        // confirming tests wait for the opposite to know that the desk is back in the selection.
        EXPECT_TRUE(UsuarioQt::Espera([&] { return Do("BtnConfirma")->isEnabled(); }, 30000));
        Preenche("DbLCBCondicaoPagamento", "2");
        // The three orders add up: 100 + 50 + 30 = 180,00. The text is trimmed because only the
        // amount matters here, not any padding around it.
        EXPECT_TRUE(
            UsuarioQt::Espera([&] { return TextoDoEdit(Do("dbENValorParcelamento")).trimmed() == "180,00"; }, 30000));
        Total = TextoDoEdit(Do("dbENValorParcelamento")).trimmed();
        UsuarioQt::Clica(Do("BtnInclueRecebimento"));
        Preenche("DbLCBTipoRecebimento", "1");
        Preenche("DbENValorRecebidoGrande", "100,00");
        // The change is awaited before the payment is saved: 180 / 3 = 60 due, and 100 - 60 =
        // 40,00.
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("DbENValorTroco")).trimmed() == "40,00"; }, 30000));
        Troco = TextoDoEdit(Do("DbENValorTroco")).trimmed();
        UsuarioQt::Clica(Do("BtnGravaRecebimento"));
        // No new click on "BtnInclueRecebimento" is made: after the first payment is saved, the
        // entry for installment 2 is expected to be open already.
        Preenche("DbLCBTipoRecebimento", "2");
        Preenche("DbLCBBanco", "341");
        Preenche("ECNumeroCheque", "000123");
        UsuarioQt::Clica(Do("BtnGravaRecebimento"));
        // Drops the entry that follows the second payment, leaving installment 3 unpaid; this is
        // the 0.00 at the end of the settled values.
        UsuarioQt::Clica(Do("BtnCancelaRecebimento"));
        // The condition is never true, so this is a plain pause that lets the window settle before
        // the picture is taken.
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/LancamentoCaixa.png");
        // The list of one element only gives the dataset a short name. The loop moves the cursor
        // of the form's own dataset, not of a copy.
        for (TClientDataSet* D : {&Caixa()->cdsTempParcelasReceber}) {
          for (D->First(); !D->Eof(); D->Next()) {
            // Two decimals are forced and each value is followed by a space, hence the trailing
            // space in the expected text. These texts have a decimal point, while the edits show a
            // comma.
            Parcelas += D->FieldByName("VALORTOTAL").AsBCD().ComEscala(2).ParaTexto() + " ";
            Baixado += D->FieldByName("CalcValorBaixado").AsBCD().ComEscala(2).ParaTexto() + " ";
          }
        }
        UsuarioQt::Clica(Do("BtnCancela"));
        // The result is not asserted here; the wait only keeps the Esc below from coming before
        // the form has returned to the selection.
        UsuarioQt::Espera([&] { return TextoDoEdit(Do("ECPedidos")).isEmpty(); }, 30000);
        UsuarioQt::Clica(Do("DbLCBPedidos"));
        // The answer is registered before Esc is pressed, because Esc is what raises the question.
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja abandonar tela do Caixa ?"; },
                                  [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, "Sim"); });
        UsuarioQt::Tecla(Qt::Key_Escape);
        // Esc lost on the way would leave the desk open for good.
        QTimer::singleShot(60000, &Janela, [Tela = QPointer<QWidget>(&Janela)] {
          // Nothing is left to do when Esc worked: the QPointer is null once the widget is
          // destroyed, and a window that is merely hidden is not visible.
          if (!Tela || !Tela->isVisible()) return;
          ADD_FAILURE() << "Esc não fechou o caixa";
          // Closing after recording the failure lets the opening call return, so the test ends as
          // failed instead of hanging.
          Tela->close();
        });
      });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Pedidos.toStdString(), "901/902/903");
  EXPECT_EQ(Total.toStdString(), "180,00");
  EXPECT_EQ(Troco.toStdString(), "40,00");
  EXPECT_EQ(Parcelas, "60.00 60.00 60.00 ");
  // Installment 1 counts as 60.00 and not as the 100.00 handed over, as the change is not part of
  // the settlement.
  EXPECT_EQ(Baixado, "60.00 60.00 0.00 ");
  // Two payments were saved on the screen, yet the cancelled receipt must leave the three counts
  // as they were.
  EXPECT_EQ(Gravados(), Antes);
}

// A reinforcement of 30.00 typed on its dialog raises the batch's 20.00 to
// 50.00; the closing then leaves those 50.00 as the desk's money and shows
// the desk closed.
TEST_F(LancamentoCaixaXvfb, ReforcoEFechamentoDoCaixa) {
  QString Saldo, Status;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.startsWith("Lançamento de Caixa - Caixa:"); },
      [&](QWidget& Janela) {
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Reforço de Caixa"; },
                                  [this](QWidget&) {
                                    // The dialog is the active form here, so Preenche and Do find
                                    // its fields and its own "BtnConfirma", not the desk's.
                                    Preenche("ENValor", "30,00");
                                    Preenche("ECHistorico", "TROCO");
                                    UsuarioQt::Clica(Do("BtnConfirma"));
                                  });
        UsuarioQt::Clica(Do("BtnReforco"));
        // Not asserted at this point: on a timeout the text is still copied, and the comparison
        // after the window closes shows the balance actually found.
        UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "50,00"; }, 30000);
        Saldo = TextoDoEdit(Do("ENSaldoCaixa"));
        UsuarioQt::Clica(Do("BtnFechamento"));
        // The opening button becoming enabled tells that the closing has finished; only then is
        // the status text read.
        UsuarioQt::Espera([&] { return Do("BtnAbertura")->isEnabled(); }, 30000);
        Status = QString::fromStdString(dynamic_cast<TMemo&>(*Caixa()->FindComponent("ECStatusCaixa")).Text());
        Janela.close();
      });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  EXPECT_EQ(Saldo.toStdString(), "50,00");
  EXPECT_EQ(Status.toStdString(), "Caixa\r\nFechado");
  // Three rows are expected in the batch: the opening 20.00, the reinforcement with its typed
  // history, and a closing movement of 0.00.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOMOVIMENTO, VALOR, coalesce(DESCRICAOHISTORICO, '') from MOVIMENTOCAIXA"
                          " where FK_LOTEMOVIMENTOCAIXA = 9001 order by FK_TIPOMOVIMENTO"),
            (TLinhas{{"1", "20.00", ""}, {"4", "30.00", "TROCO"}, {"7", "0.00", ""}}));
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where PK = (select FK_CAIXA from LOTEMOVIMENTOCAIXA"
                         " where PK = 9001)"),
            "50.00");
}

// The store confirming deliveries: orders 901 and 902, each with its item
// of the demonstration's first product, received by 150.00 in money in one
// installment and confirmed with the delivery later ("Sim"): the orders in
// situation 7, one title each with its order's number, one settlement of
// both installments, one movement naming both orders, the form back in the
// selection and the desk's money raised by 150.00.
TEST_F(LancamentoCaixaXvfb, ConfirmaComEntregaPosterior) {
  Sessao.Executa({"update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'S' where FK_EMPRESAS = 1"});
  // Without rereading, the change just made by SQL could go unnoticed by the window opened below.
  RecarregaConfiguracaoLoja();
  const std::string Grade = Sessao.Valor("select first 1 PK from GRADEPRODUTO order by PK");
  // Quantity times unit value matches each order's total: 1 x 100, 2 x 25 = 50 and 1 x 30. The
  // item's key is the order number with a 1 appended, such as 9011. Order 903 gets an item too,
  // although it is never picked.
  for (const auto& [Pedido, Quantidade, Unitario] :
       {std::tuple{"901", "1", "100"}, std::tuple{"902", "2", "25"}, std::tuple{"903", "1", "30"}})
    Sessao.Executa({std::string("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                                " QUANTIDADE, VALORUNITARIO, VALORTOTAL, DESCONTOPROPORCIONAL) values (") +
                    Pedido + "1, " + Pedido + ", 1, " + Grade + ", " + Quantidade + ", " + Unitario + ", " +
                    Quantidade + " * " + Unitario + ", 0)"});
  QString Saldo;
  bool Perguntou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.startsWith("Lançamento de Caixa - Caixa:"); },
      [&](QWidget& Janela) {
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Seleção de Pedidos de Venda"; },
                                  [](QWidget&) {
                                    UsuarioQt::Tecla(Qt::Key_Space);
                                    UsuarioQt::Tecla(Qt::Key_Down);
                                    UsuarioQt::Tecla(Qt::Key_Space);
                                    UsuarioQt::Tecla(Qt::Key_Return);
                                  });
        auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Caixa()->FindComponent("DbLCBPedidos"));
        UsuarioQt::Clica(Widget(*Combo.BtnAdicional()));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ECPedidos")) == "901/902"; }, 30000));
        UsuarioQt::Clica(Do("BtnRecebimento"));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return Do("BtnConfirma")->isEnabled(); }, 30000));
        UsuarioQt::Clica(Do("BtnInclueRecebimento"));
        Preenche("DbLCBTipoRecebimento", "1");
        // Exactly 100 + 50, so there is no change. No payment plan is typed in this test, and the
        // movement expected at the end names installment 1 only.
        Preenche("DbENValorRecebidoGrande", "150,00");
        UsuarioQt::Clica(Do("BtnGravaRecebimento"));
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Efetua entrega posterior ?"; },
                                  [&](QWidget& Pergunta) {
                                    // Kept apart from the answer, so that a confirmation that
                                    // never asked about the delivery fails the test.
                                    Perguntou = true;
                                    UsuarioQt::Responde(Pergunta, "Sim");
                                  });
        UsuarioQt::Clica(Do("BtnConfirma"));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return !Do("BtnConfirma")->isEnabled(); }, 30000));
        UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "170,00"; }, 30000);
        Saldo = TextoDoEdit(Do("ENSaldoCaixa"));
        Janela.close();
      });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  EXPECT_TRUE(Perguntou);
  EXPECT_EQ(Saldo.toStdString(), "170,00");
  // Order 903 was not marked and has to stay in situation 2, which shows that the confirmation
  // touches only the picked orders.
  EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOPEDIDO, TOTALLIQUIDO from PEDIDOVENDA where PK in (901, 902, 903)"
                          " order by PK"),
            (TLinhas{{"901", "7", "100.00"}, {"902", "7", "50.00"}, {"903", "2", "30.00"}}));
  // The join returns one row per installment, so two rows mean one title for each order with a
  // single installment each.
  EXPECT_EQ(Sessao.Linhas("select T.DESCRICAOHISTORICO, T.VALORTOTAL, P.DOCUMENTOPARCELA from TITULOPAGARRECEBER T"
                          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK where T.DOCUMENTO in ('901', '902')"
                          " order by T.DOCUMENTO"),
            (TLinhas{{"RECEBIMENTO CAIXA PEDIDO 901", "100.00", "901/001"},
                     {"RECEBIMENTO CAIXA PEDIDO 902", "50.00", "902/001"}}));
  // One row shows that a single settlement of 150.00 covers both titles; one settlement per title
  // would give two. The opening movement has no settlement and drops out of the inner join.
  EXPECT_EQ(Sessao.Linhas("select B.VALORPAGOBAIXA, B.DESCRICAOHISTORICO, M.DESCRICAOHISTORICO from BAIXAPAGARRECEBER B"
                          " join MOVIMENTOCAIXA M on M.FK_BAIXAPAGARRECEBER = B.PK where M.FK_LOTEMOVIMENTOCAIXA = 9001"),
            (TLinhas{{"150.00", "RECBTO TITULO(S): 901/001, 902/001", "Pedido: 901/902 Parc:1"}}));
}

// On the demonstration's store as it stands (invoices made at the receipt):
// orders 901 (100 screws at 1.00) and 902 (50) of the sale's operation, of
// nature 5.102, received by 150.00 in money and confirmed: one invoice
// per order numbered one after the other by the series, each order's title
// of its invoice's number, the orders invoiced, the form back in the selection.
TEST_F(LancamentoCaixaXvfb, ConfirmaFaturandoOsPedidos) {
  Sessao.Executa(
      {"update PEDIDOVENDA set FATURAPORDESMEMBRAMENTO = 'N', FK_OPNOTAFISCAL = (select PK from OPNOTAFISCAL"
       " where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1) where PK in (901, 902, 903)"});
  // At a unit value of 1, the quantities equal the order totals. The item is inserted from a
  // select on the product, so a product code that is not found would add no row and raise no
  // error.
  for (const auto& [Pedido, Quantidade] : {std::pair{"901", "100"}, std::pair{"902", "50"}, std::pair{"903", "30"}})
    Sessao.Executa({std::string("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                                " FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
                                " VALORUNITARIOBRUTO, VALORTOTAL, DESCONTOPROPORCIONAL)"
                                " select first 1 ") +
                    Pedido + "1, " + Pedido + ", 1, G.PK, P.FK_UNIDADESAIDA, (select first 1 N.PK from NATUREZAFISCAL N"
                    " where N.CODIGONATUREZA = '5.102' order by N.PK), G.DESCRICAO, " + Quantidade + ", 1, 1, " +
                    Quantidade + ", 0 from PRODUTOS P join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK"
                    " where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0001'"});
  bool Concluiu = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.startsWith("Lançamento de Caixa - Caixa:"); },
      [&](QWidget& Janela) {
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Seleção de Pedidos de Venda"; },
                                  [](QWidget&) {
                                    UsuarioQt::Tecla(Qt::Key_Space);
                                    UsuarioQt::Tecla(Qt::Key_Down);
                                    UsuarioQt::Tecla(Qt::Key_Space);
                                    UsuarioQt::Tecla(Qt::Key_Return);
                                  });
        auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Caixa()->FindComponent("DbLCBPedidos"));
        UsuarioQt::Clica(Widget(*Combo.BtnAdicional()));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ECPedidos")) == "901/902"; }, 30000));
        UsuarioQt::Clica(Do("BtnRecebimento"));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return Do("BtnConfirma")->isEnabled(); }, 30000));
        UsuarioQt::Clica(Do("BtnInclueRecebimento"));
        Preenche("DbLCBTipoRecebimento", "1");
        Preenche("DbENValorRecebidoGrande", "150,00");
        UsuarioQt::Clica(Do("BtnGravaRecebimento"));
        // Unlike the delivery test, no handler for a question is registered before this click: the
        // confirmation is expected to run through without one.
        UsuarioQt::Clica(Do("BtnConfirma"));
        // The order field is read only if the wait succeeded, as && stops at a false left side.
        // Both signs are needed to conclude that the form is back in the selection.
        Concluiu = UsuarioQt::Espera([&] { return !Do("BtnConfirma")->isEnabled(); }, 30000) &&
                   TextoDoEdit(Do("ECPedidos")).isEmpty();
        Janela.close();
      });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  EXPECT_TRUE(Concluiu);
  // The inner joins leave out an order without an invoice and an invoice without a title, so the
  // row count checks both links at once.
  const TLinhas Notas = Sessao.Linhas(
      "select NP.FK_PEDIDOVENDA, N.CODIGONOTA, N.TOTALNOTASAIDA, T.DESCRICAOHISTORICO from NOTASPEDIDOVENDA NP"
      " join NOTAFISCALSAIDA N on N.PK = NP.FK_NOTAFISCALSAIDA join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
      " where NP.FK_PEDIDOVENDA in (901, 902) order by NP.FK_PEDIDOVENDA");
  // Asserted rather than expected, because the lines below index both rows.
  ASSERT_EQ(Notas.size(), 2u);
  // Compared as numbers and relative to the first invoice, so the test does not depend on where
  // the series stands; as text, "10" would not follow "9".
  EXPECT_EQ(std::stoi(Notas[1][1]), std::stoi(Notas[0][1]) + 1);
  for (size_t N = 0; N < 2; ++N) {
    SCOPED_TRACE(N);
    EXPECT_EQ(Notas[N][0], N == 0 ? "901" : "902");
    EXPECT_EQ(Notas[N][2], N == 0 ? "100.00" : "50.00");
    // Each title must quote the number of its own invoice, which would expose titles exchanged
    // between the two orders.
    EXPECT_EQ(Notas[N][3], "TITULO A RECEBER REFERENTE N.FISCAL " + Notas[N][1]);
  }
  // Invoiced orders end in situation 5, not in the 7 of a delivery left for later; 903, never
  // picked, remains in 2.
  EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOPEDIDO from PEDIDOVENDA where PK in (901, 902, 903) order by PK"),
            (TLinhas{{"901", "5"}, {"902", "5"}, {"903", "2"}}));
}

}  // namespace
