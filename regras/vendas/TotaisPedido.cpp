#include "regras/vendas/TotaisPedido.h"

#include <cmath>

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasPedidoVenda {

namespace {

double Arredonda2(double Valor) { return static_cast<double>(Arredonda(2, Valor)); }

// One share of a total T by Peso of PesoTotal, with Dado already given: the
// rest for the last item, else the proportional share while it leaves something.
double Quota(double T, double Dado, double Peso, double PesoTotal, bool Ultimo) {
  if (!Ultimo && T > Dado) {
    const double Parte = Arredonda2(T * Peso / PesoTotal);
    if (T > Parte + Dado) return Parte;
  }
  return T - Dado;
}

double PesoDoRateio(double PesoBruto) { return PesoBruto == 0 ? 1 : PesoBruto; }

bool IsentoZonaFranca(int MotivoIsencaoIcms) { return MotivoIsencaoIcms == 8; }

// The sums over the items of step 2.
struct TSomas {
  double Servicos = 0, Quantidade = 0, ValorTotal = 0;
  double BaseIcms = 0, ValorIcms = 0, BaseIcmsSubstTrib = 0, ValorIcmsSubstTrib = 0;
  double BaseFCPST = 0, ValorFCPST = 0, BaseIpi = 0, ValorIpi = 0, PesoBruto = 0, PesoLiquido = 0;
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

TDateTime FimPisoRetencaoPisCofinsCsll() { return EncodeDate(2015, 6, 22); }

std::vector<double> RateiaPorPeso(const std::vector<double>& Pesos, const std::vector<bool>& Incluidos, double Valor) {
  int Marcados = 0;
  double PesoTotal = 0;
  for (size_t N = 0; N < Pesos.size(); ++N) {
    if (!Incluidos[N]) continue;
    ++Marcados;
    PesoTotal += Pesos[N];
  }
  std::vector<double> Quotas(Pesos.size(), 0);
  if (PesoTotal == 0) return Quotas;
  double Dado = 0;
  int J = 0;
  for (size_t N = 0; N < Pesos.size(); ++N) {
    if (!Incluidos[N]) continue;
    Quotas[N] = Quota(Valor, Dado, Pesos[N], PesoTotal, ++J == Marcados);
    Dado += Quotas[N];
  }
  return Quotas;
}

std::vector<TRateio> RateiaPedido(const std::vector<TItemRateio>& Itens, const TRateio& Cabecalho) {
  std::vector<double> Valores, Pesos;
  std::vector<bool> Incluidos;
  double Mercadorias = 0;
  for (const TItemRateio& I : Itens) {
    Valores.push_back(I.ValorTotal);
    Pesos.push_back(PesoDoRateio(I.PesoBruto));
    Incluidos.push_back(I.IncorporaNoTotal);
    if (I.IncorporaNoTotal) Mercadorias += I.ValorTotal;
  }
  std::vector<TRateio> Quotas(Itens.size());
  if (Mercadorias == 0) return Quotas;
  const std::vector<double> Desconto = RateiaPorPeso(Valores, Incluidos, Cabecalho.Desconto);
  const std::vector<double> Frete = RateiaPorPeso(Pesos, Incluidos, Cabecalho.Frete);
  const std::vector<double> Seguro = RateiaPorPeso(Valores, Incluidos, Cabecalho.Seguro);
  const std::vector<double> Despesas = RateiaPorPeso(Valores, Incluidos, Cabecalho.DespAcessoria);
  for (size_t N = 0; N < Itens.size(); ++N) Quotas[N] = {Desconto[N], Frete[N], Seguro[N], Despesas[N]};
  return Quotas;
}

TRetencoesServico RetencoesServico(double Servicos, bool PessoaJuridica, const TPercentuaisServico& Percentuais,
                                   TDateTime DataEmissao) {
  TRetencoesServico R;
  if (Servicos == 0 || !PessoaJuridica) return R;
  const auto Imposto = [Servicos](double Percentual) { return Arredonda2(Servicos * Percentual / 100); };
  R.Iss = Imposto(Percentuais.Iss);
  R.Ir = Imposto(Percentuais.Ir);
  if (R.Ir <= LimiteRetencaoServicos) R.Ir = 0;
  if (DataEmissao <= FimPisoRetencaoPisCofinsCsll() && Servicos <= PisoRetencaoPisCofinsCsll) return R;
  R.Pis = Imposto(Percentuais.Pis);
  R.Cofins = Imposto(Percentuais.Cofins);
  R.Csll = Imposto(Percentuais.Csll);
  R.OutrosImpServ = R.Pis + R.Cofins + R.Csll;
  if (Arredonda2(R.OutrosImpServ) <= LimiteRetencaoServicos) R.Pis = R.Cofins = R.Csll = R.OutrosImpServ = 0;
  return R;
}

TTotaisPedido CalculaTotaisPedido(std::vector<TItemTotais>& Itens, const TEntradaTotais& Entrada) {
  TSomas S = Soma(Itens);
  TTotaisPedido T;
  T.ValorServico = S.Servicos;
  T.Retencoes = RetencoesServico(S.Servicos, Entrada.PessoaJuridica, Entrada.Percentuais, Entrada.DataEmissao);
  T.TotalizaPeso = Entrada.TotalizaPesoNoPedido;
  T.DescontoValor = Entrada.DescontoValor;
  if (Entrada.DescontoPercentual != 0)
    T.DescontoValor =
        Arredonda2((S.ValorTotal + (Entrada.DescontoSobreMercadorias ? 0 : S.Servicos)) * Entrada.DescontoPercentual / 100);
  if (Entrada.ForcaRateio || T.DescontoValor != 0 || Entrada.ValorFrete != 0 || Entrada.ValorSeguro != 0 ||
      Entrada.ValorDespAcessoria != 0) {
    Rateia(Itens, {T.DescontoValor, Entrada.ValorFrete, Entrada.ValorSeguro, Entrada.ValorDespAcessoria});
    S = Soma(Itens);
  }
  if (T.TotalizaPeso) {
    T.PesoBruto = static_cast<double>(Arredonda(3, S.PesoBruto));
    T.PesoLiquido = static_cast<double>(Arredonda(3, S.PesoLiquido));
  }
  T.TotalizaVolumes = Entrada.SomaQuantidadeVolumes;
  if (T.TotalizaVolumes) T.Volumes = static_cast<int>(std::trunc(S.Quantidade));
  T.TotalBruto = S.ValorTotal;
  if (!Entrada.SimplesNacional && Entrada.DescontaImpostosZFM && IsentoZonaFranca(Entrada.MotivoIsencaoIcms) &&
      Entrada.OperacaoVenda) {
    T.ValorIcmsZFM = Arredonda2(T.TotalBruto * AliquotaIcmsZonaFranca / 100);
    T.ValorPisZFM = Arredonda2(Entrada.Percentuais.Pis * T.TotalBruto / 100);
    T.ValorCofinsZFM = Arredonda2(Entrada.Percentuais.Cofins * T.TotalBruto / 100);
  }
  T.BaseIcms = S.BaseIcms;
  T.BaseIcmsSubstTrib = S.BaseIcmsSubstTrib;
  T.TotalIcms = S.ValorIcms;
  T.ValorIcmsSubstTrib = S.ValorIcmsSubstTrib;
  T.TotalIpi = S.ValorIpi;
  T.BaseIpi = S.BaseIpi;
  T.BaseFCPST = S.BaseFCPST;
  T.ValorFCPST = S.ValorFCPST;
  T.TotalLiquido = T.TotalBruto + T.TotalIpi + T.ValorServico + Entrada.ValorFrete + Entrada.ValorSeguro +
                   Entrada.ValorDespAcessoria + T.ValorIcmsSubstTrib + T.ValorFCPST - T.Retencoes.Ir -
                   T.Retencoes.OutrosImpServ - T.DescontoValor - T.ValorIcmsZFM - T.ValorPisZFM - T.ValorCofinsZFM;
  if (Entrada.TipoCalculoIcms == 8) T.TotalLiquido += T.TotalIcms;
  return T;
}

TPlanoAnterior PlanoAnterior(double ValorTotalDefinicao, bool IcmsST1aParcela, bool Ipi1aParcela,
                             double ValorIcmsSubstTrib, double ValorFCPST, double TotalIpi) {
  TPlanoAnterior P{0, ValorTotalDefinicao};
  if (IcmsST1aParcela) P.ImpostosPrimeiraParcela = ValorIcmsSubstTrib + ValorFCPST;
  if (Ipi1aParcela) P.ImpostosPrimeiraParcela += TotalIpi;
  P.ValorSemImpostos -= P.ImpostosPrimeiraParcela;
  return P;
}

}  // namespace RegrasPedidoVenda
