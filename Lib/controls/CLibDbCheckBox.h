#pragma once
// The data-aware check box: checked when its field holds ValueChecked;
// clicking puts the record in edit state, leaving writes ValueChecked or
// ValueUnchecked to the field.
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "platform/data/DataSource.h"

class TDBCheckBox : public TCustomCheckBox {
  KV_CLASSE
public:
  explicit TDBCheckBox(TComponent* AOwner);
  TDataSource* DataSource() const { return FDataLink.DataSource(); }
  void AtribuiDataSource(TDataSource* Valor) { FDataLink.SetDataSource(Valor); }
  const std::string& DataField() const { return FDataLink.FieldName(); }
  void AtribuiDataField(const std::string& Valor) { FDataLink.SetFieldName(Valor); }
  TField* Field() const { return FDataLink.Field(); }
  bool LeReadOnly() const { return FDataLink.ReadOnly; }
  void AtribuiReadOnly(bool Valor) { FDataLink.ReadOnly = Valor; }
  // Values separated by ";": the first is written, any of them is read.
  const std::string& ValueChecked() const { return FValueChecked; }
  void SetValueChecked(const std::string& Valor);
  const std::string& ValueUnchecked() const { return FValueUnchecked; }
  void SetValueUnchecked(const std::string& Valor);

  // Checked or not as a click would leave it, the field written at once.
  void AtribuiMarcado(bool Valor);

  void Click() override;
  void KeyPress(char32_t& Key) override;
  bool QuerTecla(uint16_t Key) const override;
  void DoExit() override;

private:
  void DadosAlterados();
  TFieldDataLink FDataLink;
  std::string FValueChecked = "True", FValueUnchecked = "False";
};

class TKvCustomDbCheckBox : public TDBCheckBox {
  KV_CLASSE
public:
  explicit TKvCustomDbCheckBox(TComponent* AOwner) : TDBCheckBox(AOwner) {}
};

// The data-aware check box that forms place.
class TKvDbCheckBox : public TKvControleCaixa<TKvCustomDbCheckBox> {
  KV_CLASSE
public:
  explicit TKvDbCheckBox(TComponent* AOwner);
};
