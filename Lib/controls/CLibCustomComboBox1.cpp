#include "Lib/controls/CLibCustomComboBox1.h"

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

KV_DEFINE_CLASSE(TKvCustomComboBox1, TKvCustomComboBox,
                 Logico("ReadOnly", &TKvCustomComboBox1::ReadOnly, &TKvCustomComboBox1::AtribuiReadOnly),
                 Texto("Text", &TKvCustomComboBox1::LeText, &TKvCustomComboBox1::AtribuiText))

TKvCustomComboBox1::TKvCustomComboBox1(TComponent* AOwner) : TKvCustomComboBox(AOwner), FEdit(new TEdit(this)) {
  SetColor(clWindow);
  SetTabStop(true);
  FEdit->SetParent(this);
  FEdit->SetParentColor(true);
  FEdit->SetParentFont(true);
  FEdit->OnClick = [this](TComponent*) { if (OnClick) OnClick(this); };
  FEdit->OnDblClick = [this](TComponent*) { if (OnDblClick) OnDblClick(this); };
  FEdit->OnChange = [this](TComponent*) { Change(); };
  FEdit->SetTabStop(true);
}

void TKvCustomComboBox1::Change() {
  if (OnChange) OnChange(this);
}

void TKvCustomComboBox1::AtribuiReadOnly(bool Valor) {
  if (FEdit->ReadOnly() != Valor) FEdit->SetReadOnly(Valor);
}

int64_t TKvCustomComboBox1::LeTextoComoInteiro() const {
  const std::string Texto = Utf8::Apara(LeText());
  if (Texto.empty()) return 0;
  try {
    return StrToInteiro(Texto);
  } catch (const EConvertError&) {
    throw EConvertError("Erro na conversão para Integer em " + Name());
  }
}

void TKvCustomComboBox1::SetEnabled(bool Valor) { FEdit->SetEnabled(Valor); }

bool TKvCustomComboBox1::CanFocus() const { return FEdit->CanFocus(); }

void TKvCustomComboBox1::AtribuiTabStopLeitura(bool Valor) {
  TKvCustomComboBox::AtribuiTabStopLeitura(Valor);
  FEdit->SetTabStop(Valor);
}

bool TKvCustomComboBox1::LeTabStopLeitura() const { return FEdit->TabStop(); }

void TrocaEditAssociado(TKvCustomComboBox1& Combo, TEdit* Anterior, TEdit* Novo) {
  if (Anterior) {
    Anterior->OnEnter = nullptr;
    Anterior->RemoveFreeNotification(&Combo);
  }
  if (!Novo) return;
  Novo->FreeNotification(&Combo);
  Novo->SetReadOnly(true);
  Novo->SetTabStop(false);
  Novo->OnEnter = [&Combo](TComponent*) {
    if (Combo.CanFocus()) Combo.Edit()->SetFocus();
  };
}
