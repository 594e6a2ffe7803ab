// The stock movement query through the Qt windows on the demonstration
// data: the family typed and "Saídas" unticked by a click, "Consulta" lists
// the product's entries with the balance after each, Esc closes the result
// and "Cancela" the selection.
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
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/ConItemEstoque.h"
#include "forms/estoque/ConItensEstoqueTerceiros.h"
#include "forms/estoque/ConMovtoEstoque.h"
#include "forms/estoque/ConMovtoProdutosOpNota.h"
#include "forms/estoque/ConPosicaoEstoqueVendas.h"
#include "forms/estoque/ConsultaPorEstoque.h"
#include "tests/forms/ConfereDisposicao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// The base SetUp runs first, then the demonstration data is loaded through the inherited Sessao,
// so each test here starts from the same stock.
class ConsultasEstoqueXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
};

// The demonstration's 01.001.0001: entries of 100 and 50 around an exit of 10, the
// second entry showing the balance after the exit too.
TEST_F(ConsultasEstoqueXvfb, MovimentoDaFamiliaSoEntradas) {
  // -1 is no row count, so a failure tells a handler that never got this far from a grid that came
  // up empty, which gives 0.
  int Linhas = -1;
  std::string Saldos;
  bool ResultadoFechou = false, SelecaoFechou = false;
  // Registered before AbreSelConMovtoEstoque is called at the end of the test, since the handler
  // works while that call is still open. What it finds goes out through the variables above, which
  // are checked after the call returns.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção Consulta de Movimento de Estoque"); },
      [&](QWidget&) {
        // A failed ASSERT inside the handler leaves the handler, not the test; the variables then
        // keep their starting values and the checks at the end fail.
        auto* Selecao = dynamic_cast<TSelConMovtoEstoque*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::Clica(Widget(*Selecao->DBLCProduto));
        UsuarioQt::Digita("01.001.0001");
        UsuarioQt::Clica(Widget(*Selecao->CKSaidas));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return !Selecao->CKSaidas->Checked(); }));
        // Registered before the click on "Consulta" that opens the result. The selection's title
        // ends with this same text, so the titles are compared whole.
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == QString::fromUtf8("Consulta de Movimento de Estoque"); },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TConMovtoEstoque*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              auto* Vista = qobject_cast<QTableView*>(Widget(*Resultado->GrdMovimento));
              ASSERT_NE(Vista, nullptr);
              // The outcome of the wait is not checked here: a grid still empty when the wait ends
              // gives 0 rows and fails the count below.
              UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
              Linhas = Vista->model()->rowCount();
              TClientDataSet& M = Resultado->cdsMovimento;
              for (M.First(); !M.Eof(); M.Next()) Saldos += " " + M.FieldByName("SALDOATUAL").DisplayText();
              UsuarioQt::Tecla(Qt::Key_Escape);
              ResultadoFechou = UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
        // The selection active again once the result closed, however loaded the machine.
        UsuarioQt::Espera([&] { return Widget(*Selecao)->isActiveWindow(); }, 30000);
        UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreSelConMovtoEstoque(nullptr, 0);
  EXPECT_EQ(Linhas, 2);
  // 100 - 10 + 50 = 140: unticking the exits takes their row out of the list but not out of the
  // balance. Each value is appended after a space, hence the leading one.
  EXPECT_EQ(Saldos, " 100,000 140,000");
  EXPECT_TRUE(ResultadoFechou);
  EXPECT_TRUE(SelecaoFechou);
}

// Each selection and result fits the screen, with no control covering
// another nor a caption cut.
TEST_F(ConsultasEstoqueXvfb, CadaTelaCabeNaTelaSemCortes) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  // Factories rather than forms, so each window is built, checked and destroyed before the next
  // one exists.
  const std::vector<std::function<TForm*()>> Telas = {
      [] { return new TSelConMovtoEstoque(nullptr); },      [] { return new TConMovtoEstoque(nullptr); },
      [] { return new TSelConsultaItensEstoque(nullptr); }, [] { return new TConItemEstoque(nullptr); },
      [] { return new TSelConItensEstoqueTerceiros(nullptr); },
      [] { return new TConItensEstoqueTerceiros(nullptr); },
      [] { return new TSelConSaldoEstoque(nullptr); },      [] { return new TConsultaPorEstoque(nullptr); },
      [] { return new TSelConsultaPosicaoEstoqueVendas(nullptr); },
      [] { return new TConPosicaoEstoqueVendas(nullptr); },
      [] { return new TSelMovtoProdutosOpNota(nullptr); },  [] { return new TConMovtoProdutosOpNota(nullptr); },
  };
  for (const auto& Cria : Telas) {
    std::unique_ptr<TForm> Forma(Cria());
    SCOPED_TRACE(Forma->ClassName());
    Forma->Show();
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    // Until the window manager has put its frame around the window, frameGeometry equals the plain
    // size, and the check against the screen would leave out the title bar and borders.
    EXPECT_TRUE(UsuarioQt::Espera([Janela] {
      return Janela->windowHandle() && Janela->windowHandle()->isExposed() &&
             Janela->frameGeometry().size() != Janela->size();
    }));
    EXPECT_TRUE(Area.contains(Janela->frameGeometry()))
        << Janela->frameGeometry().width() << " x " << Janela->frameGeometry().height();
    for (const std::string& F : FalhasDisposicao(*Forma)) ADD_FAILURE() << F;
    for (QLabel* L : Janela->findChildren<QLabel*>()) {
      // The size hint is the width the text needs, so a label narrower than it cuts its caption.
      // Wrapped labels are skipped because their text can go on to another line.
      if (L->isVisibleTo(Janela) && !L->text().isEmpty() && !L->wordWrap()) {
        EXPECT_LE(L->sizeHint().width(), L->width()) << L->text().toStdString();
      }
    }
    for (QCheckBox* B : Janela->findChildren<QCheckBox*>()) {
      if (B->isVisibleTo(Janela)) {
        EXPECT_LE(B->sizeHint().width(), B->width()) << B->text().toStdString();
      }
    }
    Forma->Close();
  }
}

}  // namespace
