#pragma once
// The memos that forms place, plain and data-aware: a line break is typed
// with Ctrl+Enter, never with Enter alone, and Tab never types a tab.
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbMemo.h"

// The key code that Ctrl+Enter becomes, so that no Enter handling applies.
constexpr uint16_t TeclaAvancoLinha = 10;

template <class Base>
class TKvControleMemo : public TKvControleEditFim<Base> {
public:
  using TKvControleEditFim<Base>::TKvControleEditFim;

  // Ctrl+Enter becomes the line feed; a plain Enter without WantReturns
  // reaches neither the form's OnKeyDown nor the text.
  void KeyDown(uint16_t& Key, TShiftState Shift) override {
    if (Key == Teclas::VK_RETURN && (Shift & ssCtrl)) Key = TeclaAvancoLinha;
    const bool EnterDescartado = Key == Teclas::VK_RETURN && !this->WantReturns();
    if (!EnterDescartado) Base::KeyDown(Key, Shift);
    this->Kovra()->ProcessaTecla(Key, Shift);
    if (EnterDescartado) Key = 0;
  }
  void KeyPress(char32_t& Key) override {
    const bool Quebra = Key == U'\r' || Key == U'\n';
    if (!Quebra || this->WantReturns()) {
      if (Key == U'\r') Key = 0;
      Base::KeyPress(Key);
    }
    if (Key == U'\t' || (Quebra && !this->WantReturns())) Key = 0;
  }
};

class TKvMemo : public TKvControleMemo<TMemo> {
  KV_CLASSE
public:
  using TKvControleMemo::TKvControleMemo;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyUp(uint16_t& Key, TShiftState Shift) override;
  // After every key down and key up, so that the form can show the caret's place.
  TNotifyEvent OnAtualizaCoordenadas;
};

class TKvDbMemo : public TKvControleMemo<TDBMemo> {
  KV_CLASSE
public:
  using TKvControleMemo::TKvControleMemo;
};
