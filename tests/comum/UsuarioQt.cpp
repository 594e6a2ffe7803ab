#include "tests/comum/UsuarioQt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/UsuarioX.h"

namespace UsuarioQt {

QWidget* Widget(const TRenderizadorQt& Renderizador, const TControl& Controle) {
  QWidget* W = Renderizador.Widget(Controle);
  EXPECT_NE(W, nullptr) << "sem widget: " << Controle.Name();
  return W;
}

QWidget* Foco() {
  if (QWidget* W = QApplication::focusWidget()) return W;
  QWidget* Janela = QApplication::activeWindow();
  return Janela ? Janela->focusWidget() : nullptr;
}

void Tecla(int Tecla, Qt::KeyboardModifiers Modificadores) {
  QWidget* W = Foco();
  if (!W) W = QApplication::activeWindow();
  ASSERT_NE(W, nullptr) << "nenhum widget tem o foco";
  QTest::keyClick(W, static_cast<Qt::Key>(Tecla), Modificadores);
}

void Digita(const QString& Texto) {
  for (const QChar C : Texto) {
    QWidget* W = Foco();
    ASSERT_NE(W, nullptr) << "nenhum widget tem o foco";
    if (C.unicode() < 0x80) {
      QTest::keyClick(W, C.toLatin1());
      continue;
    }
    // Beyond ASCII the key event carries the character as its text alone.
    QKeyEvent Tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
    QApplication::sendEvent(W, &Tecla);
  }
}

void Clica(QWidget* W) {
  ASSERT_NE(W, nullptr);
  // A click on a window activates it, as the window manager does. On a
  // loaded machine the manager may drop or delay the request: it is asked
  // again each half second. A window that already has the X server's focus
  // is not told again; Qt may still hold a wait window that flashed over it
  // as the active one: the focus is then handed back through the server.
  for (int Pedido = 0; Pedido < 60 && !W->window()->isActiveWindow(); ++Pedido) {
    if (Pedido % 2 == 1) TUsuarioX().DevolveFoco(W->window()->winId());
    else W->window()->activateWindow();
    Espera([W] { return W->window()->isActiveWindow(); }, 500);
  }
  EXPECT_TRUE(W->window()->isActiveWindow())
      << "janela não ativada: " << W->window()->windowTitle().toStdString() << "; ativa: "
      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "nenhuma")
      << "; modal: "
      << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle().toStdString() : "nenhuma");
  QTest::mouseClick(W, Qt::LeftButton, Qt::NoModifier, W->rect().center());
}

bool Espera(const std::function<bool()>& Condicao, int LimiteMs) {
  QElapsedTimer Relogio;
  Relogio.start();
  while (!Condicao()) {
    if (Relogio.elapsed() > LimiteMs) return Condicao();
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

namespace {

bool Mostra(QWidget& Janela, const std::function<bool(const QString&)>& Texto) {
  if (Texto(Janela.windowTitle())) return true;
  for (QLabel* L : Janela.findChildren<QLabel*>())
    if (L->isVisible() && Texto(L->text())) return true;
  for (QAbstractButton* B : Janela.findChildren<QAbstractButton*>())
    if (B->isVisible() && Texto(B->text().remove('&'))) return true;
  return false;
}

}  // namespace

void TEspera::Cancela() {
  if (!FRelogio) return;
  FRelogio->stop();
  FRelogio->deleteLater();
}

TEspera QuandoAparecer(std::function<bool(const QString&)> Texto, std::function<void(QWidget& Janela)> Acao) {
  auto* Relogio = new QTimer(QApplication::instance());
  Relogio->setInterval(20);
  QObject::connect(Relogio, &QTimer::timeout, Relogio, [Relogio, Texto = std::move(Texto), Acao = std::move(Acao)] {
    for (QWidget* J : QApplication::topLevelWidgets()) {
      if (!J->isVisible() || !J->windowHandle() || !J->windowHandle()->isExposed() || !Mostra(*J, Texto)) continue;
      Relogio->stop();
      Relogio->deleteLater();
      // Keys go to the focused widget: on a loaded machine the window manager
      // may not have activated the new window yet, and they would reach the
      // window below it. A window that never takes activation still gets its turn.
      QPointer<QWidget> Janela(J);
      Espera([&Janela] { return !Janela || Janela->isActiveWindow(); }, 2000);
      if (Janela) Acao(*Janela);
      if (Janela && Janela->isVisible() && ::testing::Test::HasFailure()) Janela->close();
      return;
    }
  });
  Relogio->start();
  return TEspera(Relogio);
}

std::string Textos(const QWidget& Janela) {
  QString Texto = Janela.windowTitle();
  for (const QLabel* L : Janela.findChildren<QLabel*>())
    if (L->isVisible() && !L->text().isEmpty()) Texto += " | " + L->text();
  return Texto.toStdString();
}

bool Responde(QWidget& Janela, const QString& Caption) {
  for (QAbstractButton* B : Janela.findChildren<QAbstractButton*>())
    if (B->isVisible() && B->text().remove('&') == Caption) {
      Clica(B);
      return true;
    }
  return false;
}

void Cutuca(QWidget* W) {
  QKeyEvent Tecla(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(W, &Tecla);
}

void Fotografa(const QString& Arquivo) { QGuiApplication::primaryScreen()->grabWindow(0).save(Arquivo, "PNG"); }

}  // namespace UsuarioQt
