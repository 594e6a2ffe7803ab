#pragma once
// The data-aware label: shows its field's value as the field displays it
// (DisplayText), read again whenever the dataset's data changes.
#include <string>

#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TKvDbLabel : public TLabel {
  KV_CLASSE
public:
  explicit TKvDbLabel(TComponent* AOwner);
  TDataSource* DataSource() const { return FDataLink.DataSource(); }
  void AtribuiDataSource(TDataSource* Valor) { FDataLink.SetDataSource(Valor); }
  const std::string& DataField() const { return FDataLink.FieldName(); }
  void AtribuiDataField(const std::string& Valor) { FDataLink.SetFieldName(Valor); }
  TField* Field() const { return FDataLink.Field(); }

private:
  TFieldDataLink FDataLink;
};
