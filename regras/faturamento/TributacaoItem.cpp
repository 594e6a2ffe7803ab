/*
 * Recalculates the taxes of one invoice item in place: each step picks the inputs from the item
 * and its context, passes them to the LibImpostos formulas and writes the result back to the item.
 * Later steps read what earlier ones wrote, so the order matters: II feeds the IPI, ICMS and
 * PIS/COFINS bases, and own ICMS feeds ST and the interstate sharing. RecalculaImpostosItem runs
 * the whole chain, while the single steps can be called alone once their inputs are up to date. A
 * tax that does not apply is mostly written as zero, so that a value from an earlier calculation
 * does not linger.
 */
#include "regras/faturamento/TributacaoItem.h"

#include <string_view>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/faturamento/SituacaoSimples.h"
#include "regras/impostos/LibImpostos.h"

namespace {

// Exactly "S" is on; "N", an empty text or the "E" of SimplesNacional all read as off.
bool Ligado(std::string_view Flag) { return Flag == "S"; }

// Takes the exact decimal instead of the implicit conversion to long double. The reference points
// into the column, so it follows later writes and must not outlive it.
template <int N>
const TDecimal& Dec(const TValorColuna<N>& Valor) {
  return Valor.Decimal();
}

// A company marked "E" is not Simples here and goes through the normal ICMS rules, although
// CalculaIpiItem, which tests for anything but "N", does treat it as Simples.
bool EmpresaSimples(const TContextoTributacao& C) { return Ligado(C.Configuracao.SimplesNacional); }
bool Importacao(const TContextoTributacao& C) { return Ligado(C.Operacao.OperacaoImportacao); }
bool Cif(const TContextoTributacao& C) { return Ligado(C.Configuracao.UsaValorUnitarioCIF); }
bool DiferidoTemBase(const TContextoTributacao& C) { return Ligado(C.Configuracao.CalculaBaseIcmsDiferido); }

// Turns the stored CSOSN code into its key; the 9 and 10 compared in this code are keys, 10 being
// CSOSN 900.
int ChaveSimples(const TValoresTributosItem& I) { return ChaveSituacaoSimples(I.FK_SituacaoTributariaSimples); }

// II and IPI skip an item that fails this test. PIS/COFINS check the product grid alone, so a
// service with a grid still gets them.
bool ItemDeMercadoria(const TValoresTributosItem& I) { return I.FK_GradeProdutos != 0 && I.FK_TipoProduto != 10; }

// The raw-material value of processing replaces the goods in the ICMS bases.
TDecimal MercadoriaIcms(const TValoresTributosItem& I) {
  // With a total of 500.00 and a raw-material value of 200.00 the ICMS base starts from 200.00;
  // with the latter at 0 it starts from 500.00.
  return I.ValorMatPrimaBenef != 0 ? Dec(I.ValorMatPrimaBenef) : Dec(I.ValorTotal);
}

// The unit values are per stock unit, so the stock quantity wins: 2 boxes held as 24 pieces
// multiply by 24. The invoiced quantity serves when no stock quantity is filled in.
TDecimal QuantidadePorUnidade(const TValoresTributosItem& I) {
  return I.QuantidadeEstoque != 0 ? Dec(I.QuantidadeEstoque) : Dec(I.QuantidadeItem);
}

// Filled by position in this order; three bools in a row give no compile error if swapped.
struct TFlagsBaseIcms {
  bool Importacao, Cif, Diferido;
};

TFlagsBaseIcms FlagsDaOperacao(const TContextoTributacao& C) { return {Importacao(C), Cif(C), DiferidoTemBase(C)}; }

// An own-operation base for key 1 (no exclusion) over the item's values.
TDecimal BaseIcmsChave1(const TValoresTributosItem& I, const TContextoTributacao& C, TFlagsBaseIcms Flags,
                        const TDecimal& Mercadoria, const TDecimal& Reducao, const TDecimal& Aliquota) {
  // The situation key is fixed at 1, so the item's own situation does not change this base. Goods
  // value, reduction and rate are parameters because the effective ICMS, the ST deduction and the
  // sharing each bring their own.
  return CalculaBaseIcms(1, Flags.Importacao, Flags.Cif, Flags.Diferido, false, C.FK_TipoCalculoIcms, Mercadoria,
                         Dec(I.FreteProporcional), Dec(I.SeguroProporcional), Dec(I.DespAcessoriaProporcional),
                         Dec(I.DespesasAduaneiras), Dec(I.ValorAFRMM), Dec(I.ValorII), Dec(I.ValorIpi), Dec(I.ValorPis),
                         Dec(I.ValorCofins), Reducao, Dec(I.DescontoProporcional), Aliquota, IpiNaBaseIcmsDoCliente(C));
}

// Shared by the ST and raw-material rules: one of the two marks is enough to exclude the buyer.
bool ClienteNaoContribuinteST(const TClienteTributacao& Cliente) {
  return Ligado(Cliente.ConsumidorFinal) || Cliente.ContribuinteIcms == "N";
}

// The customer's exemption reason and the store setting must both hold, and the operation must be
// a sale or a return of goods.
bool DescontoZFM(const TContextoTributacao& C) {
  return C.Cliente.FK_MotivoIsencaoIcms == 8 && Ligado(C.Configuracao.DescontaImpostosZFM) &&
         (Ligado(C.Operacao.OperacaoVenda) || C.Operacao.FK_FinalidadeEmissaoNF == 4);
}

// A deferral computes the operation's ICMS on its base whether or not the
// store shows that base.
void CalculaIcmsProprioNormal(TValoresTributosItem& I, const TContextoTributacao& C) {
  const bool Diferimento = I.FK_SituacaoTributariaIcms == 8;
  // Situation 8 forces the deferred-base flag on, so the base is worked out even when the store
  // setting is off.
  const TDecimal Base =
      CalculaBaseIcms(I.FK_SituacaoTributariaIcms, Importacao(C), Cif(C), Diferimento || DiferidoTemBase(C), false,
                      C.FK_TipoCalculoIcms, MercadoriaIcms(I), Dec(I.FreteProporcional), Dec(I.SeguroProporcional),
                      Dec(I.DespAcessoriaProporcional), Dec(I.DespesasAduaneiras), Dec(I.ValorAFRMM), Dec(I.ValorII),
                      Dec(I.ValorIpi), Dec(I.ValorPis), Dec(I.ValorCofins), Dec(I.ReducaoIcms),
                      Dec(I.DescontoProporcional), Dec(I.AliquotaIcms), IpiNaBaseIcmsDoCliente(C));
  // The item shows 0 when the store hides the deferred base, but the local Base keeps the amount.
  // The deferral below must use Base: reading BaseIcms back would compute on zero.
  I.BaseIcms = Diferimento && !DiferidoTemBase(C) ? TDecimal() : Base;
  if (Diferimento) {
    const TIcmsDiferido Icms = CalculaIcmsDiferido(Base, Dec(I.AliquotaIcms), Dec(I.PercIcmsDiferido));
    I.ValorIcmsOperacao = Icms.Operacao;
    I.ValorIcmsDiferido = Icms.Diferido;
    I.ValorIcms = Icms.Icms;
  } else {
    I.ValorIcms = CalculaValorIcms(Dec(I.BaseIcms), Dec(I.AliquotaIcms));
    // Clears the deferral left by an earlier situation 8, its percentage included.
    I.PercIcmsDiferido = 0;
    I.ValorIcmsDiferido = 0;
    I.ValorIcmsOperacao = 0;
  }
  I.ValorIcmsZFM = 0;
  // The discount is a fixed 7% over a base taken as domestic, without CIF or deferral: a base of
  // 1000.00 gives 70.00. It goes to its own field and leaves ValorIcms as calculated.
  if (DescontoZFM(C))
    I.ValorIcmsZFM = TDecimal::Percentual(
        TDecimal(7, 0),
        BaseIcmsChave1(I, C, {false, false, false}, MercadoriaIcms(I), Dec(I.ReducaoIcms), Dec(I.AliquotaIcms)), 2);
}

void CalculaCreditoSimplesItem(TValoresTributosItem& I, TContextoTributacao& C) {
  // The rate is looked up while it is 0 and then kept in the context, so the invoice's next items
  // reuse it; this write is why the context is not const. A lookup that returns 0 is repeated on
  // the next item.
  if (C.AliquotaIcmsSimples == 0 && C.AliquotaIcmsSimplesVigente)
    C.AliquotaIcmsSimples = C.AliquotaIcmsSimplesVigente();
  I.ValorIcmsSimples =
      CalculaCreditoIcmsSimples(ChaveSimples(I), Dec(I.ValorTotal), Dec(I.ValorMatPrimaBenef), Dec(I.FreteProporcional),
                                Dec(I.SeguroProporcional), Dec(I.DespAcessoriaProporcional),
                                Dec(I.DescontoProporcional), Dec(C.AliquotaIcmsSimples));
  I.ValorIcmsZFM = 0;
  // Key 10 is the one Simples situation that keeps an own ICMS base and value; without a rate both
  // come out as zero.
  if (ChaveSimples(I) == 10) {
    I.BaseIcms = I.AliquotaIcms != 0 ? BaseIcmsChave1(I, C, FlagsDaOperacao(C), MercadoriaIcms(I), Dec(I.ReducaoIcms),
                                                      Dec(I.AliquotaIcms))
                                     : TDecimal();
    I.ValorIcms = CalculaValorIcms(Dec(I.BaseIcms), Dec(I.AliquotaIcms));
    return;
  }
  // Rate and reduction are cleared too, not just the results, so the ST and sharing steps that
  // follow read them as 0.
  I.ReducaoIcms = 0;
  I.BaseIcms = 0;
  I.AliquotaIcms = 0;
  I.ValorIcms = 0;
}

void CalculaIcmsEfetivo(TValoresTributosItem& I, const TContextoTributacao& C) {
  // Either table's key 9 qualifies, whatever the company's regime. When a condition fails, the
  // rate and reduction are erased as well, so they have to be loaded again before a later
  // recalculation can produce an effective ICMS.
  if (I.AliquotaIcmsEfetivo != 0 && (I.FK_SituacaoTributariaIcms == 9 || ChaveSimples(I) == 9) &&
      ClienteRecebeIcmsEfetivo(C.Cliente)) {
    I.BaseIcmsEfetivo = BaseIcmsChave1(I, C, {false, false, false}, MercadoriaIcms(I), Dec(I.ReducaoIcmsEfetivo),
                                       Dec(I.AliquotaIcmsEfetivo));
    I.ValorIcmsEfetivo = CalculaValorIcms(Dec(I.BaseIcmsEfetivo), Dec(I.AliquotaIcmsEfetivo));
    return;
  }
  I.ReducaoIcmsEfetivo = 0;
  I.BaseIcmsEfetivo = 0;
  I.AliquotaIcmsEfetivo = 0;
  I.ValorIcmsEfetivo = 0;
}

void ZeraST(TValoresTributosItem& I) {
  // The margin and the rate go with the results. Unless the item uses the average load, the next
  // calculation then finds no margin and takes the branch that computes no ST.
  I.IvaSubstTrib = 0;
  I.BaseIcmsSubstTrib = 0;
  I.ValorIcmsSubstTrib = 0;
  I.AliquotaIcmsSubstTrib = 0;
  I.ReducaoIcmsSubstTrib = 0;
}

void ZeraFcpST(TValoresTributosItem& I) {
  I.ValorFCPST = 0;
  I.BaseFCPST = 0;
  I.PercFCPST = 0;
}

void ZeraSTAnterior(TValoresTributosItem& I) {
  I.BaseIcmsSTAnterior = 0;
  I.PercIcmsSTAnterior = 0;
  I.ValorIcmsSTAnterior = 0;
  I.BaseFCPSTAnterior = 0;
  I.PercFCPSTAnterior = 0;
  I.ValorFCPSTAnterior = 0;
  I.ValorIcmsSubstituto = 0;
}

// Needs ValorIcms already calculated, since the ST value is worked out against it.
void CalculaSTeFcpST(TValoresTributosItem& I, const TContextoTributacao& C) {
  const bool Simples = EmpresaSimples(C);
  const bool CargaMedia = Ligado(I.CalculaSTPorCargaMedia);
  // This exclusion comes before the check of typed values, so an ST base and value typed by the
  // user are erased too.
  if (!Ligado(C.Operacao.CalculaIcmsSubstTrib) || ClienteNaoContribuinteST(C.Cliente)) {
    ZeraST(I);
    ZeraFcpST(I);
    return;
  }
  // No margin gives no ST: what is left of one goes, but what the user typed.
  if (!CargaMedia && (I.IvaSubstTrib == 0 || I.AliquotaIcmsSubstTrib == 0)) {
    ZeraFcpST(I);
    // Typed base and value survive here, while FCP-ST has been cleared in both cases.
    if (I.STDigitada != 1) {
      I.BaseIcmsSubstTrib = 0;
      I.ValorIcmsSubstTrib = 0;
    }
    return;
  }
  // From here on the amounts are calculated, so the typed mark is dropped; otherwise a later run
  // without margin would keep them as if the user had entered them.
  I.STDigitada = 0;
  // The situation key comes from the Simples or the normal table according to the company. The
  // goods enter at the full ValorTotal, not at the raw-material value used for own ICMS.
  I.BaseIcmsSubstTrib =
      CalculaBaseIcmsST(Simples ? ChaveSimples(I) : I.FK_SituacaoTributariaIcms, CargaMedia, Simples, Dec(I.ValorTotal),
                        Dec(I.FreteProporcional) + Dec(I.SeguroProporcional) + Dec(I.DespAcessoriaProporcional),
                        Dec(I.ValorIpi), Dec(I.DescontoProporcional), Dec(I.IvaSubstTrib), Dec(I.ReducaoIcmsSubstTrib));
  if (I.PercFCPST != 0) I.BaseFCPST = I.BaseIcmsSubstTrib;
  // CSOSN 900 deducts its own ICMS; the other Simples situations the own operation's.
  const TDecimal BaseOpPropria = Simples && ChaveSimples(I) != 10
                                     ? BaseIcmsChave1(I, C, FlagsDaOperacao(C), Dec(I.ValorTotal),
                                                      Dec(I.ReducaoIcmsOpPropria), Dec(I.AliquotaIcms))
                                     : TDecimal();
  I.ValorIcmsSubstTrib =
      CalculaValorIcmsST(Simples, CargaMedia, BaseOpPropria, Dec(I.BaseIcmsSubstTrib), Dec(I.AliquotaIcmsSubstTrib),
                         Dec(I.ValorIcms), Dec(I.AliquotaIcmsOpPropria));
  I.ValorFCPST = CalculaValorFcpST(Dec(I.BaseFCPST), Dec(I.PercFCPST));
}

// The FCP and the difference of rates of a sale inside the country from 2016.
bool FcpOuPartilhaSeAplica(const TValoresTributosItem& I, const TContextoTributacao& C) {
  // The first day counts. CalculaPartilhaIcms is read from the operation here; the store setting
  // of the same name is checked later, for Simples companies.
  static const TDateTime Inicio = EncodeDate(2016, 1, 1);
  return C.DataEmissao >= Inicio && C.Cliente.FK_Paises == 1 && Ligado(C.Operacao.CalculaPartilhaIcms) &&
         Ligado(I.Faturamento);
}

// Every sharing field but the destination's FCP rate and value.
void ZeraPartilhaSemFcp(TValoresTributosItem& I) {
  I.BaseIcmsUFDestino = 0;
  I.AliquotaIcmsUFDestino = 0;
  I.AliquotaIcmsInterestadual = 0;
  I.PercPartilhaInterestadual = 0;
  I.ValorIcmsInterestUFDestino = 0;
  I.ValorIcmsInterestUFRemetente = 0;
}

// The destination's share of the difference, the rest being the sender's. Years before 2016 would
// also fall into 100, but FcpOuPartilhaSeAplica has already turned them away.
int PercentualPartilhaDoAno(int Ano) {
  if (Ano == 2016) return 40;
  if (Ano == 2017) return 60;
  if (Ano == 2018) return 80;
  return 100;
}

template <int N>
void NaoNegativo(TValorColuna<N>& Valor) {
  if (Valor.Decimal() < TDecimal()) Valor = TDecimal();
}

}  // namespace

