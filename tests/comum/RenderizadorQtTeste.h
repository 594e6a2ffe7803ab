#pragma once
// What the window tests of the Qt back end start with: a renderer holding the
// program arguments Qt keeps for its whole life, and a visible top-level
// window found by its caption.
#include <QApplication>
#include <QString>
#include <QWidget>

#include "platform/ui/qt/RenderizadorQt.h"

struct TArgumentosQtTeste {
  int Argc = 1;
  char Nome[6] = "teste";
  char* Argv[2] = {Nome, nullptr};
};

// The arguments are a base made before the renderer and freed after it.
class TRenderizadorQtTeste : private TArgumentosQtTeste, public TRenderizadorQt {
public:
  TRenderizadorQtTeste() : TArgumentosQtTeste(), TRenderizadorQt(Argc, Argv) {}
};

inline QWidget* JanelaVisivel(const QString& Titulo) {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible() && W->windowTitle() == Titulo) return W;
  return nullptr;
}
