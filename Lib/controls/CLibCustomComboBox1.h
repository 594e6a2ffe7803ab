#pragma once
// A combo of the system: the panel holding the inner edit that takes the
// text, the focus and the keys.
#include <cstdint>
#include <string>

#include "Lib/controls/CLibCustomComboBox.h"

class TKvCustomComboBox1 : public TKvCustomComboBox {
  KV_CLASSE
public:
  explicit TKvCustomComboBox1(TComponent* AOwner);
  TEdit* Edit() const { return FEdit; }

  bool ReadOnly() const { return FEdit->ReadOnly(); }
  void AtribuiReadOnly(bool Valor);
  const std::string& LeText() const { return FEdit->Text(); }
  virtual void AtribuiText(const std::string& Valor) { FEdit->SetText(Valor); }
  // 0 for a blank text; raises EConvertError naming the combo when not an integer.
  int64_t LeTextoComoInteiro() const;

  // Only the inner edit follows: the combo stays enabled for its buttons.
  void SetEnabled(bool Valor) override;
  bool CanFocus() const override;
  TWinControl* ParteFocada() override { return FEdit; }
  void AtribuiTabStopLeitura(bool Valor) override;
  bool LeTabStopLeitura() const override;

  TNotifyEvent OnChange;

protected:
  virtual void Change();

private:
  TEdit* FEdit;
};

// Moves the combo's associated edit from Anterior to Novo: Novo becomes
// read-only, no tab stop, and entering it sends the focus to the combo.
void TrocaEditAssociado(TKvCustomComboBox1& Combo, TEdit* Anterior, TEdit* Novo);
