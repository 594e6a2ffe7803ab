#pragma once
// The parameters of a statement, in the order they occur in its text.
// Names compare without regard to case; one name may occur more than once.
// A parameter keeps its data type even while null: the type decides how its
// value is bound to the statement.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

enum class TParamType { ptInput, ptOutput };

class TKvParam {
public:
  TKvParam(std::string Nome, TParamType Tipo = TParamType::ptInput)
      : FNome(std::move(Nome)), FTipo(Tipo) {}

  const std::string& Name() const { return FNome; }
  TParamType ParamType() const { return FTipo; }
  TFieldType DataType() const { return FDataType; }
  void SetDataType(TFieldType Tipo) { FDataType = Tipo; }
  const TValor& Value() const { return FValor; }
  bool IsNull() const { return FValor.EhNulo(); }
  // A parameter is bound once a value (null included) has been given to it;
  // an unbound parameter of a detail query takes its master's field.
  bool Bound() const { return FBound; }

  // The value with the data type of its kind; a null keeps the type.
  void SetValue(TValor Valor, bool Bound = true);
  // The data type, value and binding of another parameter.
  void CopiaValor(const TKvParam& Origem);
  void Clear() { SetValue(TValor()); }
  void AsString(std::string V) { Atribui(TFieldType::ftString, TValor::Texto(std::move(V))); }
  void AsMemo(std::string V) { Atribui(TFieldType::ftMemo, TValor::Texto(std::move(V))); }
  void AsSmallInt(int16_t V) { Atribui(TFieldType::ftSmallint, TValor::Inteiro16(V)); }
  void AsInteger(int32_t V) { Atribui(TFieldType::ftInteger, TValor::Inteiro32(V)); }
  void AsLargeInt(int64_t V) { Atribui(TFieldType::ftLargeint, TValor::Inteiro64(V)); }
  void AsBoolean(bool V) { Atribui(TFieldType::ftBoolean, TValor::Booleano(V)); }
  void AsFloat(double V) { Atribui(TFieldType::ftFloat, TValor::Real(V)); }
  void AsCurrency(Currency V) { Atribui(TFieldType::ftCurrency, TValor::Decimal(TDecimal::DeCurrency(V))); }
  void AsBCD(TDecimal V) { Atribui(TFieldType::ftBCD, TValor::Decimal(V)); }
  void AsDate(TDateTime V) { Atribui(TFieldType::ftDate, TValor::Data(V)); }
  void AsTime(TDateTime V) { Atribui(TFieldType::ftTime, TValor::Hora(V)); }
  void AsDateTime(TDateTime V) { Atribui(TFieldType::ftDateTime, TValor::DataHora(V)); }
  void AsBlob(std::string V) { Atribui(TFieldType::ftBlob, TValor::Bytes(std::move(V))); }

private:
  void Atribui(TFieldType Tipo, TValor Valor) {
    FDataType = Tipo;
    FValor = std::move(Valor);
    FBound = true;
  }

  std::string FNome;
  TParamType FTipo;
  TFieldType FDataType = TFieldType::ftUnknown;
  TValor FValor;
  bool FBound = false;
};

class TKvParams {
public:
  size_t Count() const { return FItens.size(); }
  bool Empty() const { return FItens.empty(); }
  TKvParam& operator[](size_t I) { return FItens[I]; }
  const TKvParam& operator[](size_t I) const { return FItens[I]; }
  auto begin() { return FItens.begin(); }
  auto end() { return FItens.end(); }
  auto begin() const { return FItens.begin(); }
  auto end() const { return FItens.end(); }

  TKvParam& Add(TKvParam Param) { return FItens.emplace_back(std::move(Param)); }
  void Clear() { FItens.clear(); }
  // The first parameter of the name, or null.
  TKvParam* FindParam(std::string_view Nome);
  const TKvParam* FindParam(std::string_view Nome) const;
  // Raises EKvErroBanco "Parameter 'X' not found".
  TKvParam& ParamByName(std::string_view Nome);

private:
  std::vector<TKvParam> FItens;
};
