#pragma once
// Aggregate fields: a sum, count, minimum or maximum of a column over the
// rows of a dataset, or over the rows that a nested dataset field holds in
// the current row, read each time the field is.
#include <string>

#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

enum class TFuncaoAgregado : uint8_t { Soma, Conta, Minimo, Maximo };

struct TAgregado {
  TFuncaoAgregado Funcao = TFuncaoAgregado::Soma;
  // The column summed up (a data or calculated field; a column of the
  // nested rows); empty for a count of rows. Null values are left out.
  std::string Campo;
  // The nested dataset field whose rows, in the current row; empty: the
  // dataset's own rows, as shown (filtered).
  std::string Aninhado;
};

// The field's type for a column of that type: a count is an integer, a sum
// of integers a large integer, the others the column's.
TFieldType TipoDoAgregado(TFuncaoAgregado Funcao, TFieldType Coluna);

// The values of the column folded one by one into the result.
class TAcumuladorAgregado {
public:
  TAcumuladorAgregado(TFuncaoAgregado Funcao, TFieldType Tipo, int Size);
  void Acumula(const TValor& Valor);
  // Null when no value was folded, but a count's 0.
  TValor Resultado() const;

private:
  TFuncaoAgregado FFuncao;
  TFieldType FTipo;
  int FSize;
  int64_t FConta = 0;
  TValor FValor;
};
