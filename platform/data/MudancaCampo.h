#pragma once
// Calls back when a value is set in one field of the row being edited. The
// link leaves its dataset when it is destroyed, so it must go first.
#include <functional>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"

class TMudancaCampo : public TDataLink {
public:
  TMudancaCampo(TClientDataSet& DataSet, std::string Campo, std::function<void()> Executa)
      : FDataSet(DataSet), FCampo(Utf8::Maiusculas(Campo)), FExecuta(std::move(Executa)) {
    FDataSet.AdicionaDataLink(*this);
  }
  ~TMudancaCampo() override { FDataSet.RemoveDataLink(*this); }
  TMudancaCampo(const TMudancaCampo&) = delete;
  TMudancaCampo& operator=(const TMudancaCampo&) = delete;
  void DataEvent(TDataEvent Evento, TField* Campo) override {
    if (Evento == TDataEvent::deFieldChange && Campo && Utf8::Maiusculas(Campo->FieldName()) == FCampo) FExecuta();
  }

private:
  TClientDataSet& FDataSet;
  std::string FCampo;
  std::function<void()> FExecuta;
};
