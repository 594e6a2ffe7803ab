#pragma once
// "Emissão de Pedidos de Fase Externa" (TSelEmissaoPedidoFaseExterna): a
// range of outsourced phase orders printed on a print form of purpose 13, or
// mailed to the supplier and contact of the first one when every order of
// the range is that supplier's; the sales documents' dialog over the orders'
// row.
#include "forms/vendas/SelEmissaoDocumentoVenda.h"

extern const TEmissaoDocumentoVenda EmissaoPedidoFaseExterna;

class TSelEmissaoPedidoFaseExterna : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoPedidoFaseExterna(TComponent* AOwner, int Pk)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoPedidoFaseExterna, Pk, std::string(), false) {}
};

// With an order, both ends of the range are it and the focus goes to the layout.
void AbreSelEmissaoPedidoFaseExterna(TComponent* Dono, int Pk);
