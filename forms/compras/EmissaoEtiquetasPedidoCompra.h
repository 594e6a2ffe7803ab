#pragma once
// "Emissão de Etiquetas de Pedido de Compra": the labels of the items of one
// purchase order on a layout of the purchase-order kind (type 5).
#include "forms/comum/EmissaoEtiquetasItens.h"

class TEmissaoEtiquetasPedidoCompra : public TEmissaoEtiquetasItens {
public:
  explicit TEmissaoEtiquetasPedidoCompra(TComponent* Dono);

  // The order the dialog was opened with (0: none).
  int PedidoInicial = 0;

protected:
  int ValorInicial() override { return PedidoInicial; }
};

int AbreEmissaoEtiquetasPedidoCompra(TComponent* Dono, int PkPedido);
