#pragma once
// "Emissão de Etiquetas da Nota Fiscal por ítens": the labels of the items of
// one outgoing invoice, with their quantities and weights, on a layout of the
// invoice-item kind (type 3).
#include "forms/comum/EmissaoEtiquetasItens.h"

class TEmissaoEtiquetasNotaFiscal : public TEmissaoEtiquetasItens {
public:
  explicit TEmissaoEtiquetasNotaFiscal(TComponent* Dono);

protected:
  // The series last used on this station.
  int ValorInicial() override;
};
