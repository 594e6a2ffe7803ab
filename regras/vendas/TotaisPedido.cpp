#include "regras/vendas/TotaisPedido.h"

#include "platform/base/Decimal.h"

namespace RegrasPedidoVenda {

namespace {

// The columns' decimals: money 2, quantities 6, weights 3.
constexpr int CasasValor = 2, CasasPeso = 3, CasasQuantidade = 6;

TDecimal Percentual(const TDecimal& Taxa, const TDecimal& Valor) {
  return TDecimal::Percentual(Taxa, Valor, CasasValor);
}

// One share of a total T by Peso of PesoTotal, with Dado already given: the
// rest for the last item, else the proportional share while it leaves something.
TDecimal Quota(const TDecimal& T, const TDecimal& Dado, const TDecimal& Peso, const TDecimal& PesoTotal, bool Ultimo) {
  if (!Ultimo && T > Dado) {
    const TDecimal Parte = TDecimal::Proporcao(T, Peso, PesoTotal, CasasValor);
    if (T > Parte + Dado) return Parte;
  }
  return T - Dado;
}

TDecimal PesoDoRateio(const TDecimal& PesoBruto) { return PesoBruto.EhZero() ? TDecimal(1, 0) : PesoBruto; }

bool IsentoZonaFranca(int MotivoIsencaoIcms) { return MotivoIsencaoIcms == 8; }

// The sums over the items of step 2, each rounded once at its column's decimals.
struct TSomas {
  TDecimal Servicos, Quantidade, ValorTotal;
  TDecimal BaseIcms, ValorIcms, BaseIcmsSubstTrib, ValorIcmsSubstTrib;
  TDecimal BaseFCPST, ValorFCPST, BaseIpi, ValorIpi, PesoBruto, PesoLiquido;
};

TSomas Soma(const std::vector<TItemTotais>& Itens) {
  TSomas S;
  for (const TItemTotais& I : Itens) {
    if (!I.IncorporaNoTotal) continue;
    if (I.Servico) {
      S.Servicos += I.ValorTotal;
      continue;
    }
    S.Quantidade += I.Quantidade;
    S.ValorTotal += I.ValorTotal;
    S.BaseIcms += I.BaseIcms;
    S.ValorIcms += I.ValorIcms;
    S.BaseIcmsSubstTrib += I.BaseIcmsSubstTrib;
    S.ValorIcmsSubstTrib += I.ValorIcmsSubstTrib;
    S.BaseFCPST += I.BaseFCPST;
    S.ValorFCPST += I.ValorFCPST;
    S.BaseIpi += I.BaseIpi;
    S.ValorIpi += I.ValorIpi;
    S.PesoBruto += I.PesoBruto;
    S.PesoLiquido += I.PesoLiquido;
  }
  for (TDecimal* Valor : {&S.Servicos, &S.ValorTotal, &S.BaseIcms, &S.ValorIcms, &S.BaseIcmsSubstTrib,
                          &S.ValorIcmsSubstTrib, &S.BaseFCPST, &S.ValorFCPST, &S.BaseIpi, &S.ValorIpi})
    *Valor = Valor->ComEscala(CasasValor);
  S.PesoBruto = S.PesoBruto.ComEscala(CasasPeso);
  S.PesoLiquido = S.PesoLiquido.ComEscala(CasasPeso);
  return S;
}

void Rateia(std::vector<TItemTotais>& Itens, const TRateio& Cabecalho) {
  std::vector<TItemRateio> Entrada;
  Entrada.reserve(Itens.size());
  for (const TItemTotais& I : Itens) Entrada.push_back({I.IncorporaNoTotal, I.ValorTotal, I.PesoBruto});
  const std::vector<TRateio> Quotas = RateiaPedido(Entrada, Cabecalho);
  for (size_t I = 0; I < Itens.size(); ++I) Itens[I].Rateio = Quotas[I];
}

}  // namespace

std::vector<TDecimal> RateiaPorPeso(const std::vector<TDecimal>& Pesos, const std::vector<bool>& Incluidos,
                                    const TDecimal& Valor) {
  int Marcados = 0;
  TDecimal PesoTotal;
  for (size_t N = 0; N < Pesos.size(); ++N) {
    if (!Incluidos[N]) continue;
    ++Marcados;
    PesoTotal += Pesos[N];
  }
  std::vector<TDecimal> Quotas(Pesos.size());
  if (PesoTotal.EhZero()) return Quotas;
  TDecimal Dado;
  int J = 0;
  for (size_t N = 0; N < Pesos.size(); ++N) {
    if (!Incluidos[N]) continue;
    Quotas[N] = Quota(Valor, Dado, Pesos[N], PesoTotal, ++J == Marcados);
    Dado += Quotas[N];
  }
  return Quotas;
}

std::vector<TRateio> RateiaPedido(const std::vector<TItemRateio>& Itens, const TRateio& Cabecalho) {
  std::vector<TDecimal> Valores, Pesos;
  std::vector<bool> Incluidos;
  TDecimal Mercadorias;
  for (const TItemRateio& I : Itens) {
    Valores.push_back(I.ValorTotal);
    Pesos.push_back(PesoDoRateio(I.PesoBruto));
    Incluidos.push_back(I.IncorporaNoTotal);
    if (I.IncorporaNoTotal) Mercadorias += Valores.back();
  }
  std::vector<TRateio> Quotas(Itens.size());
  if (Mercadorias.EhZero()) return Quotas;
  const std::vector<TDecimal> Desconto = RateiaPorPeso(Valores, Incluidos, Cabecalho.Desconto);
  const std::vector<TDecimal> Frete = RateiaPorPeso(Pesos, Incluidos, Cabecalho.Frete);
  const std::vector<TDecimal> Seguro = RateiaPorPeso(Valores, Incluidos, Cabecalho.Seguro);
  const std::vector<TDecimal> Despesas = RateiaPorPeso(Valores, Incluidos, Cabecalho.DespAcessoria);
  for (size_t N = 0; N < Itens.size(); ++N) Quotas[N] = {Desconto[N], Frete[N], Seguro[N], Despesas[N]};
  return Quotas;
}

TRetencoesServico RetencoesServico(const TDecimal& Servicos, bool PessoaJuridica,
                                   const TPercentuaisServico& Percentuais, TDateTime DataEmissao,
                                   const RegrasTotaisNota::TLimitesRetencao& Limites) {
  if (Servicos.EhZero() || !PessoaJuridica) return {};
  namespace RTN = RegrasTotaisNota;
  const RTN::TRetencoesNota R = RTN::RetencoesNota(
      {.Servicos = Servicos.ComEscala(CasasValor),
       .PercentualIss = Percentuais.Iss,
       .PessoaJuridica = true,
       .Pais = 1,
       .DataEmissao = DataEmissao,
       .Operacao = {.PercentualIr = Percentuais.Ir,
                    .PercentualPis = Percentuais.Pis,
                    .PercentualCofins = Percentuais.Cofins,
                    .PercentualCsll = Percentuais.Csll},
       .Limites = Limites},
      [] { return RTN::TRetencoesAnteriores{}; });
  return {R.Iss, R.Ir, R.Pis, R.Cofins, R.Csll, R.OutrosImpServ};
}

TTotaisPedido CalculaTotaisPedido(std::vector<TItemTotais>& Itens, const TEntradaTotais& Entrada) {
  TSomas S = Soma(Itens);
  TTotaisPedido T;
  T.ValorServico = S.Servicos;
  T.Retencoes =
      RetencoesServico(T.ValorServico, Entrada.PessoaJuridica, Entrada.Percentuais, Entrada.DataEmissao, Entrada.Limites);
  T.TotalizaPeso = Entrada.TotalizaPesoNoPedido;
  T.DescontoValor = Entrada.DescontoValor.ComEscala(CasasValor);
  if (!Entrada.DescontoPercentual.EhZero())
    T.DescontoValor = Percentual(Entrada.DescontoPercentual,
                                 Entrada.DescontoSobreMercadorias ? S.ValorTotal : S.ValorTotal + S.Servicos);
  if (Entrada.ForcaRateio || !T.DescontoValor.EhZero() || !Entrada.ValorFrete.EhZero() ||
      !Entrada.ValorSeguro.EhZero() || !Entrada.ValorDespAcessoria.EhZero()) {
    Rateia(Itens, {T.DescontoValor, Entrada.ValorFrete, Entrada.ValorSeguro, Entrada.ValorDespAcessoria});
    S = Soma(Itens);
  }
  if (T.TotalizaPeso) {
    T.PesoBruto = S.PesoBruto;
    T.PesoLiquido = S.PesoLiquido;
  }
  T.TotalizaVolumes = Entrada.SomaQuantidadeVolumes;
  if (T.TotalizaVolumes) T.Volumes = static_cast<int>(S.Quantidade.ComEscala(CasasQuantidade).Unidades() / 1000000);
  T.TotalBruto = S.ValorTotal;
  TDecimal Zfm;
  if (!Entrada.SimplesNacional && Entrada.DescontaImpostosZFM && IsentoZonaFranca(Entrada.MotivoIsencaoIcms) &&
      Entrada.OperacaoVenda) {
    T.ValorIcmsZFM = Percentual(AliquotaIcmsZonaFranca, S.ValorTotal);
    T.ValorPisZFM = Percentual(Entrada.Percentuais.Pis, S.ValorTotal);
    T.ValorCofinsZFM = Percentual(Entrada.Percentuais.Cofins, S.ValorTotal);
    Zfm = T.ValorIcmsZFM + T.ValorPisZFM + T.ValorCofinsZFM;
  }
  T.BaseIcms = S.BaseIcms;
  T.BaseIcmsSubstTrib = S.BaseIcmsSubstTrib;
  T.TotalIcms = S.ValorIcms;
  T.ValorIcmsSubstTrib = S.ValorIcmsSubstTrib;
  T.TotalIpi = S.ValorIpi;
  T.BaseIpi = S.BaseIpi;
  T.BaseFCPST = S.BaseFCPST;
  T.ValorFCPST = S.ValorFCPST;
  TDecimal Liquido = S.ValorTotal + S.ValorIpi + S.Servicos + Entrada.ValorFrete + Entrada.ValorSeguro +
                     Entrada.ValorDespAcessoria + S.ValorIcmsSubstTrib + S.ValorFCPST - T.Retencoes.Ir -
                     T.Retencoes.OutrosImpServ - T.DescontoValor - Zfm;
  if (Entrada.TipoCalculoIcms == 8) Liquido += S.ValorIcms;
  T.TotalLiquido = Liquido.ComEscala(CasasValor);
  return T;
}

TPlanoAnterior PlanoAnterior(const TDecimal& ValorTotalDefinicao, bool IcmsST1aParcela, bool Ipi1aParcela,
                             const TDecimal& ValorIcmsSubstTrib, const TDecimal& ValorFCPST, const TDecimal& TotalIpi) {
  TDecimal Impostos;
  if (IcmsST1aParcela) Impostos = ValorIcmsSubstTrib + ValorFCPST;
  if (Ipi1aParcela) Impostos += TotalIpi;
  return {Impostos, ValorTotalDefinicao - Impostos};
}

}  // namespace RegrasPedidoVenda
