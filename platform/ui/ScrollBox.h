#pragma once
// A container that scrolls its contents: a child's Top counts from the top
// of the visible area, so scrolling moves every child and a child placed at
// a position shows there whatever has scrolled before.
#include "platform/ui/Controles.h"

class TScrollBox : public TWinControl {
  KV_CLASSE
public:
  explicit TScrollBox(TComponent* AOwner);

  // How far the contents have scrolled up, in pixels; 0 at the start.
  int Posicao() const { return FPosicao; }
  // Moves every child Dy pixels down (up when negative).
  void ScrollBy(int Dy);
  // Scrolls the least that shows the child whole, its top first.
  void ScrollInView(const TControl& Controle);
  // As the user's wheel: as ScrollBy, but never before the start of the
  // contents nor past the bottom of the lowest child.
  void Rola(int Dy);

private:
  int FPosicao = 0;
};
