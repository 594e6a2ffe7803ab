#include "regras/impostos/LibImpostos.h"

#include <algorithm>
#include <string>

#include "platform/base/Texto.h"

namespace {

constexpr int Casas = 2;
// What the law leaves unrounded is kept to the decimals of quantities and unit prices.
constexpr int CasasSemArredondar = 6;
const TDecimal Zero, CemPorCento(100, 0);

TDecimal NaoNegativo(TDecimal Valor) { return std::max(Valor, Zero); }

// A x B with every decimal of both.
TDecimal Exato(TDecimal A, TDecimal B) { return TDecimal::Produto(A, B, A.Escala() + B.Escala()); }

TDecimal ValorDoPercentual(TDecimal Base, TDecimal Percentual) { return TDecimal::Percentual(Percentual, Base, Casas); }

// The tax included in its own base: Valor x 100 / (100 - Aliquota).
TDecimal PorDentro(TDecimal Valor, TDecimal Aliquota) {
  return TDecimal::Proporcao(Valor, CemPorCento, CemPorCento - Aliquota, Casas);
}

// The base before reduction for an operation that is not an import; Ipi is
// the IPI the law lets into the base.
TDecimal BasePorTipoCalculo(int TipoCalculo, TDecimal Mercadoria, TDecimal Despesas, TDecimal Ipi, TDecimal Desconto,
                            TDecimal AliquotaIcms) {
  const TDecimal Liquido = Mercadoria - Desconto;
  switch (TipoCalculo) {
    case 1:
    case 6: return Liquido + Despesas + Ipi;
    case 2:
    case 7: return Liquido + Despesas;
    case 3: return Liquido + Ipi;
    case 4:
    case 5: return Liquido;
    case 8:  // the tax included in its own base; no base at 100 % or more
      if (AliquotaIcms >= CemPorCento) return Zero;
      return PorDentro(Liquido + Despesas + Ipi, AliquotaIcms);
    default: return Zero;
  }
}

}  // namespace

bool SituacaoTemBaseIcms(int Situacao, bool DiferidoTemBase) {
  return Situacao == 1 || Situacao == 2 || Situacao == 3 || Situacao == 10 || Situacao == 11 ||
         (Situacao == 8 && DiferidoTemBase);
}

bool SituacaoIcmsEditavel(int Situacao) {
  return Situacao == 1 || Situacao == 2 || Situacao == 4 || Situacao == 5 || Situacao == 9;
}

bool SituacaoTemIcmsST(int Situacao, bool SimplesNacional) {
  if (SimplesNacional) return Situacao == 4 || Situacao == 5 || Situacao == 6 || Situacao == 10;
  return Situacao == 2 || Situacao == 4 || Situacao == 10 || Situacao == 11;
}

bool SituacaoTemBaseIpi(int Situacao) { return Situacao == 1 || Situacao == 2 || Situacao == 7; }

bool CstPisCofinsTributado(int Situacao) {
  return Situacao == 1 || Situacao == 2 || Situacao == 5 || (Situacao >= 50 && Situacao <= 56) ||
         (Situacao >= 60 && Situacao <= 67) || Situacao == 70;
}

int IndicadorIEDestinatario(std::string_view InscricaoEstadual, bool ContribuinteIcms, bool TemCpf) {
  const std::string Inscricao = Utf8::Maiusculas(Utf8::Apara(InscricaoEstadual));
  if (Inscricao == "ISENTO" || Inscricao == "ISENTA") return 2;
  const bool SemInscricao =
      std::none_of(Inscricao.begin(), Inscricao.end(), [](char C) { return C >= '0' && C <= '9'; });
  return !ContribuinteIcms || TemCpf || SemInscricao ? 9 : 1;
}

bool DestinatarioRecebeDifal(int IndicadorIE) { return IndicadorIE == 9; }

bool IpiNaBaseIcms(bool ConsumidorFinal, int IndicadorIE) { return ConsumidorFinal || IndicadorIE == 9; }

