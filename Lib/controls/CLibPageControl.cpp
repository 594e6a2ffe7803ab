/*
 * Makes the tabs bold and, once loading is done, activates InitPage if a page of that index
 * exists.
 */
#include "Lib/controls/CLibPageControl.h"

KV_DEFINE_CLASSE(TKvPageControl, TPageControl,
                 Inteiro("InitPage", &TKvPageControl::InitPage, &TKvPageControl::SetInitPage))

TKvPageControl::TKvPageControl(TComponent* AOwner) : TPageControl(AOwner) { Font()->SetBold(true); }

void TKvPageControl::Loaded() {
  TPageControl::Loaded();
  if (FInitPage < PageCount()) SetActivePageIndex(FInitPage);
}
