// The service invoice made from a sales order on the Qt windows over the
// demonstration data with customer 1's order of services: "Gera Nota",
// "Pedido de Venda", the order's number typed and confirmed; the new invoice
// shows the order's client, the total less the retentions and its three
// installments, is numbered as RPS 2 and saved with Alt+G; no message box on
// the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "platform/data/Field.h"
#include "tests/forms/PedidoServicoDemonstracao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Drives the service invoice window with mouse and keyboard events and then reads the stored rows
// back with SQL. The fixture loads the demonstration data and the order before a window opens. The
// test registers its window watchers and its menu timer first and clicks afterwards, because the
// menu, the order dialog and the message boxes turn up as a result of that click. Two flags shared
// by reference, Gerou and Cancelando, tie the watchers to the test body, and Espera holds the test
// until a state is reached.
class NotaServicoPedidoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // Without a display there is nothing to click on, so the set-up stops here before touching the
    // database.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    Sessao.CorreioNoProprioBanco();
    PedidoDeServicoDemonstracao(Sessao);
    // Comes after the data is loaded, so that the store settings are read from the demonstration
    // rows.
    RecarregaConfiguracaoLoja();
  }
  // The text the screen shows in the control of that name (a lookup's edit).
  QString MostradoServico(TTelaGenerica& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    // A lookup keeps its text in an inner edit, so the search result is swapped for that edit. A
    // control not found gives "sem " plus its name, which makes the caller's comparison fail with
    // the name in view instead of dereferencing null.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    return C ? TextoDoEdit(Widget(*C)) : QString("sem ") + QString::fromStdString(Nome);
  }
};

// While the next step runs: the popup menu's entry of that text, clicked.
void QuandoMenuServico(const QString& Entrada) {
  // Parented to the application because it outlives this function: it ticks every 20 ms until the
  // entry is found and clicked, so it must be armed before the menu is opened.
  auto* Relogio = new QTimer(QApplication::instance());
  Relogio->setInterval(20);
  QObject::connect(Relogio, &QTimer::timeout, Relogio, [Relogio, Entrada] {
    // Null while no popup is open, and also null for a popup that is not a QMenu; either way the
    // next tick tries again.
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Menu || !Menu->isVisible()) return;
    for (QAction* A : Menu->actions()) {
      // text() returns a copy, so dropping the '&' of the keyboard mnemonic leaves the action
      // itself unchanged.
      if (A->text().remove('&') != Entrada) continue;
      // Stopped before the click, as the click may open a window that runs its own event loop,
      // where another tick would click again. deleteLater is used because this code runs inside
      // the timer's own signal.
      Relogio->stop();
      Relogio->deleteLater();
      QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(A).center());
      return;
    }
  });
  Relogio->start();
}

