#pragma once
// The sales orders received at the cash register rewritten before anything
// else of the receipt is written: each order's discount becomes its own plus
// its share of the receipt's, spread over the items for ICMS calculation
// kind 7 and for every order that took a share (so that the invoices made
// from the items carry it); every goods item's IPI and ICMS and its total recomputed by the
// shared tax calculations (services kept as they are); the order's sums, net
// total and situation. Money to the cent, half away from zero.
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasPedidosRecebidos {

inline constexpr int TipoProdutoServicoRecebido = 10;
inline constexpr int SituacaoPedidoFaturarAgora = 1;
inline constexpr int SituacaoPedidoEntregaPosterior = 7;

struct TItemPedidoRecebido {
  int CodigoItem = 0, FK_TipoProduto = 0;
  int FK_SituacaoTributariaIcms = 0, FK_SituacaoTributariaIpi = 0;
  TDecimal Quantidade, ValorUnitario, ValorTotal;
  TDecimal DescontoProporcional, FreteProporcional, SeguroProporcional, DespAcessoriaProporcional;
  TDecimal AliquotaIcms, ReducaoIcms, BaseIcms, ValorIcms;
  TDecimal AliquotaIpi, BaseIpi, ValorIpi;
};

struct TPedidoRecebido {
  int PK = 0, FK_SituacaoPedido = 0, FK_TipoCalculoIcms = 0;
  TDecimal DescontoValor, DescontoPercentual, TotalLiquido, TotalBruto;
  TDecimal BaseIcms, BaseIpi, TotalIcms, TotalIpi;
  TDecimal ValorFrete, ValorSeguro, ValorDespAcessoria, ValorIr, ValorOutrosImpServ;
  std::string FreteSeguroDespAcessBaseIpi;  // "S": freight, insurance and expenses enter the IPI base
  std::vector<TItemPedidoRecebido> Itens;
};

// An order as the selection left it: its own discount and its share of the receipt's.
struct TPedidoSelecionado {
  int Pk = 0;
  TDecimal ValorDescontoPedido, ValorDescontoTitulo;
};

struct TConfiguracaoRecebimento {
  std::string SimplesNacional = "N", CalculaBaseIcmsDiferido = "N";
};

// Quantity times unit value, to the cent.
TDecimal ValorMercadoriaItem(const TItemPedidoRecebido& Item);

// Kind 7, or any kind when the order took a share of the receipt's discount
// (ComCotaRecebimento): each item but the one numbered as the item count
// takes the discount times its total over the order's gross (both as they
// stand), to the cent; that one takes the rest. Nothing is shared over a
// gross of 0.
void RateiaDescontoItens(TPedidoRecebido& Pedido, bool ComCotaRecebimento = false);

// A goods item's IPI base and value, ICMS base and value and total
// (goods + IPI); a service is left as it is.
void RecalculaItemPedido(TItemPedidoRecebido& Item, const TPedidoRecebido& Pedido,
                         const TConfiguracaoRecebimento& Configuracao);

struct TSomasItensPedido {
  TDecimal Mercadorias, Servicos, BaseIcms, BaseIpi, ValorIcms, ValorIpi;
};
// Every item recomputed, then summed: totals by goods and services, the
// bases and values of both taxes over all.
TSomasItensPedido SomaItensPedido(TPedidoRecebido& Pedido, const TConfiguracaoRecebimento& Configuracao);

// Each selected order, in the selection's order, found by key (one not found
// is left alone): the discount, its items, the sums, the net total (with the
// ICMS for kind 8) and situation 1 when the invoices are made now, else 7.
void AtualizaPedidosRecebidos(std::vector<TPedidoRecebido>& Pedidos, const std::vector<TPedidoSelecionado>& Selecao,
                              const TConfiguracaoRecebimento& Configuracao, bool GeraNotasAgora);

}  // namespace RegrasPedidosRecebidos
