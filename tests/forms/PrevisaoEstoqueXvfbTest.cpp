// The stock forecast's selection and result on the Qt windows: each fits
// the screen with no control covering another nor a caption cut.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <functional>
#include <memory>
#include <vector>

#include "forms/estoque/ConPrevisaoEstoque.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Creates each of the two forms, shows it as a real Qt window, measures its frame and labels
// against the screen, and closes it before creating the next.
class PrevisaoEstoqueXvfb : public TTelasXvfb {};

TEST_F(PrevisaoEstoqueXvfb, CadaTelaCabeNaTelaSemCortes) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  const std::vector<std::function<TForm*()>> Telas = {[] { return new TSelConPrevisaoEstoque(nullptr); },
                                                      [] { return new TConPrevisaoEstoque(nullptr); }};
  for (const auto& Cria : Telas) {
    std::unique_ptr<TForm> Forma(Cria());
    SCOPED_TRACE(Forma->ClassName());
    Forma->Show();
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    // Waits until the window is exposed and its frame is larger than the window itself. Before the
    // decorations arrive, frameGeometry equals the bare window, and the fit below would be
    // measured without title bar and borders.
    EXPECT_TRUE(UsuarioQt::Espera([Janela] {
      return Janela->windowHandle() && Janela->windowHandle()->isExposed() &&
             Janela->frameGeometry().size() != Janela->size();
    }));
    EXPECT_TRUE(Area.contains(Janela->frameGeometry()))
        << Janela->frameGeometry().width() << " x " << Janela->frameGeometry().height();
    for (const std::string& F : FalhasDisposicao(*Forma)) ADD_FAILURE() << F;
    for (QLabel* L : Janela->findChildren<QLabel*>())
      if (L->isVisibleTo(Janela) && !L->text().isEmpty() && !L->wordWrap()) {
        // The size hint of a label without word wrap is the room its text needs, so a hint wider
        // than the label means a cut caption.
        EXPECT_LE(L->sizeHint().width(), L->width()) << L->text().toStdString();
      }
    Forma->Close();
  }
}

}  // namespace
