#pragma once
// A purchase order's items, their taxes, the header's expenses shared over
// them and the order's totals, without its form.
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasPedidoCompra {

struct TItemPedidoCompra {
  int CodigoItem = 0;
  int FK_TipoProduto = 0;
  std::string IncorporaNoTotal = "S";
  TDecimal Quantidade, ValorUnitario, ValorTotal, PesoBruto;
  int FK_SituacaoTributariaIcms = 0, FK_SituacaoTributariaIpi = 0;
  TDecimal AliquotaIcms, ReducaoIcms, BaseIcms, ValorIcms;
  TDecimal IvaSubstTrib, AliquotaIcmsSubstTrib, ReducaoIcmsSubstTrib, BaseIcmsSubstTrib, ValorIcmsSubstTrib;
  TDecimal PercFcpST, BaseFcpST, ValorFcpST;
  TDecimal AliquotaIpi, BaseIpi, ValorIpi;
  // The item's shares of the header's discount, freight, insurance and expenses.
  TDecimal DescontoProporcional, FreteProporcional, SeguroProporcional, DespAcessoriaProporcional;
};

// What the item taxes read outside the item.
struct TTributacaoPedidoCompra {
  std::string SimplesNacional = "N";              // the supplier's
  std::string CalculaIcmsSubstTrib = "N";         // the operation's
  std::string FreteSeguroDespAcessBaseIpi = "N";  // the order's
  int FK_TipoCalculoIcms = 2;                     // the order's
};

inline constexpr int TipoProdutoServicoPedido = 10;

// The net unit price at the store's value decimals, the item total at 2 and
// the weight (unit gross weight x quantity) at 3.
TDecimal ValorUnitarioPedido(const TDecimal& ValorBruto, const TDecimal& PercentualDesconto, int CasasValores);
TDecimal ValorTotalPedido(const TDecimal& ValorUnitario, const TDecimal& Quantidade);
TDecimal PesoItemPedido(const TDecimal& PesoUnitario, const TDecimal& Quantidade);

// IPI, then ICMS with ST and FCP-ST; a service (type 10) is left as it is.
// A supplier not "N" in the Simples has no IPI base, one "S" no ICMS base
// (its ST is then the whole ST). Without ST in the operation the ST and FCP
// fields are zeroed; with it, a zero own, margin or ST rate keeps them.
void CalculaImpostosItemPedido(TItemPedidoCompra& Item, const TTributacaoPedidoCompra& Pedido);

// The header's values shared over the items.
struct TDespesasPedidoCompra {
  TDecimal Desconto, Frete, Seguro, Despesas;
};
// Freight by weight (an item of weight 0 counts 1), the rest by the item
// total over the goods total, each at 2 decimals; the item numbered as the
// count of items takes what the others left. A goods total of 0 shares
// nothing.
void RateiaDespesas(std::vector<TItemPedidoCompra>& Itens, const TDespesasPedidoCompra& Despesas,
                    const TDecimal& TotalBruto);

struct TCabecalhoPedidoCompra {
  TTributacaoPedidoCompra Tributacao;
  TDecimal DescontoPercentual, DescontoValor, ValorFrete, ValorSeguro, ValorDespAcessoria;
  bool SubstTribPorTotais = false;
  // Typed on the header while SubstTribPorTotais.
  TDecimal BaseIcmsSubstTrib, ValorIcmsSubstTrib;
};

struct TTotaisPedidoCompra {
  TDecimal TotalBruto, DescontoValor, TotalIcms, TotalIpi, BaseIcms, BaseIpi, BaseIcmsSubstTrib,
      ValorIcmsSubstTrib, BaseFcpST, ValorFcpST, TotalLiquido;
};

// Every item's total and taxes again; the expenses shared when Forca or any
// of them is not 0; the sums of the items that count (INCORPORANOTOTAL "S",
// or a service) and the order total, which takes the ICMS only under
// composition type 8.
TTotaisPedidoCompra CalculaTotais(std::vector<TItemPedidoCompra>& Itens, const TCabecalhoPedidoCompra& Cabecalho,
                                  bool Forca);

}  // namespace RegrasPedidoCompra
