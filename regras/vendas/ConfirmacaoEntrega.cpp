/*
 * Works out, from the deliveries marked for confirmation, what remains of each and the commission
 * per order. Both results refer to the marked rows by index, so the vector must keep its order
 * while they are in use.
 */
#include "regras/vendas/ConfirmacaoEntrega.h"

namespace RegrasPedidoVenda {

std::vector<TRestoEntrega> RestosEntregas(const std::vector<TEntregaMarcada>& Marcadas) {
  std::vector<TRestoEntrega> R;
  for (std::size_t I = 0; I < Marcadas.size(); ++I) {
    const TEntregaMarcada& M = Marcadas[I];
    // Delivering more than planned also counts, with a negative remainder: 10 planned and 12
    // delivered give -2.
    if (M.QuantidadeEntregar != M.QuantidadePrevista)
      R.push_back({I, M.Item, M.QuantidadePrevista - M.QuantidadeEntregar});
  }
  return R;
}

std::vector<TComissaoPedidoConfirmado> ComissoesPorPedido(const TVendedorComissao& Vendedor,
                                                           const std::vector<TEntregaMarcada>& Marcadas) {
  std::vector<TComissaoPedidoConfirmado> R;
  for (std::size_t I = 0; I < Marcadas.size(); ++I) {
    const TEntregaMarcada& M = Marcadas[I];
    // Only neighbours are grouped, so rows must come together by order: 7, 7, 9, 7 would give
    // three groups.
    if (R.empty() || R.back().Pedido != M.Pedido) R.push_back({.Pedido = M.Pedido});
    R.back().Linhas.push_back(I);
    R.back().Itens.push_back(ComissaoEntregaConfirmada(
        Vendedor, {M.ValorTotalItem, M.QuantidadeItem, M.QuantidadeEntregar, M.PercentualProduto}));
  }
  for (TComissaoPedidoConfirmado& C : R) C.ValorComissao = TotaisVendedor(C.Itens).ValorComissao;
  return R;
}

}  // namespace RegrasPedidoVenda
