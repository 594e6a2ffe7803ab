#pragma once
// The group box that forms place; it takes no focus colour.
#include "Lib/controls/CLibKovraProp.h"

class TKvGroupBox : public TKvControle<TGroupBox> {
  KV_CLASSE
public:
  explicit TKvGroupBox(TComponent* AOwner);
};
