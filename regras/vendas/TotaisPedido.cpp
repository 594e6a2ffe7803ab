#include "regras/vendas/TotaisPedido.h"

#include "platform/base/Decimal.h"

namespace RegrasPedidoVenda {

namespace {

// The columns' decimals: money 2, quantities 6, weights 3. What comes in is
// read at 6, where every column's value is exact, and rounded once.
constexpr int CasasValor = 2, CasasPeso = 3, CasasLeitura = 6;

TDecimal Dec(double Valor) { return TDecimal::DeDuplo(Valor, CasasLeitura); }
double Real(const TDecimal& Valor) { return static_cast<double>(Valor.ParaReal()); }
TDecimal Percentual(double Taxa, const TDecimal& Valor) { return TDecimal::Percentual(Dec(Taxa), Valor, CasasValor); }

// One share of a total T by Peso of PesoTotal, with Dado already given: the
// rest for the last item, else the proportional share while it leaves something.
TDecimal Quota(const TDecimal& T, const TDecimal& Dado, const TDecimal& Peso, const TDecimal& PesoTotal, bool Ultimo) {
  if (!Ultimo && T > Dado) {
    const TDecimal Parte = TDecimal::Proporcao(T, Peso, PesoTotal, CasasValor);
    if (T > Parte + Dado) return Parte;
  }
  return T - Dado;
}

double PesoDoRateio(double PesoBruto) { return PesoBruto == 0 ? 1 : PesoBruto; }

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
      S.Servicos += Dec(I.ValorTotal);
      continue;
    }
    S.Quantidade += Dec(I.Quantidade);
    S.ValorTotal += Dec(I.ValorTotal);
    S.BaseIcms += Dec(I.BaseIcms);
    S.ValorIcms += Dec(I.ValorIcms);
    S.BaseIcmsSubstTrib += Dec(I.BaseIcmsSubstTrib);
    S.ValorIcmsSubstTrib += Dec(I.ValorIcmsSubstTrib);
    S.BaseFCPST += Dec(I.BaseFCPST);
    S.ValorFCPST += Dec(I.ValorFCPST);
    S.BaseIpi += Dec(I.BaseIpi);
    S.ValorIpi += Dec(I.ValorIpi);
    S.PesoBruto += Dec(I.PesoBruto);
    S.PesoLiquido += Dec(I.PesoLiquido);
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

TDateTime FimPisoRetencaoPisCofinsCsll() { return EncodeDate(2015, 6, 22); }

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
    Valores.push_back(Dec(I.ValorTotal));
    Pesos.push_back(Dec(PesoDoRateio(I.PesoBruto)));
    Incluidos.push_back(I.IncorporaNoTotal);
    if (I.IncorporaNoTotal) Mercadorias += Valores.back();
  }
  std::vector<TRateio> Quotas(Itens.size());
  if (Mercadorias.EhZero()) return Quotas;
  const std::vector<TDecimal> Desconto = RateiaPorPeso(Valores, Incluidos, Dec(Cabecalho.Desconto));
  const std::vector<TDecimal> Frete = RateiaPorPeso(Pesos, Incluidos, Dec(Cabecalho.Frete));
  const std::vector<TDecimal> Seguro = RateiaPorPeso(Valores, Incluidos, Dec(Cabecalho.Seguro));
  const std::vector<TDecimal> Despesas = RateiaPorPeso(Valores, Incluidos, Dec(Cabecalho.DespAcessoria));
  for (size_t N = 0; N < Itens.size(); ++N)
    Quotas[N] = {Real(Desconto[N]), Real(Frete[N]), Real(Seguro[N]), Real(Despesas[N])};
  return Quotas;
}

TRetencoesServico RetencoesServico(double Servicos, bool PessoaJuridica, const TPercentuaisServico& Percentuais,
                                   TDateTime DataEmissao) {
  TRetencoesServico R;
  if (Servicos == 0 || !PessoaJuridica) return R;
  const TDecimal Base = Dec(Servicos);
  const auto Imposto = [&Base](double Taxa) { return Percentual(Taxa, Base); };
  const TDecimal& Limite = LimiteRetencaoServicos;
  R.Iss = Real(Imposto(Percentuais.Iss));
  const TDecimal Ir = Imposto(Percentuais.Ir);
  R.Ir = Ir <= Limite ? 0 : Real(Ir);
  if (DataEmissao <= FimPisoRetencaoPisCofinsCsll() && Base <= PisoRetencaoPisCofinsCsll) return R;
  const TDecimal Pis = Imposto(Percentuais.Pis), Cofins = Imposto(Percentuais.Cofins), Csll = Imposto(Percentuais.Csll);
  const TDecimal Outros = Pis + Cofins + Csll;
  if (Outros <= Limite) return R;
  R.Pis = Real(Pis);
  R.Cofins = Real(Cofins);
  R.Csll = Real(Csll);
  R.OutrosImpServ = Real(Outros);
  return R;
}