TDecimal CalculaBaseIcms(int Situacao, bool Importacao, bool ValorUnitarioCif, bool DiferidoTemBase,
                         bool SimplesNacional, int TipoCalculo, TDecimal Mercadoria, TDecimal Frete, TDecimal Seguro,
                         TDecimal OutrasDespesas, TDecimal DespesasAduaneiras, TDecimal Afrmm, TDecimal ValorII,
                         TDecimal ValorIpi, TDecimal ValorPis, TDecimal ValorCofins, TDecimal ReducaoIcms,
                         TDecimal Desconto, TDecimal AliquotaIcms, bool IpiNaBase) {
  if (!SituacaoTemBaseIcms(Situacao, DiferidoTemBase)) return {};
  if (Importacao) {
    // The tax included in its own base; no base at 100 % or more.
    if (AliquotaIcms >= CemPorCento) return {};
    const TDecimal Soma = ((ValorUnitarioCif ? Zero : ValorII) + Mercadoria + Frete + Seguro + OutrasDespesas +
                           DespesasAduaneiras + Afrmm + ValorIpi + ValorPis + ValorCofins)
                              .ComEscala(Casas);
    // Unrounded, but rounded once with its reduction.
    return NaoNegativo(TDecimal::Proporcao(Soma, CemPorCento - ReducaoIcms, CemPorCento - AliquotaIcms,
                                           ReducaoIcms.EhZero() ? CasasSemArredondar : Casas));
  }
  if (SimplesNacional) return {};
  const TDecimal Base = BasePorTipoCalculo(TipoCalculo, Mercadoria, Frete + Seguro + OutrasDespesas,
                                           IpiNaBase ? ValorIpi : Zero, Desconto, AliquotaIcms);
  if (Base.EhZero() || ReducaoIcms.EhZero()) return NaoNegativo(Base);
  return NaoNegativo(TDecimal::Percentual(CemPorCento - ReducaoIcms, Base, Casas));
}

TDecimal CalculaValorIcms(TDecimal Base, TDecimal Aliquota) { return ValorDoPercentual(Base, Aliquota); }

TIcmsDiferido CalculaIcmsDiferido(TDecimal Base, TDecimal Aliquota, TDecimal PercDiferido) {
  TIcmsDiferido R;
  R.Operacao = ValorDoPercentual(Base, Aliquota);
  R.Diferido = ValorDoPercentual(R.Operacao, PercDiferido);
  R.Icms = R.Operacao - R.Diferido;
  return R;
}

TDifal CalculaDifal(TDecimal Valor, TDecimal AliquotaInterestadual, TDecimal AliquotaInterna, TDecimal PercFcp,
                    bool BaseDupla, bool FcpNaBaseDupla) {
  TDifal R;
  const TDecimal IcmsOrigem = ValorDoPercentual(Valor, AliquotaInterestadual);
  const TDecimal Divisor = CemPorCento - AliquotaInterna - (FcpNaBaseDupla ? PercFcp : Zero);
  if (BaseDupla && Divisor <= Zero) return R;
  R.Base = BaseDupla ? TDecimal::Proporcao(Valor - IcmsOrigem, CemPorCento, Divisor, Casas) : Valor;
  R.Difal = NaoNegativo(ValorDoPercentual(R.Base, AliquotaInterna) -
                        (BaseDupla ? IcmsOrigem : ValorDoPercentual(R.Base, AliquotaInterestadual)));
  R.Fcp = NaoNegativo(ValorDoPercentual(R.Base, PercFcp));
  return R;
}

TDecimal CalculaFcpProprio(TDecimal BaseIcms, TDecimal PercFcp) {
  return NaoNegativo(ValorDoPercentual(BaseIcms, PercFcp));
}

TDecimal CalculaMvaAjustada(TDecimal Mva, TDecimal AliquotaInterestadual, TDecimal AliquotaInterna) {
  if (AliquotaInterna >= CemPorCento) return Mva;
  const TDecimal Interna = CemPorCento - AliquotaInterna;
  return TDecimal::Quociente(
      Exato(CemPorCento + Mva, CemPorCento - AliquotaInterestadual) - Exato(CemPorCento, Interna), Interna, 4);
}

TDecimal MvaDaRegraEstadual(TDecimal Mva, bool Ajustada, TDecimal AliquotaInterestadual, TDecimal AliquotaInterna) {
  if (!Ajustada || Mva.EhZero() || AliquotaInterestadual.EhZero()) return Mva;
  return CalculaMvaAjustada(Mva, AliquotaInterestadual, AliquotaInterna);
}

TDecimal CalculaBaseIcmsST(int Situacao, bool STCargaMedia, bool SimplesNacional, TDecimal Mercadoria,
                           TDecimal Despesas, TDecimal ValorIpi, TDecimal Desconto, TDecimal Mva, TDecimal ReducaoST) {
  if (!SituacaoTemIcmsST(Situacao, SimplesNacional) || (!STCargaMedia && Mva.EhZero())) return {};
  const TDecimal Soma = Mercadoria + Despesas + ValorIpi - Desconto;
  // Soma x (100 - reduction) x (100 + margin) / 10000, the factor exact, unrounded.
  return NaoNegativo(TDecimal::Proporcao(Soma, Exato(CemPorCento - ReducaoST, CemPorCento + Mva), TDecimal(10000, 0),
                                         CasasSemArredondar));
}

