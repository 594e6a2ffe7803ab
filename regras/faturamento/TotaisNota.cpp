#include "regras/faturamento/TotaisNota.h"

#include <algorithm>
#include <optional>

namespace RegrasTotaisNota {

namespace {

constexpr int CasasValor = 2;

// Taxa % of Base with every decimal of the product.
TDecimal PercentualExato(const TDecimal& Taxa, const TDecimal& Base) {
  return TDecimal::Percentual(Taxa, Base, std::min(Taxa.Escala() + Base.Escala() + 2, TDecimal::EscalaMaxima));
}

// A fifth of the INSS base is deducted, 70 % of it as transport vouchers and
// 30 % as equipment.
void RetemInss(TRetencoesNota& R, const TEntradaRetencoes& E) {
  const TDecimal& Percentual = E.Operacao.PercentualInss;
  if (Percentual.EhZero()) return;
  if (E.Operacao.AbateEquiptosVT) {
    const TDecimal Deducoes = TDecimal::Produto(E.BaseInssItens, TDecimal(2, 1), E.BaseInssItens.Escala() + 1);
    R.VTServico = TDecimal::Produto(Deducoes, TDecimal(7, 1), CasasValor);
    R.EquiptosServico = TDecimal::Produto(Deducoes, TDecimal(3, 1), CasasValor);
  }
  const TDecimal Base = E.BaseInssItens - R.VTServico - R.EquiptosServico;
  const TDecimal Inss = PercentualExato(Percentual, Base);
  R.BaseInss = Base.ComEscala(CasasValor);
  R.Inss = Inss.ComEscala(CasasValor);
  if (E.Limites.Inss.Dispensa(Inss)) R.BaseInss = R.Inss = R.VTServico = R.EquiptosServico = TDecimal();
}

// The earlier invoices asked once, and only by the rule that reads them.
class TAnteriores {
public:
  explicit TAnteriores(const std::function<TRetencoesAnteriores()>& Consulta) : Consulta_(Consulta) {}
  const TRetencoesAnteriores& operator()() {
    if (!Valor_) Valor_ = Consulta_();
    return *Valor_;
  }

private:
  const std::function<TRetencoesAnteriores()>& Consulta_;
  std::optional<TRetencoesAnteriores> Valor_;
};

void RetemIr(TRetencoesNota& R, const TEntradaRetencoes& E, TAnteriores& Anteriores) {
  const TRetencoesAnteriores A = E.IrCumulativo ? Anteriores() : TRetencoesAnteriores{};
  const TDecimal Base = A.Base + E.Servicos;
  const TDecimal Ir = PercentualExato(E.Operacao.PercentualIr, Base) - A.Ir;
  R.BaseIr = Base.ComEscala(CasasValor);
  R.Ir = E.Limites.Ir.Dispensa(Ir) ? TDecimal() : Ir.ComEscala(CasasValor);
}

void RetemPisCofinsCsll(TRetencoesNota& R, const TEntradaRetencoes& E, TAnteriores& Anteriores) {
  const TLimitesRetencao& L = E.Limites;
  const bool PisoMensal = E.DataEmissao < L.InicioRetencaoPorNota;
  const TRetencoesAnteriores A = PisoMensal || L.AcumulaRetencoesMes ? Anteriores() : TRetencoesAnteriores{};
  const TDecimal Base = A.Base + E.Servicos;
  if (PisoMensal && Base <= L.PisoMensalPisCofinsCsll) return;
  const TDecimal Pis = PercentualExato(E.Operacao.PercentualPis, Base) - A.Pis;
  const TDecimal Cofins = PercentualExato(E.Operacao.PercentualCofins, Base) - A.Cofins;
  const TDecimal Csll = PercentualExato(E.Operacao.PercentualCsll, Base) - A.Csll;
  const TDecimal Outros = Pis + Cofins + Csll;
  if (L.PisCofinsCsll.Dispensa(Outros)) return;
  R.Pis = Pis.ComEscala(CasasValor);
  R.Cofins = Cofins.ComEscala(CasasValor);
  R.Csll = Csll.ComEscala(CasasValor);
  R.OutrosImpServ = R.Pis + R.Cofins + R.Csll;  // what the client withholds: the three as written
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

TLimitesRetencao LimitesRetencaoMensais() {
  TLimitesRetencao L;
  L.Inss = {TDecimal(2900, 2), TLimiteRetencao::NaoMaiorQue};
  L.InicioRetencaoPorNota = EncodeDate(2015, 6, 23);
  L.AcumulaRetencoesMes = true;
  return L;
}

TRetencoesNota RetencoesNota(const TEntradaRetencoes& E, const std::function<TRetencoesAnteriores()>& Anteriores) {
  TRetencoesNota R;
  R.BaseIr = E.BaseIrAtual.ComEscala(CasasValor);
  if (E.Servicos.EhZero()) return R;
  if (E.Pais == 1 || !E.SemIssNoExterior) R.Iss = TDecimal::Percentual(E.PercentualIss, E.Servicos, CasasValor);
  if (!E.PessoaJuridica || E.Pais != 1) return R;
  RetemInss(R, E);
  TAnteriores A(Anteriores);
  RetemIr(R, E, A);
  RetemPisCofinsCsll(R, E, A);
  return R;
}

TDecimal TotalNotaSaida(const TEntradaTotal& E) {
  TDecimal Total;
  if (E.OperacaoImportacao) {
    for (const TDecimal* V :
         {&E.TotalMercadorias, &E.ValorFrete, &E.ValorSeguro, &E.ValorDespAcessoria, &E.DespesasAduaneiras,
          &E.TotalIcms, &E.TotalIpi, &E.ValorPisMercadorias, &E.ValorCofinsMercadorias, &E.ValorAFRMM})
      Total += *V;
    if (!E.UsaValorUnitarioCIF) Total += E.ValorII;
    return Total.ComEscala(2);
  }
  Total = E.Mercadorias + E.Servicos;
  for (const TDecimal* V : {&E.ValorFrete, &E.ValorSeguro, &E.ValorDespAcessoria, &E.TotalIpi, &E.ValorIcmsSubstTrib,
                            &E.ValorFCPST, &E.ValorIpiDevolvido})
    Total += *V;
  for (const TDecimal* V : {&E.ValorIcmsZFM, &E.ValorPisZFM, &E.ValorCofinsZFM, &E.ValorTotalDesconto}) Total -= *V;
  return Total.ComEscala(2);
}

TDecimal TotalRetido(const TRetidoNota& R) {
  TDecimal Total = R.Ir + R.Inss + R.OutrosImpServ;
  if (R.RetemIss) Total += R.Iss;
  return Total.ComEscala(2);
}

}  // namespace RegrasTotaisNota
