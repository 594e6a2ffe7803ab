#include "Lib/controls/CLibCustomComboBox.h"

#include "platform/ui/LibImagens.h"

KV_DEFINE_CLASSE(TKvCustomComboBox, TCustomPanel,
                 Logico("TabStopLeitura", &TKvCustomComboBox::LeTabStopLeitura,
                        &TKvCustomComboBox::AtribuiTabStopLeitura))

TKvCustomComboBox::TKvCustomComboBox(TComponent* AOwner) : TCustomPanel(AOwner) {
  SetBorderStyle(bsNone);
  SetColor(clBtnFace);
}

void AtribuiImagemPadrao(TControl* Controle, int Indice) {
  const TBitmap* Imagem = ImagemPadrao(Indice).Imagem;
  if (!Imagem || !Controle) return;
  if (auto* I = dynamic_cast<TImage*>(Controle)) *I->Picture() = *Imagem;
  else if (auto* B = dynamic_cast<TBitBtn*>(Controle)) *B->Glyph() = *Imagem;
  else if (auto* S = dynamic_cast<TSpeedButton*>(Controle)) *S->Glyph() = *Imagem;
}
