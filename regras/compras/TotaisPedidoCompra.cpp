/*
 * Computes the taxes of a purchase order's items and the order's totals, writing the results back
 * into the items it is given. CalculaTotais drives the flow: a first pass over the items yields
 * the goods total, the header's expenses are then shared over the items, and a second pass taxes
 * them again, because the shares enter the tax bases. Inside one item the order is fixed as well:
 * IPI feeds the ICMS base, and both feed the ST.
 */
#include "regras/compras/TotaisPedidoCompra.h"

#include <algorithm>

#include "regras/impostos/LibImpostos.h"

namespace RegrasPedidoCompra {

namespace {

const TDecimal ZeroPedido;
const TDecimal CemPedido(100, 0);

// Clears the margin, the reduction and the rates along with the amounts. If ST is switched on
// later, CalculaImpostosItemPedido finds a zero margin and returns early until the margin and the
// rates are filled in again.
void ZeraSTPedido(TItemPedidoCompra& I) {
  for (TDecimal* Campo : {&I.IvaSubstTrib, &I.BaseIcmsSubstTrib, &I.ValorIcmsSubstTrib, &I.AliquotaIcmsSubstTrib,
                          &I.ReducaoIcmsSubstTrib, &I.ValorFcpST, &I.BaseFcpST, &I.PercFcpST})
    *Campo = ZeroPedido;
}

bool ContaNoTotal(const TItemPedidoCompra& I) {
  return I.IncorporaNoTotal == "S" || I.FK_TipoProduto == TipoProdutoServicoPedido;
}

struct TSomasPedido {
  TDecimal Mercadorias, Icms, Ipi, BaseIcms, BaseIpi, BaseST, ValorST, BaseFcp, ValorFcp;
};

// An item that does not count still gets its total and taxes refreshed; it is only left out of the
// sums. A service adds whatever tax values its fields already hold.
TSomasPedido RecalculaItens(std::vector<TItemPedidoCompra>& Itens, const TTributacaoPedidoCompra& T) {
  TSomasPedido S;
  for (TItemPedidoCompra& I : Itens) {
    I.ValorTotal = ValorTotalPedido(I.ValorUnitario, I.Quantidade);
    CalculaImpostosItemPedido(I, T);
    if (!ContaNoTotal(I)) continue;
    S.Mercadorias += I.ValorTotal;
    S.Icms += I.ValorIcms;
    S.Ipi += I.ValorIpi;
    S.BaseIcms += I.BaseIcms;
    S.BaseIpi += I.BaseIpi;
    S.BaseST += I.BaseIcmsSubstTrib;
    S.ValorST += I.ValorIcmsSubstTrib;
    S.BaseFcp += I.BaseFcpST;
    S.ValorFcp += I.ValorFcpST;
  }
  return S;
}

}  // namespace

TDecimal ValorUnitarioPedido(const TDecimal& ValorBruto, const TDecimal& PercentualDesconto, int CasasValores) {
  // A gross value of 80.00 with a discount of 12.5 gives 80.00 x 87.5 / 100 = 70.00.
  return TDecimal::Proporcao(ValorBruto, CemPedido - PercentualDesconto, CemPedido, CasasValores);
}

TDecimal ValorTotalPedido(const TDecimal& ValorUnitario, const TDecimal& Quantidade) {
  return TDecimal::Produto(ValorUnitario, Quantidade, 2);
}

TDecimal PesoItemPedido(const TDecimal& PesoUnitario, const TDecimal& Quantidade) {
  return TDecimal::Produto(PesoUnitario, Quantidade, 3);
}

void CalculaImpostosItemPedido(TItemPedidoCompra& I, const TTributacaoPedidoCompra& P) {
  if (I.FK_TipoProduto == TipoProdutoServicoPedido) return;
  // Needed for the ST base alone; the IPI and ICMS calls take the three shares separately.
  const TDecimal Despesas = I.FreteProporcional + I.SeguroProporcional + I.DespAcessoriaProporcional;
  I.BaseIpi = P.SimplesNacional != "N"
                  ? ZeroPedido
                  : CalculaBaseIpi(I.FK_SituacaoTributariaIpi, false, false, I.ValorTotal, false, ZeroPedido,
                                   P.FreteSeguroDespAcessBaseIpi, I.FreteProporcional, I.SeguroProporcional,
                                   I.DespAcessoriaProporcional, ZeroPedido);
  // Must come before the ICMS base, which takes this amount. The item's present ValorIpi is also
  // an argument, so clearing it beforehand changes the input.
  I.ValorIpi = CalculaValorIpi(I.FK_SituacaoTributariaIpi, I.BaseIpi, I.AliquotaIpi, I.ValorIpi);
  I.BaseIcms = CalculaBaseIcms(I.FK_SituacaoTributariaIcms, false, false, false, P.SimplesNacional == "S",
                               P.FK_TipoCalculoIcms, I.ValorTotal, I.FreteProporcional, I.SeguroProporcional,
                               I.DespAcessoriaProporcional, ZeroPedido, ZeroPedido, ZeroPedido, I.ValorIpi, ZeroPedido,
                               ZeroPedido, I.ReducaoIcms, I.DescontoProporcional, I.AliquotaIcms, true);
  I.ValorIcms = CalculaValorIcms(I.BaseIcms, I.AliquotaIcms);
  if (P.CalculaIcmsSubstTrib != "S") return ZeraSTPedido(I);
  // The amounts kept here still enter the sums of RecalculaItens.
  if (I.AliquotaIcms.EhZero() || I.IvaSubstTrib.EhZero() || I.AliquotaIcmsSubstTrib.EhZero()) return;
  I.BaseIcmsSubstTrib =
      CalculaBaseIcmsST(I.FK_SituacaoTributariaIcms, false, false, I.ValorTotal, Despesas, I.ValorIpi,
                        I.DescontoProporcional, I.IvaSubstTrib, I.ReducaoIcmsSubstTrib)
          .ComEscala(2);
  // With a zero FCP rate the stored FCP base stays and is the one handed to CalculaValorFcpST.
  if (!I.PercFcpST.EhZero()) I.BaseFcpST = I.BaseIcmsSubstTrib;
  I.ValorIcmsSubstTrib = CalculaValorIcmsST(false, false, ZeroPedido, I.BaseIcmsSubstTrib, I.AliquotaIcmsSubstTrib,
                                            I.ValorIcms, I.AliquotaIcms);
  I.ValorFcpST = CalculaValorFcpST(I.BaseFcpST, I.PercFcpST);
}

// Each share is rounded, so the cents lost or gained go to the item whose CodigoItem equals the
// item count. Codes must run from 1 to n, so that this item is sorted last and sees the others'
// shares already added up. A discount of 10.00 over three items of 100.00 gives 3.33, 3.33 and
// 3.34.
void RateiaDespesas(std::vector<TItemPedidoCompra>& Itens, const TDespesasPedidoCompra& D, const TDecimal& TotalBruto) {
  std::vector<TItemPedidoCompra*> Ordem;
  for (TItemPedidoCompra& I : Itens) Ordem.push_back(&I);
  // Sorting pointers leaves the caller's vector in its own order.
  std::stable_sort(Ordem.begin(), Ordem.end(),
                   [](const TItemPedidoCompra* A, const TItemPedidoCompra* B) { return A->CodigoItem < B->CodigoItem; });
  const TDecimal Um(1, 0);
  TDecimal Peso;
  // Must use the same substitute weight as the freight share below. Weights 0 and 3 with a freight
  // of 8.00 sum to 4: item 1 gets 2.00 and item 2 the remaining 6.00.
  for (const TItemPedidoCompra* I : Ordem) Peso += I->PesoBruto.EhZero() ? Um : I->PesoBruto;
  TDespesasPedidoCompra Rateado;
  const int Ultimo = static_cast<int>(Itens.size());
  for (TItemPedidoCompra* I : Ordem) {
    // Old shares are cleared, freight included, and the division by a zero total is avoided.
    if (TotalBruto.EhZero()) {
      I->DescontoProporcional = I->FreteProporcional = I->SeguroProporcional = I->DespAcessoriaProporcional =
          ZeroPedido;
      continue;
    }
    if (I->CodigoItem == Ultimo) {
      I->DescontoProporcional = D.Desconto - Rateado.Desconto;
      I->FreteProporcional = D.Frete - Rateado.Frete;
      I->SeguroProporcional = D.Seguro - Rateado.Seguro;
      I->DespAcessoriaProporcional = D.Despesas - Rateado.Despesas;
    } else {
      I->FreteProporcional = TDecimal::Proporcao(D.Frete, I->PesoBruto.EhZero() ? Um : I->PesoBruto, Peso, 2);
      I->DescontoProporcional = TDecimal::Proporcao(D.Desconto, I->ValorTotal, TotalBruto, 2);
      I->SeguroProporcional = TDecimal::Proporcao(D.Seguro, I->ValorTotal, TotalBruto, 2);
      I->DespAcessoriaProporcional = TDecimal::Proporcao(D.Despesas, I->ValorTotal, TotalBruto, 2);
    }
    Rateado.Desconto += I->DescontoProporcional;
    Rateado.Frete += I->FreteProporcional;
    Rateado.Seguro += I->SeguroProporcional;
    Rateado.Despesas += I->DespAcessoriaProporcional;
  }
}

TTotaisPedidoCompra CalculaTotais(std::vector<TItemPedidoCompra>& Itens, const TCabecalhoPedidoCompra& C, bool Forca) {
  TSomasPedido S = RecalculaItens(Itens, C.Tributacao);
  TTotaisPedidoCompra T;
  // A percentage on the header wins over the typed discount value: 5 on goods of 1000.00 gives
  // 50.00. It needs the goods total of the first pass.
  T.DescontoValor = C.DescontoPercentual.EhZero() ? C.DescontoValor
                                                  : TDecimal::Percentual(C.DescontoPercentual, S.Mercadorias, 2);
  // With no expenses and no Forca, the shares already stored on the items stay and remain in their
  // taxes. Forca is the way to clear them after the header's values return to zero.
  if (Forca || !T.DescontoValor.EhZero() || !C.ValorFrete.EhZero() || !C.ValorSeguro.EhZero() ||
      !C.ValorDespAcessoria.EhZero()) {
    RateiaDespesas(Itens, {T.DescontoValor, C.ValorFrete, C.ValorSeguro, C.ValorDespAcessoria}, S.Mercadorias);
    // The item totals do not depend on the shares, so the goods total and the discount taken from
    // it still hold after this pass.
    S = RecalculaItens(Itens, C.Tributacao);
  }
  T.TotalBruto = S.Mercadorias;
  T.TotalIcms = S.Icms;
  T.TotalIpi = S.Ipi;
  T.BaseIcms = S.BaseIcms;
  T.BaseIpi = S.BaseIpi;
  T.BaseFcpST = S.BaseFcp;
  T.ValorFcpST = S.ValorFcp;
  // Typed header values replace the ST base and amount only; the FCP-ST figures still come from
  // the items.
  T.BaseIcmsSubstTrib = C.SubstTribPorTotais ? C.BaseIcmsSubstTrib : S.BaseST;
  T.ValorIcmsSubstTrib = C.SubstTribPorTotais ? C.ValorIcmsSubstTrib : S.ValorST;
  // Expenses come from the header and not from the item shares, so they count in full even when
  // nothing was shared. Goods 1000.00, IPI 50.00, freight 30.00 and discount 50.00 give 1030.00.
  T.TotalLiquido = T.TotalBruto + T.TotalIpi + C.ValorFrete + C.ValorSeguro + C.ValorDespAcessoria +
                   T.ValorIcmsSubstTrib + T.ValorFcpST - T.DescontoValor;
  if (C.Tributacao.FK_TipoCalculoIcms == 8) T.TotalLiquido += T.TotalIcms;
  return T;
}

}  // namespace RegrasPedidoCompra
