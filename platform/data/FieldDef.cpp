#include "platform/data/FieldDef.h"

#include "platform/base/Texto.h"

const TFieldDef* ProcuraFieldDef(const TFieldDefs& Defs, std::string_view Nome) {
  for (const TFieldDef& D : Defs)
    if (Utf8::IguaisSemCaixa(D.Name, Nome)) return &D;
  return nullptr;
}

const TFieldDef* ProcuraDefAninhada(const TFieldDefs& Defs, std::string_view Nome) {
  for (const TFieldDef& D : Defs)
    if (Aninhado(D) && Utf8::IguaisSemCaixa(D.Name, Nome)) return &D;
  return nullptr;
}

const char* NomeTipoCampo(TFieldType Tipo) {
  switch (Tipo) {
    case TFieldType::ftString: return "String";
    case TFieldType::ftSmallint: return "Smallint";
    case TFieldType::ftInteger: return "Integer";
    case TFieldType::ftLargeint: return "Largeint";
    case TFieldType::ftBoolean: return "Boolean";
    case TFieldType::ftFloat: return "Float";
    case TFieldType::ftCurrency: return "Currency";
    case TFieldType::ftBCD: return "BCD";
    case TFieldType::ftDate: return "Date";
    case TFieldType::ftTime: return "Time";
    case TFieldType::ftDateTime: return "DateTime";
    case TFieldType::ftMemo: return "Memo";
    case TFieldType::ftBlob: return "Blob";
    case TFieldType::ftDataSet: return "DataSet";
    case TFieldType::ftUnknown: break;
  }
  return "Unknown";
}
