#pragma once
// The production phase query: the filters its selection hands over and the
// routine that shows the orders, their phases, schedules and postings.
#include "platform/base/DataHora.h"

class TComponent;

// A key of 0 and the empty date (0) filter nothing.
struct TFiltrosFasesOrdemProducao {
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, LimiteInicial = 0, LimiteFinal = 0;
  int StatusOP = 0, OrdemProducao = 0, GradeProduto = 0, FaseProducao = 0, PedidoVenda = 0;
};

void AbreConFasesOrdemProducao(TComponent* Dono, const TFiltrosFasesOrdemProducao& Filtros);
