#pragma once
// The data-aware memo: a memo bound to a field like the data-aware edits;
// a line break typed puts the record in edit state too.
#include "Lib/controls/CLibCustomDbEditChar.h"

class TDBMemo : public TKvVinculoCampo<TMemo> {
  KV_CLASSE
public:
  using TKvVinculoCampo::TKvVinculoCampo;
  void KeyPress(char32_t& Key) override;
};
