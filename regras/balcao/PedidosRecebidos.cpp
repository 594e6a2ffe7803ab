/*
 * Rewrites the selected orders in place, one at a time. For each order the discount is fixed
 * first, then shared over its items, then the items are recomputed and summed, and the header is
 * filled from those sums. The order of these steps matters: the sharing reads the item totals and
 * the gross as they stood before the recomputation, and the ICMS base reads the discount share
 * just given to the item.
 */
#include "regras/balcao/PedidosRecebidos.h"

#include <algorithm>

#include "regras/impostos/LibImpostos.h"

namespace RegrasPedidosRecebidos {

namespace {

constexpr int CasasPedidoRecebido = 2;
constexpr int TipoCalculoRateiaItens = 7;
constexpr int TipoCalculoIcmsPorDentro = 8;

TDecimal CentavosPedidoRecebido(const TDecimal& V) { return V.ComEscala(CasasPedidoRecebido); }

}  // namespace

TDecimal ValorMercadoriaItem(const TItemPedidoRecebido& Item) {
  return TDecimal::Produto(Item.Quantidade, Item.ValorUnitario, CasasPedidoRecebido);
}

void RateiaDescontoItens(TPedidoRecebido& Pedido, bool ComCotaRecebimento) {
  if (Pedido.FK_TipoCalculoIcms != TipoCalculoRateiaItens && !ComCotaRecebimento) return;
  const int Quantidade = static_cast<int>(Pedido.Itens.size());
  TDecimal Rateado;
  TItemPedidoRecebido* Ultimo = nullptr;
  for (TItemPedidoRecebido& Item : Pedido.Itens) {
    // The item that takes the rest is known by its number, not its position, so this relies on
    // items being numbered from 1 to the count without gaps or repeats.
    if (Item.CodigoItem == Quantidade) {
      Ultimo = &Item;
      continue;
    }
    // The test avoids dividing by a gross of zero; these shares are then 0 and the numbered item
    // takes the whole discount.
    Item.DescontoProporcional =
        Pedido.TotalBruto.EhZero()
            ? TDecimal()
            : TDecimal::Proporcao(Pedido.DescontoValor, Item.ValorTotal, Pedido.TotalBruto, CasasPedidoRecebido);
    Rateado += Item.DescontoProporcional;
  }
  // The rest goes to that item after every other share, wherever it stands.
  if (Ultimo) Ultimo->DescontoProporcional = CentavosPedidoRecebido(Pedido.DescontoValor - Rateado);
}

void RecalculaItemPedido(TItemPedidoRecebido& Item, const TPedidoRecebido& Pedido,
                         const TConfiguracaoRecebimento& Configuracao) {
  if (Item.FK_TipoProduto == TipoProdutoServicoRecebido) return;
  const TDecimal Mercadoria = ValorMercadoriaItem(Item);
  const TDecimal Zero;
  // IPI has to come before ICMS, because the ICMS base below takes the item's new IPI value as an
  // argument.
  Item.BaseIpi = CentavosPedidoRecebido(CalculaBaseIpi(Item.FK_SituacaoTributariaIpi, false, false, Mercadoria,
                                                       Configuracao.SimplesNacional != "N", Zero,
                                                       Pedido.FreteSeguroDespAcessBaseIpi, Item.FreteProporcional,
                                                       Item.SeguroProporcional, Item.DespAcessoriaProporcional, Zero));
  Item.ValorIpi = CentavosPedidoRecebido(
      CalculaValorIpi(Item.FK_SituacaoTributariaIpi, Item.BaseIpi, Item.AliquotaIpi, Item.ValorIpi));
  Item.BaseIcms = CentavosPedidoRecebido(
      CalculaBaseIcms(Item.FK_SituacaoTributariaIcms, false, false, Configuracao.CalculaBaseIcmsDiferido == "S",
                      Configuracao.SimplesNacional == "S", Pedido.FK_TipoCalculoIcms, Mercadoria,
                      Item.FreteProporcional, Item.SeguroProporcional, Item.DespAcessoriaProporcional, Zero, Zero, Zero,
                      Item.ValorIpi, Zero, Zero, Item.ReducaoIcms, Item.DescontoProporcional, Item.AliquotaIcms, true));
  Item.ValorIcms = CentavosPedidoRecebido(CalculaValorIcms(Item.BaseIcms, Item.AliquotaIcms));
  // The discount share is not taken off here; it stays in its own field and is subtracted once, in
  // the order's net total. Goods of 100.00 with an IPI of 5.00 give 105.00.
  Item.ValorTotal = Mercadoria + Item.ValorIpi;
}

TSomasItensPedido SomaItensPedido(TPedidoRecebido& Pedido, const TConfiguracaoRecebimento& Configuracao) {
  TSomasItensPedido S;
  for (TItemPedidoRecebido& Item : Pedido.Itens) {
    // Recomputing comes before adding, so the sums never mix old and new values. A service passes
    // through unchanged, and the rounding in the sums below is what brings its stored values to
    // the cent.
    RecalculaItemPedido(Item, Pedido, Configuracao);
    (Item.FK_TipoProduto == TipoProdutoServicoRecebido ? S.Servicos : S.Mercadorias) +=
        CentavosPedidoRecebido(Item.ValorTotal);
    S.ValorIcms += CentavosPedidoRecebido(Item.ValorIcms);
    S.ValorIpi += CentavosPedidoRecebido(Item.ValorIpi);
    S.BaseIcms += CentavosPedidoRecebido(Item.BaseIcms);
    S.BaseIpi += CentavosPedidoRecebido(Item.BaseIpi);
  }
  return S;
}

void AtualizaPedidosRecebidos(std::vector<TPedidoRecebido>& Pedidos, const std::vector<TPedidoSelecionado>& Selecao,
                              const TConfiguracaoRecebimento& Configuracao, bool GeraNotasAgora) {
  for (const TPedidoSelecionado& Selecionado : Selecao) {
    const auto Achado =
        std::find_if(Pedidos.begin(), Pedidos.end(), [&](const TPedidoRecebido& P) { return P.PK == Selecionado.Pk; });
    if (Achado == Pedidos.end()) continue;
    TPedidoRecebido& Pedido = *Achado;
    // Once a share of the receipt's discount is added, the order's old percentage no longer
    // describes its discount, so it is cleared and only the value remains.
    if (!Selecionado.ValorDescontoTitulo.EhZero()) Pedido.DescontoPercentual = TDecimal();
    Pedido.DescontoValor = CentavosPedidoRecebido(Selecionado.ValorDescontoPedido + Selecionado.ValorDescontoTitulo);
    // This must run before the gross is replaced below, since the shares are proportions of the
    // old gross.
    RateiaDescontoItens(Pedido, !Selecionado.ValorDescontoTitulo.EhZero());
    const TSomasItensPedido S = SomaItensPedido(Pedido, Configuracao);
    Pedido.TotalBruto = S.Mercadorias;
    Pedido.BaseIcms = S.BaseIcms;
    Pedido.BaseIpi = S.BaseIpi;
    Pedido.TotalIpi = S.ValorIpi;
    Pedido.TotalIcms = S.ValorIcms;
    // The IPI is already inside the goods, so it is not added again. Goods of 100.00, freight of
    // 10.00 and a discount of 5.00 give 105.00; with an ICMS of 18.00, kind 8 gives 123.00. The
    // ICMS total is read from the order, so it has to be assigned before this.
    Pedido.TotalLiquido = CentavosPedidoRecebido(
        S.Mercadorias + S.Servicos + Pedido.ValorFrete + Pedido.ValorSeguro + Pedido.ValorDespAcessoria -
        Pedido.ValorIr - Pedido.ValorOutrosImpServ - Pedido.DescontoValor +
        (Pedido.FK_TipoCalculoIcms == TipoCalculoIcmsPorDentro ? Pedido.TotalIcms : TDecimal()));
    Pedido.FK_SituacaoPedido = GeraNotasAgora ? SituacaoPedidoFaturarAgora : SituacaoPedidoEntregaPosterior;
  }
}

}  // namespace RegrasPedidosRecebidos
