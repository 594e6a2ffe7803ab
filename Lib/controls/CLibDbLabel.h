#pragma once
// The data-aware label: shows its field's value as the field displays it
// (TextoExibido), read again whenever the dataset's data changes.
#include <string>

#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TField;

// The field's text as grids and labels show it: a money column (currency, or
// decimal of 2 places) without a display format with its thousands and
// decimals ("2.500,00"); any other as it displays itself.
std::string TextoExibido(const TField& Campo);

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
