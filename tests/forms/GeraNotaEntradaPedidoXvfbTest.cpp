// The incoming invoice generated from the demonstration's purchase order
// through the Qt windows: on invoice 4521, "Gera Nota" / "Pedido de
// Compra", order 1 typed in "Pedido de Compra (Único)", its open item (the
// 50 of the second screw) confirmed into a new invoice, its number typed and
// saved; the order received. The dialog's picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/GeraNotaEntradaPedido.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Runs one test with real mouse and key events against the demonstration data, which is loaded
// afresh for the session before the test body. The body arms two watchers, one for the dialog and
// one for the popup menu, and only then clicks the button that sets both off. The dialog's watcher
// reports back through two local flags, and the saved result is read from the database by SQL.
class GeraNotaEntradaPedidoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
};

// While the next step runs: the entry of that text of the popup menu that
// opens, clicked.
void QuandoMenuEntrada(const QString& Entrada) {
  // Polling from the event loop lets this act even while the opened menu runs a loop of its own.
  // If the entry never appears, the timer keeps ticking until the application that owns it is
  // destroyed.
  auto* Relogio = new QTimer(QApplication::instance());
  Relogio->setInterval(20);
  QObject::connect(Relogio, &QTimer::timeout, Relogio, [Relogio, Entrada] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Menu || !Menu->isVisible()) return;
    for (QAction* A : Menu->actions()) {
      // Qt marks the shortcut letter with an ampersand inside the text, so it is removed before
      // comparing.
      if (A->text().remove('&') != Entrada) continue;
      // Stopped before the click, which may process events and fire this slot again; deletion is
      // deferred because the timer's own signal is still running.
      Relogio->stop();
      Relogio->deleteLater();
      QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(A).center());
      return;
    }
  });
  Relogio->start();
}

TEST_F(GeraNotaEntradaPedidoXvfb, PedidoDaDemonstracaoRecebidoPelaJanela) {
  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  auto& Nota = dynamic_cast<TCadNotaFiscalEntrada&>(*Forma);
  bool Confirmou = false, Coube = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& Titulo) {
        return Titulo == QString::fromUtf8("Gerar Nota de Entrada através dos Pedidos de Compra") &&
               dynamic_cast<TGeraNotaEntradaPedido*>(Screen().ActiveForm());
      },
      [&](QWidget& Janela) {
        auto* F = dynamic_cast<TGeraNotaEntradaPedido*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        // The frame differs from the client size once the window manager has decorated the window,
        // so the fit check below counts the title bar and borders.
        UsuarioQt::Espera([&] { return Janela.frameGeometry().size() != Janela.size(); });
        Coube = QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry());
        UsuarioQt::Clica(Widget(*F->DBLCBPedidoCompra->Edit()));
        UsuarioQt::Digita("1");
        UsuarioQt::Tecla(Qt::Key_Tab);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->cdsPedidos.Active() && F->cdsPedidos.RecordCount() == 1; }));
        ASSERT_TRUE(UsuarioQt::Espera([&] { return F->cdsItensPedido.RecordCount() == 1; }));
        EXPECT_EQ(F->cdsItensPedido.FieldByName("CalcMarcado").AsString(), "X");
        EXPECT_EQ(F->cdsItensPedido.FieldByName("CalcQtdeFaturar").AsString(), "50");
        // The condition is never true, so this is a plain pause that lets pending painting finish
        // before the picture.
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/GeraNotaEntradaPedido.png");
        // A failed ASSERT above leaves only this lambda; the flag then stays false and the wait
        // after the click fails the test.
        Confirmou = true;
        UsuarioQt::Clica(Widget(*F->BtnConfirma));
      });
  QuandoMenuEntrada("Pedido de Compra");
  UsuarioQt::Clica(Widget(Nota, "BtnGeraNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Confirmou && Nota.Barra().Modo() == 1; }));
  EXPECT_TRUE(Coube);
  ASSERT_EQ(Nota.cdsItensNota().RecordCount(), 1);
  EXPECT_EQ(Nota.cdsItensNota().FieldByName("QUANTIDADEITEM").AsString(), "50");
  EXPECT_EQ(Nota.cdsItensNota().FieldByName("VALORTOTAL").AsString(), "15");
  QWidget* Numero = Widget(*Nota.ControleDoCampo("CODIGONOTA"));
  UsuarioQt::Clica(Numero);
  ASSERT_TRUE(UsuarioQt::Espera([Numero] { return UsuarioQt::Foco() == Numero; }));
  // Selects the number already in the field, so the typed one replaces it.
  UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
  UsuarioQt::Digita("4522");
  UsuarioQt::Tecla(Qt::Key_Tab);
  UsuarioQt::Clica(Widget(Nota, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.Barra().Modo() == 0; }));
  EXPECT_EQ(
      Sessao.Linhas("select I.QUANTIDADEITEM, I.VALORTOTAL, E.QUANTIDADEENTREGUE from ITENSNOTAENTRADA I"
                    " join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA"
                    " join ENTREGAPEDCOMPRAREALIZADO E on E.FK_ITENSNOTAENTRADA = I.PK where N.CODIGONOTA = 4522"),
      (TLinhas{{"50.000000", "15.00", "50.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where FK_EMPRESAS = 1 and CODIGOPEDIDO = 1"),
            (TLinhas{{"5"}}));
  Forma->Close();
}

}  // namespace
