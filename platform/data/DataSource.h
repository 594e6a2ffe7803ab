#pragma once
// What ties a data-aware control to a dataset: the data source hears the
// dataset and tells its field data links, each bound to one field by name.
// A data source must be unlinked (SetDataSet(nullptr) or destroyed) before
// its dataset goes, and a field data link before its data source.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataLink.h"

class TClientDataSet;
class TFieldDataLink;
enum class TDataSetState;

class TDataSource : public TDataLink {
public:
  explicit TDataSource(TClientDataSet* DataSet = nullptr);
  ~TDataSource() override;
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  TClientDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TClientDataSet* Valor);
  // Typing into a control puts a browsed record in edit state.
  bool AutoEdit = true;

  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  friend class TFieldDataLink;
  TClientDataSet* FDataSet = nullptr;
  std::vector<TFieldDataLink*> FLinks;
};

class TFieldDataLink {
public:
  TFieldDataLink() = default;
  ~TFieldDataLink();
  TFieldDataLink(const TFieldDataLink&) = delete;
  TFieldDataLink& operator=(const TFieldDataLink&) = delete;

  TDataSource* DataSource() const { return FDataSource; }
  void SetDataSource(TDataSource* Valor);
  const std::string& FieldName() const { return FFieldName; }
  void SetFieldName(const std::string& Valor);
  // The bound field of the open dataset; null when none. Found by name once
  // and kept until the dataset's fields change.
  TField* Field() const;
  bool Active() const;
  // The control may not change the field.
  bool ReadOnly = false;
  bool CanModify() const;
  // The record is in edit or insert state and the field may change. Read
  // from the dataset too: a nest resynchronised by a cancel is heard by other
  // datasets' controls before this link hears of its own state.
  bool Editing() const;
  // Puts a browsed record in edit state when allowed; answers Editing.
  bool Edit();
  // The control's text differs from the field's value.
  void Modified() { FModificado = true; }
  bool IsModified() const { return FModificado; }
  // Shows the field's value again, forgetting the control's change.
  void Reset();
  // Writes a changed text to the field.
  void UpdateRecord();

  std::function<void()> OnDataChange, OnEditingChange, OnUpdateData, OnActiveChange;

private:
  friend class TDataSource;
  void Evento(TDataEvent Evento, TField* Campo);
  void AtualizaEstado();
  void DadosMudaram();
  TDataSource* FDataSource = nullptr;
  std::string FFieldName;
  bool FEditando = false, FAtivo = false, FModificado = false;
  // The field found, of which dataset and of which of its field lists.
  mutable TField* FCampo = nullptr;
  mutable const TClientDataSet* FCampoDe = nullptr;
  mutable uint64_t FGeracaoCampo = 0;
};
