#pragma once
// "ConPreNota" (ConPreNota.cpp): the pre-invoices of the company, or of its
// group when consolidated, that the selection's filters find, with their
// totals, and the current pre-invoice's matching items.
#include <string>

#include "platform/base/DataHora.h"

class TComponent;

// An empty key (0), date (0) or text: any.
struct TFiltrosConPreNota {
  int PreNota = 0, Cliente = 0, Produto = 0, Operacao = 0;
  std::string DescricaoProduto;
  bool Consolidado = false;
  TDateTime DataInicial = 0, DataFinal = 0;
};

void AbreConPreNota(TComponent* Dono, const TFiltrosConPreNota& Filtros);
