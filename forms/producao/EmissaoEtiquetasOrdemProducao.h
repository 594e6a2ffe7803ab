#pragma once
// "Emissão de Etiquetas de Ordem de Producao": the package labels of one
// production order's goods, a row per origin of the order (one when it has
// none), each row's labels kept apart, on a layout of the production-order
// kind (type 3).
#include "forms/comum/EmissaoEtiquetasItens.h"

class TEmissaoEtiquetasOrdemProducao : public TEmissaoEtiquetasItens {
public:
  explicit TEmissaoEtiquetasOrdemProducao(TComponent* Dono);

  // The order the dialog was opened with (0: none).
  int OrdemInicial = 0;

protected:
  int ValorInicial() override { return OrdemInicial; }
};

int AbreEmissaoEtiquetasOrdemProducao(TComponent* Dono, int PkOrdem);
