/*
 * Computes commissions as a base, a percentage and the value they give, for order items, confirmed
 * deliveries and a seller's sums. ComissaoItem and ComissaoEntregaConfirmada pick the percentage
 * through the same helper and differ in the base. Both end in ValorComissao, so a change to its
 * rounding reaches them all.
 */
#include "regras/vendas/ComissaoVendedor.h"

namespace RegrasPedidoVenda {

bool ItemComissionavel(bool CalculaComissao, bool Faturamento) { return CalculaComissao && Faturamento; }

TDecimal ValorComissao(const TDecimal& Base, const TDecimal& Percentual) {
  return TDecimal::Percentual(Percentual, Base, 2);
}

bool BaseComissaoAceita(const TDecimal& Base, const TItemComissao& Item) {
  // Rounding both sides keeps hidden decimals from refusing a base: 100.004 is accepted against
  // 100.00.
  return Base.ComEscala(2) <= (Item.ValorTotal - Item.DescontoProporcional).ComEscala(2);
}

TComissao ComissaoComPercentual(const TItemComissao& Item, const TDecimal& Percentual) {
  const TDecimal Base = Item.ValorTotal - Item.DescontoProporcional;
  return {Base, Percentual, ValorComissao(Base, Percentual)};
}

namespace {

// The row's percentage, else the registered one, plus the product's when the
// seller adds it.
TDecimal PercentualVendedorComissao(const TVendedorComissao& Vendedor, const TDecimal& PercentualProduto) {
  // Zero on the row means not filled in, so it cannot switch off the registered one. Row 0,
  // registered 3 and product 2 give 5 when the seller adds the product's.
  TDecimal Percentual = Vendedor.PercentualLinha.EhZero() ? Vendedor.PercentualCadastro : Vendedor.PercentualLinha;
  if (Vendedor.SomaPercComissaoProduto) Percentual += PercentualProduto;
  return Percentual;
}

}  // namespace

TComissao ComissaoItem(const TVendedorComissao& Vendedor, const TItemComissao& Item) {
  return ComissaoComPercentual(Item, PercentualVendedorComissao(Vendedor, Item.PercentualComissao));
}

TComissao ComissaoEntregaConfirmada(const TVendedorComissao& Vendedor, const TEntregaComissao& Entrega) {
  const TDecimal Percentual = PercentualVendedorComissao(Vendedor, Entrega.PercentualProduto);
  // Delivering 4 of 12 on an item of 300.00 gives a base of 100.00. A product at zero percent
  // zeroes the base, and so the value, even if the seller has a percentage.
  const TDecimal Base =
      Entrega.PercentualProduto.EhZero()
          ? TDecimal(0, 2)
          : TDecimal::Proporcao(Entrega.ValorTotalItem, Entrega.QuantidadeEntregue, Entrega.QuantidadeItem, 2);
  return {Base, Percentual, ValorComissao(Base, Percentual)};
}

TTotaisVendedor TotaisVendedor(const std::vector<TComissao>& Itens) {
  TTotaisVendedor T;
  for (const TComissao& C : Itens) {
    T.BaseComissao = (T.BaseComissao + C.Base).ComEscala(2);
    T.ValorComissao = (T.ValorComissao + C.Valor).ComEscala(2);
  }
  return T;
}

}  // namespace RegrasPedidoVenda
