#pragma once
// The base of the system's radio groups: the selected index, -1 for none.
#include "platform/ui/Controles.h"

class TKvCustomRadioGroup : public TCustomGroupBox {
  KV_CLASSE
public:
  explicit TKvCustomRadioGroup(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
  int ItemIndex() const { return FItemIndex; }
  virtual void AtribuiItemIndex(int Valor) { FItemIndex = Valor; }

private:
  int FItemIndex = -1;
};
