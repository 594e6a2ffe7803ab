#pragma once
// The bases of the record toolbar and of the detail toolbars: bold font.
#include "platform/ui/Controles.h"

class TKvCustomToolBar : public TToolBar {
  KV_CLASSE
public:
  explicit TKvCustomToolBar(TComponent* AOwner);
};

class TKvCustomToolBarPrincipal : public TKvCustomToolBar {
  KV_CLASSE
public:
  using TKvCustomToolBar::TKvCustomToolBar;
};
