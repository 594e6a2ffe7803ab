#pragma once
// The parameters of a statement, in the order they occur in its text.
// Names compare without regard to case; one name may occur more than once.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Valor.h"

enum class TParamType { ptInput, ptOutput };

class TKvParam {
public:
  TKvParam(std::string Nome, TParamType Tipo = TParamType::ptInput)
      : FNome(std::move(Nome)), FTipo(Tipo) {}

  const std::string& Name() const { return FNome; }
  TParamType ParamType() const { return FTipo; }
  TFieldType DataType() const { return FValor.DataType(); }
  const TKvValor& Value() const { return FValor; }
  bool IsNull() const { return FValor.IsNull(); }
  // A parameter is bound once a value (null included) has been given to it;
  // an unbound parameter of a detail query takes its master's field.
  bool Bound() const { return FBound; }

  void SetValue(TKvValor Valor, bool Bound = true) {
    FValor = std::move(Valor);
    FBound = Bound;
  }
  void Clear() { SetValue(TKvValor::Nulo(DataType())); }
  void AsString(std::string V) { SetValue(TKvValor::Texto(std::move(V))); }
  void AsMemo(std::string V) { SetValue(TKvValor::Texto(std::move(V), TFieldType::ftMemo)); }
  void AsSmallInt(int16_t V) { SetValue(TKvValor::Pequeno(V)); }
  void AsInteger(int32_t V) { SetValue(TKvValor::Inteiro(V)); }
  void AsLargeInt(int64_t V) { SetValue(TKvValor::Inteiro64(V)); }
  void AsBoolean(bool V) { SetValue(TKvValor::Logico(V)); }
  void AsFloat(double V) { SetValue(TKvValor::Real(V)); }
  void AsCurrency(Currency V) { SetValue(TKvValor::Moeda(V, TFieldType::ftCurrency)); }
  void AsDecimal(TDecimal V) { SetValue(TKvValor::Decimal(V)); }
  void AsDate(TDateTime V) { SetValue(TKvValor::Data(V)); }
  void AsTime(TDateTime V) { SetValue(TKvValor::Hora(V)); }
  void AsDateTime(TDateTime V) { SetValue(TKvValor::DataHora(V)); }
  void AsBlob(TBytes V) { SetValue(TKvValor::Bytes(std::move(V))); }

private:
  std::string FNome;
  TParamType FTipo;
  TKvValor FValor;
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
