#pragma once
// "Duplica Pedido de Compra" (TSelDuplicaPedidoCompra): the chosen order of
// the company copied by P_DuplicaPedidoCompra in a transaction of its own;
// the new order's key is answered, 0 when nothing was copied.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelDuplicaPedidoCompra : public TForm {
  KV_CLASSE
public:
  TSelDuplicaPedidoCompra(TComponent* AOwner, int PkPedido);

  TKvSharedConnection ShCPedidoCompra;
  TKvClientDataSet cdsDuplicaPedido;
  TKvDbLookupComboBox* DbLCBPedidoCompra = nullptr;
  TEdit* ECPedidoCompra = nullptr;
  TButton *BtnConfirma = nullptr, *BtnCancela = nullptr;

  int PedidoGerado() const;

private:
  void Confirma();
};

int AbreSelDuplicaPedidoCompra(TComponent* Dono, int PkPedido);
