#pragma once
// The list box that forms place.
#include "Lib/controls/CLibKovraProp.h"

class TKvListBox : public TKvControle<TListBox> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
};
