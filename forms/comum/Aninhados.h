#pragma once
// A screen's nested datasets, each bound to its master's field.
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

// A nested dataset, its master and the master's field that holds its rows.
struct TAninhado {
  TClientDataSet* Detalhe;
  TClientDataSet* Mestre;
  const char* Campo;
};

// Each nested dataset on its master's field, in order (a master before its details).
inline void LigaAninhados(const std::vector<TAninhado>& Aninhados) {
  for (const TAninhado& A : Aninhados) A.Detalhe->SetDataSetField(&A.Mestre->FieldByName(A.Campo));
}
