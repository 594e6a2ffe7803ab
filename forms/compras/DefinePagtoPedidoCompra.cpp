/*
 * Adapts the sales order payment dialog to purchase orders through options alone, leaving the
 * editing and writing of rows to the base class.
 */
#include "forms/compras/DefinePagtoPedidoCompra.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TDefinePagtoPedidoCompra, TDefinePagtoPedidoVenda, )

TDefinePagtoPedidoCompra::TDefinePagtoPedidoCompra(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Parcelas)
    : TDefinePagtoPedidoVenda(Dono, Pedido, Parcelas,
                              {.Nome = "DefinePagtoPedidoCompra",
                               .Caption = "Definição Pagamento do Pedido de Compra",
                               .DataDigitada = true}) {}

bool AbreDefinePagtoPedidoCompra(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Definicao,
                                 TClientDataSet& Parcelas) {
  auto Dialogo = std::make_unique<TDefinePagtoPedidoCompra>(Dono, Pedido, Parcelas);
  // Leaving by any way but OK returns before Grava, which is the step that writes the dialog's
  // rows into Definicao and Parcelas.
  if (ExibeModal(*Dialogo) != mrOk) return false;
  Dialogo->Grava(Definicao, Parcelas);
  return true;
}
