/*
 * Finds a control's label by searching its parent's children; the first match wins.
 */
#include "platform/ui/RotuloControle.h"

#include "platform/ui/Controles.h"

TLabel* RotuloDoControle(const TWinControl& Controle) {
  if (!Controle.Parent()) return nullptr;
  for (TControl* C : Controle.Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == &Controle) return L;
  return nullptr;
}
