#pragma once
// The rules of an incoming invoice item that are not about windows: the
// product's defaults for the purchase, the net unit value, the total, the
// weights, the taxable unit, the refusal of a quantity below the orders'
// and the item's IPI, ICMS with tax substitution, PIS and COFINS.
#include <optional>
#include <string>

#include "platform/base/Decimal.h"
#include "regras/faturamento/TributacaoItem.h"

namespace RegrasItemNotaEntrada {

// A product of type 10 is a service: no unit default, weights, ICMS or IPI.
inline constexpr int TipoProdutoServico = 10;
inline bool ItemServico(int TipoProduto) { return TipoProduto == TipoProdutoServico; }

// Gross less its discount percentage, at the store's unit-value decimals.
TDecimal ValorUnitarioLiquido(const TDecimal& ValorBruto, const TDecimal& PercentualDesconto, int CasasValores);
// Quantity x net unit value to the cent.
TDecimal ValorTotalItem(const TDecimal& Quantidade, const TDecimal& ValorUnitario);
// Quantity x the weight of one unit, 3 decimals.
TDecimal PesoItem(const TDecimal& Quantidade, const TDecimal& PesoUnitario);
// The NF-e's taxable unit: its unit value from the total and its quantity,
// or its quantity from the total and its unit value; 0 when either is 0.
TDecimal ValorUnitarioTributavel(const TDecimal& ValorTotal, const TDecimal& QuantidadeTributavel, int CasasValores);
TDecimal QuantidadeTributavel(const TDecimal& ValorTotal, const TDecimal& ValorUnitarioTributavel, int CasasQtde);

// The refusal of a quantity below what the item invoiced of purchase orders,
// both rounded at the entry quantities' decimals; none when accepted.
std::optional<std::string> RecusaQuantidadePedido(const TDecimal& QtdePedido, const TDecimal& Quantidade,
                                                  int CasasQtde);

// The stock quantity is typed only for a product in stock whose stock unit
// differs from the item's and has no known factor (0).
bool QuantidadeEstoqueEditavel(bool ControlaEstoque, int Unidade, int UnidadeEstoque, const TDecimal& Fator);

// The first digit of the fiscal natures offered: "1" for a supplier of the
// country in the company's state or without state, "2" in another state,
// "3" abroad.
std::string PrefixoNatureza(int PaisFornecedor, int EstadoFornecedor, int EstadoEmpresa);

// The product's purchase data for the company, operation and supplier
// that the item's defaults take (its weights are read where they are used).
struct TProdutoCompra {
  int FK_TipoProduto = 0, FK_UnidadeCompra = 0;
  std::string ClassificacaoFiscalIpi;
  int FK_OrigemMercadoria = 0;
  int FK_SituacaoTributariaIcms = 0;
  TDecimal AliquotaIcms, IvaSubstTrib, ReducaoIcmsST, AliquotaIcmsST;
  int FK_SituacaoTributariaIpi = 0, FK_EnquadramentoIpi = 0;
  TDecimal AliquotaIpi;
  int FK_SituacaoTributariaPis = 0;
  TDecimal AliquotaPis;
  int FK_SituacaoTributariaCofins = 0;
  TDecimal AliquotaCofins;
  int FK_NaturezaFiscal = 0;
  std::string IncorporaNoTotal, GeraFinanceiro;
  TDecimal PrecoUltimaCompra;
  std::string PrimeiroLancamento;
  int FK_EstoqueLcto1 = 0;
};

// The item's columns the product's data fills; an empty key is nullopt.
struct TPadroesItem {
  int FK_TipoProduto = 0;
  std::optional<int> FK_UnidadeMedida;
  std::string ClassificacaoIpi;
  std::optional<int> FK_OrigemMercadoria, FK_EnquadramentoIpi;
  std::optional<int> FK_SituacaoTributariaIpi;
  TDecimal AliquotaIpi;
  std::optional<int> FK_SituacaoTributariaIcms;
  TDecimal AliquotaIcms, IvaSubstTrib, AliquotaIcmsSubstTrib, ReducaoIcmsSubstTrib;
  std::optional<int> FK_SituacaoTributariaPis;
  TDecimal AliquotaPis;
  std::optional<int> FK_SituacaoTributariaCofins;
  TDecimal AliquotaCofins;
  // Only for invoices of purpose 1 and 4.
  TDecimal ValorUnitario, ValorUnitarioBruto;
  std::optional<int> FK_NaturezaFiscal;
  std::string IncorporaNoTotal, GeraFinanceiro;
};

// The defaults written: with Sobrescreve every one, else only into what is
// empty (a situation with its rates). The ST rate is the destination's
// internal rate and the ST reduction the product's, never the own-operation
// rate. For purposes 1 and 4 a price of 0 takes the last purchase's and the
// nature comes with its flags; answers whether the price changed.
bool CarregaInformacoesProduto(TPadroesItem& Item, const TProdutoCompra& Produto, bool Sobrescreve, int Finalidade);
// A goods item left without nature after the load.
inline bool FaltaNatureza(const TPadroesItem& Item) {
  return !ItemServico(Item.FK_TipoProduto) && Item.FK_NaturezaFiscal.value_or(0) == 0;
}
inline const char* const MensagemSemNatureza = "Natureza Fiscal não configurada para o produto:";

// What the taxes of an incoming item read outside it.
struct TNotaEntradaTributacao {
  std::string CalculaIcmsSubstTrib = "N";         // the operation's
  std::string SimplesNacional = "N";              // the supplier's
  std::string AbateIcmsBasePisCofins = "N";       // the supplier's
  std::string FreteSeguroDespAcessBaseIpi = "N";  // the invoice's
  int FK_TipoCalculoIcms = 2;                     // the invoice's
};

// IPI, ICMS with tax substitution, PIS and COFINS in that order, into the
// item. The goods value is ValorTotal; FK_TipoProdutoItem 10 has no IPI or
// ICMS; an item without variant no PIS or COFINS. The ST fields are zeroed
// when the operation computes no ST or the situation has none, and kept as
// they are when the own, the margin or the ST rate is 0.
void CalculaImpostosItem(TValoresTributosItem& Item, const TNotaEntradaTributacao& Nota);

}  // namespace RegrasItemNotaEntrada