TDecimal CalculaValorIcmsST(bool SimplesNacional, bool STCargaMedia, TDecimal BaseIcmsOpPropria, TDecimal BaseST,
                            TDecimal AliquotaST, TDecimal ValorIcmsProprio, TDecimal AliquotaIcmsOpPropria) {
  if (BaseST.EhZero()) return {};
  const TDecimal Valor = ValorDoPercentual(BaseST, AliquotaST);
  if (STCargaMedia) return Valor;
  TDecimal Deducao = ValorIcmsProprio;
  if (SimplesNacional) Deducao += ValorDoPercentual(BaseIcmsOpPropria, AliquotaIcmsOpPropria);
  return NaoNegativo(Valor - Deducao);
}

TDecimal CalculaValorFcpST(TDecimal BaseFcpST, TDecimal PercentualFcpST) {
  if (BaseFcpST.EhZero() || PercentualFcpST.EhZero()) return {};
  return ValorDoPercentual(BaseFcpST, PercentualFcpST);
}

TDecimal CalculaCreditoIcmsSimples(int SituacaoSimples, TDecimal Mercadoria, TDecimal MateriaPrima, TDecimal Frete,
                                   TDecimal Seguro, TDecimal OutrasDespesas, TDecimal Desconto,
                                   TDecimal AliquotaCredito) {
  if ((SituacaoSimples != 1 && SituacaoSimples != 4) || AliquotaCredito.EhZero()) return {};
  const TDecimal Base =
      (MateriaPrima.EhZero() ? Mercadoria : MateriaPrima) + Frete + Seguro + OutrasDespesas - Desconto;
  return Base > Zero ? TDecimal::Percentual(AliquotaCredito, Base, CasasSemArredondar) : TDecimal();
}

TDecimal CalculaBaseIpi(int SituacaoIpi, bool Importacao, bool ValorUnitarioCif, TDecimal Mercadoria,
                        bool SimplesNacional, TDecimal ValorII, std::string_view DespesasNaBaseIpi, TDecimal Frete,
                        TDecimal Seguro, TDecimal OutrasDespesas, TDecimal Desconto) {
  if (!SituacaoTemBaseIpi(SituacaoIpi) || (SimplesNacional && !Importacao)) return {};
  const TDecimal Base = Mercadoria - Desconto + (ValorUnitarioCif ? Zero : ValorII) +
                        (DespesasNaBaseIpi == "S" ? Frete + Seguro + OutrasDespesas : Zero);
  return NaoNegativo(Base);
}

TDecimal CalculaValorIpi(int SituacaoIpi, TDecimal Base, TDecimal Aliquota, TDecimal ValorIpiAtual) {
  if (SituacaoIpi == 1 || (SituacaoIpi == 7 && !Aliquota.EhZero())) return ValorDoPercentual(Base, Aliquota);
  if (SituacaoIpi == 2 || SituacaoIpi == 7) return ValorIpiAtual;
  return {};
}

TDecimal CalculaBaseII(bool Importacao, bool ValorUnitarioCif, TDecimal Mercadoria, TDecimal AliquotaII) {
  if (!Importacao) return {};
  if (!ValorUnitarioCif) return NaoNegativo(Mercadoria);
  // The tax taken out of a CIF value; no base at -100 % or less.
  if (AliquotaII <= -CemPorCento) return {};
  return NaoNegativo(TDecimal::Proporcao(Mercadoria, CemPorCento, CemPorCento + AliquotaII, CasasSemArredondar));
}

TDecimal CalculaValorII(TDecimal Base, TDecimal Aliquota) {
  return Base.EhZero() ? TDecimal() : ValorDoPercentual(Base, Aliquota);
}

TDecimal CalculaBasePisCofins(int Situacao, bool Importacao, bool ValorUnitarioCif, bool DespesasNaBase,
                              TDecimal Mercadoria, TDecimal Frete, TDecimal Seguro, TDecimal OutrasDespesas,
                              TDecimal Desconto, TDecimal ValorII, bool DeduzIcms, TDecimal ValorIcms) {
  if (!CstPisCofinsTributado(Situacao)) return {};
  const TDecimal Base = Mercadoria - (DeduzIcms && !Importacao ? ValorIcms : Zero) +
                        (DespesasNaBase || Importacao ? Frete + Seguro + OutrasDespesas : Zero) - Desconto -
                        (ValorUnitarioCif ? ValorII : Zero);
  return NaoNegativo(Base);
}

TDecimal CalculaValorPis(TDecimal Base, TDecimal Aliquota) { return ValorDoPercentual(Base, Aliquota); }

TDecimal CalculaValorCofins(TDecimal Base, TDecimal Aliquota) { return ValorDoPercentual(Base, Aliquota); }

TDecimal CalculaValorPisPorUnidade(TDecimal Quantidade, TDecimal ValorPorUnidade) {
  return TDecimal::Produto(Quantidade, ValorPorUnidade, Casas);
}

TDecimal CalculaValorCofinsPorUnidade(TDecimal Quantidade, TDecimal ValorPorUnidade) {
  return TDecimal::Produto(Quantidade, ValorPorUnidade, Casas);
}