TTotaisPedido CalculaTotaisPedido(std::vector<TItemTotais>& Itens, const TEntradaTotais& Entrada) {
  TSomas S = Soma(Itens);
  TTotaisPedido T;
  T.ValorServico = Real(S.Servicos);
  T.Retencoes = RetencoesServico(T.ValorServico, Entrada.PessoaJuridica, Entrada.Percentuais, Entrada.DataEmissao);
  T.TotalizaPeso = Entrada.TotalizaPesoNoPedido;
  TDecimal Desconto = Dec(Entrada.DescontoValor);
  if (Entrada.DescontoPercentual != 0)
    Desconto = Percentual(Entrada.DescontoPercentual,
                          Entrada.DescontoSobreMercadorias ? S.ValorTotal : S.ValorTotal + S.Servicos);
  T.DescontoValor = Real(Desconto);
  if (Entrada.ForcaRateio || !Desconto.EhZero() || Entrada.ValorFrete != 0 || Entrada.ValorSeguro != 0 ||
      Entrada.ValorDespAcessoria != 0) {
    Rateia(Itens, {T.DescontoValor, Entrada.ValorFrete, Entrada.ValorSeguro, Entrada.ValorDespAcessoria});
    S = Soma(Itens);
  }
  if (T.TotalizaPeso) {
    T.PesoBruto = Real(S.PesoBruto);
    T.PesoLiquido = Real(S.PesoLiquido);
  }
  T.TotalizaVolumes = Entrada.SomaQuantidadeVolumes;
  if (T.TotalizaVolumes) T.Volumes = static_cast<int>(S.Quantidade.ComEscala(CasasLeitura).Unidades() / 1000000);
  T.TotalBruto = Real(S.ValorTotal);
  TDecimal Zfm;
  if (!Entrada.SimplesNacional && Entrada.DescontaImpostosZFM && IsentoZonaFranca(Entrada.MotivoIsencaoIcms) &&
      Entrada.OperacaoVenda) {
    const TDecimal Icms = Percentual(AliquotaIcmsZonaFranca, S.ValorTotal);
    const TDecimal Pis = Percentual(Entrada.Percentuais.Pis, S.ValorTotal);
    const TDecimal Cofins = Percentual(Entrada.Percentuais.Cofins, S.ValorTotal);
    T.ValorIcmsZFM = Real(Icms);
    T.ValorPisZFM = Real(Pis);
    T.ValorCofinsZFM = Real(Cofins);
    Zfm = Icms + Pis + Cofins;
  }
  T.BaseIcms = Real(S.BaseIcms);
  T.BaseIcmsSubstTrib = Real(S.BaseIcmsSubstTrib);
  T.TotalIcms = Real(S.ValorIcms);
  T.ValorIcmsSubstTrib = Real(S.ValorIcmsSubstTrib);
  T.TotalIpi = Real(S.ValorIpi);
  T.BaseIpi = Real(S.BaseIpi);
  T.BaseFCPST = Real(S.BaseFCPST);
  T.ValorFCPST = Real(S.ValorFCPST);
  TDecimal Liquido = S.ValorTotal + S.ValorIpi + S.Servicos + Dec(Entrada.ValorFrete) + Dec(Entrada.ValorSeguro) +
                     Dec(Entrada.ValorDespAcessoria) + S.ValorIcmsSubstTrib + S.ValorFCPST - Dec(T.Retencoes.Ir) -
                     Dec(T.Retencoes.OutrosImpServ) - Desconto - Zfm;
  if (Entrada.TipoCalculoIcms == 8) Liquido += S.ValorIcms;
  T.TotalLiquido = Real(Liquido);
  return T;
}

TPlanoAnterior PlanoAnterior(double ValorTotalDefinicao, bool IcmsST1aParcela, bool Ipi1aParcela,
                             double ValorIcmsSubstTrib, double ValorFCPST, double TotalIpi) {
  TDecimal Impostos;
  if (IcmsST1aParcela) Impostos = Dec(ValorIcmsSubstTrib) + Dec(ValorFCPST);
  if (Ipi1aParcela) Impostos += Dec(TotalIpi);
  return {Real(Impostos), Real(Dec(ValorTotalDefinicao) - Impostos)};
}

}  // namespace RegrasPedidoVenda
