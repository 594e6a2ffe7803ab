#include "Lib/controls/CLibCustomToolBar.h"

KV_DEFINE_CLASSE(TKvCustomToolBar, TToolBar, )
KV_DEFINE_CLASSE(TKvCustomToolBarPrincipal, TKvCustomToolBar, )

const std::vector<std::string> TKvCustomToolBar::ContainersLivres = {
    "TPageControl", "TCustomPanel", "TTabSheet", "TCustomGroupBox", "TKvCustomToolBar", "TKvButtonNavegaDetalhe"};

TKvCustomToolBar::TKvCustomToolBar(TComponent* AOwner) : TToolBar(AOwner) { Font()->SetBold(true); }
