// The purchase queries and report selections through the Qt windows: each
// fits the screen without a control covering another nor a caption cut; on
// the demonstration data the order book, asked by a click on "Consulta",
// lists purchase order 1 with its screws, the first received whole and the
// second still 50 to receive, as the purchase position shows the screws'
// family, and Esc and "Cancela" close both windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/compras/ConCarteiraPedidoEntrada.h"
#include "forms/compras/ConCotacao.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/compras/ConPosicaoCompras.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "platform/data/Field.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Each test gets a fresh fixture, so the demonstration data is loaded again before every one of
// them, after the base set-up has run.
class ConsultasComprasXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
};

// Control runs inside out: the handlers are registered first, the call near the end opens the
// selection window, and they drive both windows while that call is still running. The captured
// locals therefore stay alive, and the expectations can read them as soon as it returns.
TEST_F(ConsultasComprasXvfb, CarteiraDaDemonstracao) {
  std::string Pedidos, Saldos;
  // The starting values are ones the expectations reject: if a handler never runs, -1 rows, empty
  // strings and false flags make the test fail instead of passing unnoticed.
  int Linhas = -1;
  bool ResultadoFechou = false, SelecaoFechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção para Consulta a carteira de Pedidos de Compra"); },
      [&](QWidget&) {
        auto* Selecao = dynamic_cast<TSelConCarteiraPedidosEntrada*>(Screen().ActiveForm());
        // An ASSERT inside a handler returns from that lambda only, not from the test; the
        // expectations after the opening call still run.
        ASSERT_NE(Selecao, nullptr);
        // Registered before the click on BtnConsulta, so that the handler is already waiting when
        // the result window appears.
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == QString::fromUtf8("Carteira dos Pedidos de Compra"); },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TConCarteiraPedidoEntrada*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              auto* Vista = qobject_cast<QTableView*>(Widget(*Resultado->GrdItens));
              ASSERT_NE(Vista, nullptr);
              // The outcome of this wait is not checked here: if no row arrives in time, the count
              // read next is 0 and the expectation of 2 fails.
              UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
              Linhas = Vista->model()->rowCount();
              TClientDataSet& P = Resultado->cdsCarteiraPedidosEntrada;
              for (P.First(); !P.Eof(); P.Next()) Pedidos += " " + P.FieldByName("CODIGOPEDIDO").DisplayText();
              // The loop above leaves the cursor past the last order, so it goes back to the first
              // one before the item balances are read.
              P.First();
              TClientDataSet& I = Resultado->cdsCarteiraPedidosItens;
              for (I.First(); !I.Eof(); I.Next()) Saldos += " " + I.FieldByName("Saldo").DisplayText();
              UsuarioQt::Tecla(Qt::Key_Escape);
              ResultadoFechou = UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
        // The selection becomes the active window again once the result has closed; Cancela is
        // clicked only after that, with a longer limit than the other waits because the whole
        // query runs in between.
        UsuarioQt::Espera([&] { return Widget(*Selecao)->isActiveWindow(); }, 30000);
        UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreSelConCarteiraPedidosEntrada(nullptr);
  // Each value is appended with a space before it, so orders 1 and 2 give " 1 2"; the comparison
  // checks their sequence as well as their presence.
  EXPECT_EQ(Pedidos, " 1 2");
  EXPECT_EQ(Linhas, 2);
  EXPECT_EQ(Saldos, " 0,000 50,000");
  EXPECT_TRUE(ResultadoFechou);
  EXPECT_TRUE(SelecaoFechou);
}

// The position of the demonstration's screws, the family typed: the first
// received whole, 50 of the second still to receive.
TEST_F(ConsultasComprasXvfb, PosicaoDosParafusosDaDemonstracao) {
  std::string Carteiras;
  bool SelecaoFechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Consulta Posição Compras"); },
      [&](QWidget&) {
        auto* Selecao = dynamic_cast<TSelConsultaPosicaoCompras*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        // The click puts the focus on the product field, so the keys typed next go there.
        UsuarioQt::Clica(Widget(*Selecao->DBLCProduto));
        UsuarioQt::Digita("01.001");
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == QString::fromUtf8("Posição de Compras"); },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TConPosicaoCompras*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              auto* Vista = qobject_cast<QTableView*>(Widget(*Resultado->GrdProdutos));
              ASSERT_NE(Vista, nullptr);
              UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
              TClientDataSet& P = Resultado->cdsConPosicaoCompras;
              for (P.First(); !P.Eof(); P.Next())
                if (P.FieldByName("CODIGOPRODUTO").AsString().rfind("01.001.000", 0) == 0)
                  Carteiras += " " + P.FieldByName("CODIGOPRODUTO").AsString() + "=" +
                               P.FieldByName("SALDOCARTEIRA").DisplayText();
              UsuarioQt::Tecla(Qt::Key_Escape);
              UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
        UsuarioQt::Espera([&] { return Widget(*Selecao)->isActiveWindow(); }, 30000);
        UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreSelConsultaPosicaoCompras(nullptr);
  // Searching for a fragment lets other products of the family appear in any order. The leading
  // space and the "=" tie the balance to one whole code, and the full list is printed on failure.
  EXPECT_NE(Carteiras.find(" 01.001.0001=0,000"), std::string::npos) << Carteiras;
  EXPECT_NE(Carteiras.find(" 01.001.0002=250,000"), std::string::npos) << Carteiras;
  EXPECT_TRUE(SelecaoFechou);
}

