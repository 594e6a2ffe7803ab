#pragma once
// The copy of an order of the current company, made by the database: the
// order chosen (its customer neither blocked nor inactive, unless the store
// accepts them), "&Confirma" reads the copy's key and closes once there is
// one. The copy is issued today: its reform taxes are computed for that date
// and saved on it, and a year without a rate stops before any copy is made.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelDuplicaPedidoVenda : public TForm {
  KV_CLASSE
public:
  TSelDuplicaPedidoVenda(TComponent* AOwner, int PkPedido);

  TKvSharedConnection ShCPedidoVenda;
  TKvClientDataSet cdsDuplicaPedido;
  TKvDbLookupComboBox* DbLCBPedidoVenda;
  TEdit* ECPedidoVenda;
  TButton *BtnConfirma, *BtnCancela;

  // The copy's key; 0 while none was made.
  int PedidoGerado() const;

private:
  // False, after saying why, for a customer the store does not accept.
  bool ClienteAceito();
  void Confirma();
};

// The copy's key, 0 when the dialog was left without one.
int AbreSelDuplicaPedidoVenda(TComponent* Dono, int PkPedido);
