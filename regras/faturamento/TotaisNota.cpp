#include "regras/faturamento/TotaisNota.h"

#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/vendas/TotaisPedido.h"

namespace RegrasTotaisNota {

namespace {

namespace RPV = RegrasPedidoVenda;

// The share of the INSS base deducted as transport vouchers and equipment.
constexpr long double ParcelaDeducoesInss = 0.2L;
constexpr long double ParteVTDeducoesInss = 0.7L;
constexpr long double ParteEquiptosDeducoesInss = 0.3L;

void RetemInss(TRetencoesNota& R, const TEntradaRetencoes& E) {
  const double Percentual = E.Operacao.PercentualInss;
  if (Percentual == 0) return;
  if (E.Operacao.AbateEquiptosVT) {
    R.VTServico = Arredonda(2, E.BaseInssItens * ParcelaDeducoesInss * ParteVTDeducoesInss);
    R.EquiptosServico = Arredonda(2, E.BaseInssItens * ParcelaDeducoesInss * ParteEquiptosDeducoesInss);
  }
  R.BaseInss = E.BaseInssItens - R.VTServico - R.EquiptosServico;
  R.Inss = Arredonda(2, R.BaseInss * Percentual / 100);
  if (R.Inss <= LimiteRetencaoInss) R.BaseInss = R.Inss = R.VTServico = R.EquiptosServico = 0;
}

void RetemIr(TRetencoesNota& R, const TEntradaRetencoes& E, const TRetencoesAnteriores& A) {
  const double Percentual = E.Operacao.PercentualIr;
  if (E.IrCumulativo) {
    R.BaseIr = A.Base + E.Servicos;
    R.Ir = Percentual * R.BaseIr / 100 - A.Ir;
  } else {
    R.BaseIr = E.Servicos;
    R.Ir = Percentual * E.Servicos / 100;
  }
  if (R.Ir <= RPV::LimiteRetencaoServicos) R.Ir = 0;
}

// PIS, COFINS and CSLL always over the cumulative base.
void RetemPisCofinsCsll(TRetencoesNota& R, const TEntradaRetencoes& E, const TRetencoesAnteriores& A) {
  const long double Base = A.Base + E.Servicos;
  if (E.DataEmissao <= RPV::FimPisoRetencaoPisCofinsCsll() && Base <= RPV::PisoRetencaoPisCofinsCsll) return;
  R.Pis = E.Operacao.PercentualPis * Base / 100 - A.Pis;
  R.Cofins = E.Operacao.PercentualCofins * Base / 100 - A.Cofins;
  R.Csll = E.Operacao.PercentualCsll * Base / 100 - A.Csll;
  R.OutrosImpServ = R.Pis + R.Cofins + R.Csll;
  if (R.OutrosImpServ <= RPV::LimiteRetencaoServicos) R.Pis = R.Cofins = R.Csll = R.OutrosImpServ = 0;
}

TDecimal Dec(long double Valor) { return TDecimal::DeDuplo(static_cast<double>(Valor), 6); }

}  // namespace

void SomaItemNota(TSomasNota& S, const TItemSoma& I) {
  S.Impostos += Dec(I.ValorTotalImpostos);
  S.MaoObra += Dec(I.ValorMaoObraBenef);
  S.MatPrima += Dec(I.ValorMatPrimaBenef);
  if (I.Servico) {
    S.Servicos += Dec(I.ValorTotal);
    S.PisServico += Dec(I.ValorPis);
    S.CofinsServico += Dec(I.ValorCofins);
    if (I.TributadoInss) S.BaseInssItens += Dec(I.ValorTotal);
    return;
  }
  S.Produtos += Dec(I.ValorTotal);
  S.PesoBruto += Dec(I.PesoBruto);
  S.PesoLiquido += Dec(I.PesoLiquido);
  if (!I.IncorporaNoTotal) return;
  S.Mercadorias += Dec(I.ValorTotal);
  S.II += Dec(I.ValorII);
  S.BaseIcms += Dec(I.BaseIcms);
  S.Icms += Dec(I.ValorIcms);
  S.IcmsZFM += Dec(I.ValorIcmsZFM);
  S.IcmsSimples += Dec(I.ValorIcmsSimples);
  S.BaseIcmsST += Dec(I.BaseIcmsST);
  S.IcmsST += Dec(I.ValorIcmsST);
  S.BaseFCPST += Dec(I.BaseFCPST);
  S.FCPST += Dec(I.ValorFCPST);
  S.FCPSTAnterior += Dec(I.ValorFCPSTAnterior);
  S.BaseIpi += Dec(I.BaseIpi);
  S.Ipi += Dec(I.ValorIpi);
  S.IpiDevolvido += Dec(I.ValorIpiDevolvido);
  S.PisZFM += Dec(I.ValorPisZFM);
  S.CofinsZFM += Dec(I.ValorCofinsZFM);
  S.Quantidade += Dec(I.Quantidade);
  S.IcmsUFDestino += Dec(I.IcmsUFDestino);
  S.IcmsUFRemetente += Dec(I.IcmsUFRemetente);
  S.FCPUFDestino += Dec(I.FCPUFDestino);
  if (I.TipoCalculoPisCofins == 1 || I.TipoCalculoPisCofins == 2) {
    S.PisMercadorias += Dec(I.ValorPis);
    S.CofinsMercadorias += Dec(I.ValorCofins);
  }
}

TRetencoesNota RetencoesNota(const TEntradaRetencoes& E, const std::function<TRetencoesAnteriores()>& Anteriores) {
  TRetencoesNota R;
  R.BaseIr = E.BaseIrAtual;
  if (E.Servicos == 0) return R;
  R.Iss = E.PercentualIss * E.Servicos / 100;
  if (!E.PessoaJuridica || E.Pais != 1) return R;
  RetemInss(R, E);
  const TRetencoesAnteriores A = Anteriores();
  RetemIr(R, E, A);
  RetemPisCofinsCsll(R, E, A);
  return R;
}

TDecimal TotalNotaSaida(const TEntradaTotal& E) {
  TDecimal Total;
  if (E.OperacaoImportacao) {
    for (double V : {E.TotalMercadorias, E.ValorFrete, E.ValorSeguro, E.ValorDespAcessoria, E.DespesasAduaneiras,
                     E.TotalIcms, E.TotalIpi, E.ValorPisMercadorias, E.ValorCofinsMercadorias,
                     E.UsaValorUnitarioCIF ? 0 : E.ValorII, E.ValorAFRMM})
      Total += Dec(V);
    return Total.ComEscala(2);
  }
  Total = E.Mercadorias + E.Servicos;
  for (double V : {E.ValorFrete, E.ValorSeguro, E.ValorDespAcessoria, E.TotalIpi, E.ValorIcmsSubstTrib, E.ValorFCPST,
                   E.ValorIpiDevolvido})
    Total += Dec(V);
  for (double V : {E.ValorIcmsZFM, E.ValorPisZFM, E.ValorCofinsZFM, E.ValorTotalDesconto}) Total -= Dec(V);
  return Total.ComEscala(2);
}

TDecimal TotalRetido(const TRetidoNota& R) {
  TDecimal Total;
  for (double V : {R.Ir, R.Inss, R.RetemIss ? R.Iss : 0, R.OutrosImpServ}) Total += Dec(V);
  return Total.ComEscala(2);
}

}  // namespace RegrasTotaisNota
