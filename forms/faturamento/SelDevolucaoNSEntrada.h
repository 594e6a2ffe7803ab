#pragma once
// "Devolução Nota Fiscal de Entrada" (SelDevolucaoNSEntrada.cpp): the
// incoming invoices of a supplier (or customer) given back, their items
// marked with the quantity to give back, written into the outgoing invoice
// form's selection of incoming items when confirmed and changed.
#include <string>

#include "forms/faturamento/SelDevolucaoNotas.h"

class TSelDevolucaoNSEntrada : public TSelDevolucaoNotas {
public:
  explicit TSelDevolucaoNSEntrada(TComponent* Dono);
  TKvClientDataSet& cdsItensNotaEntrada = cdsItens;
};

// The dialog over the selection (emptied by the caller) for the invoice
// PkNotaSaida, after its access right; true when confirmed and changed, the
// selection then holding the marked items of every listed invoice.
bool AbreSelDevolucaoNSEntrada(TComponent* Dono, const std::string& ClienteFornecedor, TKvClientDataSet& Selected,
                               int PkNotaSaida);