void RecalculaImpostosItem(TValoresTributosItem& Item, TContextoTributacao& Contexto) {
  // II comes first because the bases of IPI, PIS/COFINS and ICMS take its value, and IPI comes
  // before ICMS for the same reason.
  CalculaIIItem(Item, Contexto);
  CalculaIpiItem(Item, Contexto);
  // The ICMS base takes the PIS and COFINS values, and their bases take the ICMS value, so one
  // side has to go first. When ICMS is deducted from the PIS/COFINS base it must be fresh, so it
  // leads; on an import, PIS and COFINS lead even with that setting on.
  if (!Importacao(Contexto) && Ligado(Contexto.Configuracao.AbateIcmsBasePisCofins)) {
    CalculaIcmsItem(Item, Contexto);
    CalculaPisItem(Item, Contexto);
    CalculaCofinsItem(Item, Contexto);
  } else {
    CalculaPisItem(Item, Contexto);
    CalculaCofinsItem(Item, Contexto);
    CalculaIcmsItem(Item, Contexto);
  }
  CalculaTotalImpostosItem(Item, Contexto);
}

void CalculaIIItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  // Returns without touching BaseII and ValorII: whatever the item already holds stays.
  if (!ItemDeMercadoria(Item)) return;
  Item.BaseII = CalculaBaseII(Importacao(Contexto), Cif(Contexto), Dec(Item.ValorTotal), Dec(Item.AliquotaII));
  Item.ValorII = CalculaValorII(Dec(Item.BaseII), Dec(Item.AliquotaII));
}

void CalculaIpiItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  if (!ItemDeMercadoria(Item)) return;
  // The discount is handed over when DescontoForaBaseIpi is on; otherwise a zero goes in its place
  // and the base is not lowered by it.
  Item.BaseIpi = CalculaBaseIpi(
      Item.FK_SituacaoTributariaIpi, Importacao(Contexto), Cif(Contexto), Dec(Item.ValorTotal),
      Contexto.Configuracao.SimplesNacional != "N", Dec(Item.ValorII), Contexto.FreteSeguroDespAcessBaseIpi,
      Dec(Item.FreteProporcional), Dec(Item.SeguroProporcional), Dec(Item.DespAcessoriaProporcional),
      Dec(Ligado(Contexto.Configuracao.DescontoForaBaseIpi) ? Item.DescontoProporcional : TValor2()));
  // The stored ValorIpi is also an input, so the result may depend on what the field held before
  // the call.
  Item.ValorIpi =
      CalculaValorIpi(Item.FK_SituacaoTributariaIpi, Dec(Item.BaseIpi), Dec(Item.AliquotaIpi), Dec(Item.ValorIpi));
}

void CalculaIcmsItem(TValoresTributosItem& Item, TContextoTributacao& Contexto) {
  // Own ICMS must come before the rest: ST reads ValorIcms, and the sharing reads BaseIcms inside
  // the state and ValorIcms between states.
  if (EmpresaSimples(Contexto))
    CalculaCreditoSimplesItem(Item, Contexto);
  else
    CalculaIcmsProprioNormal(Item, Contexto);
  CalculaIcmsEfetivo(Item, Contexto);
  CalculaIcmsSTItem(Item, Contexto);
  CalculaPartilhaIcmsItem(Item, Contexto);
}

void CalculaIcmsSTItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  CalculaSTeFcpST(Item, Contexto);
  const int Cst = Item.FK_SituacaoTributariaIcms, Csosn = ChaveSimples(Item);
  // One matching key in either table is enough to keep the earlier-ST fields. Keys 11 and 10 keep
  // what is there, though CarregaSTAnteriorItem fills the fields for key 9 alone.
  if (Cst != 9 && Cst != 11 && Csosn != 9 && Csosn != 10) ZeraSTAnterior(Item);
}

// Inside the state the FCP rides on the item's own ICMS for every buyer;
// between states the destination's share and FCP go only with a buyer who
// is not a contributor.
void CalculaPartilhaIcmsItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  const bool Interna = Contexto.Cliente.FK_Estados == Contexto.FK_EstadosEmpresa;
  if (!FcpOuPartilhaSeAplica(Item, Contexto) ||
      (!Interna && !DestinatarioRecebeDifal(IndicadorIEDoCliente(Contexto.Cliente)))) {
    ZeraPartilhaSemFcp(Item);
    Item.AliquotaFCPUFDestino = 0;
    Item.ValorFCPUFDestino = 0;
    return;
  }
  if (Interna) {
    // The destination's FCP rate is left out of this clearing because the next line still needs
    // it.
    ZeraPartilhaSemFcp(Item);
    Item.ValorFCPUFDestino = CalculaFcpProprio(Dec(Item.BaseIcms), Dec(Item.AliquotaFCPUFDestino));
    return;
  }
  // Starts from the full ValorTotal, even when a raw-material value replaced the goods in the own
  // ICMS base.
  const TDecimal Base = BaseIcmsChave1(Item, Contexto, FlagsDaOperacao(Contexto), Dec(Item.ValorTotal),
                                       Dec(Item.ReducaoIcms), Dec(Item.AliquotaIcms));
  const bool Simples = EmpresaSimples(Contexto);
  if (Simples && !Ligado(Contexto.Configuracao.CalculaPartilhaIcms)) {
    // The destination's FCP rate goes; a value already stored stays unless negative.
    Item.AliquotaFCPUFDestino = 0;
    NaoNegativo(Item.ValorFCPUFDestino);
    ZeraPartilhaSemFcp(Item);
    return;
  }
  static const TDateTime DifalDaLeiComplementar = EncodeDate(2021, 9, 1);
  // From this date the whole difference belongs to the destination: the share is fixed at 100 and
  // the sender gets 0.
  if (Contexto.DataEmissao >= DifalDaLeiComplementar) {
    const TDifal Difal = CalculaDifal(Base, Dec(Item.AliquotaIcmsInterestadual), Dec(Item.AliquotaIcmsUFDestino),
                                      Dec(Item.AliquotaFCPUFDestino), Ligado(Contexto.Cliente.DifalBaseDupla),
                                      Ligado(Contexto.Cliente.FcpNaBaseDupla));
    Item.BaseIcmsUFDestino = Difal.Base;
    Item.PercPartilhaInterestadual = TDecimal(100, 0);
    Item.ValorIcmsInterestUFDestino = Difal.Difal;
    Item.ValorIcmsInterestUFRemetente = 0;
    Item.ValorFCPUFDestino = Difal.Fcp;
    return;
  }
  Item.BaseIcmsUFDestino = Base;
  // Exact: rates and base of 2 decimals make 6 decimals of a percentage.
  const TDecimal Diferenca =
      Simples ? TDecimal::Percentual(Dec(Item.AliquotaIcmsUFDestino) - Dec(Item.AliquotaIcmsInterestadual), Base, 6)
              : (TDecimal::Percentual(Dec(Item.AliquotaIcmsUFDestino), Base, 6) - Dec(Item.ValorIcms)).ComEscala(2);
  // Worked case for a normal company in 2017: a base of 1000.00 at a destination rate of 18% is
  // 180.00, less an own ICMS of 120.00 leaves a difference of 60.00; the 60% share gives the
  // destination 36.00. A Simples company applies the gap between the two rates to the base
  // instead, 18 - 12 = 6% of 1000.00, again 60.00.
  Item.PercPartilhaInterestadual = TDecimal(PercentualPartilhaDoAno(DecodeDate(Contexto.DataEmissao).Ano), 0);
  Item.ValorIcmsInterestUFDestino = TDecimal::Percentual(Dec(Item.PercPartilhaInterestadual), Diferenca, 2);
  // Taken as the remainder rather than by its own percentage, so the cents rounded in the
  // destination's share are made up here: 60.00 - 36.00 = 24.00.
  Item.ValorIcmsInterestUFRemetente = Diferenca - Dec(Item.ValorIcmsInterestUFDestino);
  Item.ValorFCPUFDestino = TDecimal::Percentual(Dec(Item.AliquotaFCPUFDestino), Base, 2);
  // The difference is negative when the own ICMS exceeds the destination's tax, as with 170.00
  // against 180.00; both shares are then stored as 0.
  NaoNegativo(Item.ValorIcmsInterestUFDestino);
  NaoNegativo(Item.ValorIcmsInterestUFRemetente);
  NaoNegativo(Item.ValorFCPUFDestino);
}

