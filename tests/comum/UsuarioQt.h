#pragma once
// A user at the Qt windows: keys and clicks sent to the widgets as the window
// system delivers them, and answers to windows that open while a step runs.
#include <QPointer>
#include <QString>
#include <QTimer>
#include <Qt>
#include <functional>
#include <string>

class QWidget;
class TControl;
class TRenderizadorQt;

namespace UsuarioQt {

// The widget that shows the control; fails the test when there is none.
QWidget* Widget(const TRenderizadorQt& Renderizador, const TControl& Controle);
// A key pressed and released on the widget that has the focus (the window's
// focus widget when the application has none).
void Tecla(int Tecla, Qt::KeyboardModifiers Modificadores = Qt::NoModifier);
// Text typed, character by character, on the widget that has the focus.
void Digita(const QString& Texto);
// A left click in the middle of the widget.
void Clica(QWidget* W);
// The widget with the keyboard focus; null when none has it.
QWidget* Foco();
// Events are processed until Condicao holds or about Limite ms pass; answers Condicao.
// The default leaves room for a loaded machine: a wait that holds returns at once.
bool Espera(const std::function<bool()>& Condicao, int LimiteMs = 15000);
// A window awaited by QuandoAparecer; Cancela() stops the wait when the
// window has not shown, so that a watcher of one step does not answer the next.
class TEspera {
public:
  explicit TEspera(QTimer* Relogio = nullptr) : FRelogio(Relogio) {}
  void Cancela();

private:
  QPointer<QTimer> FRelogio;
};

// While the next step runs: once a visible window shows a text for which
// Texto answers true (its title, a label's or a button's), Acao runs on it.
// Polled on a timer, so it also answers windows shown modally; Acao waits
// (up to 2 s) for the window to be the active one. A step that fails and
// leaves its window open has the window closed, so that the test ends.
TEspera QuandoAparecer(std::function<bool(const QString&)> Texto, std::function<void(QWidget& Janela)> Acao);
// The window's title and the texts of its visible labels, for a message.
std::string Textos(const QWidget& Janela);
// The button of that caption (without "&") in the window, clicked; false when none.
bool Responde(QWidget& Janela, const QString& Caption);
// Steps taken through the model reach the window with its next event: a key
// the model ignores, sent to W.
void Cutuca(QWidget* W);
// The whole screen saved as a PNG file.
void Fotografa(const QString& Arquivo);

}  // namespace UsuarioQt
