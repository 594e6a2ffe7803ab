#include "Lib/controls/CLibCustomComboBox1.h"

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TKvCustomComboBox1, TKvCustomComboBox,
                 Logico("ReadOnly", &TKvCustomComboBox1::ReadOnly, &TKvCustomComboBox1::AtribuiReadOnly),
                 Texto("Text", &TKvCustomComboBox1::LeText, &TKvCustomComboBox1::AtribuiText))

// The inner edit, which tells its combo when the focus comes in and goes out.
class TEditDoCombo : public TEdit {
public:
  explicit TEditDoCombo(TKvCustomComboBox1& Combo) : TEdit(&Combo), FCombo(Combo) {}
  void DoEnter() override {
    FCombo.EditEntrou();
    TEdit::DoEnter();
  }
  void DoExit() override {
    TEdit::DoExit();
    FCombo.EditSaiu();
  }

private:
  TKvCustomComboBox1& FCombo;
};

TKvCustomComboBox1::TKvCustomComboBox1(TComponent* AOwner)
    : TKvCustomComboBox(AOwner), FEdit(new TEditDoCombo(*this)) {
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

void TKvCustomComboBox1::DoEnter() {
  FFocado = true;
  TKvCustomComboBox::DoEnter();
}

void TKvCustomComboBox1::DoExit() {
  FFocado = false;
  TKvCustomComboBox::DoExit();
}

void TKvCustomComboBox1::EditEntrou() {
  if (!FFocado) DoEnter();
}

void TKvCustomComboBox1::EditSaiu() {
  const TCustomForm* Form = GetParentForm(this);
  if (!FFocado || !Form || Form->FocoMantido()) return;
  if (const TWinControl* Destino = Form->ControleEntrando(); Destino && ContainsControl(Destino)) return;
  DoExit();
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
