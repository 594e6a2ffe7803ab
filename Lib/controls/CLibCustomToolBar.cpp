#include "Lib/controls/CLibCustomToolBar.h"

KV_DEFINE_CLASSE(TKvCustomToolBar, TToolBar, )
KV_DEFINE_CLASSE(TKvCustomToolBarPrincipal, TKvCustomToolBar, )

TKvCustomToolBar::TKvCustomToolBar(TComponent* AOwner) : TToolBar(AOwner) { Font()->SetBold(true); }
