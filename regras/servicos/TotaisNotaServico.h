#pragma once
// A service invoice's money without a window: each item's total and taxes,
// the header discount shared over the items, the item sums and the header
// totals with the ISS and the retentions of the outgoing invoice. Every
// value is decimal and kept at its column's decimals.
#include <functional>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"

namespace RegrasNotaServico {

// An item as its columns hold it; CalculaItem writes the second group.
struct TItemServico {
  bool TemProduto = false, IncorporaNoTotal = false, TributadoInss = false, Faturamento = false;
  int TipoCalculoPisCofins = 0, SituacaoIcms = 0, SituacaoPis = 0, SituacaoCofins = 0;
  TDecimal Quantidade, ValorUnitario;
  TDecimal AliquotaIcms, ReducaoIcms, AliquotaPis, AliquotaCofins, ValorUnitarioPis, ValorUnitarioCofins;
  TDecimal PercentualTotalImpostos;
  TDecimal DescontoProporcional, FreteProporcional, SeguroProporcional, DespAcessoriaProporcional;

  TDecimal ValorTotal, BaseIcms, ValorIcms, BasePis, ValorPis, BaseCofins, ValorCofins, ValorTotalImpostos;
};

// The invoice's and the store's values an item's taxes read.
struct TContextoItem {
  TDateTime DataEmissao = 0;
  int TipoCalculoIcms = 0;
  bool SimplesNacional = false;
  bool AbateIcmsBasePisCofins = false;
  bool DespesasNaBasePisCofins = false;
};

// The total (quantity x price to the cent), the ICMS of an item with a
// product, PIS and COFINS by rate (calculation kinds 1 and 3) or per unit,
// and the tax transparency of invoices from 01/06/2013 that bill the item.
void CalculaItem(TItemServico& Item, const TContextoItem& Contexto);

// The header discount over the items in the total by their values; the
// last of them takes the rest, the others get nothing.
void RateiaDescontoItens(std::vector<TItemServico>& Itens, const TDecimal& Desconto);

struct TSomasServico {
  TDecimal Servicos, BaseInss, BaseIcms, Icms, Pis, Cofins, Impostos;
};
// Every item calculated and summed; PIS and COFINS of kinds 1 and 2 only.
TSomasServico SomaItens(std::vector<TItemServico>& Itens, const TContextoItem& Contexto);

struct TNotaServico {
  TDecimal PercentualIss;
  TDecimal PercPrimeiroDesconto, ValorPrimeiroDesconto, ValorSegundoDesconto, TotalMercadorias;
  TDecimal BaseIr;  // kept when no service is retained
  bool PessoaJuridica = false;
  int Pais = 0;  // 1: the home country
  bool IrCumulativo = false;
  RegrasTotaisNota::TOperacaoRetencoes Operacao;
  bool RetemIss = false;
  RegrasTotaisNota::TLimitesRetencao Limites;
};

struct TTotaisServico {
  TDecimal ValorServico, ValorPrimeiroDesconto, ValorTotalDesconto;
  RegrasTotaisNota::TRetencoesNota Retencoes;
  TDecimal BaseIcms, TotalIcms, ValorPisServico, ValorCofinsServico, ValorTotalImpostos;
  TDecimal TotalNotaSaida;
};

// The header's totals: services, discount and its shares, ISS (none for a
// client abroad), the retentions of a company client of the home country,
// the sums of the items and the total less the discount and what the
// client withholds (the ISS only where the operation withholds it).
// Anteriores is the client's earlier invoices, asked only when a rule reads them.
TTotaisServico RecalculaTotais(const TNotaServico& Nota, std::vector<TItemServico>& Itens,
                               const TContextoItem& Contexto,
                               const std::function<RegrasTotaisNota::TRetencoesAnteriores()>& Anteriores);

}  // namespace RegrasNotaServico
