#pragma once
// The production cost query: the filters its selection hands over and the
// routine that shows the orders' costs by phase.
#include "platform/base/DataHora.h"

class TComponent;

// A key of 0 and the empty date (0) filter nothing.
struct TFiltrosCustoProducao {
  int OrdemProducao = 0, GradeProduto = 0, PedidoVenda = 0, Entidade = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, LimiteInicial = 0, LimiteFinal = 0;
};

void AbreConCustoProducao(TComponent* Dono, const TFiltrosCustoProducao& Filtros);
