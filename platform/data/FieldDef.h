#pragma once
// The definition of one column of a dataset and of a data packet.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TFieldType : uint8_t {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftMemo,
  ftBlob,
  ftDataSet
};

struct TFieldDef {
  std::string Name;
  TFieldType DataType = TFieldType::ftUnknown;
  int Size = 0;       // characters of a string; decimals (scale) of a BCD
  int Precision = 0;  // digits of a BCD
  bool Required = false;
  bool ReadOnly = false;
  // A nested dataset: its columns, and the columns that link it to its master
  // (the master's key columns and the detail columns that hold them, in pairs).
  std::vector<TFieldDef> ChildDefs;
  std::vector<std::string> CamposMestre;
  std::vector<std::string> CamposDetalhe;
};

using TFieldDefs = std::vector<TFieldDef>;

// The definition of that name, compared without regard to case; nullptr when none.
const TFieldDef* ProcuraFieldDef(const TFieldDefs& Defs, std::string_view Nome);
// The same among the nested dataset columns alone.
const TFieldDef* ProcuraDefAninhada(const TFieldDefs& Defs, std::string_view Nome);
// The platform's name of the type, as error messages show it.
const char* NomeTipoCampo(TFieldType Tipo);

// A column that holds a nested dataset.
inline bool Aninhado(const TFieldDef& D) { return D.DataType == TFieldType::ftDataSet; }
// A column of text: a string or a memo.
inline bool EhTexto(TFieldType T) { return T == TFieldType::ftString || T == TFieldType::ftMemo; }
