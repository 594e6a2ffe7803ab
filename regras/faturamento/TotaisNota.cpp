/*
 * Adds up an invoice's items, works out the taxes withheld on its services and composes its total
 * in exact decimals. SomaItemNota and RetiraItemNota run through one template, so adding and
 * taking back follow the same conditions. RetencoesNota fills a single result step by step, INSS,
 * then IR, then PIS, COFINS and CSLL, and the last two steps share one deferred query of the
 * earlier invoices. Floors are compared with the exact tax, before it is rounded to cents.
 */
#include "regras/faturamento/TotaisNota.h"

#include <algorithm>
#include <optional>

namespace RegrasTotaisNota {

namespace {

constexpr int CasasValor = 2;

// Taxa % of Base with every decimal of the product.
TDecimal PercentualExato(const TDecimal& Taxa, const TDecimal& Base) {
  // Two decimals in each factor make four in the product, and dividing by 100 adds two more, hence
  // six; EscalaMaxima caps the result.
  return TDecimal::Percentual(Taxa, Base, std::min(Taxa.Escala() + Base.Escala() + 2, TDecimal::EscalaMaxima));
}

// A fifth of the INSS base is deducted, 70 % of it as transport vouchers and
// 30 % as equipment.
void RetemInss(TRetencoesNota& R, const TEntradaRetencoes& E) {
  const TDecimal& Percentual = E.Operacao.PercentualInss;
  // With no rate the INSS fields keep their zeros, the base included.
  if (Percentual.EhZero()) return;
  if (E.Operacao.AbateEquiptosVT) {
    // TDecimal(2, 1) is 0.2. A base of 1000.00 gives deductions of 200, split into 140 and 60, and
    // leaves 800 to be taxed. The extra decimal keeps the fifth exact.
    const TDecimal Deducoes = TDecimal::Produto(E.BaseInssItens, TDecimal(2, 1), E.BaseInssItens.Escala() + 1);
    R.VTServico = TDecimal::Produto(Deducoes, TDecimal(7, 1), CasasValor);
    R.EquiptosServico = TDecimal::Produto(Deducoes, TDecimal(3, 1), CasasValor);
  }
  const TDecimal Base = E.BaseInssItens - R.VTServico - R.EquiptosServico;
  const TDecimal Inss = PercentualExato(Percentual, Base);
  R.BaseInss = Base.ComEscala(CasasValor);
  R.Inss = Inss.ComEscala(CasasValor);
  // A waived INSS takes its base and both deductions with it, so the invoice shows none of them.
  if (E.Limites.Inss.Dispensa(Inss)) R.BaseInss = R.Inss = R.VTServico = R.EquiptosServico = TDecimal();
}

// The earlier invoices asked once, and only by the rule that reads them.
class TAnteriores {
public:
  // Only a reference to the function is kept, so the function must outlive this object.
  explicit TAnteriores(const std::function<TRetencoesAnteriores()>& Consulta) : Consulta_(Consulta) {}
  const TRetencoesAnteriores& operator()() {
    // The answer is stored even when its amounts are all zero, so a second reader does not repeat
    // the query.
    if (!Valor_) Valor_ = Consulta_();
    return *Valor_;
  }

private:
  const std::function<TRetencoesAnteriores()>& Consulta_;
  std::optional<TRetencoesAnteriores> Valor_;
};

void RetemIr(TRetencoesNota& R, const TEntradaRetencoes& E, TAnteriores& Anteriores) {
  // Zeros stand in for the earlier invoices when IR is not cumulative, which lets the same
  // formulas serve both cases.
  const TRetencoesAnteriores A = E.IrCumulativo ? Anteriores() : TRetencoesAnteriores{};
  const TDecimal Base = A.Base + E.Servicos;
  // The tax is worked on the whole base, less what was already withheld. At 1.5 % an earlier base
  // of 600 gives 9.00, waived by the default floor; 400 more bring the base to 1000 and the tax to
  // 15.00, all of it withheld now.
  const TDecimal Ir = PercentualExato(E.Operacao.PercentualIr, Base) - A.Ir;
  // Unlike the INSS base, this one is written even when the tax itself is waived.
  R.BaseIr = Base.ComEscala(CasasValor);
  R.Ir = E.Limites.Ir.Dispensa(Ir) ? TDecimal() : Ir.ComEscala(CasasValor);
}

void RetemPisCofinsCsll(TRetencoesNota& R, const TEntradaRetencoes& E, TAnteriores& Anteriores) {
  const TLimitesRetencao& L = E.Limites;
  const bool PisoMensal = E.DataEmissao < L.InicioRetencaoPorNota;
  const TRetencoesAnteriores A = PisoMensal || L.AcumulaRetencoesMes ? Anteriores() : TRetencoesAnteriores{};
  const TDecimal Base = A.Base + E.Servicos;
  // A base equal to the floor is still exempt, and the four fields stay at zero.
  if (PisoMensal && Base <= L.PisoMensalPisCofinsCsll) return;
  const TDecimal Pis = PercentualExato(E.Operacao.PercentualPis, Base) - A.Pis;
  const TDecimal Cofins = PercentualExato(E.Operacao.PercentualCofins, Base) - A.Cofins;
  const TDecimal Csll = PercentualExato(E.Operacao.PercentualCsll, Base) - A.Csll;
  const TDecimal Outros = Pis + Cofins + Csll;
  // The floor weighs the three together: 1000 at 0.65 %, 3 % and 1 % gives 46.50, so the PIS of
  // 6.50 is withheld although it is under 10.00 by itself.
  if (L.PisCofinsCsll.Dispensa(Outros)) return;
  R.Pis = Pis.ComEscala(CasasValor);
  R.Cofins = Cofins.ComEscala(CasasValor);
  R.Csll = Csll.ComEscala(CasasValor);
  R.OutrosImpServ = R.Pis + R.Cofins + R.Csll;  // what the client withholds: the three as written
}

// Op(sum, value) on every sum the item counts in.
template <typename TOp>
void AplicaItemNota(TSomasNota& S, const TItemSoma& I, TOp Op) {
  // These three sums take every item, before services and goods part ways.
  Op(S.Impostos, I.ValorTotalImpostos);
  Op(S.MaoObra, I.ValorMaoObraBenef);
  Op(S.MatPrima, I.ValorMatPrimaBenef);
  if (I.Servico) {
    Op(S.Servicos, I.ValorTotal);
    Op(S.PisServico, I.ValorPis);
    Op(S.CofinsServico, I.ValorCofins);
    if (I.TributadoInss) Op(S.BaseInssItens, I.ValorTotal);
    return;
  }
  Op(S.Produtos, I.ValorTotal);
  Op(S.PesoBruto, I.PesoBruto);
  Op(S.PesoLiquido, I.PesoLiquido);
  if (!I.IncorporaNoTotal) return;
  Op(S.Mercadorias, I.ValorTotal);
  Op(S.II, I.ValorII);
  Op(S.BaseIcms, I.BaseIcms);
  Op(S.Icms, I.ValorIcms);
  Op(S.IcmsZFM, I.ValorIcmsZFM);
  Op(S.IcmsSimples, I.ValorIcmsSimples);
  Op(S.BaseIcmsST, I.BaseIcmsST);
  Op(S.IcmsST, I.ValorIcmsST);
  Op(S.BaseFCPST, I.BaseFCPST);
  Op(S.FCPST, I.ValorFCPST);
  Op(S.FCPSTAnterior, I.ValorFCPSTAnterior);
  Op(S.BaseIpi, I.BaseIpi);
  Op(S.Ipi, I.ValorIpi);
  Op(S.IpiDevolvido, I.ValorIpiDevolvido);
  Op(S.PisZFM, I.ValorPisZFM);
  Op(S.CofinsZFM, I.ValorCofinsZFM);
  Op(S.Quantidade, I.Quantidade);
  Op(S.IcmsUFDestino, I.IcmsUFDestino);
  Op(S.IcmsUFRemetente, I.IcmsUFRemetente);
  Op(S.FCPUFDestino, I.FCPUFDestino);
  // Goods enter these two sums only with calculation type 1 or 2; the PIS and COFINS of services
  // are summed above without that test.
  if (I.TipoCalculoPisCofins == 1 || I.TipoCalculoPisCofins == 2) {
    Op(S.PisMercadorias, I.ValorPis);
    Op(S.CofinsMercadorias, I.ValorCofins);
  }
}

}  // namespace

void SomaItemNota(TSomasNota& S, const TItemSoma& I) {
  AplicaItemNota(S, I, [](TDecimal& Soma, const TDecimal& Valor) { Soma += Valor; });
}

void RetiraItemNota(TSomasNota& S, const TItemSoma& I) {
  AplicaItemNota(S, I, [](TDecimal& Soma, const TDecimal& Valor) { Soma -= Valor; });
}

TLimitesRetencao LimitesRetencaoMensais() {
  TLimitesRetencao L;
  L.Inss = {TDecimal(2900, 2), TLimiteRetencao::NaoMaiorQue};
  // The date is compared with a strict "less than", so starting on the 23rd keeps the 22nd under
  // the monthly floor.
  L.InicioRetencaoPorNota = EncodeDate(2015, 6, 23);
  L.AcumulaRetencoesMes = true;
  return L;
}

TRetencoesNota RetencoesNota(const TEntradaRetencoes& E, const std::function<TRetencoesAnteriores()>& Anteriores) {
  TRetencoesNota R;
  // This holds for the early returns below; once RetemIr runs, it overwrites the value.
  R.BaseIr = E.BaseIrAtual.ComEscala(CasasValor);
  if (E.Servicos.EhZero()) return R;
  // ISS is settled before the company test, so an individual's invoice bears it too.
  if (E.Pais == 1 || !E.SemIssNoExterior) R.Iss = TDecimal::Percentual(E.PercentualIss, E.Servicos, CasasValor);
  if (!E.PessoaJuridica || E.Pais != 1) return R;
  RetemInss(R, E);
  // One object serves both rules, so the query runs once at most.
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
  // ISS counts only when the customer withholds it; otherwise it is left out of the amount.
  if (R.RetemIss) Total += R.Iss;
  return Total.ComEscala(2);
}

}  // namespace RegrasTotaisNota
