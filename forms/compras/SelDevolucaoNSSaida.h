#pragma once
// "Devolução Nota Fiscal de Saída" (SelDevolucaoNSSaida.cpp): the outgoing
// invoices of a customer (or supplier) coming back on an incoming invoice,
// their items marked with the quantity coming back, written into the
// incoming invoice form's selection of outgoing items when confirmed and
// changed.
#include <string>

#include "forms/faturamento/SelDevolucaoNotas.h"

class TSelDevolucaoNSSaida : public TSelDevolucaoNotas {
public:
  explicit TSelDevolucaoNSSaida(TComponent* Dono);
  TKvClientDataSet& cdsItensNotaSaida = cdsItens;
  TKvDbLookupComboBox* DbLCBSerieNota = nullptr;

protected:
  void ParametrosNota() override;
  void CabecalhoDaSelecao(TKvClientDataSet& Selecao) override;
};

// The columns of the incoming invoice form's selection of outgoing items.
TFieldDefs CamposItensNotasSaida();

// The dialog over the selection for the incoming invoice PkNotaEntrada at
// the quantity decimals given; true when confirmed and changed, the
// selection then holding the marked items of every listed invoice.
bool AbreSelDevolucaoNSSaida(TComponent* Dono, const std::string& ClienteFornecedor, TKvClientDataSet& Selecao,
                             int DecimaisQtde, int PkNotaEntrada);
