#pragma once
// The production by phase board: the filters its selection hands over and
// the routine that shows the open orders with a column per phase.
#include "platform/base/DataHora.h"

class TComponent;

// A key of 0 and the empty date (0) filter nothing.
struct TFiltrosProducaoPorFases {
  int OrdemProducao = 0, GradeProduto = 0, Entidade = 0, PedidoVenda = 0;
  bool IncluiConcluidas = false;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, LimiteInicial = 0, LimiteFinal = 0;
};

void AbreConProducaoPorFases(TComponent* Dono, const TFiltrosProducaoPorFases& Filtros);
