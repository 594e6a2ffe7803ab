#pragma once
// A column of a dataset, reading and writing the current record's value.
// Data fields come from the data packet (or the field definitions of an
// in-memory dataset); calculated and lookup fields are worked out for each
// record; internal calculated fields are kept with the record but never
// travel to the provider; a nested dataset field holds each record's detail rows;
// an aggregate field sums up rows (Agregados.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

class TClientDataSet;
struct TCelula;

enum class TFieldKind : uint8_t { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

struct TAgregado;

class TField {
public:
  bool Required = false;
  bool ReadOnly = false;
  // Numbers as FormataNumero reads it ("#,##0.00"), dates and times as FormatDateTime ("dd/mm/yyyy").
  std::string DisplayFormat;
  // A lookup field shows LookupResultField of the LookupDataSet record whose
  // LookupKeyFields equal this record's KeyFields (names separated by ";").
  TClientDataSet* LookupDataSet = nullptr;
  std::string LookupKeyFields, LookupResultField, KeyFields;

  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const std::string& FieldName() const { return FFieldName; }
  TFieldType DataType() const { return FDataType; }
  TFieldKind FieldKind() const { return FFieldKind; }
  int Size() const { return FSize; }
  TClientDataSet& DataSet() const { return FDataSet; }
  // The detail dataset shown through this nested dataset field: the first of
  // those linked to it that still is (nullptr when none is).
  TClientDataSet* NestedDataSet() const;

  TValor Value() const;
  void SetValue(const TValor& Valor);  // converted to the field's type
  TValor OldValue() const;             // the value as read, before the record's changes
  bool IsNull() const;
  void Clear() { SetValue(TValor()); }

  // Null reads as "", 0, false; text in Brazilian notation.
  std::string AsString() const;
  void SetAsString(std::string_view Texto);
  int AsInteger() const;
  void SetAsInteger(int Valor);
  int64_t AsLargeInt() const;
  void SetAsLargeInt(int64_t Valor);
  double AsFloat() const;
  void SetAsFloat(double Valor);
  Currency AsCurrency() const;
  void SetAsCurrency(Currency Valor);
  TDecimal AsBCD() const;
  void SetAsBCD(const TDecimal& Valor);
  TDateTime AsDateTime() const;
  void SetAsDateTime(TDateTime Valor);
  bool AsBoolean() const;
  void SetAsBoolean(bool Valor);

  std::string Text() const { return AsString(); }  // the text to edit
  void SetText(std::string_view Texto) { SetAsString(Texto); }
  std::string DisplayText() const;  // through DisplayFormat when there is one

private:
  friend class TClientDataSet;
  TField(TClientDataSet& DataSet, std::string Nome, TFieldType Tipo, TFieldKind Kind, int Size);
  // The record's cell when the field keeps one.
  bool LeCelula(TCelula& Celula) const;

  TClientDataSet& FDataSet;
  std::string FFieldName;
  TFieldType FDataType;
  TFieldKind FFieldKind;
  int FSize;
  bool FPersistente = false;
  int FSlot = -1;      // position of its value in the record
  int FAninhado = -1;  // order among the nested dataset fields
  std::shared_ptr<const TAgregado> FAgregado;  // an aggregate field's
};
