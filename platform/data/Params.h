#pragma once
// The parameters a dataset hands its provider with each read or execution.
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

struct TParam {
  std::string Name;
  TFieldType DataType = TFieldType::ftUnknown;
  TValor Value;
};

class TParams {
public:
  // The parameter of that name, compared without regard to case.
  TParam* FindParam(std::string_view Nome);
  const TParam* FindParam(std::string_view Nome) const;
  TParam& ParamByName(std::string_view Nome);  // raises EDatabaseError when absent
  TParam& CreateParam(TFieldType Tipo, std::string Nome);

  int Count() const { return static_cast<int>(FItens.size()); }
  TParam& operator[](int Indice) { return FItens[Indice]; }
  const TParam& operator[](int Indice) const { return FItens[Indice]; }

private:
  std::vector<TParam> FItens;
};
