#pragma once
// A seller's commission on an order or invoice item and the seller's
// totals, in exact decimals. The server's recalculation of an order's
// commissions applies the same rule.
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasPedidoVenda {

// An item earns commission when its product does (CalculaComissao) and its
// fiscal nature is invoiced (Faturamento).
bool ItemComissionavel(bool CalculaComissao, bool Faturamento);

struct TItemComissao {
  TDecimal ValorTotal, DescontoProporcional;
  TDecimal PercentualComissao;  // the item's price table's
};

struct TVendedorComissao {
  TDecimal PercentualLinha;     // the order's seller row's; 0: none
  TDecimal PercentualCadastro;  // the seller's registered one
  bool SomaPercComissaoProduto = false;
};

struct TComissao {
  TDecimal Base, Percentual, Valor;
};

// Base: the item's value less its discount share; percentage: the row's,
// else the registered one, plus the item's when the seller adds it; value
// the base's percentage, rounded once half up to the cent.
TComissao ComissaoItem(const TVendedorComissao& Vendedor, const TItemComissao& Item);
// The same base with a percentage already fixed (a row that keeps its own).
TComissao ComissaoComPercentual(const TItemComissao& Item, const TDecimal& Percentual);
// A row's value from its base and percentage.
TDecimal ValorComissao(const TDecimal& Base, const TDecimal& Percentual);
// Whether a base typed on a row is accepted: not above the item's value less
// its discount share, both taken to the cent; negatives are.
bool BaseComissaoAceita(const TDecimal& Base, const TItemComissao& Item);

// A confirmed delivery of an order item: its share of the item's value and
// the product's commission percentage on the order's price table.
struct TEntregaComissao {
  TDecimal ValorTotalItem, QuantidadeItem, QuantidadeEntregue;
  TDecimal PercentualProduto;
};
// Base: the item's value times the delivered over the item's quantity,
// rounded once to the cent, and 0 when the product earns no percentage;
// percentage: the seller's (row's, else registered) plus the product's when
// the seller adds it; value the base's percentage to the cent.
TComissao ComissaoEntregaConfirmada(const TVendedorComissao& Vendedor, const TEntregaComissao& Entrega);

// The seller's BASECOMISSAO and VALORCOMISSAO: the sums of its item rows,
// each running sum taken to the cent after every addition.
struct TTotaisVendedor {
  TDecimal BaseComissao, ValorComissao;
};
TTotaisVendedor TotaisVendedor(const std::vector<TComissao>& Itens);

}  // namespace RegrasPedidoVenda
