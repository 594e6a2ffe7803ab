#pragma once
// "Muda Situação Pedido Compra" (TMudaStatusPedidoCompra): one purchase
// order's situation changed by hand, the sales dialog's panels over the
// purchase order, no cancellation reason; opened with an order it closes
// after one change, from the menu it stays for the next.
#include "forms/vendas/MudaStatusVenda.h"

class TMudaStatusPedidoCompra : public TMudaStatusVenda {
  KV_CLASSE
public:
  explicit TMudaStatusPedidoCompra(TComponent* AOwner);
};

void AbreMudaStatusPedidoCompra(TComponent* Dono, int PkPedido);
