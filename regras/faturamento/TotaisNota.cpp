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

}  // namespace

void SomaItemNota(TSomasNota& S, const TItemSoma& I) {
  S.Impostos += I.ValorTotalImpostos;
  S.MaoObra += I.ValorMaoObraBenef;
  S.MatPrima += I.ValorMatPrimaBenef;
  if (I.Servico) {
    S.Servicos += I.ValorTotal;
    S.PisServico += I.ValorPis;
    S.CofinsServico += I.ValorCofins;
    if (I.TributadoInss) S.BaseInssItens += I.ValorTotal;
    return;
  }
  S.Produtos += I.ValorTotal;
  S.PesoBruto += I.PesoBruto;
  S.PesoLiquido += I.PesoLiquido;
  if (!I.IncorporaNoTotal) return;
  S.Mercadorias += I.ValorTotal;
  S.II += I.ValorII;
  S.BaseIcms += I.BaseIcms;
  S.Icms += I.ValorIcms;
  S.IcmsZFM += I.ValorIcmsZFM;
  S.IcmsSimples += I.ValorIcmsSimples;
  S.BaseIcmsST += I.BaseIcmsST;
  S.IcmsST += I.ValorIcmsST;
  S.BaseFCPST += I.BaseFCPST;
  S.FCPST += I.ValorFCPST;
  S.FCPSTAnterior += I.ValorFCPSTAnterior;
  S.BaseIpi += I.BaseIpi;
  S.Ipi += I.ValorIpi;
  S.IpiDevolvido += I.ValorIpiDevolvido;
  S.PisZFM += I.ValorPisZFM;
  S.CofinsZFM += I.ValorCofinsZFM;
  S.Quantidade += I.Quantidade;
  S.IcmsUFDestino += I.IcmsUFDestino;
  S.IcmsUFRemetente += I.IcmsUFRemetente;
  S.FCPUFDestino += I.FCPUFDestino;
  if (I.TipoCalculoPisCofins == 1 || I.TipoCalculoPisCofins == 2) {
    S.PisMercadorias += I.ValorPis;
    S.CofinsMercadorias += I.ValorCofins;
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

long double TotalNotaSaida(const TEntradaTotal& E) {
  if (E.OperacaoImportacao)
    return static_cast<long double>(E.TotalMercadorias) + E.ValorFrete + E.ValorSeguro + E.ValorDespAcessoria +
           E.DespesasAduaneiras + E.TotalIcms + E.TotalIpi + E.ValorPisMercadorias + E.ValorCofinsMercadorias +
           (E.UsaValorUnitarioCIF ? 0 : E.ValorII) + E.ValorAFRMM;
  return E.Mercadorias + E.Servicos - E.ValorIcmsZFM - E.ValorPisZFM - E.ValorCofinsZFM - E.ValorTotalDesconto +
         E.ValorFrete + E.ValorSeguro + E.ValorDespAcessoria + E.TotalIpi + E.ValorIcmsSubstTrib + E.ValorFCPST +
         E.ValorIpiDevolvido + (E.TipoCalculoIcms == 8 ? E.TotalIcms : 0) - E.ValorIrRetido - E.ValorInss -
         (E.RetemIss ? E.ValorIss : 0) - E.ValorOutrosImpServ;
}

}  // namespace RegrasTotaisNota
