#pragma once
// An incoming invoice's totals without a window: the sums of its items, the
// header's discount, freight, insurance and other expenses spread over the
// items, the tax totals, the invoice total and the financial value the
// payable title follows. Exact decimals; each share and the discount of a
// percentage rounded once to the cent, the last item taking what the others
// left.
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasTotaisNotaEntrada {

// An item as the totals read it; the four shares are written back.
struct TItemTotais {
  bool Servico = false;  // product type 10
  bool IncorporaNoTotal = false;
  bool GeraFinanceiro = false;
  TDecimal ValorTotal, PesoBruto, PesoLiquido;
  TDecimal BaseIcms, ValorIcms, BaseIcmsSubstTrib, ValorIcmsSubstTrib, BaseFCPST, ValorFCPST;
  TDecimal BaseIpi, ValorIpi, ValorPis, ValorCofins;
  TDecimal DescontoProporcional, FreteProporcional, SeguroProporcional, DespAcessoriaProporcional;
};

struct TSomasItensEntrada {
  TDecimal Servicos, Mercadorias, PesoBruto, PesoLiquido;
  TDecimal BaseIcms, Icms, BaseIcmsST, IcmsST, BaseFCPST, FCPST, BaseIpi, Ipi, Pis, Cofins;
};
// A service adds only its total; other goods add their weights and, when
// they enter the total, their total and taxes.
TSomasItensEntrada SomaItensEntrada(const std::vector<TItemTotais>& Itens);

// Items in their order: each item of the goods total its share of the
// discount by its total over the goods, the last of them the rest; services
// and items outside the total 0, and all 0 when the goods total 0.
void RateiaDesconto(std::vector<TItemTotais>& Itens, const TDecimal& Desconto, const TDecimal& Mercadorias);
// Freight over every item by gross weight (1 for an item without), the last
// item the rest; insurance and other expenses as the discount is; all 0 when
// the goods total 0.
void RateiaFreteSeguroDespesas(std::vector<TItemTotais>& Itens, const TDecimal& Frete, const TDecimal& Seguro,
                               const TDecimal& Despesas, const TDecimal& Mercadorias);

// The header's values the totals read.
struct TCabecalhoTotais {
  TDecimal PercDesconto, ValorDesconto, ValorFrete, ValorSeguro, ValorDespAcessoria;
  TDecimal ValorIss, ValorIr, ValorInss, ValorOutrosImpServ;
  TDecimal BaseIcmsSubTribut, ValorIcmsSubTribut;  // kept when SubstTribPorTotais
  TDecimal TotalPesoBruto, TotalPesoLiquido;       // kept unless summed
  bool SubstTribPorTotais = false;
  bool RetemIss = false;  // the operation's
  int TipoCalculoIcms = 0;
  bool SomaPesoBruto = true, SomaPesoLiquido = true;
};

struct TTotaisEntrada {
  TDecimal ValorServico, ValorMercadorias, ValorDesconto;
  TDecimal BaseIcms, TotalIcms, BaseIcmsSubTribut, ValorIcmsSubTribut, BaseFCPST, ValorFCPST;
  TDecimal BaseIpi, TotalIpi, ValorPisMercadorias, ValorCofinsMercadorias;
  TDecimal TotalPesoBruto, TotalPesoLiquido;
  TDecimal ValorTotal;
};

// The ICMS calculation type whose ICMS enters the invoice total.
inline constexpr int TipoCalculoIcmsNoTotal = 8;
// The types whose weight change recomputes the totals.
inline bool PesoRecalculaTotais(int TipoCalculoIcms) {
  return TipoCalculoIcms == 1 || TipoCalculoIcms == 2 || TipoCalculoIcms == 6;
}

// The discount of a percentage, the shares written into the items, the tax
// totals of the items and the invoice total.
TTotaisEntrada CalculaTotaisNota(const TCabecalhoTotais& Nota, std::vector<TItemTotais>& Itens);

// Leaving a header weight: summed again from the items unless it was
// changed to a value other than 0.
bool PesoVoltaASomar(const TDecimal& AoEntrar, const TDecimal& Atual);

// What the title is worth: the items that make a title plus what the
// invoice's total holds beyond its goods and services.
TDecimal ValorFinanceiro(const std::vector<TItemTotais>& Itens, const TDecimal& ValorTotal,
                         const TDecimal& ValorMercadorias, const TDecimal& ValorServico);

// An item as the cost-centre apportionment reads it.
struct TItemCentroCusto {
  int CentroCusto = 0;  // 0: none
  bool IncorporaNoTotal = false;
  TDecimal ValorTotal, ValorIpi, ValorIcmsSubstTrib, Frete, Seguro, Despesas, Desconto;
};
struct TLinhaCentroCusto {
  int CentroCusto = 0;
  TDecimal Percentual;  // 6 decimals
  TDecimal Valor;       // 2 decimals
};
// One line per cost centre of the items entering the total, in the order of
// the centres: its items' total with IPI, ST and shares less the discount,
// over the invoice's total, as a percentage at 6 decimals and its value of
// the title's total at 2; the last centre takes what the others left of
// 100 % and of the title. None without a title's or an invoice's total.
std::vector<TLinhaCentroCusto> RateiaCentroCustoPorItens(const std::vector<TItemCentroCusto>& Itens,
                                                         const TDecimal& TotalNota, const TDecimal& TotalTitulo);

}  // namespace RegrasTotaisNotaEntrada
