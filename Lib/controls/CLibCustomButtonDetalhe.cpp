#include "Lib/controls/CLibCustomButtonDetalhe.h"

#include "Lib/controls/AddMessages.h"

KV_DEFINE_CLASSE(TKvCustomButtonDetalhe, TBitBtn,
                 SoLeitura("ProcessoInterrompido", TTipoPropriedade::Logico,
                           &TKvCustomButtonDetalhe::ProcessoInterrompido))
KV_DEFINE_CLASSE(TKvButtonNavegaDetalhe, TKvCustomButtonDetalhe, )

TKvCustomButtonDetalhe::TKvCustomButtonDetalhe(TComponent* AOwner) : TBitBtn(AOwner) {
  AddMensagem().Registra(this, true);
}

TKvCustomButtonDetalhe::~TKvCustomButtonDetalhe() { AddMensagem().Remove(this); }

void TKvCustomButtonDetalhe::Click() {
  FProcessoInterrompido = false;
  TBitBtn::Click();
}

void TKvCustomButtonDetalhe::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_UP || Key == Teclas::VK_DOWN) {
    AddMensagem().MarcaTratada(this, true);
    MudaFocoForaDaBarra(GetParentForm(this), Key == Teclas::VK_DOWN);
  }
  TBitBtn::KeyDown(Key, Shift);
}

void TKvCustomButtonDetalhe::Loaded() {
  TBitBtn::Loaded();
  SetCaption("");
}
