#pragma once
// The base of the system's combo boxes: a panel that is a tab stop while
// read-only when TabStopLeitura says so; and the stock pictures given to
// images and buttons.
#include "platform/ui/Controles.h"

class TKvCustomComboBox : public TCustomPanel {
  KV_CLASSE
public:
  explicit TKvCustomComboBox(TComponent* AOwner);
  virtual void AtribuiTabStopLeitura(bool Valor) { FTabStopLeitura = Valor; }
  virtual bool LeTabStopLeitura() const { return FTabStopLeitura; }

private:
  bool FTabStopLeitura = false;
};

// Gives an image, a speed button or a bitmap button the stock picture of the
// index; any other control is left unchanged.
void AtribuiImagemPadrao(TControl* Controle, int Indice);
