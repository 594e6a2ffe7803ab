/*
 * Builds a window's controls in code: each helper creates the control with its owner, then sets
 * name, parent, position and caption before returning it, so the caller only adds what is
 * particular to it.
 */
#pragma once
// Placing the controls of the library's windows.
#include <string>

#include "platform/ui/Controles.h"

template <class T>
T* CriaControle(TComponent* Dono, TWinControl* Pai, const char* Nome, const std::string& Caption, int Left, int Top,
                int Width, int Height) {
  auto* Controle = new T(Dono);
  Controle->SetName(Nome);
  Controle->SetParent(Pai);
  Controle->SetBounds(Left, Top, Width, Height);
  Controle->SetCaption(Caption);
  return Controle;
}

// Unlike CriaControle, sets no width or height.
inline TLabel* CriaRotulo(TComponent* Dono, TWinControl* Pai, const char* Nome, const std::string& Caption, int Left,
                          int Top) {
  auto* Rotulo = new TLabel(Dono);
  Rotulo->SetName(Nome);
  Rotulo->SetParent(Pai);
  Rotulo->SetCaption(Caption);
  Rotulo->SetLeft(Left);
  Rotulo->SetTop(Top);
  return Rotulo;
}
