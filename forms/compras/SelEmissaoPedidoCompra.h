#pragma once
// "Emissão de Pedidos de Compras" (TSelEmissaoPedidoCompra): a range of
// purchase orders printed on a purchase-order print form or sent by e-mail
// to the supplier and contact of the first one, the sales documents' dialog
// over the purchase orders' row.
#include "forms/vendas/SelEmissaoDocumentoVenda.h"

extern const TEmissaoDocumentoVenda EmissaoPedidoCompra;

class TSelEmissaoPedidoCompra : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoPedidoCompra(TComponent* AOwner, int Pk)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoPedidoCompra, Pk, std::string(), false) {}
};

// With an order, both ends of the range are it and the focus goes to the layout.
void AbreSelEmissaoPedidoCompra(TComponent* Dono, int Pk);
