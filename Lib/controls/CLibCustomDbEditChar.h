#pragma once
// The binding of an edit to a field through a field data link: read-only
// until the record is edited, typing puts the record in edit state, Esc
// shows the field's value again, leaving writes the text to the field.
// Each data-aware edit says how the field's value is shown and written back.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

template <class Base>
class TKvVinculoCampo : public Base {
public:
  explicit TKvVinculoCampo(TComponent* AOwner) : Base(AOwner) {
    Base::SetReadOnly(true);
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnEditingChange = [this] { Base::SetReadOnly(!FDataLink.Editing()); };
    FDataLink.OnUpdateData = [this] { GravaCampo(*FDataLink.Field()); };
  }

  TDataSource* DataSource() const { return FDataLink.DataSource(); }
  virtual void AtribuiDataSource(TDataSource* Valor) { FDataLink.SetDataSource(Valor); }
  const std::string& DataField() const { return FDataLink.FieldName(); }
  virtual void AtribuiDataField(const std::string& Valor) { FDataLink.SetFieldName(Valor); }
  TField* Field() const { return FDataLink.Field(); }
  // The data link's read-only flag; the edit itself is read-only while the record is not edited.
  bool LeReadOnly() const { return FDataLink.ReadOnly; }
  void AtribuiReadOnly(bool Valor) {
    FDataLink.ReadOnly = Valor;
    Base::SetReadOnly(!FDataLink.Editing());
  }
  // Writes the text to the field now, as leaving does.
  void AtualizaRegistro() { FDataLink.UpdateRecord(); }

  // The record goes into edit state before the key changes the text.
  void KeyDown(uint16_t& Key, TShiftState Shift) override {
    if (Key == Teclas::VK_DELETE || (Key == Teclas::VK_INSERT && Shift == ssShift)) FDataLink.Edit();
    Base::KeyDown(Key, Shift);
  }
  void KeyPress(char32_t& Key) override {
    if (Key >= 32 && Field() && !AceitaNoCampo(*Field(), Key)) {
      Key = 0;
      return;
    }
    if (Key == Teclas::VK_ESCAPE) {
      FDataLink.Reset();
      this->SelectAll();
      Key = 0;
      return;
    }
    if (Key == Teclas::VK_BACK || Key == 22 || Key == 24 || Key >= 32) {
      // Editing an empty dataset inserts a record, whose empty value is
      // shown anew: the key then replaces it.
      FRecarregado = false;
      FDataLink.Edit();
      if (FRecarregado) this->SelectAll();
    }
    Base::KeyPress(Key);
  }
  bool QuerTecla(uint16_t Key) const override {
    return (Key == Teclas::VK_ESCAPE && FDataLink.IsModified()) || Base::QuerTecla(Key);
  }
  void DoEnter() override {
    FFocado = true;
    FDataLink.Reset();
    if (FDataLink.CanModify()) Base::SetReadOnly(false);
    Base::DoEnter();
  }
  void DoExit() override {
    try {
      FDataLink.UpdateRecord();
    } catch (const std::exception&) {
      this->SelectAll();
      this->SetFocus();
      throw;
    }
    FFocado = false;
    Base::DoExit();
  }

protected:
  // The field's value as the edit shows it: its edit text (Edicao) or its display text.
  virtual std::string TextoDoCampo(const TField& Campo, bool Edicao) const {
    return Edicao ? Campo.Text() : Campo.DisplayText();
  }
  virtual void GravaCampo(TField& Campo) { Campo.SetText(this->Text()); }
  void Change() override {
    Base::Change();
    if (!FCarregando) FDataLink.Modified();
  }
  TFieldDataLink& DataLink() { return FDataLink; }
  // The field's value shown again (another record, Esc, entering).
  virtual void DataChange() {
    FCarregando = FRecarregado = true;
    if (TField* Campo = Field()) {
      if (Campo->DataType() == TFieldType::ftString && this->MaxLength() == 0) this->SetMaxLength(Campo->Size());
      this->SetText(TextoDoCampo(*Campo, FFocado && FDataLink.CanModify()));
    } else {
      this->SetText("");
    }
    FCarregando = false;
  }
  // Whether a typed character suits the field.
  virtual bool AceitaNoCampo(const TField& Campo, char32_t Key) const {
    switch (Campo.DataType()) {
      case TFieldType::ftSmallint:
      case TFieldType::ftInteger:
      case TFieldType::ftLargeint: return (Key >= U'0' && Key <= U'9') || Key == U'+' || Key == U'-';
      case TFieldType::ftFloat:
      case TFieldType::ftCurrency:
      case TFieldType::ftBCD:
        return (Key >= U'0' && Key <= U'9') || Key == U'+' || Key == U'-' || Key == U',' || Key == U'.' ||
               Key == U'e' || Key == U'E';
      default: return true;
    }
  }

private:
  TFieldDataLink FDataLink;
  bool FFocado = false, FCarregando = false, FRecarregado = false;
};

// The data-aware text edit with the picture of the character edit.
class TKvCustomDbEditChar1 : public TKvVinculoCampo<TKvCustomEditChar> {
  KV_CLASSE
public:
  using TKvVinculoCampo::TKvVinculoCampo;
};

class TKvDbEditChar : public TKvControleEditFim<TKvCustomDbEditChar1> {
  KV_CLASSE
public:
  using TKvControleEditFim::TKvControleEditFim;
};
