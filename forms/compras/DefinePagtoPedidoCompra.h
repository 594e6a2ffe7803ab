#pragma once
// "Definição Pagamento do Pedido de Compra": the purchase order's
// installments as rows over its net total, the sales dialog's rows with the
// date typed too (its days follow it and the later rows move by as many).
#include "forms/vendas/DefinePagtoPedidoVenda.h"

class TDefinePagtoPedidoCompra : public TDefinePagtoPedidoVenda {
  KV_CLASSE
public:
  TDefinePagtoPedidoCompra(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Parcelas);
};

// True when confirmed: the rows written into the installments by number,
// those above the last deleted.
bool AbreDefinePagtoPedidoCompra(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Definicao,
                                 TClientDataSet& Parcelas);
