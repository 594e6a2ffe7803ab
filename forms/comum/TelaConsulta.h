#pragma once
// A query screen's total under a grid (DefinicaoTotal): the sum of a field
// over the dataset's rows, written into an edit each time the rows change.
#include <string>

#include "forms/comum/DefinicaoConsulta.h"
#include "platform/data/DataLink.h"

class TClientDataSet;
class TCustomEdit;

class TTotalConsulta : public TDataLink {
public:
  TTotalConsulta(const DefinicaoTotal& Definicao, TClientDataSet& DataSet, TCustomEdit& Edit);
  ~TTotalConsulta() override;
  TTotalConsulta(const TTotalConsulta&) = delete;
  TTotalConsulta& operator=(const TTotalConsulta&) = delete;

  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  void Mostra();
  const DefinicaoTotal& FDefinicao;
  TClientDataSet& FDataSet;
  TCustomEdit& FEdit;
};
