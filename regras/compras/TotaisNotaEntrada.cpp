/*
 * Sums an incoming invoice's items, spreads the header's amounts over them and builds the invoice
 * total; it also derives the title's value and its cost-centre lines. CalculaTotaisNota sums the
 * items first, because the goods total is the divisor of the spreading, then writes the shares
 * into the caller's items and fills the totals. ValorFinanceiro and RateiaCentroCustoPorItens are
 * separate steps working on amounts passed to them. In both kinds of apportionment the last
 * participant takes the remainder, so the parts add up to the amount whenever something is spread.
 */
#include "regras/compras/TotaisNotaEntrada.h"

#include <map>

namespace RegrasTotaisNotaEntrada {

namespace {

// The share of Valor of each item that takes part, by its weight over
// Total, to the cent; the last one taking part the rest; the others 0.
template <typename Participa, typename Peso>
void RateiaEntrada(std::vector<TItemTotais>& Itens, TDecimal TItemTotais::*Parte, const TDecimal& Valor,
                   const TDecimal& Total, Participa Toma, Peso PesoDe) {
  // The size of the list stands for "no item takes part". The first pass clears old shares, even
  // when nothing is spread, and finds who takes the remainder; a zero Total leaves nobody, which
  // also avoids dividing by it.
  size_t Ultimo = Itens.size();
  for (size_t N = 0; N < Itens.size(); ++N) {
    Itens[N].*Parte = TDecimal(0, 2);
    if (!Total.EhZero() && Toma(Itens[N])) Ultimo = N;
  }
  if (Ultimo == Itens.size()) return;
  TDecimal Dado;
  for (size_t N = 0; N < Ultimo; ++N)
    if (TItemTotais& I = Itens[N]; Toma(I)) {
      // 10.00 over three items of 100 with Total 300 gives 3.33 and 3.33 here, and 3.34 to the
      // last one below.
      I.*Parte = TDecimal::Proporcao(Valor, PesoDe(I), Total, 2);
      Dado += I.*Parte;
    }
  if (Ultimo < Itens.size()) Itens[Ultimo].*Parte = (Valor - Dado).ComEscala(2);
}

bool EntraNasMercadorias(const TItemTotais& I) { return !I.Servico && I.IncorporaNoTotal; }
bool TodoItem(const TItemTotais&) { return true; }
TDecimal ValorDoItem(const TItemTotais& I) { return I.ValorTotal; }

// Items without weight count as 1, so they still carry some freight and a list with no weights at
// all is split evenly.
TDecimal PesoFrete(const TItemTotais& I) { return I.PesoBruto.EhZero() ? TDecimal(1, 0) : I.PesoBruto; }

}  // namespace

TSomasItensEntrada SomaItensEntrada(const std::vector<TItemTotais>& Itens) {
  TSomasItensEntrada S;
  for (const TItemTotais& I : Itens) {
    if (I.Servico) {
      // A service leaves here, so its weights and taxes never reach the sums.
      S.Servicos += I.ValorTotal;
      continue;
    }
    S.PesoBruto += I.PesoBruto;
    S.PesoLiquido += I.PesoLiquido;
    // Goods outside the invoice total have already added their weights, but add no value or tax.
    if (!I.IncorporaNoTotal) continue;
    S.Mercadorias += I.ValorTotal;
    S.BaseIcms += I.BaseIcms;
    S.Icms += I.ValorIcms;
    S.BaseIcmsST += I.BaseIcmsSubstTrib;
    S.IcmsST += I.ValorIcmsSubstTrib;
    S.BaseFCPST += I.BaseFCPST;
    S.FCPST += I.ValorFCPST;
    S.BaseIpi += I.BaseIpi;
    S.Ipi += I.ValorIpi;
    S.Pis += I.ValorPis;
    S.Cofins += I.ValorCofins;
  }
  return S;
}

void RateiaDesconto(std::vector<TItemTotais>& Itens, const TDecimal& Desconto, const TDecimal& Mercadorias) {
  RateiaEntrada(Itens, &TItemTotais::DescontoProporcional, Desconto, Mercadorias, EntraNasMercadorias, ValorDoItem);
}

void RateiaFreteSeguroDespesas(std::vector<TItemTotais>& Itens, const TDecimal& Frete, const TDecimal& Seguro,
                               const TDecimal& Despesas, const TDecimal& Mercadorias) {
  TDecimal Pesos;
  // The divisor must be built with the same PesoFrete used for each share, or the remainder left
  // to the last item would be distorted. Services are included, as freight falls on them too.
  for (const TItemTotais& I : Itens) Pesos += PesoFrete(I);
  // A zero divisor is how RateiaEntrada is told to clear the freight when there are no goods.
  RateiaEntrada(Itens, &TItemTotais::FreteProporcional, Frete, Mercadorias.EhZero() ? TDecimal() : Pesos, TodoItem,
                PesoFrete);
  RateiaEntrada(Itens, &TItemTotais::SeguroProporcional, Seguro, Mercadorias, EntraNasMercadorias, ValorDoItem);
  RateiaEntrada(Itens, &TItemTotais::DespAcessoriaProporcional, Despesas, Mercadorias, EntraNasMercadorias,
                ValorDoItem);
}

TTotaisEntrada CalculaTotaisNota(const TCabecalhoTotais& Nota, std::vector<TItemTotais>& Itens) {
  TTotaisEntrada T;
  const TSomasItensEntrada Antes = SomaItensEntrada(Itens);
  T.ValorServico = Antes.Servicos;
  T.ValorMercadorias = Antes.Mercadorias;
  // A percentage other than zero overrides the typed discount. It applies to services and goods
  // together, while the shares fall on goods alone: 5 % of 800 in goods and 200 in services is
  // 50.00, all of it spread over the goods.
  T.ValorDesconto = Nota.PercDesconto.EhZero()
                        ? Nota.ValorDesconto
                        : TDecimal::Percentual(Nota.PercDesconto, T.ValorServico + T.ValorMercadorias, 2);
  RateiaDesconto(Itens, T.ValorDesconto, T.ValorMercadorias);
  RateiaFreteSeguroDespesas(Itens, Nota.ValorFrete, Nota.ValorSeguro, Nota.ValorDespAcessoria, T.ValorMercadorias);
  const TSomasItensEntrada S = SomaItensEntrada(Itens);
  T.TotalPesoBruto = Nota.SomaPesoBruto ? S.PesoBruto : Nota.TotalPesoBruto;
  T.TotalPesoLiquido = Nota.SomaPesoLiquido ? S.PesoLiquido : Nota.TotalPesoLiquido;
  T.TotalIcms = S.Icms;
  T.BaseIcms = S.BaseIcms;
  T.TotalIpi = S.Ipi;
  T.BaseIpi = S.BaseIpi;
  T.ValorPisMercadorias = S.Pis;
  T.ValorCofinsMercadorias = S.Cofins;
  T.BaseIcmsSubTribut = Nota.SubstTribPorTotais ? Nota.BaseIcmsSubTribut : S.BaseIcmsST;
  T.ValorIcmsSubTribut = Nota.SubstTribPorTotais ? Nota.ValorIcmsSubTribut : S.IcmsST;
  T.BaseFCPST = S.BaseFCPST;
  T.ValorFCPST = S.FCPST;
  // Header taxes are withheld and so subtracted, while IPI, ST and FCP-ST are added; rounding to
  // the cent comes only after the last term.
  TDecimal Total = T.ValorMercadorias + T.ValorServico - Nota.ValorIr - Nota.ValorInss - Nota.ValorOutrosImpServ -
                   T.ValorDesconto + Nota.ValorFrete + Nota.ValorSeguro + Nota.ValorDespAcessoria + T.TotalIpi +
                   T.ValorIcmsSubTribut + T.ValorFCPST;
  if (Nota.RetemIss) Total -= Nota.ValorIss;
  if (Nota.TipoCalculoIcms == TipoCalculoIcmsNoTotal) Total += T.TotalIcms;
  T.ValorTotal = Total.ComEscala(2);
  return T;
}

// Entering with 10 and leaving with 10 or 0 goes back to summing; leaving with 12 keeps the typed
// weight.
bool PesoVoltaASomar(const TDecimal& AoEntrar, const TDecimal& Atual) { return Atual == AoEntrar || Atual.EhZero(); }

TDecimal ValorFinanceiro(const std::vector<TItemTotais>& Itens, const TDecimal& ValorTotal,
                         const TDecimal& ValorMercadorias, const TDecimal& ValorServico) {
  // A total of 1100 over goods of 1000 leaves 100 of extras; with 600 in items that make a title,
  // the result is 700.
  TDecimal V = ValorTotal - ValorMercadorias - ValorServico;
  for (const TItemTotais& I : Itens)
    if (I.GeraFinanceiro) V += I.ValorTotal;
  return V;
}

std::vector<TLinhaCentroCusto> RateiaCentroCustoPorItens(const std::vector<TItemCentroCusto>& Itens,
                                                         const TDecimal& TotalNota, const TDecimal& TotalTitulo) {
  // The map orders the centres by key, so the one taking the remainder is the highest key,
  // whatever the order of the items.
  std::map<int, TDecimal> Somas;
  for (const TItemCentroCusto& I : Itens)
    if (I.CentroCusto != 0 && I.IncorporaNoTotal)
      Somas[I.CentroCusto] += I.ValorTotal + I.ValorIpi + I.ValorIcmsSubstTrib + I.Frete + I.Seguro + I.Despesas -
                              I.Desconto;
  std::vector<TLinhaCentroCusto> Linhas;
  const TDecimal Titulo = TotalTitulo.ComEscala(2);
  if (Somas.empty() || Titulo.EhZero() || TotalNota.EhZero()) return Linhas;
  const TDecimal Cem(100, 0);
  TDecimal Percentuais, Valores;
  size_t N = 0;
  for (const auto& [Centro, Soma] : Somas) {
    TLinhaCentroCusto L{.CentroCusto = Centro};
    // The last centre also absorbs the part of the invoice that belongs to no centre: with a
    // single centre it gets 100 % and the whole title.
    if (++N == Somas.size()) {
      L.Percentual = (Cem - Percentuais).ComEscala(6);
      L.Valor = (Titulo - Valores).ComEscala(2);
    } else {
      L.Percentual = TDecimal::Proporcao(Soma, Cem, TotalNota, 6);
      // The value follows the percentage already rounded, not the sum: 100 of an invoice of 300 is
      // 33.333333 %, and 33.33 of a title of 100.00.
      L.Valor = TDecimal::Proporcao(Titulo, L.Percentual, Cem, 2);
      Percentuais += L.Percentual;
      Valores += L.Valor;
    }
    Linhas.push_back(L);
  }
  return Linhas;
}

}  // namespace RegrasTotaisNotaEntrada