// Order 7001 of 1,000.00: 808.50 after INSS 110.00, IR 15.00, PIS, COFINS
// and CSLL 46.50 and the ISS 20.00 withheld, in three installments of
// 269.50; seller 1's 5 % is 50.00.
TEST_F(NotaServicoPedidoXvfb, PedidoDigitadoViraNotaGravada) {
  auto Forma = Abre("TCadNotaFiscalServico");
  auto& Nota = dynamic_cast<TCadNotaFiscalServico&>(*Forma);
  bool Cancelando = false, Gerou = false;
  // A box with one of these three titles counts as a failure and is answered "Ok", so that it does
  // not stay open and hold up the test.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [&Cancelando](QWidget& J) {
                              // Only the cancellation at the end may be asked about; a box without
                              // a "Sim" to press still falls through to the failure.
                              if (Cancelando && UsuarioQt::Responde(J, "Sim")) return;
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::QuandoAparecer(
      [](const QString& T) {
        // The title alone is not enough: the active form must already be the order dialog, since
        // the handler works on its members.
        return T == QString::fromUtf8("Gerar Nota através dos Pedidos de Venda") &&
               dynamic_cast<TGeraNotaSaidaPedido*>(Screen().ActiveForm());
      },
      [&](QWidget&) {
        auto* F = dynamic_cast<TGeraNotaSaidaPedido*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        UsuarioQt::Clica(Widget(*F->DBLCBPedidoVenda->Edit()));
        UsuarioQt::Digita("7001");
        // Leaving the lookup makes the typed number take effect; the order's single row is awaited
        // before confirming, or the confirmation could run with no order loaded.
        UsuarioQt::Tecla(Qt::Key_Tab);
        EXPECT_TRUE(UsuarioQt::Espera([&] { return F->cdsPedidos.Active() && F->cdsPedidos.RecordCount() == 1; }));
        // Set before the click, so the test body knows the dialog was reached even if the
        // confirmation takes a while to return.
        Gerou = true;
        UsuarioQt::Clica(Widget(*F->BtnConfirma));
      });
  QuandoMenuServico("Pedido de Venda");
  UsuarioQt::Clica(Widget(*Forma, "BtnGeraNota"));
  // Both conditions are needed: the dialog was handled, and the toolbar reached mode 1 with the
  // generated invoice.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Gerou && Nota.Barra().Modo() == 1; }));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return MostradoServico(Nota, "DbLCBCliente") == "1"; }));
  MostraAba(*Forma, "TSTotais");
  // 1,000.00 - 110.00 - 15.00 - 46.50 - 20.00 = 808.50, shown with a decimal comma on the screen
  // and read with a point from the database below.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return MostradoServico(Nota, "DbENTotalNotaSaida").trimmed() == "808,50"; }))
      << MostradoServico(Nota, "DbENTotalNotaSaida").toStdString();
  MostraAba(*Forma, "TSFinanceiro");
  TKvClientDataSet& Parcelas = Nota.cdsParcelasReceber();
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Parcelas.Active() && Parcelas.RecordCount() == 3; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaServicoDoPedido.png");
  MostraAba(*Forma, "TSItens");
  QWidget* Rps = Widget(*Forma, "DbENNumeroRPS");
  ASSERT_NE(Rps, nullptr);
  UsuarioQt::Clica(Rps);
  // Keys go to the focused widget, so focus is awaited before Ctrl+A, which selects what the field
  // holds and lets "2" replace it rather than join it.
  ASSERT_TRUE(UsuarioQt::Espera([Rps] { return UsuarioQt::Foco() == Rps; }));
  UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
  UsuarioQt::Digita("2");
  UsuarioQt::Tecla(Qt::Key_Tab);
  // The number reaches the dataset only on leaving the edit; saving with Alt+G before that could
  // store another one.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.DataSet().FieldByName("CODIGORPS").AsInteger() == 2; }));
  // Taken while the new invoice is the current row; the queries on the saved invoice below depend
  // on it.
  const int Pk = Nota.DataSet().Pk();
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  const std::string N = std::to_string(Pk);
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from NOTAFISCALSAIDA where PK = " + N) == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select CODIGORPS, VALORSERVICO, VALORINSS, VALORIRRETIDO, VALOROUTROSIMPSERV, VALORISS,"
                          " TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + N),
            (TLinhas{{"2", "1000.00", "110.00", "15.00", "46.50", "20.00", "808.50"}}));
  // Subtracting two dates in SQL gives days, so the due dates fall 30, 60 and 90 days after the
  // issue. 3 x 269.50 is exactly 808.50, leaving no cents to adjust.
  EXPECT_EQ(Sessao.Linhas("select P.VALORPARCELA, P.DATAVENCIMENTO - T.DATAEMISSAO from PARCPAGARRECEBER P"
                          " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " where T.FK_NOTAFISCALSAIDA = " + N + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"269.50", "30"}, {"269.50", "60"}, {"269.50", "90"}}));
  // The commission is based on the gross 1,000.00 and not on the 808.50 left after the retentions.
  EXPECT_EQ(Sessao.Linhas("select BASECOMISSAO, VALORCOMISSAO from VENDEDORNOTAFISCAL where FK_NOTAFISCALSAIDA = " + N),
            (TLinhas{{"1000.00", "50.00"}}));
  // 9700 is the order's key, while 7001, typed in the dialog, is its number.
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 9700"), (TLinhas{{"5"}}));
  // If the form is still in an editing mode after saving, the edit is cancelled so that it can
  // close. The flag goes up before the click, because the first watcher would otherwise report the
  // question as a failure.
  if (Forma->Barra().Modo() != 0) {
    Cancelando = true;
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

}  // namespace
