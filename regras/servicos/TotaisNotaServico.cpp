/*
 * Calculates the taxes of each service item and, from their sums, the note's discount,
 * withholdings and final amount. RecalculaTotais drives it and passes over the items twice: the
 * first pass yields the item totals on which the discount is computed and apportioned, the second
 * redoes the taxes with each item's share of it. The items are changed in place, so after the call
 * they hold the figures behind the returned totals.
 */
#include "regras/servicos/TotaisNotaServico.h"

#include "regras/impostos/LibImpostos.h"
#include "regras/vendas/TotaisPedido.h"

namespace RegrasNotaServico {

namespace {

namespace RTN = RegrasTotaisNota;

constexpr int CasasValorServico = 2;

TDateTime InicioTransparencia() { return EncodeDate(2013, 6, 1); }

}  // namespace

void CalculaItem(TItemServico& I, const TContextoItem& C) {
  I.ValorTotal = TDecimal::Produto(I.Quantidade, I.ValorUnitario, CasasValorServico);
  // ICMS comes before PIS and COFINS because their base receives ValorIcms. The PIS and COFINS
  // values passed here are therefore those the item held on entry.
  if (I.TemProduto) {
    I.BaseIcms = CalculaBaseIcms(I.SituacaoIcms, false, false, false, C.SimplesNacional, C.TipoCalculoIcms,
                                 I.ValorTotal, I.FreteProporcional, I.SeguroProporcional, I.DespAcessoriaProporcional,
                                 TDecimal(), TDecimal(), TDecimal(), TDecimal(), I.ValorPis, I.ValorCofins,
                                 I.ReducaoIcms, I.DescontoProporcional, I.AliquotaIcms, false);
    I.ValorIcms = CalculaValorIcms(I.BaseIcms, I.AliquotaIcms);
  }
  // Types 1 and 3 go by rate over a base; the others go by quantity times a unit amount, with the
  // bases zeroed.
  const bool PorAliquota = I.TipoCalculoPisCofins == 1 || I.TipoCalculoPisCofins == 3;
  const auto Base = [&](int Situacao) {
    return CalculaBasePisCofins(Situacao, false, false, C.DespesasNaBasePisCofins, I.ValorTotal, I.FreteProporcional,
                                I.SeguroProporcional, I.DespAcessoriaProporcional, I.DescontoProporcional, TDecimal(),
                                C.AbateIcmsBasePisCofins, I.ValorIcms);
  };
  if (PorAliquota) {
    I.BasePis = Base(I.SituacaoPis);
    I.ValorPis = CalculaValorPis(I.BasePis, I.AliquotaPis);
    I.BaseCofins = Base(I.SituacaoCofins);
    I.ValorCofins = CalculaValorCofins(I.BaseCofins, I.AliquotaCofins);
  } else {
    I.BasePis = I.BaseCofins = TDecimal();
    I.ValorPis = CalculaValorPisPorUnidade(I.Quantidade, I.ValorUnitarioPis);
    I.ValorCofins = CalculaValorCofinsPorUnidade(I.Quantidade, I.ValorUnitarioCofins);
  }
  // The tax estimate is zero unless all three conditions hold. At 10 percent, an item of 200.00
  // with a 20.00 discount share gives 18.00.
  const bool Transparencia =
      C.DataEmissao >= InicioTransparencia() && I.Faturamento && !I.PercentualTotalImpostos.EhZero();
  I.ValorTotalImpostos = Transparencia ? TDecimal::Percentual(I.PercentualTotalImpostos,
                                                              I.ValorTotal - I.DescontoProporcional, CasasValorServico)
                                       : TDecimal();
}

// Needs ValorTotal already calculated, as it is the weight. Both lists get an entry for every
// item, excluded ones too, so that the shares match the items by index.
void RateiaDescontoItens(std::vector<TItemServico>& Itens, const TDecimal& Desconto) {
  std::vector<TDecimal> Valores;
  std::vector<bool> Incluidos;
  for (const TItemServico& I : Itens) {
    Valores.push_back(I.ValorTotal);
    Incluidos.push_back(I.IncorporaNoTotal);
  }
  const std::vector<TDecimal> Partes = RegrasPedidoVenda::RateiaPorPeso(Valores, Incluidos, Desconto);
  for (size_t K = 0; K < Itens.size(); ++K) Itens[K].DescontoProporcional = Partes[K];
}

TSomasServico SomaItens(std::vector<TItemServico>& Itens, const TContextoItem& Contexto) {
  TSomasServico S;
  for (TItemServico& I : Itens) {
    CalculaItem(I, Contexto);
    S.Servicos += I.ValorTotal;
    // The INSS base takes the item's full total, before its discount share.
    if (I.TributadoInss) S.BaseInss += I.ValorTotal;
    S.BaseIcms += I.BaseIcms;
    S.Icms += I.ValorIcms;
    // Not the same pair as in CalculaItem: type 2 is added though computed by unit, while type 3
    // is computed by rate but left out of the note's sums.
    if (I.TipoCalculoPisCofins == 1 || I.TipoCalculoPisCofins == 2) {
      S.Pis += I.ValorPis;
      S.Cofins += I.ValorCofins;
    }
    S.Impostos += I.ValorTotalImpostos;
  }
  return S;
}

TTotaisServico RecalculaTotais(const TNotaServico& Nota, std::vector<TItemServico>& Itens,
                               const TContextoItem& Contexto,
                               const std::function<RTN::TRetencoesAnteriores()>& Anteriores) {
  TTotaisServico T;
  // Only the service sum is kept from this pass: it depends on quantity and unit value alone,
  // whereas the taxes still reflect the items' earlier discount shares.
  T.ValorServico = SomaItens(Itens, Contexto).Servicos;
  // The percentage also covers the goods: 5 percent with services of 800.00 and goods of 200.00
  // gives 50.00. The second discount is always an amount.
  T.ValorPrimeiroDesconto =
      Nota.PercPrimeiroDesconto.EhZero()
          ? Nota.ValorPrimeiroDesconto
          : TDecimal::Percentual(Nota.PercPrimeiroDesconto, T.ValorServico + Nota.TotalMercadorias, CasasValorServico);
  T.ValorTotalDesconto = T.ValorPrimeiroDesconto + Nota.ValorSegundoDesconto;
  RateiaDescontoItens(Itens, T.ValorTotalDesconto);
  // Must follow the apportionment, or the bases would ignore the new discount.
  const TSomasServico S = SomaItens(Itens, Contexto);
  T.Retencoes = RTN::RetencoesNota({.Servicos = S.Servicos,
                                    .BaseInssItens = S.BaseInss,
                                    .PercentualIss = Nota.PercentualIss,
                                    .PessoaJuridica = Nota.PessoaJuridica,
                                    .Pais = Nota.Pais,
                                    .DataEmissao = Contexto.DataEmissao,
                                    .IrCumulativo = Nota.IrCumulativo,
                                    .Operacao = Nota.Operacao,
                                    .BaseIrAtual = Nota.BaseIr,
                                    .Limites = Nota.Limites,
                                    .SemIssNoExterior = true},
                                   Anteriores);
  T.BaseIcms = S.BaseIcms.ComEscala(CasasValorServico);
  T.TotalIcms = S.Icms.ComEscala(CasasValorServico);
  T.ValorPisServico = S.Pis.ComEscala(CasasValorServico);
  T.ValorCofinsServico = S.Cofins.ComEscala(CasasValorServico);
  T.ValorTotalImpostos = S.Impostos.ComEscala(CasasValorServico);
  // Only a company client of the home country withholds the ISS.
  const RTN::TRetencoesNota& R = T.Retencoes;
  const bool IssRetido = Nota.RetemIss && Nota.PessoaJuridica && Nota.Pais == 1;
  // With services of 1000.00, a discount of 100.00, IR of 15.00, ISS of 20.00 and the rest zero,
  // the note comes to 865.00, or 885.00 when the ISS is not withheld.
  T.TotalNotaSaida =
      (T.ValorServico - T.ValorTotalDesconto - R.Ir - R.Inss - R.OutrosImpServ - (IssRetido ? R.Iss : TDecimal()))
          .ComEscala(CasasValorServico);
  return T;
}

}  // namespace RegrasNotaServico
