/*
 * Keeps the state of an item's tax entry and recalculates it as the user edits. Values and combo
 * keys share one array indexed by field, and the calculations read from it and write back to it,
 * so the order of calls decides which amounts they see. Abre must run before any editing, since
 * the locks start off and a calculation whose lock is off writes nothing. After that, leaving an
 * edit or choosing a situation starts the dependent calculations, and ColunasItem hands the item's
 * columns back.
 */
#include "regras/compras/TributacaoEntrada.h"

#include <algorithm>

#include "regras/impostos/LibImpostos.h"
#include "regras/produtos/TributacaoProduto.h"

namespace RegrasTributacaoEntrada {

namespace {

using enum TCampoEntrada;

const TDecimal ZeroTributacao(0, 2);
// Keys are stored beside the amounts, so a key becomes a decimal without decimal places; Chave
// reads it back through Unidades.
TDecimal ChaveDecimal(int Chave) { return TDecimal(Chave, 0); }

// Tells keys from amounts, so that ColunasItem does not rescale a key.
bool Combo(TCampoEntrada C) {
  return C == OrigemMercadoria || C == SituacaoIcms || C == SituacaoIpi || C == EnquadramentoIpi ||
         C == SituacaoPis || C == SituacaoCofins;
}

// The controls of the ICMS group besides its situation, of the IPI group
// besides its two combos, and of the retained and the ST edits.
constexpr TCampoEntrada CamposIcms[] = {ReducaoIcms,    BaseIcms,          AliquotaIcms,       ValorIcms,
                                        IvaST,          ReducaoST,         BaseST,             AliquotaST,
                                        ValorST,        BaseFCPST,         PercFCPST,          ValorFCPST,
                                        BaseSTAnterior, PercSTAnterior,    ValorSTAnterior,    BaseFCPSTAnterior,
                                        PercFCPSTAnterior, ValorFCPSTAnterior, ValorIcmsSubstituto};
constexpr TCampoEntrada CamposST[] = {IvaST, ReducaoST, BaseST, AliquotaST, ValorST, BaseFCPST, PercFCPST, ValorFCPST};
constexpr TCampoEntrada CamposSTAnterior[] = {BaseSTAnterior,    PercSTAnterior,     ValorSTAnterior,
                                              BaseFCPSTAnterior, PercFCPSTAnterior, ValorFCPSTAnterior,
                                              ValorIcmsSubstituto};

bool UmDe(int Chave, std::initializer_list<int> Chaves) {
  return std::find(Chaves.begin(), Chaves.end(), Chave) != Chaves.end();
}

}  // namespace

// The item's columns land in the first positions of FValores by index alone, so the caller's
// column order must match TCampoEntrada. The panel's edits stay at their default until Abre fills
// them.
TTributacaoEntrada::TTributacaoEntrada(const TArgumentosEntrada& Argumentos,
                                       const std::array<TDecimal, QuantidadeColunasItem>& Item)
    : FArgumentos(Argumentos) {
  std::copy(Item.begin(), Item.end(), FValores.begin());
  FHabilitados.fill(true);
  FEditaveis.fill(true);
}

bool TTributacaoEntrada::Obrigatorio(TCampoEntrada C) {
  return C == SituacaoIcms || C == SituacaoPis || C == SituacaoCofins || C == OrigemMercadoria ||
         C == EnquadramentoIpi;
}

bool TTributacaoEntrada::EnquadramentoCompativel(int CodigoSituacaoIpi, std::string_view Grupo) {
  return TributacaoProduto::EnquadramentoIpiCompativel(CodigoSituacaoIpi, std::string(Grupo));
}

// Zeroing matters as much as disabling: a value left behind would still feed the later
// calculations and go out through ColunasItem.
void TTributacaoEntrada::DesabilitaZera(TCampoEntrada C) {
  Habilita(C, false);
  Poe(C, ZeroTributacao);
}

// Loads the panel, settles the situations, then calculates. Controls ruled out by their situation
// are only disabled here, not zeroed, so the item's stored amounts survive the opening; the Trata
// methods do zero them when the user changes a situation.
void TTributacaoEntrada::Abre() {
  const bool Editavel = !FArgumentos.SomenteConsulta;
  FConfirmado = false;
  // The ICMS and ST bases keep using this opening discount, while PIS and COFINS read the edited
  // DescontoProporcional.
  FDescontoEntrada = FArgumentos.Desconto;
  // The opening rates are kept because a situation change may zero the edits; TrataSituacaoIpi and
  // TrataSituacaoPisCofins put them back from here.
  FAliquotaIpiEntrada = V(AliquotaIpi);
  FAliquotaPisEntrada = V(AliquotaPis);
  FAliquotaCofinsEntrada = V(AliquotaCofins);
  LigaTravas(Editavel && Automatico());
  // The panel: the goods and their total with the shares (the discount left out).
  Poe(ValorMercadoria, FArgumentos.ValorMercadoria);
  Poe(FreteProporcional, FArgumentos.Frete);
  Poe(SeguroProporcional, FArgumentos.Seguro);
  Poe(DespAcessProporcional, FArgumentos.Despesas);
  Poe(DescontoProporcional, FArgumentos.Desconto);
  Poe(ValorTotal, FArgumentos.ValorMercadoria + FArgumentos.Frete + FArgumentos.Seguro + FArgumentos.Despesas);
  for (TCampoEntrada C : std::array{ValorMercadoria, ValorTotal, FreteProporcional, DescontoProporcional,
                                    SeguroProporcional, DespAcessProporcional, BaseIcms, BaseIpi, BasePis, BaseCofins})
    FEditaveis[Indice(C)] = false;
  // Stored situations are replaced only under automatic recalculation and outside read-only mode.
  const bool Recalcula = Editavel && Automatico();
  const bool Diferido = FArgumentos.CalculaBaseIcmsDiferido;
  if (Recalcula && !FArgumentos.CalculaIcms && SituacaoTemBaseIcms(Chave(SituacaoIcms), Diferido))
    Poe(SituacaoIcms, ChaveDecimal(6));
  if (!SituacaoTemBaseIcms(Chave(SituacaoIcms), Diferido) && !SituacaoIcmsEditavel(Chave(SituacaoIcms)))
    for (TCampoEntrada C : CamposIcms) Habilita(C, false);
  if (Recalcula && !FArgumentos.CalculaIpi && SituacaoTemBaseIpi(Chave(SituacaoIpi)))
    Poe(SituacaoIpi, ChaveDecimal(SimplesNacional() ? 7 : 4));
  if (!SituacaoTemBaseIpi(Chave(SituacaoIpi)))
    for (TCampoEntrada C : {BaseIpi, AliquotaIpi, ValorIpi}) Habilita(C, false);
  for (const bool Pis : {true, false}) {
    const TCampoEntrada Situacao = Pis ? SituacaoPis : SituacaoCofins;
    // Unlike ICMS and IPI, the replacement does not look at the current situation first: whenever
    // the operation does not calculate the tax, the key becomes 99 for a Simples supplier and 74
    // otherwise.
    if (Recalcula && !(Pis ? FArgumentos.CalculaPis : FArgumentos.CalculaCofins))
      Poe(Situacao, ChaveDecimal(SimplesNacional() ? 99 : 74));
    if (!CstPisCofinsTributado(Chave(Situacao)))
      for (TCampoEntrada C : Pis ? std::array{BasePis, AliquotaPis, ValorPis}
                                 : std::array{BaseCofins, AliquotaCofins, ValorCofins})
        Habilita(C, false);
  }
  // A lock that is on permits its calculation. In read-only mode they are all off, so the calls
  // below change nothing.
  LigaTravas(Editavel);
  // Under manual recalculation a stored amount is respected: an IPI of 12.50 stays, while a zero
  // one is calculated. IPI goes first because the ICMS base takes its amount.
  if (Automatico() || V(ValorIpi).EhZero()) {
    CalculaBaseIpi();
    CalculaValorIpi();
  }
  if (Automatico() || V(ValorIcms).EhZero()) {
    CalculaBaseIcms();
    CalculaValorIcms();
    // Without a margin the stored ST base is left alone.
    if (!V(IvaST).EhZero()) CalculaBaseIcmsST();
    CalculaValorIcmsST();
    CalculaValorFCPST();
  }
  // PIS and COFINS follow ICMS because their bases receive ValorIcms.
  if (Automatico() || V(ValorPis).EhZero()) {
    CalculaBasePis();
    CalculaValorPis();
  }
  if (Automatico() || V(ValorCofins).EhZero()) {
    CalculaBaseCofins();
    CalculaValorCofins();
  }
  // Reopens the bases and shares closed above; the goods value and the total stay closed to
  // editing.
  if (!Automatico() || SimplesNacional())
    for (TCampoEntrada C : std::array{BaseIcms, BaseIpi, BasePis, BaseCofins, FreteProporcional,
                                      DescontoProporcional, SeguroProporcional, DespAcessProporcional})
      FEditaveis[Indice(C)] = true;
  // Comes last so that it overrides every flag set above.
  if (!Editavel) {
    FHabilitados.fill(false);
    FEditaveis.fill(false);
  }
}

TDecimal TTributacaoEntrada::BaseIcmsDosValores() const {
  // The leading :: is required here and in the calculations below, since the members hide the tax
  // library's functions of the same name.
  return ::CalculaBaseIcms(Chave(SituacaoIcms), false, false, FArgumentos.CalculaBaseIcmsDiferido, SimplesNacional(),
                           FArgumentos.TipoCalculoIcms, V(ValorMercadoria), V(FreteProporcional),
                           V(SeguroProporcional), V(DespAcessProporcional), {}, {}, {}, V(ValorIpi), {}, {},
                           V(ReducaoIcms), FDescontoEntrada, V(AliquotaIcms), true);
}

void TTributacaoEntrada::CalculaBaseIcms() {
  // For a Simples supplier in situation 11 the base is not calculated and keeps its present value.
  if (!Pode(TTravaEntrada::BaseIcms) || (SimplesNacional() && Chave(SituacaoIcms) == 11)) return;
  Poe(BaseIcms, BaseIcmsDosValores().ComEscala(2));
}

void TTributacaoEntrada::CalculaValorIcms() {
  // A Simples supplier has the amount calculated only in situation 10; in the others it stays as
  // it is.
  if (!Pode(TTravaEntrada::ValorIcms) || (SimplesNacional() && Chave(SituacaoIcms) != 10)) return;
  Poe(ValorIcms, ::CalculaValorIcms(V(BaseIcms), V(AliquotaIcms)));
}

// Shares the BaseIcms lock with the item's own base. Once a base typed under manual recalculation
// releases that lock, both bases stay put until Abre or ForcaRecalculo turns it on again.
void TTributacaoEntrada::CalculaBaseIcmsST() {
  if (!Pode(TTravaEntrada::BaseIcms)) return;
  const TDecimal Base = ::CalculaBaseIcmsST(Chave(SituacaoIcms), false, SimplesNacional(), V(ValorMercadoria),
                                            V(FreteProporcional) + V(SeguroProporcional) + V(DespAcessProporcional),
                                            V(ValorIpi), FDescontoEntrada, V(IvaST), V(ReducaoST))
                            .ComEscala(2);
  Poe(BaseST, Base);
  if (!V(PercFCPST).EhZero()) Poe(BaseFCPST, Base);
}

// When this fails, the ST and FCP amounts keep their present values instead of becoming zero.
bool TTributacaoEntrada::GuardasST() const {
  return !V(IvaST).EhZero() && !V(AliquotaST).EhZero() &&
         (!SimplesNacional() || UmDe(Chave(SituacaoIcms), {4, 5, 6, 10}));
}

// Takes the ST base and the own ICMS amount from the fields, so both must be up to date before the
// call. The ValorIcms lock guards this amount and the FCP one too.
void TTributacaoEntrada::CalculaValorIcmsST() {
  if (!Pode(TTravaEntrada::ValorIcms) || !GuardasST()) return;
  Poe(ValorST, ::CalculaValorIcmsST(false, false, {}, V(BaseST), V(AliquotaST), V(ValorIcms), {}).ComEscala(2));
}

void TTributacaoEntrada::CalculaValorFCPST() {
  if (!Pode(TTravaEntrada::ValorIcms) || !GuardasST()) return;
  Poe(ValorFCPST, ::CalculaValorFcpST(V(BaseFCPST), V(PercFCPST)).ComEscala(2));
}

void TTributacaoEntrada::CalculaBaseIpi() {
  if (!Pode(TTravaEntrada::BaseIpi)) return;
  Poe(BaseIpi, ::CalculaBaseIpi(Chave(SituacaoIpi), false, false, V(ValorMercadoria), SimplesNacional(), {},
                                FArgumentos.FreteSeguroDespAcessBaseIpi, V(FreteProporcional), V(SeguroProporcional),
                                V(DespAcessProporcional), {})
                   .ComEscala(2));
}

void TTributacaoEntrada::CalculaValorIpi() {
  if (!Pode(TTravaEntrada::ValorIpi)) return;
  // The present amount is an argument as well as the target.
  Poe(ValorIpi, ::CalculaValorIpi(Chave(SituacaoIpi), V(BaseIpi), V(AliquotaIpi), V(ValorIpi)).ComEscala(2));
}

// The base receives ValorIcms and the edited discount, so a change to either must be followed by
// RecalculaPisCofins.
void TTributacaoEntrada::CalculaBasePis() {
  if (!Pode(TTravaEntrada::BasePis)) return;
  Poe(BasePis, ::CalculaBasePisCofins(Chave(SituacaoPis), false, false, true, V(ValorMercadoria),
                                      V(FreteProporcional), V(SeguroProporcional), V(DespAcessProporcional),
                                      V(DescontoProporcional), {}, FArgumentos.AbateIcmsBasePisCofins, V(ValorIcms))
                   .ComEscala(2));
}

void TTributacaoEntrada::CalculaValorPis() {
  if (Pode(TTravaEntrada::ValorPis)) Poe(ValorPis, ::CalculaValorPis(V(BasePis), V(AliquotaPis)).ComEscala(2));
}

void TTributacaoEntrada::CalculaBaseCofins() {
  if (!Pode(TTravaEntrada::BaseCofins)) return;
  Poe(BaseCofins, ::CalculaBasePisCofins(Chave(SituacaoCofins), false, false, true, V(ValorMercadoria),
                                         V(FreteProporcional), V(SeguroProporcional), V(DespAcessProporcional),
                                         V(DescontoProporcional), {}, FArgumentos.AbateIcmsBasePisCofins,
                                         V(ValorIcms))
                      .ComEscala(2));
}

void TTributacaoEntrada::CalculaValorCofins() {
  if (Pode(TTravaEntrada::ValorCofins))
    Poe(ValorCofins, ::CalculaValorCofins(V(BaseCofins), V(AliquotaCofins)).ComEscala(2));
}

void TTributacaoEntrada::RecalculaPisCofins() {
  CalculaBasePis();
  CalculaBaseCofins();
  CalculaValorPis();
  CalculaValorCofins();
}

// Each step reads what the previous ones wrote: base, own amount, ST base, ST amount. The FCP
// amount closes the chain because CalculaBaseIcmsST may also rewrite the FCP base.
void TTributacaoEntrada::RecalculaIcmsST() {
  CalculaBaseIcms();
  CalculaValorIcms();
  CalculaBaseIcmsST();
  CalculaValorIcmsST();
  CalculaValorFCPST();
}

// Remembers the field and its value so that SaiDoCampo can tell an edit from a mere visit.
void TTributacaoEntrada::EntraNoCampo(TCampoEntrada Campo) {
  FCampoEntrado = Campo;
  FValorAoEntrar = V(Campo);
}

// Leaving the entered field with its value unchanged does nothing. Otherwise the new value becomes
// the reference, so leaving twice runs the effects once. Where Libera is called, it comes first,
// and it acts only under manual recalculation: there the typed figure survives later calculations,
// while under automatic recalculation they may overwrite it.
void TTributacaoEntrada::SaiDoCampo(TCampoEntrada Campo) {
  if (FArgumentos.SomenteConsulta || (Campo == FCampoEntrado && V(Campo) == FValorAoEntrar)) return;
  FCampoEntrado = Campo;
  FValorAoEntrar = V(Campo);
  switch (Campo) {
    case ReducaoIcms:
      RecalculaIcmsST();
      RecalculaPisCofins();
      break;
    case BaseIcms:
      Libera(TTravaEntrada::BaseIcms);
      // A typed base has the same consequences as a new rate, apart from the lock.
      [[fallthrough]];
    case AliquotaIcms:
      CalculaValorIcms();
      CalculaBaseIcmsST();
      CalculaValorIcmsST();
      RecalculaPisCofins();
      break;
    case ValorIcms:
      Libera(TTravaEntrada::ValorIcms);
      CalculaBaseIcmsST();
      CalculaValorIcmsST();
      RecalculaPisCofins();
      break;
    case IvaST:
    case ReducaoST:
      CalculaBaseIcmsST();
      CalculaValorIcmsST();
      CalculaValorFCPST();
      break;
    case AliquotaST:
    case PercSTAnterior:
    case PercFCPSTAnterior:
    case BaseST:
    case BaseSTAnterior:
    case BaseFCPSTAnterior:
      CalculaValorIcmsST();
      break;
    case BaseFCPST:
    case PercFCPST:
      CalculaValorFCPST();
      break;
    case AliquotaIpi:
      CalculaValorIpi();
      CalculaBasePis();
      CalculaValorPis();
      CalculaBaseCofins();
      CalculaValorCofins();
      // The new IPI amount enters the ICMS and ST bases.
      RecalculaIcmsST();
      break;
    case BaseIpi:
      Libera(TTravaEntrada::BaseIpi);
      CalculaValorIpi();
      break;
    case ValorIpi:
      Libera(TTravaEntrada::ValorIpi);
      // A typed IPI amount also changes the ICMS base, so the whole ICMS and ST chain runs again.
      RecalculaIcmsST();
      break;
    case AliquotaPis:
      CalculaValorPis();
      CalculaBaseIcms();
      CalculaValorIcms();
      CalculaBaseIcmsST();
      CalculaValorIcmsST();
      break;
    case AliquotaCofins:
      CalculaValorCofins();
      CalculaBaseIcms();
      CalculaValorIcms();
      CalculaBaseIcmsST();
      CalculaValorIcmsST();
      break;
    case BasePis:
      Libera(TTravaEntrada::BasePis);
      CalculaValorPis();
      break;
    case BaseCofins:
      Libera(TTravaEntrada::BaseCofins);
      CalculaValorCofins();
      break;
    case ValorPis:
      Libera(TTravaEntrada::ValorPis);
      break;
    case ValorCofins:
      Libera(TTravaEntrada::ValorCofins);
      break;
    case DescontoProporcional:
      // ICMS is left out because its base uses the opening discount.
      RecalculaPisCofins();
      break;
    default:
      break;
  }
}

// The key is stored even while confirming, but then no situation change runs. Origin and IPI
// framework keys are just stored.
void TTributacaoEntrada::EscolheChave(TCampoEntrada Combo, int Chave) {
  if (FArgumentos.SomenteConsulta) return;
  Poe(Combo, ChaveDecimal(Chave));
  if (FConfirmando) return;
  if (Combo == SituacaoIcms) TrataSituacaoIcms();
  if (Combo == SituacaoIpi) TrataSituacaoIpi();
  if (Combo == SituacaoPis) TrataSituacaoPisCofins(true);
  if (Combo == SituacaoCofins) TrataSituacaoPisCofins(false);
}

// Switches three groups by situation: own ICMS, previously retained ST and ST. Outside the
// Simples, key 1 opens own ICMS alone, key 4 opens ST alone and key 11 opens all three. Closed
// groups are zeroed, rates and margin included, and nothing restores them: going back to a
// situation that uses them finds zeros until they are typed again.
void TTributacaoEntrada::TrataSituacaoIcms() {
  const int C = Chave(SituacaoIcms);
  const bool Propria = SimplesNacional() ? C == 10 : UmDe(C, {1, 2, 3, 10, 11});
  if (Propria) {
    for (TCampoEntrada Campo : {BaseIcms, AliquotaIcms, ValorIcms}) Habilita(Campo);
    if (UmDe(C, {3, 10, 11}))
      Habilita(ReducaoIcms);
    else
      DesabilitaZera(ReducaoIcms);
    // Outside the opening, only situation 11 leaves the base open to typing.
    FEditaveis[Indice(BaseIcms)] = C == 11;
    CalculaBaseIcms();
    CalculaValorIcms();
  } else {
    for (TCampoEntrada Campo : {ReducaoIcms, BaseIcms, AliquotaIcms, ValorIcms}) DesabilitaZera(Campo);
  }
  // Runs in both cases, after ValorIcms has been calculated or zeroed, because the PIS and COFINS
  // bases receive it.
  RecalculaPisCofins();
  const bool Anterior = C == 9 || C == 11;
  for (TCampoEntrada Campo : CamposSTAnterior)
    if (Anterior)
      Habilita(Campo);
    else
      DesabilitaZera(Campo);
  if (UmDe(C, {2, 4, 10, 11})) {
    for (TCampoEntrada Campo : CamposST) Habilita(Campo);
    CalculaBaseIcmsST();
    CalculaValorIcmsST();
    CalculaValorFCPST();
  } else {
    for (TCampoEntrada Campo : CamposST) DesabilitaZera(Campo);
  }
}

void TTributacaoEntrada::TrataSituacaoIpi() {
  const bool ComBase = UmDe(Chave(SituacaoIpi), {1, 7});
  // For a Simples supplier the edits are only opened or zeroed: no rate is restored, nothing is
  // calculated and ICMS is not rebuilt.
  if (SimplesNacional()) {
    for (TCampoEntrada Campo : {BaseIpi, AliquotaIpi, ValorIpi})
      if (ComBase)
        Habilita(Campo);
      else
        DesabilitaZera(Campo);
    return;
  }
  if (ComBase) {
    Habilita(AliquotaIpi);
    // The rate may have been zeroed by an earlier situation, so the opening one returns, replacing
    // a rate typed since.
    Poe(AliquotaIpi, FAliquotaIpiEntrada);
    Habilita(ValorIpi);
    CalculaBaseIpi();
    CalculaValorIpi();
  } else {
    Poe(BaseIpi, ZeroTributacao);
    DesabilitaZera(AliquotaIpi);
    DesabilitaZera(ValorIpi);
  }
  // Needed in both branches, as an IPI amount that became zero changes the ICMS base as much as a
  // new one.
  RecalculaIcmsST();
}

void TTributacaoEntrada::TrataSituacaoPisCofins(bool Pis) {
  const TCampoEntrada Situacao = Pis ? SituacaoPis : SituacaoCofins, Base = Pis ? BasePis : BaseCofins,
                      Aliquota = Pis ? AliquotaPis : AliquotaCofins, Valor = Pis ? ValorPis : ValorCofins;
  const int C = Chave(Situacao);
  // Keys below 70 take this path whatever CstPisCofinsTributado says; from 70 on it decides.
  if (C < 70 || CstPisCofinsTributado(C)) {
    Habilita(Aliquota);
    Poe(Aliquota, Pis ? FAliquotaPisEntrada : FAliquotaCofinsEntrada);
    Habilita(Valor);
    if (Pis) {
      CalculaBasePis();
      CalculaValorPis();
    } else {
      CalculaBaseCofins();
      CalculaValorCofins();
    }
  } else {
    // The base is zeroed without touching its enabled flag, unlike the rate and the amount.
    Poe(Base, ZeroTributacao);
    DesabilitaZera(Aliquota);
    DesabilitaZera(Valor);
  }
}

// Turning every lock on discards the protection of typed figures, even under manual recalculation,
// and unlike Abre it does not spare amounts that are already filled in.
void TTributacaoEntrada::ForcaRecalculo() {
  if (FArgumentos.SomenteConsulta) return;
  LigaTravas(true);
  CalculaBaseIpi();
  CalculaValorIpi();
  CalculaBasePis();
  CalculaValorPis();
  CalculaBaseCofins();
  CalculaValorCofins();
  RecalculaIcmsST();
}

// The list's order decides which empty combo is reported: with the ICMS situation chosen and both
// EnquadramentoIpi and SituacaoPis empty and enabled, EnquadramentoIpi is returned. A disabled
// combo may stay empty. FConfirmando is on during the check, so a key chosen meanwhile starts no
// recalculation.
std::optional<TCampoEntrada> TTributacaoEntrada::Confirma() {
  FConfirmando = true;
  std::optional<TCampoEntrada> Falta;
  for (TCampoEntrada C : {SituacaoIcms, SituacaoIpi, EnquadramentoIpi, OrigemMercadoria, SituacaoPis, SituacaoCofins})
    if (Obrigatorio(C) && Habilitado(C) && Chave(C) == 0) {
      Falta = C;
      break;
    }
  FConfirmado = !Falta;
  FConfirmando = false;
  return Falta;
}

// Covers the item's own columns and leaves the panel's edits out. Amounts go to four decimals,
// 12.34 becoming 12.3400, while keys keep the scale they were stored with.
std::array<TDecimal, QuantidadeColunasItem> TTributacaoEntrada::ColunasItem() const {
  std::array<TDecimal, QuantidadeColunasItem> Colunas;
  for (int N = 0; N < QuantidadeColunasItem; ++N) {
    const auto C = static_cast<TCampoEntrada>(N);
    Colunas[N] = Combo(C) ? FValores[N] : FValores[N].ComEscala(4);
  }
  return Colunas;
}

}  // namespace RegrasTributacaoEntrada
