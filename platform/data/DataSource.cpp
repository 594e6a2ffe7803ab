#include "platform/data/DataSource.h"

#include <algorithm>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

TDataSource::TDataSource(TClientDataSet* DataSet) { SetDataSet(DataSet); }

// A source goes away with its form: its controls are let go without being
// told, as the handlers they would run may be gone already.
TDataSource::~TDataSource() {
  for (TFieldDataLink* L : FLinks) L->FDataSource = nullptr;
  FLinks.clear();
  SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TClientDataSet* Valor) {
  if (Valor == FDataSet) return;
  if (FDataSet) FDataSet->RemoveDataLink(*this);
  FDataSet = Valor;
  if (FDataSet) FDataSet->AdicionaDataLink(*this);
  for (TFieldDataLink* L : std::vector<TFieldDataLink*>(FLinks)) L->Evento(TDataEvent::deDataSetChange, nullptr);
}

void TDataSource::DataEvent(TDataEvent Evento, TField* Campo) {
  for (TFieldDataLink* L : std::vector<TFieldDataLink*>(FLinks)) L->Evento(Evento, Campo);
}

TFieldDataLink::~TFieldDataLink() {
  if (FDataSource) std::erase(FDataSource->FLinks, this);
}

void TFieldDataLink::SetDataSource(TDataSource* Valor) {
  if (Valor == FDataSource) return;
  if (FDataSource) std::erase(FDataSource->FLinks, this);
  FDataSource = Valor;
  if (FDataSource) FDataSource->FLinks.push_back(this);
  Evento(TDataEvent::deDataSetChange, nullptr);
}

void TFieldDataLink::SetFieldName(const std::string& Valor) {
  FFieldName = Valor;
  FCampoDe = nullptr;
  Evento(TDataEvent::deDataSetChange, nullptr);
}

bool TFieldDataLink::Active() const {
  return FDataSource && FDataSource->DataSet() && FDataSource->DataSet()->Active();
}

TField* TFieldDataLink::Field() const {
  if (!Active() || FFieldName.empty()) return nullptr;
  const TClientDataSet* D = FDataSource->DataSet();
  if (D != FCampoDe || D->GeracaoCampos() != FGeracaoCampo) {
    FCampo = D->FindField(FFieldName);
    FCampoDe = D;
    FGeracaoCampo = D->GeracaoCampos();
  }
  return FCampo;
}

bool TFieldDataLink::CanModify() const {
  const TField* Campo = Field();
  // An internal calculated field is the record's own, typed like a column.
  return !ReadOnly && Campo && !Campo->ReadOnly &&
         (Campo->FieldKind() == TFieldKind::fkData || Campo->FieldKind() == TFieldKind::fkInternalCalc);
}

bool TFieldDataLink::Editing() const {
  if (!FEditando || !Active()) return false;
  const TDataSetState Estado = FDataSource->DataSet()->State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

bool TFieldDataLink::Edit() {
  if (CanModify() && FDataSource->AutoEdit && FDataSource->DataSet()->State() == TDataSetState::dsBrowse)
    FDataSource->DataSet()->Edit();
  AtualizaEstado();
  return FEditando;
}

void TFieldDataLink::Reset() { DadosMudaram(); }

void TFieldDataLink::UpdateRecord() {
  if (!FModificado || !OnUpdateData) return;
  OnUpdateData();
  FModificado = false;
}

void TFieldDataLink::AtualizaEstado() {
  const bool Ativo = Active();
  if (Ativo != FAtivo) {
    FAtivo = Ativo;
    if (OnActiveChange) OnActiveChange();
  }
  const TDataSetState Estado = Ativo ? FDataSource->DataSet()->State() : TDataSetState::dsInactive;
  const bool Editando = (Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert) && CanModify();
  if (Editando == FEditando) return;
  FEditando = Editando;
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::DadosMudaram() {
  if (OnDataChange) OnDataChange();
  FModificado = false;
}

void TFieldDataLink::Evento(TDataEvent Evento, TField* Campo) {
  const bool EraAtivo = FAtivo;
  AtualizaEstado();
  if (Evento == TDataEvent::deUpdateState && FAtivo == EraAtivo) return;
  if (Evento == TDataEvent::deFieldChange && Campo != Field()) return;
  DadosMudaram();
}
