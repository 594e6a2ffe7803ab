#pragma once
// The buttons of a detail toolbar: registered with the key router with the
// arrows, which leave the toolbar; a form handler may stop the action of the
// last click.
#include "platform/ui/Controles.h"

class TKvCustomButtonDetalhe : public TBitBtn {
  KV_CLASSE
public:
  explicit TKvCustomButtonDetalhe(TComponent* AOwner);
  ~TKvCustomButtonDetalhe() override;
  bool ProcessoInterrompido() const { return FProcessoInterrompido; }
  void InterrompeProcesso() { FProcessoInterrompido = true; }
  void Click() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

protected:
  // A button never shows text over its glyph.
  void Loaded() override;

private:
  bool FProcessoInterrompido = false;
};

class TKvButtonNavegaDetalhe : public TKvCustomButtonDetalhe {
  KV_CLASSE
public:
  using TKvCustomButtonDetalhe::TKvCustomButtonDetalhe;
};
