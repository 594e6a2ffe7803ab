#pragma once
// The marks of the dialogs that make an invoice from orders: orders and
// their items marked by "X" in CalcMarcado, a marked order using its credit
// balance (SALDOCREDITO) in CalcCreditoUtilizado, an exact decimal.
#include <functional>

class TComponent;
class TKvClientDataSet;

class TMarcasPedidosNota {
public:
  // Makes the mark columns of both lists and the order's credit column.
  // ItemMudou runs on the current item after its mark changed, AposItens
  // after a walk over the items; Percorrendo is true during a walk.
  TMarcasPedidosNota(TKvClientDataSet& Pedidos, TKvClientDataSet& Itens, bool& Percorrendo,
                     std::function<void()> ItemMudou, std::function<void()> AposItens);

  bool PedidoMarcado() const;
  bool ItemMarcado() const;
  // The current order marked with its credit balance (none when it has no
  // positive balance) and every item, or unmarked with neither.
  void MarcaPedido(bool Marca);
  void MarcaTodosPedidos(bool Marca);
  // The current item of a marked order.
  void MarcaItem(bool Marca);
  // Every item of the current order, marked only when the order is.
  void MarcaTodosItens(bool Marca);
  // The current order's credit asked, at most its balance; an order without
  // a positive balance asks nothing.
  void AlteraCredito(TComponent* Dono);

private:
  // Each item whose mark differs takes Marca; the cursor ends on the first item.
  void MarcaItensDoPedido(bool Marca);
  TKvClientDataSet &FPedidos, &FItens;
  bool& FPercorrendo;
  std::function<void()> FItemMudou, FAposItens;
};
