#pragma once
// The purchase needs of a product without the screen: its inflows, its
// outflows and the quantity to buy to keep the minimum stock, from the
// balances the needs procedure answers (the material requisitions' and
// the production reserves' as negative quantities, every other balance
// positive, so that the outflows are the sales orders less those two).
#include "platform/base/Decimal.h"

namespace RegrasNecessidadeCompra {

struct TSaldosNecessidade {
  TDecimal Minimo, Fisico;
  TDecimal PedidoCompra, RequisicaoCompra, CotacaoAprovada, CotacaoAberto, OrdemProducao;  // inflows
  TDecimal PedidoVenda, Requisicao, ReservaOP;                                              // outflows
};

struct TValoresNecessidade {
  TDecimal Entradas, Saidas, Sugerida, Selecionada;
};

// Inflows: the five balances summed; outflows: the sales orders less the
// requisitions and the reserves; suggested: the minimum plus the outflows
// less the inflows and the physical stock, 0 when below 0; selected: the
// suggestion for a marked row, 0 for an unmarked one. Exact at 6 decimals.
TValoresNecessidade ValoresNecessidade(const TSaldosNecessidade& Saldos, bool Marcada);

}  // namespace RegrasNecessidadeCompra
