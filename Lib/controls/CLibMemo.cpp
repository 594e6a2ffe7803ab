/*
 * Publishes the memo classes and adds two steps to their keys: a typed line break asks for edit
 * state, and TKvMemo reports each key down and key up.
 */
#include "Lib/controls/CLibMemo.h"

KV_DEFINE_CLASSE(TDBMemo, TMemo, Texto("DataField", &TDBMemo::DataField, &TDBMemo::AtribuiDataField),
                 Logico("ReadOnly", &TDBMemo::LeReadOnly, &TDBMemo::AtribuiReadOnly))
KV_DEFINE_CLASSE(TKvMemo, TMemo, Objeto("Kovra", &TKvMemo::Kovra),
                 Logico("EntraFimTexto", &TKvMemo::EntraFimTexto, &TKvMemo::SetEntraFimTexto))
KV_DEFINE_CLASSE(TKvDbMemo, TDBMemo, Objeto("Kovra", &TKvDbMemo::Kovra),
                 Logico("EntraFimTexto", &TKvDbMemo::EntraFimTexto, &TKvDbMemo::SetEntraFimTexto))

void TDBMemo::KeyPress(char32_t& Key) {
  // In TKvDbMemo a '\r' has already become 0 by now, so there '\n' is what opens the edit.
  if (Key == U'\r' || Key == U'\n') DataLink().Edit();
  TKvVinculoCampo::KeyPress(Key);
}

void TKvMemo::KeyDown(uint16_t& Key, TShiftState Shift) {
  TKvControleMemo::KeyDown(Key, Shift);
  if (OnAtualizaCoordenadas) OnAtualizaCoordenadas(this);
}

void TKvMemo::KeyUp(uint16_t& Key, TShiftState Shift) {
  TKvControleMemo::KeyUp(Key, Shift);
  if (OnAtualizaCoordenadas) OnAtualizaCoordenadas(this);
}
