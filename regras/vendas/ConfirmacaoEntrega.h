#pragma once
// The confirmation of an order's planned deliveries: what stays pending of
// a delivery confirmed in part, and one commission record per order for the
// chosen seller with a row per confirmed delivery.
#include <cstddef>
#include <vector>

#include "platform/base/Decimal.h"
#include "regras/vendas/ComissaoVendedor.h"

namespace RegrasPedidoVenda {

// A marked delivery row, the rows in order then item order.
struct TEntregaMarcada {
  int Pedido = 0, Item = 0;
  TDecimal QuantidadePrevista, QuantidadeEntregar;
  TDecimal ValorTotalItem, QuantidadeItem;
  TDecimal PercentualProduto;
};

// A new pending delivery of the row Origem's item, on its planned date, for
// what the row does not deliver.
struct TRestoEntrega {
  std::size_t Origem = 0;
  int Item = 0;
  TDecimal Quantidade;
};
// One for each row whose quantity to deliver differs from the planned one.
std::vector<TRestoEntrega> RestosEntregas(const std::vector<TEntregaMarcada>& Marcadas);

// The record of one order: its rows' commissions in the rows' order
// (Linhas, indexes of Marcadas) and its value, their sum.
struct TComissaoPedidoConfirmado {
  int Pedido = 0;
  std::vector<std::size_t> Linhas;
  std::vector<TComissao> Itens;
  TDecimal ValorComissao;
};
// A record at the first row of each order, each row's commission on the
// quantity it delivers.
std::vector<TComissaoPedidoConfirmado> ComissoesPorPedido(const TVendedorComissao& Vendedor,
                                                           const std::vector<TEntregaMarcada>& Marcadas);

}  // namespace RegrasPedidoVenda