namespace {

// Lets one routine serve PIS and COFINS. The references bind to the item's own fields, so writing
// through them changes the item, and the struct must not outlive it.
struct TCamposPisCofins {
  int Situacao;
  TValor2& Base;
  const TValor2& Aliquota;
  const TValor4& ValorUnitario;
  TValor2& Valor;
  TValor2& ValorZFM;
  const TValor2& PercentualOperacao;
  TDecimal (*ValorPorBase)(TDecimal Base, TDecimal Aliquota);
  TDecimal (*ValorPorUnidade)(TDecimal Quantidade, TDecimal ValorPorUnidade);
};

void CalculaPisCofinsItem(TValoresTributosItem& I, const TContextoTributacao& C, TCamposPisCofins Campos) {
  if (I.FK_GradeProdutos == 0) return;
  // "E" gets no Zone discount on PIS/COFINS, whereas the ICMS discount, which asks DescontoZFM
  // alone, can still apply to it.
  const bool ZFM = DescontoZFM(C) && C.Configuracao.SimplesNacional == "N";
  if (I.FK_TipoCalculoPisCofins == 1 || I.FK_TipoCalculoPisCofins == 3) {
    // A typed base is respected when the operation allows it; a base of 0, or an item without a
    // total, is calculated anyway.
    const bool BaseDigitada = Ligado(C.Operacao.BasePisCofinsManual) && Campos.Base != 0 && I.ValorTotal != 0;
    if (!BaseDigitada)
      Campos.Base = CalculaBasePisCofins(
          Campos.Situacao, Importacao(C), Cif(C), Ligado(C.Configuracao.FreteSeguroDespAcessPisCofins),
          Dec(I.ValorTotal), Dec(I.FreteProporcional), Dec(I.SeguroProporcional), Dec(I.DespAcessoriaProporcional),
          Dec(I.DescontoProporcional), Dec(I.ValorII), Ligado(C.Configuracao.AbateIcmsBasePisCofins), Dec(I.ValorIcms));
    Campos.Valor = Campos.ValorPorBase(Dec(Campos.Base), Dec(Campos.Aliquota));
    // The discount uses the operation's percentage over ValorTotal, not the item's rate and base:
    // 2% of 500.00 is 10.00. The tax itself also stays in Valor.
    Campos.ValorZFM = ZFM ? TDecimal::Percentual(Dec(Campos.PercentualOperacao), Dec(I.ValorTotal), 2) : TDecimal();
    return;
  }
  Campos.Base = 0;
  const TDecimal PorUnidade = Campos.ValorPorUnidade(QuantidadePorUnidade(I), Dec(Campos.ValorUnitario));
  // By quantity, unlike by percentage, the amount lands in just one field: 12.00 is either the tax
  // or the Zone discount, and the other is 0.
  Campos.Valor = ZFM ? TDecimal() : PorUnidade;
  Campos.ValorZFM = ZFM ? PorUnidade : TDecimal();
}

}  // namespace

void CalculaPisItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  // The order must follow the fields of TCamposPisCofins. Base, value and Zone value share a type,
  // so swapping them would compile and write to the wrong column.
  CalculaPisCofinsItem(
      Item, Contexto,
      {Item.FK_SituacaoTributariaPis, Item.BasePis, Item.AliquotaPis, Item.ValorUnitarioPis, Item.ValorPis,
       Item.ValorPisZFM, Contexto.Operacao.PercentualPis, CalculaValorPis, CalculaValorPisPorUnidade});
}

void CalculaCofinsItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  CalculaPisCofinsItem(Item, Contexto,
                       {Item.FK_SituacaoTributariaCofins, Item.BaseCofins, Item.AliquotaCofins,
                        Item.ValorUnitarioCofins, Item.ValorCofins, Item.ValorCofinsZFM,
                        Contexto.Operacao.PercentualCofins, CalculaValorCofins, CalculaValorCofinsPorUnidade});
}

void CalculaTotalImpostosItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  static const TDateTime Inicio = EncodeDate(2013, 6, 1);
  // Zeroed before the checks, so each early return leaves 0. When the tax total applies, 30% of
  // 1000.00 less a 100.00 discount gives 270.00.
  Item.ValorTotalImpostos = 0;
  if (Contexto.Cliente.FK_Paises != 1 || Contexto.DataEmissao < Inicio || !Ligado(Item.Faturamento) ||
      Item.PercentualTotalImpostos == 0)
    return;
  Item.ValorTotalImpostos =
      TDecimal::Percentual(Dec(Item.PercentualTotalImpostos), Dec(Item.ValorTotal) - Dec(Item.DescontoProporcional), 2);
}

void CalculaMatPrimaBenefItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  if (!Ligado(Item.LancaMatPrimaBenef)) {
    Item.CalcPercMatPrimaBenef = 0;
    Item.ValorMatPrimaBenef = 0;
    return;
  }
  const TClienteTributacao& Cliente = Contexto.Cliente;
  if (ClienteNaoContribuinteST(Cliente) || Ligado(Cliente.SimplesNacional)) {
    // The percentage is kept here, unlike above, so the value can be calculated again if the
    // customer changes.
    Item.ValorMatPrimaBenef = 0;
    return;
  }
  // 40% of a total of 500.00 gives 200.00.
  Item.ValorMatPrimaBenef = TDecimal::Percentual(Dec(Item.CalcPercMatPrimaBenef), Dec(Item.ValorTotal), 2);
}

void CalculaPercMatPrimaBenefItem(TValoresTributosItem& Item) {
  // Also guards the division below against a zero total. Otherwise this is the inverse of
  // CalculaMatPrimaBenefItem: 200.00 out of 500.00 gives back 40.00.
  if (Item.ValorMatPrimaBenef == 0 || Item.ValorTotal == 0) {
    Item.CalcPercMatPrimaBenef = 0;
    return;
  }
  Item.CalcPercMatPrimaBenef =
      TDecimal::Proporcao(Dec(Item.ValorMatPrimaBenef), TDecimal(100, 0), Dec(Item.ValorTotal), 2);
}

void CalculaValorTotalItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  // With automatic recalculation on, a quantity of 0 makes the total 0; the unit value becomes the
  // total only when it is off. Normally 3 at 10.50 make 31.50.
  if (Ligado(Contexto.Operacao.RecalculoAutomaticoImpostos) || Item.QuantidadeItem != 0)
    Item.ValorTotal = TDecimal::Produto(Dec(Item.QuantidadeItem), Dec(Item.ValorUnitario), 2);
  else
    Item.ValorTotal = Dec(Item.ValorUnitario);  // a complementary item without quantity
  // Must follow the total, of which the raw-material value is a percentage.
  CalculaMatPrimaBenefItem(Item, Contexto);
}

void CarregaSTAnteriorItem(TValoresTributosItem& Item, const TSTAnteriorProduto& Produto) {
  if (Item.FK_SituacaoTributariaIcms != 9 && ChaveSimples(Item) != 9) {
    ZeraSTAnterior(Item);
    return;
  }
  const TDecimal Quantidade = QuantidadePorUnidade(Item);
  // Amounts scale with the quantity, 1.25 per unit times 10 being 12.50, while the two percentages
  // are copied unchanged.
  const auto PorQuantidade = [&Quantidade](const TDecimal& PorUnidade) {
    return TDecimal::Produto(PorUnidade, Quantidade, 2);
  };
  Item.PercIcmsSTAnterior = Produto.PercIcmsSTAnterior;
  Item.PercFCPSTAnterior = Produto.PercFCPSTAnterior;
  Item.BaseIcmsSTAnterior = PorQuantidade(Produto.BaseIcmsSTAnterior);
  Item.ValorIcmsSTAnterior = PorQuantidade(Produto.ValorIcmsSTAnterior);
  Item.BaseFCPSTAnterior = PorQuantidade(Produto.BaseFCPSTAnterior);
  Item.ValorFCPSTAnterior = PorQuantidade(Produto.ValorFCPSTAnterior);
  Item.ValorIcmsSubstituto = PorQuantidade(Produto.ValorIcmsSubstituto);
}

bool ClienteRecebeIcmsEfetivo(const TClienteTributacao& Cliente) {
  if (Cliente.FK_Paises != 1) return false;
  // Upper case lets "isento" and "Isenta" match the words compared below.
  const std::string Inscricao = Utf8::Maiusculas(Cliente.InscricaoEstadual);
  // One sign of a non-contributor is enough: the customer's marks, a CPF with something left once
  // its punctuation is removed, or a registration that is blank or says exempt.
  return Ligado(Cliente.ConsumidorFinal) || Cliente.ContribuinteIcms == "N" ||
         !RetiraCaracteres(Cliente.CPF, ",./-()").empty() || Utf8::Apara(Inscricao).empty() || Inscricao == "ISENTO" ||
         Inscricao == "ISENTA";
}

// Every item of an invoice asks it of the same customer: the last answer is
// kept with what it was read from.
int IndicadorIEDoCliente(const TClienteTributacao& Cliente) {
  struct TUltimo {
    bool Lido = false;
    std::string Inscricao, Contribuinte, Cpf;
    int Indicador = 0;
  };
  // Each thread keeps its own last answer, so no lock is needed.
  thread_local TUltimo Ultimo;
  // Lido tells a first call from a real match: a customer with all three texts empty would
  // otherwise equal the initial state and get 0. An input added to the indicator must be compared
  // and stored here too, or a stale answer would be returned.
  if (!Ultimo.Lido || Ultimo.Inscricao != Cliente.InscricaoEstadual ||
      Ultimo.Contribuinte != Cliente.ContribuinteIcms || Ultimo.Cpf != Cliente.CPF) {
    // A CPF holding just mask characters and spaces counts as none.
    Ultimo.Indicador = IndicadorIEDestinatario(Cliente.InscricaoEstadual, Cliente.ContribuinteIcms != "N",
                                               !RetiraCaracteres(Cliente.CPF, ",./-() ").empty());
    Ultimo.Inscricao = Cliente.InscricaoEstadual;
    Ultimo.Contribuinte = Cliente.ContribuinteIcms;
    Ultimo.Cpf = Cliente.CPF;
    Ultimo.Lido = true;
  }
  return Ultimo.Indicador;
}

bool IpiNaBaseIcmsDoCliente(const TContextoTributacao& Contexto) {
  // Runs for each ICMS base, several times per item in some cases, which the kept answer of
  // IndicadorIEDoCliente makes cheap.
  return IpiNaBaseIcms(Ligado(Contexto.Cliente.ConsumidorFinal), IndicadorIEDoCliente(Contexto.Cliente));
}
