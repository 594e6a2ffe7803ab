#pragma once
// A named lookup whose parameters are fields of the row or of its master
// (DefinicaoParametroLookup): their values are set before each search of the
// combo, and its records are forgotten when one of those fields changes or
// its dataset shows another row, so that the list is read again with them.
#include <memory>
#include <vector>

#include "forms/comum/DefinicaoTela.h"

class TClientDataSet;
class TKvDbLookupComboBox;

class TParametrosLookup {
public:
  // Linha: the dataset of the row the combo edits; Mestre: its master's,
  // null for the master's own fields. All must outlive it.
  TParametrosLookup(TKvDbLookupComboBox& Combo, const std::vector<DefinicaoParametroLookup>& Parametros,
                    TClientDataSet& Linha, TClientDataSet* Mestre);
  ~TParametrosLookup();
  TParametrosLookup(const TParametrosLookup&) = delete;
  TParametrosLookup& operator=(const TParametrosLookup&) = delete;

private:
  class TVigia;
  void AtribuiParametros();

  TKvDbLookupComboBox& FCombo;
  const std::vector<DefinicaoParametroLookup>& FParametros;
  TClientDataSet& FLinha;
  TClientDataSet* FMestre;
  std::vector<std::unique_ptr<TVigia>> FVigias;
};
