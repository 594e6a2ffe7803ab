/*
 * Turns a product's balances into inflows, outflows and the quantity to buy, each brought to 6
 * decimals.
 */
#include "regras/compras/NecessidadeCompra.h"

namespace RegrasNecessidadeCompra {

TValoresNecessidade ValoresNecessidade(const TSaldosNecessidade& S, bool Marcada) {
  TValoresNecessidade V;
  V.Entradas = (S.PedidoCompra + S.RequisicaoCompra + S.CotacaoAprovada + S.CotacaoAberto + S.OrdemProducao).ComEscala(6);
  V.Saidas = (S.PedidoVenda - S.Requisicao - S.ReservaOP).ComEscala(6);
  // Minimum 10, outflows 5, inflows 3 and physical stock 4 suggest 8; with stock 15 the result is
  // -3, raised to 0.
  V.Sugerida = (S.Minimo + V.Saidas - V.Entradas - S.Fisico).ComEscala(6);
  if (V.Sugerida < TDecimal()) V.Sugerida = TDecimal(0, 6);
  V.Selecionada = Marcada ? V.Sugerida : TDecimal(0, 6);
  return V;
}

}  // namespace RegrasNecessidadeCompra
