#pragma once
// A data packet: the columns of a provider's query and a run of its rows,
// with each nested detail's rows inside its master row.
#include <vector>

#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

struct TLinhaPacote {
  std::vector<TValor> Valores;                       // one per column; a nested column's stays null
  std::vector<std::vector<TLinhaPacote>> Aninhados;  // the rows of each nested column, in column order
};

struct TPacoteDados {
  TFieldDefs Campos;
  std::vector<TLinhaPacote> Linhas;
  bool Fim = true;  // false when the provider stopped at the count asked and has more rows
};
