/*
 * Scrolls by moving the children themselves, with FPosicao keeping the sum so that places in the
 * contents can be worked out again.
 */
#include "platform/ui/ScrollBox.h"

#include <algorithm>

KV_DEFINE_CLASSE(TScrollBox, TWinControl, )

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 41);
  FColor = clBtnFace;
}

void TScrollBox::ScrollBy(int Dy) {
  if (Dy == 0) return;
  FPosicao -= Dy;
  for (TControl* C : Controls()) C->SetTop(C->Top() + Dy);
}

void TScrollBox::ScrollInView(const TControl& Controle) {
  if (Controle.Top() < 0) return ScrollBy(-Controle.Top());
  if (const int Fundo = Controle.Top() + Controle.Height(); Fundo > ClientHeight()) ScrollBy(ClientHeight() - Fundo);
}

void TScrollBox::Rola(int Dy) {
  int Fundo = 0;  // from the start of the contents
  for (const TControl* C : Controls()) Fundo = std::max(Fundo, FPosicao + C->Top() + C->Height());
  // Limits the new position, then turns it back into a move: at 80, with contents of 200 in 100, a
  // Dy of -50 aims at 130, stops at 100 and moves -20.
  ScrollBy(FPosicao - std::clamp(FPosicao - Dy, 0, std::max(0, Fundo - ClientHeight())));
}
