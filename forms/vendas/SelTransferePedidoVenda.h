#pragma once
// The choice of an order of another company of the group, for the order
// form to take over: the origin company among those of the current
// company's group that the user has a right to (never the current one),
// then one of its orders in a situation up to 4.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "platform/ui/Forms.h"

class TSelTransferePedidoVenda : public TForm {
  KV_CLASSE
public:
  explicit TSelTransferePedidoVenda(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCBEmpresaOrigem, *DbLCBPedidoVenda;
  TEdit *ESEmpresa, *ECPedidoVendaInicial;
  TButton *BtnConfirma, *BtnCancela;
};

// The chosen order's key and, in EmpresaOrigem, its company; 0 and 0 when cancelled.
int AbreSelTransferePedidoVenda(TComponent* Dono, int& EmpresaOrigem);
