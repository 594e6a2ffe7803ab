#pragma once
// "Seleção de Pedidos de Venda": the orders the cash register may receive,
// those of the caller's list marked; confirmed, the caller's list holds the
// orders marked in order-number order, with their totals.
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TSelecaoPedidosVenda : public TTelaGenerica {
public:
  explicit TSelecaoPedidosVenda(TComponent* Dono);
  ~TSelecaoPedidosVenda() override;

  TKvSharedConnection ShCSelecaoPedido;
  TKvClientDataSet cdsPedidosSelecionados;
  TDataSource dsPedidosSelecionados;
  TKvDbGrid* DBGPedidosSelecionados;
  TKvEditNum* ENTotalPedidos;

  // The orders read, each of the caller's list toggled, on the first.
  void Carrega(TClientDataSet& Lista);
  void MarcaDesmarca();
  // The caller's list replaced by the orders marked.
  void Substitui(TClientDataSet& Lista);

private:
  void Totaliza();
};

void AbreSelecaoPedidosVenda(TComponent* Dono, TClientDataSet& Lista);
