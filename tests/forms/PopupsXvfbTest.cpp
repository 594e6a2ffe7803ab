// Button menus on an X server of their own, where the window manager places
// the windows: the menu appears on its first press under the button, wherever
// the form's window stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "Lib/core/LibFuncoes.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// The pop-up menu that opens while the next step runs: where it showed, then closed.
class TMenuAberto {
public:
  TMenuAberto() {
    QObject::connect(&FRelogio, &QTimer::timeout, [this] {
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!Menu || !Menu->isVisible() || Menu->actions().isEmpty()) return;
      FRelogio.stop();
      Posicao = Menu->geometry();
      Menu->close();
    });
    FRelogio.start(20);
  }
  std::optional<QRect> Posicao;

private:
  QTimer FRelogio;
};

// The widget's bottom left corner on the screen.
QPoint CantoInferior(QWidget* W) { return W->mapToGlobal(QPoint(0, W->height())); }

void Perto(const QPoint& Visto, const QPoint& Esperado) {
  EXPECT_LE((Visto - Esperado).manhattanLength(), 4)
      << Visto.x() << "," << Visto.y() << " longe de " << Esperado.x() << "," << Esperado.y();
}

class PopupsXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // Designed at the screen's corner, centred by the window manager.
    Form.SetBounds(0, 0, 420, 260);
    Form.SetPosition(poScreenCenter);
    Botao = CriaEm<TButton>(Form, Form, "BtnMenu");
    Botao->SetBounds(200, 150, 90, 25);
    Menu = Cria<TPopupMenu>(Form, "pmMenu");
    for (const char* Texto : {"Primeiro", "Segundo"}) {
      auto* Item = Cria<TMenuItem>(Form, std::string("im") + Texto);
      Item->SetCaption(Texto);
      Menu->Items()->Add(Item);
    }
    Botao->OnClick = [this](TComponent*) { MostraMenuBotao(Botao, Menu); };
    Form.FinalizaCarga();
    Form.Show();
    ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  }
  void TearDown() override { Form.Close(); }

  TForm Form{nullptr};
  TButton* Botao = nullptr;
  TPopupMenu* Menu = nullptr;
};

TEST_F(PopupsXvfb, MenuDoBotaoNaPrimeiraVezSobOBotao) {
  QWidget* W = Widget(*Botao);
  ASSERT_NE(W, nullptr);
  ASSERT_NE(W->window()->geometry().topLeft(), QPoint(0, 0));
  for (int Vez = 1; Vez <= 2; ++Vez) {
    SCOPED_TRACE(Vez);
    TMenuAberto Aberto;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Aberto.Posicao.has_value(); }));
    Perto(Aberto.Posicao->topLeft(), CantoInferior(W));
  }
}

// The invoice's "Gera Nota" on the screen's first opening.
TEST_F(PopupsXvfb, GeraNotaNaPrimeiraAberturaDaNota) {
  auto Forma = Abre("TCadNotaFiscalSaida");
  QWidget* W = Widget(*Forma, "BtnGeraNota");
  ASSERT_NE(W, nullptr);
  TMenuAberto Aberto;
  UsuarioQt::Clica(W);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Aberto.Posicao.has_value(); }));
  Perto(Aberto.Posicao->topLeft(), CantoInferior(W));
  Forma->Close();
}

}  // namespace
