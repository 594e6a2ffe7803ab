#pragma once
// Controls created by code: named and owned by their form, given a parent
// where they are placed (Cria) or at once (CriaEm).
#include <functional>
#include <string>

#include "platform/ui/Controles.h"

class TMenu;
class TMenuItem;

template <class T>
T* Cria(TComponent& Dono, const std::string& Nome) {
  auto* C = new T(&Dono);
  C->SetName(Nome);
  return C;
}

template <class T>
T* CriaEm(TComponent& Dono, TWinControl& Pai, const std::string& Nome) {
  T* C = Cria<T>(Dono, Nome);
  C->SetParent(&Pai);
  return C;
}

inline TButton* Botao(TComponent& Dono, const std::string& Nome, const std::string& Caption,
                      std::function<void(TComponent*)> Clique = {}) {
  auto* B = Cria<TButton>(Dono, Nome);
  B->SetCaption(Caption);
  if (Clique) B->OnClick = std::move(Clique);
  return B;
}

// An item added at the end of the menu, named and owned by Dono, running Acao when clicked.
TMenuItem* AcrescentaItemMenu(TComponent& Dono, TMenu& Menu, const std::string& Nome, const std::string& Caption,
                              std::function<void()> Acao);
