#pragma once
// The rules of an outgoing invoice item that are not about windows: the
// start of an item, the taxable unit, the header discounts, a new goods
// total spread over the unit prices, the header values shared over the
// items, the item weights, the net value and the labour of processing.
// The price and discount rules the invoice shares with the sales order are
// regras/vendas/ItemPedido's.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasItemNota {

// The refusal of an item without customer: "Cliente" when the operation's
// SolicitaClienteFornecedor is "C", else "Fornecedor", then " não definido.".
std::string MensagemSemCliente(const std::string& SolicitaClienteFornecedor);
// A new item's quantity: 0 when the quantity is typed or the invoice comes
// from orders, else 1.
double QuantidadeInicialItem(bool EditaQuantidadeItem, bool NotaGeradaDePedido);

// The taxable unit's price from the total and its quantity, and the other
// way round: total / other rounded once half-up to 6 decimals, 0 when
// either is 0.
TDecimal ValorUnitarioTributavel(const TDecimal& ValorTotal, const TDecimal& QuantidadeTributavel);
TDecimal QuantidadeTributavel(const TDecimal& ValorTotal, const TDecimal& ValorUnitarioTributavel);

// The header's two discounts: a percentage of 0 leaves its typed value.
struct TDescontoNota {
  TDecimal TotalMercadorias, ValorServico;
  TDecimal PercPrimeiroDesconto, ValorPrimeiroDesconto;
  TDecimal PercSegundoDesconto, ValorSegundoDesconto;
};
// The first on goods and services, the second on what the first left, each
// rounded once half-up to the cent.
TDecimal PrimeiroDesconto(const TDescontoNota& Nota);
TDecimal SegundoDesconto(const TDescontoNota& Nota);
// Both recalculated; ValorTotalDesconto is their sum.
struct TDescontosCalculados {
  TDecimal ValorPrimeiroDesconto, ValorSegundoDesconto, ValorTotalDesconto;
};
TDescontosCalculados AtualizaDescontoNota(const TDescontoNota& Nota);
// The typed values may not pass goods and services (both at 2 decimals).
bool DescontoNotaValido(const TDescontoNota& Nota);
inline const char* const MensagemDescontoNota = "O valor do desconto não pode ser maior que o total das mercadorias";

// The unit prices that make the goods total T: each scaled by T / goods
// (an item of quantity 0, whose total is its unit price, by its unit
// price), exact and rounded once half-up at Decimais; none when T or the
// goods are 0.
struct TItemPreco {
  TDecimal Quantidade, ValorUnitario, ValorTotal;
};
std::optional<std::vector<TDecimal>> RepartePrecoPorTotal(const std::vector<TItemPreco>& Itens,
                                                          const TDecimal& TotalMercadorias, const TDecimal& Total,
                                                          int Decimais);

// The header values shared over the items (each share at 2 decimals).
struct TValoresProporcionais {
  TDecimal Desconto, Frete, Seguro, DespAcessoria, DespesasAduaneiras, AFRMM;
  friend bool operator==(const TValoresProporcionais&, const TValoresProporcionais&) = default;
};
struct TItemRateio {
  bool IncorporaNoTotal = true;
  TDecimal ValorTotal;
  TDecimal PesoLiquido;
};
// Items outside the total, and every item when those inside total 0, get
// nothing; the freight goes by net weight (1 for an item without), the
// others by value, the AFRMM only on an import. Each value is shared exactly
// by the largest remainders: every item takes its exact share cut to the
// cent, then the cents still missing go one each to the items whose cut left
// the most, the later item first on a tie; the shares add up to the value.
std::vector<TValoresProporcionais> RateiaValoresProporcionais(const std::vector<TItemRateio>& Itens,
                                                              const TValoresProporcionais& Nota, bool Importacao);

// One weight (gross or net) of an item: quantity x weight rounded once
// half-up to 3 decimals (a package's quantity first made units at 6).
struct TPesoItem {
  int Unidade = 0, UnidadeEstoque = 0, UnidadeEmbalagem = 0;
  TDecimal Quantidade, QtdeEmbalagem;
  TDecimal PesoUnidadeEstoque;  // of one stock unit
  TDecimal PesoUnidade;         // of one unit of the product's own
  TDecimal PesoAtual;           // kept when neither applies
};
TDecimal PesoItem(const TPesoItem& Item);
// The weights come from the unit conversion: the item's unit is neither
// the stock nor the sales unit.
bool PesoPelaConversao(int Unidade, int UnidadeEstoque, int UnidadeSaida);

// The item's total less its share of the discount, at 4 decimals.
TDecimal ValorLiquidoItem(const TDecimal& ValorTotal, const TDecimal& DescontoProporcional);
// The labour of an item of processing: its total less the raw material.
TDecimal ValorMaoObraBenef(bool LancaMatPrimaBenef, const TDecimal& ValorTotal, const TDecimal& ValorMatPrimaBenef);

// A quantity below what orders invoiced on the item (both at Decimais) is
// refused with that quantity shown exactly at DecimaisTexto, right-aligned
// in 16 characters; none was invoiced at 0.
std::optional<std::string> RecusaQuantidadePedido(const TDecimal& QtdePedido, const TDecimal& Quantidade, int Decimais,
                                                  int DecimaisTexto);

}  // namespace RegrasItemNota
