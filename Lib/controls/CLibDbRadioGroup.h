#pragma once
// The data-aware radio group: each button stands for a value of a column
// (its string of Values, else its item); the record's value selects the
// button, and picking a button writes its value when the group is left.
#include <string>
#include <vector>

#include "Lib/controls/CLibRadioGroup.h"
#include "platform/data/DataSource.h"

class TKvCustomDbRadioGroup : public TKvCustomRadioGroup1 {
  KV_CLASSE
public:
  explicit TKvCustomDbRadioGroup(TComponent* AOwner);
  TDataSource* DataSource() const { return FDataLink.DataSource(); }
  void AtribuiDataSource(TDataSource* Valor) { FDataLink.SetDataSource(Valor); }
  const std::string& DataField() const { return FDataLink.FieldName(); }
  void AtribuiDataField(const std::string& Valor) { FDataLink.SetFieldName(Valor); }
  TField* Field() const { return FDataLink.Field(); }
  bool LeReadOnly() const { return FDataLink.ReadOnly; }
  void AtribuiReadOnly(bool Valor) { FDataLink.ReadOnly = Valor; }
  const std::vector<std::string>& Values() const { return FValues; }
  void SetValues(const std::vector<std::string>& Valor);
  void SetItems(const std::vector<std::string>& Valor) override;
  // The value the selection stands for.
  const std::string& Valor() const { return FValor; }

  // The stored value of a button: its string of Values, else its item.
  std::string ValorDoBotao(int Indice) const;
  // Selects the first button whose value it is (none when no button's).
  void AtribuiValor(const std::string& Valor);
  // The data link's edit request.
  bool CanModify() override;

  void Click() override;
  void KeyPress(char32_t& Key) override;
  bool QuerTecla(uint16_t Key) const override;
  // A refused value leaves the focus on the checked (else the first) button.
  void DoExit() override;
  TNotifyEvent OnChange;

protected:
  virtual void Change();
  void BotaoDeixado() override { GravaRegistro(); }

private:
  void DadosAlterados();
  // Writes the value to the record; when that raises, the focus goes back to
  // the checked (else the first) button.
  void GravaRegistro();
  TFieldDataLink FDataLink;
  std::vector<std::string> FValues;
  std::string FValor;
  bool FAtribuindo = false;
};

class TKvDbRadioGroup : public TKvControleGrupo<TKvCustomDbRadioGroup> {
  KV_CLASSE
public:
  explicit TKvDbRadioGroup(TComponent* AOwner);

protected:
  void PreparaBotoes() override;
  int BotaoDoFoco() const override;
};
