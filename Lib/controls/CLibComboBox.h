#pragma once
// The plain combo box that forms place: Tab and Enter type nothing into it.
#include "Lib/controls/CLibKovraProp.h"

class TKvComboBox : public TKvControle<TComboBox> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
  void KeyPress(char32_t& Key) override;

protected:
  bool EntraBasePrimeiro() const override { return true; }
};