TEST_F(ConsultasComprasXvfb, CadaTelaCabeNaTelaSemCortes) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  // Functions rather than ready forms: each form is built only when its turn comes and is
  // destroyed before the next one is created.
  const std::vector<std::function<TForm*()>> Telas = {
      [] { return new TSelRelNotasEntrada(nullptr, false); },
      [] { return new TSelRelNotasEntradaCentroCusto(nullptr, "S"); },
      [] { return new TSelConNotasEntrada(nullptr); },
      [] { return new TConNotasEntrada(nullptr); },
      [] { return new TSelConsultaPedidosEntrada(nullptr); },
      [] { return new TConPedidosEntrada(nullptr); },
      [] { return new TSelRelRequisicaoCompra(nullptr); },
      [] { return new TSelRelProgramacaoEntregaPedidoCompra(nullptr); },
      [] { return new TSelRelPedidosCompraComEntrega(nullptr); },
      [] { return new TSelRelPedidosEntradaCentroCusto(nullptr, "S"); },
      [] { return new TSelRelPedidosEntrada(nullptr, false); },
      [] { return new TSelConPedidoCompraPorGrupoGrade(nullptr); },
      [] { return new TSelConPedidoCompraPorGrupo(nullptr); },
      [] { return new TSelConCotacao(nullptr); },
      [] { return new TConCotacao(nullptr); },
      [] { return new TSelConCarteiraPedidosEntrada(nullptr); },
      [] { return new TConCarteiraPedidoEntrada(nullptr); },
      [] { return new TSelConProgEntregaPedidoEntrada(nullptr); },
      [] { return new TConProgEntregaPedidoEntrada(nullptr); },
      [] { return new TSelConsultaPosicaoCompras(nullptr); },
      [] { return new TConPosicaoCompras(nullptr); },
  };
  for (const auto& Cria : Telas) {
    std::unique_ptr<TForm> Forma(Cria());
    // Puts the form's class name in every failure of this pass, since all the forms share the same
    // checks.
    SCOPED_TRACE(Forma->ClassName());
    Forma->Show();
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    // Until the window manager has added its border and title bar, the frame is as large as the
    // window itself. Measuring then would miss the decoration, and a form slightly too tall for
    // the screen could pass.
    EXPECT_TRUE(UsuarioQt::Espera([Janela] {
      return Janela->windowHandle() && Janela->windowHandle()->isExposed() &&
             Janela->frameGeometry().size() != Janela->size();
    }));
    EXPECT_TRUE(Area.contains(Janela->frameGeometry()))
        << Janela->frameGeometry().width() << " x " << Janela->frameGeometry().height();
    // ADD_FAILURE does not stop the test, so one run reports every layout fault of every form.
    for (const std::string& F : FalhasDisposicao(*Forma)) ADD_FAILURE() << F;
    for (QLabel* L : Janela->findChildren<QLabel*>()) {
      // Hidden and empty labels have nothing to cut, and a label with word wrap may be narrower
      // than its text on one line. For the rest, a hint of 120 pixels in a label 100 wide counts
      // as a cut caption.
      if (L->isVisibleTo(Janela) && !L->text().isEmpty() && !L->wordWrap()) {
        EXPECT_LE(L->sizeHint().width(), L->width()) << L->text().toStdString();
      }
    }
    for (QCheckBox* B : Janela->findChildren<QCheckBox*>()) {
      if (B->isVisibleTo(Janela)) {
        // A check box's hint covers the box and its spacing as well as the caption, so all of it
        // must fit the width.
        EXPECT_LE(B->sizeHint().width(), B->width()) << B->text().toStdString();
      }
    }
    Forma->Close();
  }
}

}  // namespace
