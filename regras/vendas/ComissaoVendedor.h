#pragma once
// A seller's commission on an order or invoice item and the seller's
// totals. The server's recalculation of an order's commissions applies the
// same rule.
#include <vector>

namespace RegrasPedidoVenda {

// An item earns commission when its product does (CalculaComissao) and its
// fiscal nature is invoiced (Faturamento).
bool ItemComissionavel(bool CalculaComissao, bool Faturamento);

struct TItemComissao {
  double ValorTotal = 0, DescontoProporcional = 0;
  double PercentualComissao = 0;  // the item's price table's
};

struct TVendedorComissao {
  double PercentualLinha = 0;     // the order's seller row's; 0: none
  double PercentualCadastro = 0;  // the seller's registered one
  bool SomaPercComissaoProduto = false;
};

struct TComissao {
  double Base = 0, Percentual = 0, Valor = 0;
};

// Base: the item's value less its discount share; percentage: the row's,
// else the registered one, plus the item's when the seller adds it; value
// rounded to 2.
TComissao ComissaoItem(const TVendedorComissao& Vendedor, const TItemComissao& Item);
// The same base with a percentage already fixed (a row that keeps its own).
TComissao ComissaoComPercentual(const TItemComissao& Item, double Percentual);
// A row's value from its base and percentage.
double ValorComissao(double Base, double Percentual);

// The seller's BASECOMISSAO and VALORCOMISSAO: the sums of its item rows.
struct TTotaisVendedor {
  double BaseComissao = 0, ValorComissao = 0;
};
TTotaisVendedor TotaisVendedor(const std::vector<TComissao>& Itens);

}  // namespace RegrasPedidoVenda
