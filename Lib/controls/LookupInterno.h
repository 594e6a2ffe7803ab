#pragma once
// What the lookup combo box's search and list share about column names and types.
#include <string>

#include "platform/data/FieldDef.h"

// The column's name without its table ("MARCAS.CODIGO" gives "CODIGO").
inline std::string SemTabela(const std::string& Coluna) {
  const size_t Ponto = Coluna.rfind('.');
  return Ponto == std::string::npos ? Coluna : Coluna.substr(Ponto + 1);
}

// Integer of any size, float, currency or BCD.
inline bool TipoNumerico(TFieldType Tipo) {
  switch (Tipo) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return true;
    default: return false;
  }
}
