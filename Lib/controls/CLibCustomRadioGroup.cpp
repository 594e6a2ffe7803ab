#include "Lib/controls/CLibCustomRadioGroup.h"

KV_DEFINE_CLASSE(TKvCustomRadioGroup, TCustomGroupBox,
                 Inteiro("ItemIndex", &TKvCustomRadioGroup::ItemIndex, &TKvCustomRadioGroup::AtribuiItemIndex))
