#pragma once
// The shell of the lookup combo box: the drop button, the extra button that
// opens the referenced registration form, the read-only edit that shows the
// description, the keyboard shortcuts and the layout.
#include <functional>

#include "Lib/controls/CLibCustomComboBox1.h"

// Sender and the key chosen (0 on entry; 0 means nothing was chosen).
using tBtnAdicionalEvent = std::function<void(TComponent* Sender, int& iPkRetorno)>;

class TKvCustomDbLookupComboBox : public TKvCustomComboBox1 {
  KV_CLASSE
public:
  explicit TKvCustomDbLookupComboBox(TComponent* AOwner);
  ~TKvCustomDbLookupComboBox() override;

  TSpeedButton* BotaoConsulta() const { return FBtnConsulta; }
  TSpeedButton* BtnAdicional() const { return FBtnAdicional; }
  TBitmap* GlyphBtnAdicional() const { return FBtnAdicional->Glyph(); }
  int NumGlyphsBtnAdicional() const { return FBtnAdicional->NumGlyphs(); }
  void AtribuiNumGlyphsBtnAdicional(int Valor) { FBtnAdicional->SetNumGlyphs(Valor); }
  bool BotaoAdicional() const { return FBotaoAdicional; }
  virtual void AtribuiBotaoAdicional(bool Valor);
  TEdit* EditAssociado() const { return FEditAssociado; }
  virtual void AtribuiEditAssociado(TEdit* Valor);
  virtual void ClickBtnAdicional();
  virtual void ClickBtnConsulta();

  void SetEnabled(bool Valor) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // Nothing: keys reach the control only through the inner edit, whose
  // handler runs the concrete class's key-down.
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

  tBtnAdicionalEvent OnClickBtnAdicional, OnClickBtnConsulta;

protected:
  virtual void EditKeyPress(char32_t& Key);
  virtual void EditKeyDown(uint16_t& Key, TShiftState Shift);
  void Notification(TComponent* Componente, TOperacao Operacao) override;
  void Dispoe();

private:
  TSpeedButton* FBtnConsulta;
  TSpeedButton* FBtnAdicional;
  TEdit* FEditAssociado = nullptr;
  bool FBotaoAdicional = true;
};
