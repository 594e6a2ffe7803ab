#pragma once
// "Consulta de Locações" (ConLocacao.cpp): the company's rentals the
// selection's filters find, by days to their end, each with its items.
#include <string>

#include "platform/base/DataHora.h"

class TComponent;

// An empty key (0), date (0) or text: any.
struct TFiltrosConLocacao {
  int Cliente = 0, StatusRenovacao = 0;
  std::string DescricaoProduto;
  int Produto = 0;
  TDateTime TerminoFinal = 0, TerminoInicial = 0, InicioFinal = 0, InicioInicial = 0;
};

void AbreConLocacao(TComponent* Dono, const TFiltrosConLocacao& Filtros);
