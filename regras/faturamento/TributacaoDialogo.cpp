/*
 * Keeps the values and the enabled, editable and visible states of one item's tax controls, and
 * recalculates the taxes as those values change. Abre loads the item, chooses its situations and
 * runs a first recalculation; after that EscolheChave reacts to a combo, and EntraNoControle with
 * SaiDoControle to an edit. The calculation methods take their inputs from the control values and
 * put their results back there, so the order inside a chain matters, and a permission that is off
 * makes a method leave its value alone. Confirma checks the required combos and Conclui writes the
 * values to the item.
 */
#include "regras/faturamento/TributacaoDialogo.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <iterator>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/faturamento/SituacaoSimples.h"
#include "regras/impostos/LibImpostos.h"
#include "regras/produtos/TributacaoProduto.h"

namespace {

using TC = TControleTributacao;
using TG = TGrupoTributacao;
using TP = TPermissaoRecalculo;

// The bridge from the dialog's long double values to the TDecimal the tax functions take. The
// value passes through double, so any precision beyond double's is dropped.
TDecimal Dec(long double Valor) { return TDecimal::DeDuplo(static_cast<double>(Valor), 6); }

// Two overloads let KV_CAMPO use one expression for decimal columns and for int keys; the field's
// type picks the one to call.
template <int N>
void AtribuiCampoItem(TValorColuna<N>& Campo, long double Valor) {
  Campo = Valor;
}
// The cast cuts the fraction (2.9 would become 2), so it relies on the value being whole already.
void AtribuiCampoItem(int& Campo, long double Valor) { Campo = static_cast<int>(Valor); }

// Ties a control to its group, its rounding and its item field. Campo, Le and Escreve are null
// together: loops over the whole table test the pointer first, and code that names a control must
// name one that has a field.
struct TLinhaControle {
  TC Controle;
  TG Grupo;
  int Decimais;
  const char* Campo;  // the item's field; null for a control without one
  long double (*Le)(const TValoresTributosItem&);
  void (*Escreve)(TValoresTributosItem&, long double);
};

// The lambdas capture nothing, so they convert to the plain function pointers of the row. The
// field name is also turned into text: the ENValorII row reads and writes I.ValorII and carries
// the name "ValorII", which EscreveItem later reports.
#define KV_CAMPO(Nome, Grupo, Decimais, Campo)                                                                   \
  {                                                                                                              \
    TC::Nome, TG::Grupo, Decimais, #Campo, [](const TValoresTributosItem& I) -> long double { return I.Campo; }, \
        [](TValoresTributosItem& I, long double V) { AtribuiCampoItem(I.Campo, V); }                             \
  }
// For controls that match no single item field: the total is summed in Abre, the ICMS situation
// goes to one of two fields depending on the tax regime, and the Simples rate comes from the
// arguments.
#define KV_CONTROLE(Nome, Grupo, Decimais) \
  { TC::Nome, TG::Grupo, Decimais, nullptr, nullptr, nullptr }

// In the order of TControleTributacao.
const TLinhaControle LinhasControles[] = {
    KV_CAMPO(ENValorMercadoria, Valores, 2, ValorTotal),
    KV_CAMPO(ENFreteProporcional, Valores, 2, FreteProporcional),
    KV_CAMPO(ENSeguroProporcional, Valores, 2, SeguroProporcional),
    KV_CAMPO(ENDespAcessProporcional, Valores, 2, DespAcessoriaProporcional),
    KV_CAMPO(ENDescProporcional, Valores, 2, DescontoProporcional),
    KV_CONTROLE(ENValorTotal, Valores, 2),
    KV_CAMPO(DBLCBOrigemMercadoria, OrigemImportacao, 0, FK_OrigemMercadoria),
    KV_CAMPO(ENBaseII, OrigemImportacao, 2, BaseII),
    KV_CAMPO(ENAliquotaII, OrigemImportacao, 2, AliquotaII),
    KV_CAMPO(ENValorII, OrigemImportacao, 2, ValorII),
    KV_CAMPO(ENValorDespesasAduaneiras, OrigemImportacao, 2, DespesasAduaneiras),
    KV_CAMPO(ENValorIOFImportacao, OrigemImportacao, 2, ValorIOFImportacao),
    KV_CAMPO(ENValorAFRMM, OrigemImportacao, 2, ValorAFRMM),
    KV_CONTROLE(DbLCBSituacaoTributariaIcms, Icms, 0),
    KV_CAMPO(ENReducaoIcms, Icms, 4, ReducaoIcms),
    KV_CAMPO(ENBaseCalcIcms, Icms, 2, BaseIcms),
    KV_CAMPO(ENAliquotaICMS, Icms, 2, AliquotaIcms),
    KV_CAMPO(ENValorIcms, Icms, 2, ValorIcms),
    KV_CAMPO(ENPercIcmsDiferido, Icms, 2, PercIcmsDiferido),
    KV_CAMPO(ENValorIcmsDiferido, Icms, 2, ValorIcmsDiferido),
    KV_CAMPO(ENValorIcmsOper, Icms, 2, ValorIcmsOperacao),
    KV_CONTROLE(ENAliquotaIcmsSimples, SimplesCredito, 2),
    KV_CAMPO(ENValorIcmsSimples, SimplesCredito, 2, ValorIcmsSimples),
    KV_CAMPO(ENIVAST, IcmsST, 4, IvaSubstTrib),
    KV_CAMPO(ENReducaoIcmsST, IcmsST, 4, ReducaoIcmsSubstTrib),
    KV_CAMPO(ENBaseCalculoIcmsST, IcmsST, 2, BaseIcmsSubstTrib),
    KV_CAMPO(ENAliquotaIcmsST, IcmsST, 2, AliquotaIcmsSubstTrib),
    KV_CAMPO(ENValorIcmsST, IcmsST, 2, ValorIcmsSubstTrib),
    KV_CAMPO(ENBaseFCPST, IcmsST, 2, BaseFCPST),
    KV_CAMPO(ENPercFCPST, IcmsST, 2, PercFCPST),
    KV_CAMPO(ENValorFCPST, IcmsST, 2, ValorFCPST),
    KV_CAMPO(ENValorIcmsSubstituto, IcmsST, 2, ValorIcmsSubstituto),
    KV_CAMPO(ENBaseIcmsSTAnterior, STAnterior, 2, BaseIcmsSTAnterior),
    KV_CAMPO(ENAliquotaIcmsSTAnterior, STAnterior, 2, PercIcmsSTAnterior),
    KV_CAMPO(ENValorIcmsSTAnterior, STAnterior, 2, ValorIcmsSTAnterior),
    KV_CAMPO(ENBaseFCPSTAnterior, STAnterior, 2, BaseFCPSTAnterior),
    KV_CAMPO(ENAliquotaFCPSTAnterior, STAnterior, 2, PercFCPSTAnterior),
    KV_CAMPO(ENValorFCPSTAnterior, STAnterior, 2, ValorFCPSTAnterior),
    KV_CAMPO(ENReducaoIcmsEfetivo, IcmsEfetivo, 4, ReducaoIcmsEfetivo),
    KV_CAMPO(ENBaseIcmsEfetivo, IcmsEfetivo, 2, BaseIcmsEfetivo),
    KV_CAMPO(ENAliquotaIcmsEfetivo, IcmsEfetivo, 2, AliquotaIcmsEfetivo),
    KV_CAMPO(ENValorIcmsEfetivo, IcmsEfetivo, 2, ValorIcmsEfetivo),
    KV_CAMPO(ENBaseIcmsUFDestino, Partilha, 2, BaseIcmsUFDestino),
    KV_CAMPO(ENAliquotaFCPUFDestino, Partilha, 2, AliquotaFCPUFDestino),
    KV_CAMPO(ENAliquotaIcmsUFDestino, Partilha, 2, AliquotaIcmsUFDestino),
    KV_CAMPO(ENAliquotaIcmsInterestadual, Partilha, 2, AliquotaIcmsInterestadual),
    KV_CAMPO(ENPercPartilhaInterestadual, Partilha, 2, PercPartilhaInterestadual),
    KV_CAMPO(ENValorFCPUFDestino, Partilha, 2, ValorFCPUFDestino),
    KV_CAMPO(ENValorIcmsInterestUFDestino, Partilha, 2, ValorIcmsInterestUFDestino),
    KV_CAMPO(ENValorIcmsInterestUFRemetente, Partilha, 2, ValorIcmsInterestUFRemetente),
    KV_CAMPO(DBLCBSituacaoTributariaIpi, Ipi, 0, FK_SituacaoTributariaIpi),
    KV_CAMPO(DBLCBEnquadramentoIPI, Ipi, 0, FK_EnquadramentoIpi),
    KV_CAMPO(ENBaseCalcIpi, Ipi, 2, BaseIpi),
    KV_CAMPO(ENAliquotaIPI, Ipi, 2, AliquotaIpi),
    KV_CAMPO(ENValorIpi, Ipi, 2, ValorIpi),
    KV_CAMPO(ENPercentualIpiDevolvido, Ipi, 2, PercentualIpiDevolvido),
    KV_CAMPO(ENValorIpiDevolvido, Ipi, 2, ValorIpiDevolvido),
    KV_CAMPO(DBLCBTipoCalculoPisCofins, Pis, 0, FK_TipoCalculoPisCofins),
    KV_CAMPO(DBLCBSituacaoTributariaPis, Pis, 0, FK_SituacaoTributariaPis),
    KV_CAMPO(ENBasePis, Pis, 2, BasePis),
    KV_CAMPO(ENAliquotaPis, Pis, 2, AliquotaPis),
    KV_CAMPO(ENValorUnitarioPis, Pis, 4, ValorUnitarioPis),
    KV_CAMPO(ENValorPis, Pis, 2, ValorPis),
    KV_CAMPO(DBLCBSituacaoTributariaCofins, Cofins, 0, FK_SituacaoTributariaCofins),
    KV_CAMPO(ENBaseCofins, Cofins, 2, BaseCofins),
    KV_CAMPO(ENAliquotaCofins, Cofins, 2, AliquotaCofins),
    KV_CAMPO(ENValorUnitarioCofins, Cofins, 4, ValorUnitarioCofins),
    KV_CAMPO(ENValorCofins, Cofins, 2, ValorCofins),
};
#undef KV_CAMPO
#undef KV_CONTROLE
// Stops the build when a control is added without its row. It checks the count alone; a row in the
// wrong place is caught by the assert in Linha.
static_assert(std::size(LinhasControles) == QuantidadeControlesTributacao);

// The control's enum value is the index, so rows must follow the enum's order. The assert
// disappears when NDEBUG is defined, and a swapped row would then quietly use another control's
// field and decimals.
const TLinhaControle& Linha(TC Controle) {
  const TLinhaControle& L = LinhasControles[static_cast<int>(Controle)];
  assert(L.Controle == Controle);
  return L;
}

// Used for the lists of situation keys below; an empty list gives false.
bool Entre(int Chave, std::initializer_list<int> Chaves) {
  return std::find(Chaves.begin(), Chaves.end(), Chave) != Chaves.end();
}

// Calls through Escreve without a test, so the control must be one declared with KV_CAMPO.
void PoeNoItem(TValoresTributosItem& Item, TC Controle, long double Valor) { Linha(Controle).Escreve(Item, Valor); }

// Edits that open read-only: the item's value, the total, the four
// proportional values and the ICMS, IPI, PIS and COFINS bases.
constexpr TC EditsSomenteLeitura[] = {
    TC::ENValorMercadoria,
    TC::ENValorTotal,
    TC::ENFreteProporcional,
    TC::ENSeguroProporcional,
    TC::ENDespAcessProporcional,
    TC::ENDescProporcional,
    TC::ENBaseCalcIcms,
    TC::ENBaseCalcIpi,
    TC::ENBasePis,
    TC::ENBaseCofins,
};

// The six ST-withheld edits, the ICMS substitute and the four effective-ICMS edits.
constexpr TC EditsSTAnteriorEEfetivo[] = {
    TC::ENBaseIcmsSTAnterior,    TC::ENAliquotaIcmsSTAnterior, TC::ENValorIcmsSTAnterior, TC::ENBaseFCPSTAnterior,
    TC::ENAliquotaFCPSTAnterior, TC::ENValorFCPSTAnterior,     TC::ENValorIcmsSubstituto, TC::ENReducaoIcmsEfetivo,
    TC::ENBaseIcmsEfetivo,       TC::ENAliquotaIcmsEfetivo,    TC::ENValorIcmsEfetivo,
};

// The ICMS treatments open these together, or close and zero them together. ENValorIcmsSubstituto
// has the same group in the table but follows the list above instead.
constexpr TC EditsST[] = {
    TC::ENIVAST,       TC::ENReducaoIcmsST, TC::ENBaseCalculoIcmsST, TC::ENAliquotaIcmsST,
    TC::ENValorIcmsST, TC::ENBaseFCPST,     TC::ENPercFCPST,         TC::ENValorFCPST,
};

// Shared by Abre and EscreveItem, so that what is loaded is also what is written. Both pass over
// ENValorAFRMM when the arguments say there is no AFRMM value.
constexpr TC EditsImportacao[] = {
    TC::ENBaseII,     TC::ENAliquotaII, TC::ENValorII, TC::ENValorDespesasAduaneiras, TC::ENValorIOFImportacao,
    TC::ENValorAFRMM,
};

// The required combos, in tab order.
constexpr TC Obrigatorios[] = {TC::DBLCBOrigemMercadoria,     TC::DbLCBSituacaoTributariaIcms,
                               TC::DBLCBEnquadramentoIPI,     TC::DBLCBTipoCalculoPisCofins,
                               TC::DBLCBSituacaoTributariaPis, TC::DBLCBSituacaoTributariaCofins};

using TMetodo = void (TTributacaoDialogo::*)();
using TD = TTributacaoDialogo;

// Which permission leaving an edit switches off, and when.
enum class TQuandoDesliga { Nunca, Sempre, ImportacaoOuManual };

// One rule for all the edits in Edits. The permission is switched off first, then Metodos run in
// the order listed.
struct TEfeitoSaida {
  std::vector<TC> Edits;
  TQuandoDesliga Quando;
  TP Permissao;  // read only when Quando is not Nunca
  std::vector<TMetodo> Metodos;
};

// Takes A by value, so a chain can be joined from the shared lists below without changing them.
std::vector<TMetodo> operator+(std::vector<TMetodo> A, const std::vector<TMetodo>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// What leaving an edit whose value changed runs.
const std::vector<TEfeitoSaida>& EfeitosSaida() {
  using Q = TQuandoDesliga;
  using M = std::vector<TMetodo>;
  // Bases come before values, and the own ICMS before the ST, because CalculaValorIcmsST reads
  // both ENBaseCalculoIcmsST and ENValorIcms.
  static const M IcmsEST = {&TD::CalculaBaseIcms, &TD::CalculaValorIcms, &TD::CalculaBaseIcmsST,
                            &TD::CalculaValorIcmsST};
  static const M Ipi = {&TD::CalculaBaseIpi, &TD::CalculaValorIpi};
  // Placed before IcmsEST in the import and IPI chains, because the ICMS base takes the PIS and
  // COFINS values as inputs.
  static const M PisCofins = {&TD::CalculaBasePis, &TD::CalculaValorPis, &TD::CalculaBaseCofins,
                              &TD::CalculaValorCofins};
  static const M Fcp = {&TD::CalculaValorFCPST};
  // Unlike PisCofins, this one does nothing on an import or when the ICMS is not deducted, so it
  // fits the edits that change only the ICMS.
  static const M RecalculaPis = {&TD::RecalculaPisCofins};
  // Built once, on the first call. SaiDoControle stops at the first row that lists the control, so
  // an edit belongs in one row only; a second row with it would not be reached. An edit found in
  // no row, such as ENFreteProporcional, recalculates nothing when left.
  static const std::vector<TEfeitoSaida> Efeitos = {
      {{TC::ENAliquotaII}, Q::Nunca, TP::ValorII, M{&TD::CalculaValorII} + PisCofins + IcmsEST + Ipi},
      {{TC::ENBaseII}, Q::ImportacaoOuManual, TP::BaseII, M{&TD::CalculaValorII} + IcmsEST + Ipi},
      {{TC::ENValorII}, Q::Sempre, TP::ValorII, IcmsEST + Ipi},
      // The AFRMM has no permission of its own: a change stops no recalculation.
      {{TC::ENValorAFRMM}, Q::Nunca, TP::ValorII, IcmsEST + Ipi},
      {{TC::ENValorDespesasAduaneiras}, Q::Nunca, TP::ValorII, IcmsEST},
      {{TC::ENReducaoIcms}, Q::Nunca, TP::ValorIcms, IcmsEST + RecalculaPis},
      {{TC::ENAliquotaICMS, TC::ENPercIcmsDiferido, TC::ENValorIcmsDiferido, TC::ENValorIcmsOper},
       Q::Nunca,
       TP::ValorIcms,
       M{&TD::CalculaValorIcms, &TD::CalculaBaseIcmsST, &TD::CalculaValorIcmsST} + RecalculaPis},
      {{TC::ENBaseCalcIcms},
       Q::ImportacaoOuManual,
       TP::BaseIcms,
       M{&TD::CalculaValorIcms, &TD::CalculaBaseIcmsST, &TD::CalculaValorIcmsST} + RecalculaPis},
      {{TC::ENValorIcms},
       Q::ImportacaoOuManual,
       TP::ValorIcms,
       M{&TD::CalculaBaseIcmsST, &TD::CalculaValorIcmsST} + RecalculaPis},
      {{TC::ENIVAST, TC::ENReducaoIcmsST},
       Q::Nunca,
       TP::ValorIcms,
       M{&TD::CalculaBaseIcmsST, &TD::CalculaValorIcmsST} + Fcp},
      {{TC::ENBaseCalculoIcmsST, TC::ENAliquotaIcmsST}, Q::Nunca, TP::ValorIcms, M{&TD::CalculaValorIcmsST}},
      {{TC::ENBaseFCPST, TC::ENPercFCPST}, Q::Nunca, TP::ValorIcms, Fcp},
      {{TC::ENReducaoIcmsEfetivo},
       Q::Nunca,
       TP::ValorIcms,
       M{&TD::CalculaBaseIcmsEfetivo, &TD::CalculaValorIcmsEfetivo}},
      {{TC::ENBaseIcmsEfetivo}, Q::Nunca, TP::ValorIcms, M{&TD::CalculaValorIcmsEfetivo}},
      {{TC::ENAliquotaIPI}, Q::Nunca, TP::ValorIpi, M{&TD::CalculaValorIpi} + PisCofins + IcmsEST + Fcp},
      {{TC::ENBaseCalcIpi}, Q::ImportacaoOuManual, TP::BaseIpi, M{&TD::CalculaValorIpi} + PisCofins + IcmsEST},
      {{TC::ENValorIpi}, Q::ImportacaoOuManual, TP::ValorIpi, IcmsEST + Fcp},
      {{TC::ENAliquotaPis, TC::ENValorUnitarioPis}, Q::Nunca, TP::ValorPis, M{&TD::CalculaValorPis} + IcmsEST},
      {{TC::ENAliquotaCofins, TC::ENValorUnitarioCofins},
       Q::Nunca,
       TP::ValorCofins,
       M{&TD::CalculaValorCofins} + IcmsEST},
      {{TC::ENBasePis}, Q::ImportacaoOuManual, TP::BasePis, M{&TD::CalculaValorPis} + IcmsEST},
      {{TC::ENBaseCofins}, Q::ImportacaoOuManual, TP::BaseCofins, M{&TD::CalculaValorCofins} + IcmsEST},
      {{TC::ENValorPis}, Q::ImportacaoOuManual, TP::ValorPis, {}},
      {{TC::ENValorCofins}, Q::ImportacaoOuManual, TP::ValorCofins, {}},
  };
  return Efeitos;
}

}  // namespace

// Gathers what the dialog needs from the item, the operation and the context, with the "S" flags
// of the taxes turned into booleans. The callback CodigoOrigemMercadoria and the flags Exibe and
// TemValorAFRMM are not set here and keep their defaults.
TArgumentosTributacao ArgumentosTributacaoNota(const TValoresTributosItem& Item, const TContextoTributacao& Contexto) {
  const TOperacaoTributacao& Operacao = Contexto.Operacao;
  TArgumentosTributacao A;
  // A company with SimplesNacional "S" calculates ICMS only for an item not marked as Faturamento
  // and an operation that calculates ST; for the others the operation's own ICMS flag decides.
  A.CalculaIcms = Contexto.Configuracao.SimplesNacional == "S"
                      ? Item.Faturamento != "S" && Operacao.CalculaIcmsSubstTrib == "S"
                      : Operacao.CalculaIcms == "S";
  A.CalculaIpi = Operacao.CalculaIpi == "S";
  A.CalculaPis = Operacao.CalculaPis == "S";
  A.CalculaCofins = Operacao.CalculaCofins == "S";
  // The stock quantity wins unless it is zero: 24 in stock units and 2 on the item give 24, while
  // 0 and 2 give 2. The per-unit PIS and COFINS multiply by this quantity.
  A.Quantidade = Item.QuantidadeEstoque != 0 ? Item.QuantidadeEstoque : Item.QuantidadeItem;
  A.ValorMercadoria = Item.ValorTotal;
  A.ValorMatPrimaBenef = Item.ValorMatPrimaBenef;
  A.TipoCalculoIcms = Contexto.FK_TipoCalculoIcms;
  A.FreteSeguroDespAcessBaseIpi = Contexto.FreteSeguroDespAcessBaseIpi;
  A.OperacaoImportacao = Operacao.OperacaoImportacao;
  A.RecalculoAutomaticoImpostos = Operacao.RecalculoAutomaticoImpostos;
  A.BasePisCofinsManual = Operacao.BasePisCofinsManual;
  // Decides whether EscolheSituacaoIpi opens the two edits of returned IPI.
  A.Devolucao = Operacao.FK_FinalidadeEmissaoNF == 4;
  A.RecebeIcmsEfetivo = ClienteRecebeIcmsEfetivo(Contexto.Cliente);
  A.IpiNaBaseIcms = IpiNaBaseIcmsDoCliente(Contexto);
  A.AliquotaIcmsOpPropria = Item.AliquotaIcmsOpPropria;
  A.ReducaoIcmsOpPropria = Item.ReducaoIcmsOpPropria;
  A.AliquotaIcmsSimples = Contexto.AliquotaIcmsSimples;
  A.STPorCargaMedia = Item.CalculaSTPorCargaMedia == "S";
  return A;
}

// Sets only the starting states: everything enabled and visible, and everything editable but the
// list of read-only edits. The item's values come in with Abre, which has to run before the other
// steps.
TTributacaoDialogo::TTributacaoDialogo(const TConfiguracaoTributacao& Configuracao,
                                       const TArgumentosTributacao& Argumentos, TValoresTributosItem& Item,
                                       bool ModoServico, bool SomenteConsulta)
    : FConfiguracao(Configuracao),
      FArgumentos(Argumentos),
      FItem(Item),
      FModoServico(ModoServico),
      FSomenteConsulta(SomenteConsulta) {
  FHabilitados.fill(true);
  FEditaveis.fill(true);
  for (TC C : EditsSomenteLeitura) FEditaveis[static_cast<int>(C)] = false;
  FGruposVisiveis.fill(true);
}

int TTributacaoDialogo::Decimais(TC Controle) { return Linha(Controle).Decimais; }

TG TTributacaoDialogo::Grupo(TC Controle) { return Linha(Controle).Grupo; }

bool TTributacaoDialogo::Obrigatorio(TC Controle) {
  return std::find(std::begin(Obrigatorios), std::end(Obrigatorios), Controle) != std::end(Obrigatorios);
}

long double TTributacaoDialogo::Valor(TC Controle) const { return FValores[static_cast<int>(Controle)]; }

// Rounds to the decimals of the control's row, so with 2 decimals 10.126 is kept as 10.13. No
// recalculation starts here; that happens when the control is left.
void TTributacaoDialogo::AtribuiValor(TC Controle, long double Valor) {
  FValores[static_cast<int>(Controle)] = Arredonda(Linha(Controle).Decimais, Valor);
}

bool TTributacaoDialogo::Habilitado(TC Controle) const { return FHabilitados[static_cast<int>(Controle)]; }

bool TTributacaoDialogo::Editavel(TC Controle) const { return FEditaveis[static_cast<int>(Controle)]; }

bool TTributacaoDialogo::GrupoVisivel(TG Grupo) const { return FGruposVisiveis[static_cast<int>(Grupo)]; }

// Enabled and editable are separate states: an enabled edit can still be read-only through
// FEditaveis.
void TTributacaoDialogo::Habilita(TC C, bool Sim) { FHabilitados[static_cast<int>(C)] = Sim; }

// The zero matters as much as the closing: later calculations read the control even when it is
// disabled, and EscreveItem writes it, so a leftover value would reach both.
void TTributacaoDialogo::DesabilitaZera(TC C) {
  Habilita(C, false);
  Poe(C, 0);
}

// Covers the group's combo too, which is why callers that close a group open its combo again right
// after.
void TTributacaoDialogo::HabilitaGrupo(TG Grupo, bool Sim) {
  for (const TLinhaControle& L : LinhasControles)
    if (L.Grupo == Grupo) Habilita(L.Controle, Sim);
}

void TTributacaoDialogo::LigaPermissoes(bool Sim) { FPermissoes.fill(Sim); }

// Brings a Simples situation to the same key scale as the normal ones, so the calculations can
// compare one set of numbers. EscreveItem uses the unconverted key, since that is what the item
// stores.
int TTributacaoDialogo::ChaveIcms() const {
  const int Chave = this->Chave(DbLCBSituacaoTributariaIcms);
  return SimplesNacional() ? ChaveSituacaoSimples(Chave) : Chave;
}

// A raw material value other than zero takes the place of the merchandise value, but just for the
// ICMS and ST bases; IPI, PIS and COFINS go on using ENValorMercadoria.
long double TTributacaoDialogo::MercadoriaIcms() const {
  return FMateriaPrima != 0 ? FMateriaPrima : V(ENValorMercadoria);
}

// The situation, the flags, the reduction and the rate are parameters because callers also need
// bases that differ from the one on screen: the deferred operation, the effective ICMS and the own
// operation behind the ST. The remaining amounts come from the current controls. Nothing is
// stored, so the caller decides where the result goes.
long double TTributacaoDialogo::BaseIcmsDosValores(int Situacao, bool Importa, bool ComCif, bool Diferido,
                                                   bool Exclusao, int TipoCalculo, long double Reducao,
                                                   long double Aliquota) const {
  // The leading :: reaches the free function; without it the member of the same name would hide
  // it. The other calculation methods do the same.
  return ::CalculaBaseIcms(Situacao, Importa, ComCif, Diferido, Exclusao, TipoCalculo, Dec(MercadoriaIcms()),
                           Dec(V(ENFreteProporcional)), Dec(V(ENSeguroProporcional)), Dec(V(ENDespAcessProporcional)),
                           Dec(V(ENValorDespesasAduaneiras)), Dec(V(ENValorAFRMM)), Dec(V(ENValorII)),
                           Dec(V(ENValorIpi)), Dec(V(ENValorPis)), Dec(V(ENValorCofins)), Dec(Reducao), Dec(FDesconto),
                           Dec(Aliquota), FArgumentos.IpiNaBaseIcms)
      .ParaReal();
}

// Types 1 and 3 take base and rate; any other type takes quantity and unit value.
bool TTributacaoDialogo::PorPercentual() const {
  const int Tipo = Chave(DBLCBTipoCalculoPisCofins);
  return Tipo == 1 || Tipo == 3;
}

// The ST value needs an MVA and an ST rate; a Simples company, an ST situation.
bool TTributacaoDialogo::CalculaValoresST() const {
  if (V(ENIVAST) == 0 || V(ENAliquotaIcmsST) == 0) return false;
  // These are the keys for which TrataSituacaoIcmsSimples opens the ST edits; the two lists have
  // to change together, or open edits would not be calculated.
  return !SimplesNacional() || Entre(ChaveIcms(), {4, 5, 6, 10});
}

void TTributacaoDialogo::CalculaBaseII() {
  // Every calculation of a base or a value starts with such a test. With the permission off the
  // control keeps what it holds, which is how a typed value survives later recalculations.
  if (!Permite(TP::BaseII)) return;
  Poe(ENBaseII, ::CalculaBaseII(Importacao(), Cif(), Dec(V(ENValorMercadoria)), Dec(V(ENAliquotaII))).ParaReal());
}

void TTributacaoDialogo::CalculaValorII() {
  if (!Permite(TP::ValorII)) return;
  Poe(ENValorII, ::CalculaValorII(Dec(V(ENBaseII)), Dec(V(ENAliquotaII))).ParaReal());
}

// Reads ENValorII, so the import tax must be up to date first. Any company setting other than "N"
// counts as Simples here, and the discount is passed only when DescontoForaBaseIpi is "S";
// otherwise 0 goes in its place.
void TTributacaoDialogo::CalculaBaseIpi() {
  if (!Permite(TP::BaseIpi)) return;
  Poe(ENBaseCalcIpi,
      ::CalculaBaseIpi(Chave(DBLCBSituacaoTributariaIpi), Importacao(), Cif(), Dec(V(ENValorMercadoria)),
                       FConfiguracao.SimplesNacional != "N", Dec(V(ENValorII)), FArgumentos.FreteSeguroDespAcessBaseIpi,
                       Dec(V(ENFreteProporcional)), Dec(V(ENSeguroProporcional)), Dec(V(ENDespAcessProporcional)),
                       Dec(FConfiguracao.DescontoForaBaseIpi == "S" ? FDesconto : 0))
          .ParaReal());
}

// Also passes the current ENValorIpi, so the result can depend on the value already there and not
// just on base and rate.
void TTributacaoDialogo::CalculaValorIpi() {
  if (!Permite(TP::ValorIpi)) return;
  Poe(ENValorIpi, ::CalculaValorIpi(Chave(DBLCBSituacaoTributariaIpi), Dec(V(ENBaseCalcIpi)), Dec(V(ENAliquotaIPI)),
                                    Dec(V(ENValorIpi)))
                      .ParaReal());
}

// The ICMS base takes the IPI, PIS and COFINS values, while the PIS and COFINS bases take the ICMS
// value. The chains do not iterate over this circle: each runs its steps in a fixed order and uses
// the values present at that moment.
void TTributacaoDialogo::CalculaBaseIcms() {
  if (!Permite(TP::BaseIcms)) return;
  if (SimplesNacional() && !Importacao() && ChaveIcms() == 10) return;  // the typed base stays
  Poe(ENBaseCalcIcms, BaseIcmsDosValores(ChaveIcms(), Importacao(), Cif(), DiferidoTemBase(), SimplesNacional(),
                                         FArgumentos.TipoCalculoIcms, V(ENReducaoIcms), V(ENAliquotaICMS)));
}

void TTributacaoDialogo::CalculaValorIcms() {
  if (!Permite(TP::ValorIcms)) return;
  // Outside imports a Simples company has its own ICMS only at key 10; for the other keys the
  // value stays as the situation's treatment left it.
  if (SimplesNacional() && !Importacao() && ChaveIcms() != 10) return;
  if (!SimplesNacional() && ChaveIcms() == 8) {
    // Key 8 is the deferred ICMS. The base is computed again with the deferral flag forced on,
    // instead of reading ENBaseCalcIcms, which depends on DiferidoTemBase. The three results are
    // stored together, and the return keeps the plain base and rate calculation from replacing
    // them.
    const long double Base = BaseIcmsDosValores(8, Importacao(), Cif(), true, false, FArgumentos.TipoCalculoIcms,
                                                V(ENReducaoIcms), V(ENAliquotaICMS));
    const TIcmsDiferido Icms = CalculaIcmsDiferido(Dec(Base), Dec(V(ENAliquotaICMS)), Dec(V(ENPercIcmsDiferido)));
    Poe(ENValorIcmsOper, Icms.Operacao.ParaReal());
    Poe(ENValorIcmsDiferido, Icms.Diferido.ParaReal());
    Poe(ENValorIcms, Icms.Icms.ParaReal());
    return;
  }
  Poe(ENValorIcms, ::CalculaValorIcms(Dec(V(ENBaseCalcIcms)), Dec(V(ENAliquotaICMS))).ParaReal());
}

void TTributacaoDialogo::CalculaBaseIcmsEfetivo() {
  if (!Permite(TP::BaseIcms)) return;
  // Needs a customer that receives the effective ICMS, an effective rate and key 9. The base is
  // then computed as for situation 2, with no import, CIF or deferral, and with the effective
  // reduction and rate in place of the item's own.
  if (!FArgumentos.RecebeIcmsEfetivo || V(ENAliquotaIcmsEfetivo) == 0 || ChaveIcms() != 9) return;
  Poe(ENBaseIcmsEfetivo, BaseIcmsDosValores(2, false, false, false, false, FArgumentos.TipoCalculoIcms,
                                            V(ENReducaoIcmsEfetivo), V(ENAliquotaIcmsEfetivo)));
}

void TTributacaoDialogo::CalculaValorIcmsEfetivo() {
  if (!Permite(TP::ValorIcms) || ChaveIcms() != 9) return;
  Poe(ENValorIcmsEfetivo, ::CalculaValorIcms(Dec(V(ENBaseIcmsEfetivo)), Dec(V(ENAliquotaIcmsEfetivo))).ParaReal());
}

// Uses the permission of the own ICMS base, so a typed ENBaseCalcIcms that switches it off holds
// the ST base as well.
void TTributacaoDialogo::CalculaBaseIcmsST() {
  if (!Permite(TP::BaseIcms)) return;
  const long double Base =
      ::CalculaBaseIcmsST(ChaveIcms(), FArgumentos.STPorCargaMedia, SimplesNacional(), Dec(MercadoriaIcms()),
                          Dec(V(ENFreteProporcional)) + Dec(V(ENSeguroProporcional)) + Dec(V(ENDespAcessProporcional)),
                          Dec(V(ENValorIpi)), Dec(FDesconto), Dec(V(ENIVAST)), Dec(V(ENReducaoIcmsST)))
          .ParaReal();
  Poe(ENBaseCalculoIcmsST, Base);
  // The FCP base follows the ST base only when there is an FCP percentage; with none, it keeps its
  // present value.
  if (V(ENPercFCPST) != 0) Poe(ENBaseFCPST, Base);
}

void TTributacaoDialogo::CalculaValorIcmsST() {
  // Without an MVA or an ST rate the method returns and the old ST value remains; it is not set to
  // zero here.
  if (!Permite(TP::ValorIcms) || !CalculaValoresST()) return;
  const bool Simples = SimplesNacional();
  // The tax of the own operation enters the ST value, so its base is computed here as for
  // situation 1 and calculation type 6, whatever the screen shows. A Simples company takes the
  // reduction and rate from the arguments, because its own ICMS edits are zeroed at most keys.
  const long double BaseOpPropria = BaseIcmsDosValores(1, Importacao(), Cif(), DiferidoTemBase(), false, 6,
                                                       Simples ? FArgumentos.ReducaoIcmsOpPropria : V(ENReducaoIcms),
                                                       Simples ? FArgumentos.AliquotaIcmsOpPropria : V(ENAliquotaICMS));
  Poe(ENValorIcmsST,
      ::CalculaValorIcmsST(Simples, FArgumentos.STPorCargaMedia, Dec(BaseOpPropria), Dec(V(ENBaseCalculoIcmsST)),
                           Dec(V(ENAliquotaIcmsST)), Dec(V(ENValorIcms)), Dec(FArgumentos.AliquotaIcmsOpPropria))
          .ParaReal());
}

// Follows the same conditions as the ST value, so an FCP percentage alone, with no MVA, calculates
// nothing.
void TTributacaoDialogo::CalculaValorFCPST() {
  if (!Permite(TP::ValorIcms) || !CalculaValoresST()) return;
  Poe(ENValorFCPST, ::CalculaValorFcpST(Dec(V(ENBaseFCPST)), Dec(V(ENPercFCPST))).ParaReal());
}

void TTributacaoDialogo::CalculaIcmsSimples() {
  if (!Permite(TP::ValorIcms)) return;
  Poe(ENValorIcmsSimples,
      ::CalculaCreditoIcmsSimples(ChaveIcms(), Dec(V(ENValorMercadoria)), Dec(FMateriaPrima),
                                  Dec(V(ENFreteProporcional)), Dec(V(ENSeguroProporcional)),
                                  Dec(V(ENDespAcessProporcional)), Dec(FDesconto), Dec(V(ENAliquotaIcmsSimples)))
          .ParaReal());
}

void TTributacaoDialogo::CalculaBasePis() {
  if (!Permite(TP::BasePis)) return;
  // A manual base is kept once it is filled in: with FBaseManual on, a base of 500 stays, while a
  // base of 0 is still calculated. An item with no merchandise value is calculated too.
  if (FBaseManual && V(ENBasePis) != 0 && V(ENValorMercadoria) != 0) return;
  Poe(ENBasePis,
      ::CalculaBasePisCofins(Chave(DBLCBSituacaoTributariaPis), Importacao(), Cif(),
                             FConfiguracao.FreteSeguroDespAcessPisCofins == "S", Dec(V(ENValorMercadoria)),
                             Dec(V(ENFreteProporcional)), Dec(V(ENSeguroProporcional)), Dec(V(ENDespAcessProporcional)),
                             Dec(V(ENDescProporcional)), Dec(V(ENValorII)), AbateIcms(), Dec(V(ENValorIcms)))
          .ParaReal());
}

// Same rules as the PIS base, but with the COFINS situation and permission, so the two bases can
// differ.
void TTributacaoDialogo::CalculaBaseCofins() {
  if (!Permite(TP::BaseCofins)) return;
  if (FBaseManual && V(ENBaseCofins) != 0 && V(ENValorMercadoria) != 0) return;
  Poe(ENBaseCofins,
      ::CalculaBasePisCofins(Chave(DBLCBSituacaoTributariaCofins), Importacao(), Cif(),
                             FConfiguracao.FreteSeguroDespAcessPisCofins == "S", Dec(V(ENValorMercadoria)),
                             Dec(V(ENFreteProporcional)), Dec(V(ENSeguroProporcional)), Dec(V(ENDespAcessProporcional)),
                             Dec(V(ENDescProporcional)), Dec(V(ENValorII)), AbateIcms(), Dec(V(ENValorIcms)))
          .ParaReal());
}

// Per unit the base plays no part: the quantity from the arguments is multiplied by the unit
// value.
void TTributacaoDialogo::CalculaValorPis() {
  if (!Permite(TP::ValorPis)) return;
  Poe(ENValorPis,
      PorPercentual()
          ? ::CalculaValorPis(Dec(V(ENBasePis)), Dec(V(ENAliquotaPis))).ParaReal()
          : ::CalculaValorPisPorUnidade(Dec(FArgumentos.Quantidade), Dec(V(ENValorUnitarioPis))).ParaReal());
}

void TTributacaoDialogo::CalculaValorCofins() {
  if (!Permite(TP::ValorCofins)) return;
  Poe(ENValorCofins,
      PorPercentual()
          ? ::CalculaValorCofins(Dec(V(ENBaseCofins)), Dec(V(ENAliquotaCofins))).ParaReal()
          : ::CalculaValorCofinsPorUnidade(Dec(FArgumentos.Quantidade), Dec(V(ENValorUnitarioCofins))).ParaReal());
}

void TTributacaoDialogo::RecalculaPisCofins() {
  // The ICMS reaches these bases only when it is deducted from them; in the other cases a change
  // of ICMS leaves PIS and COFINS alone.
  if (Importacao() || !AbateIcms()) return;
  CalculaBasePis();
  CalculaBaseCofins();
  CalculaValorPis();
  CalculaValorCofins();
}

// Binds the PIS controls, opening values and methods together, so that one treatment serves both
// taxes. It must be called after Abre has stored the opening values, as its callers do.
TTributacaoDialogo::TPisCofins TTributacaoDialogo::DadosPis() const {
  return {DBLCBSituacaoTributariaPis, ENBasePis,           ENAliquotaPis,
          ENValorUnitarioPis,         ENValorPis,          FAliquotaPisAbertura,
          FUnitarioPisAbertura,       &TD::CalculaBasePis, &TD::CalculaValorPis};
}

TTributacaoDialogo::TPisCofins TTributacaoDialogo::DadosCofins() const {
  return {DBLCBSituacaoTributariaCofins, ENBaseCofins,           ENAliquotaCofins,
          ENValorUnitarioCofins,         ENValorCofins,          FAliquotaCofinsAbertura,
          FUnitarioCofinsAbertura,       &TD::CalculaBaseCofins, &TD::CalculaValorCofins};
}

void TTributacaoDialogo::TrataOrigem() {
  // The callback is optional; without it the code becomes -1, which is not in the list, and the
  // origin is treated as not imported.
  const int Codigo =
      FArgumentos.CodigoOrigemMercadoria ? FArgumentos.CodigoOrigemMercadoria(Chave(DBLCBOrigemMercadoria)) : -1;
  if (!Entre(Codigo, {1, 6, 7})) {
    for (TC C : {ENAliquotaII, ENValorII, ENValorDespesasAduaneiras, ENValorIOFImportacao, ENValorAFRMM})
      DesabilitaZera(C);
    return;
  }
  Habilita(ENAliquotaII);
  // An earlier choice may have zeroed the rate, so the one from the opening returns: with 14 on
  // the item, going to a national origin gives 0 and coming back gives 14 again. The base is
  // calculated after this because it takes the rate.
  Poe(ENAliquotaII, FAliquotaIIAbertura);
  for (TC C : {ENValorII, ENValorDespesasAduaneiras, ENValorIOFImportacao, ENValorAFRMM}) Habilita(C);
  CalculaBaseII();
  CalculaValorII();
}

// On an import a Simples company follows the normal rules as well; both paths get the converted
// key.
void TTributacaoDialogo::TrataSituacaoIcms() {
  if (SimplesNacional() && !Importacao())
    TrataSituacaoIcmsSimples(ChaveIcms());
  else
    TrataSituacaoIcmsNormal(ChaveIcms());
}

// K is on the normal key scale, not the Simples one. Each block first opens or clears its edits
// and only then calculates, so the calculations do not pick up values from the previous situation.
void TTributacaoDialogo::TrataSituacaoIcmsSimples(int K) {
  const TC Proprio[] = {ENReducaoIcms, ENBaseCalcIcms, ENAliquotaICMS, ENValorIcms};
  FEditaveis[static_cast<int>(ENBaseCalcIcms)] = K == 10;
  for (TC C : Proprio) K == 10 ? Habilita(C) : DesabilitaZera(C);
  if (K == 10) {
    CalculaBaseIcms();
    CalculaValorIcms();
  }
  // Runs even when the own ICMS was just zeroed, since the PIS and COFINS bases may have been
  // deducting the old value.
  RecalculaPisCofins();
  if (Entre(K, {1, 4}))
    CalculaIcmsSimples();
  else
    Poe(ENValorIcmsSimples, 0);
  const bool Efetivo = K == 10 || (K == 9 && FArgumentos.RecebeIcmsEfetivo);
  for (TC C : EditsSTAnteriorEEfetivo) Efetivo ? Habilita(C) : DesabilitaZera(C);
  if (Efetivo) {
    // Both methods act only at key 9; at key 10 the edits are opened for typing and their values
    // stay.
    CalculaBaseIcmsEfetivo();
    CalculaValorIcmsEfetivo();
  }
  const bool ST = Entre(K, {4, 5, 6, 10});
  for (TC C : EditsST) ST ? Habilita(C) : DesabilitaZera(C);
  if (ST) {
    CalculaBaseIcmsST();
    CalculaValorIcmsST();
    CalculaValorFCPST();
  }
  // Key 9 gets here even for a customer that does not receive the effective ICMS: the edits were
  // closed and zeroed above, and now they open again, still at 0.
  if (Entre(K, {9, 10})) {
    HabilitaGrupo(TG::STAnterior, true);
    HabilitaGrupo(TG::IcmsEfetivo, true);
  }
  if (!Entre(K, {7, 8, 9})) HabilitaGrupo(TG::Partilha, true);
}

// Handles the normal situations and the imports of Simples companies. The own ICMS comes first,
// because the ST value further down reads it.
void TTributacaoDialogo::TrataSituacaoIcmsNormal(int K) {
  if (Entre(K, {1, 2, 3, 8, 10, 11})) {
    for (TC C : {ENBaseCalcIcms, ENAliquotaICMS, ENValorIcms}) Habilita(C);
    // The deferral edits belong to key 8 and are cleared for the others before the calculation, so
    // a deferral left from an earlier choice does not remain.
    for (TC C : {ENValorIcmsOper, ENPercIcmsDiferido, ENValorIcmsDiferido}) K == 8 ? Habilita(C) : DesabilitaZera(C);
    Entre(K, {3, 8, 10, 11}) ? Habilita(ENReducaoIcms) : DesabilitaZera(ENReducaoIcms);
    CalculaBaseIcms();
    CalculaValorIcms();
  } else {
    for (TC C : {ENReducaoIcms, ENBaseCalcIcms, ENAliquotaICMS, ENValorIcms, ENValorIcmsOper, ENPercIcmsDiferido,
                 ENValorIcmsDiferido})
      DesabilitaZera(C);
  }
  const bool Anterior = Entre(K, {9, 11});
  for (TC C : EditsSTAnteriorEEfetivo) Anterior ? Habilita(C) : DesabilitaZera(C);
  const bool ST = Entre(K, {2, 4, 10, 11});
  for (TC C : EditsST) ST ? Habilita(C) : DesabilitaZera(C);
  if (ST) {
    CalculaBaseIcmsST();
    CalculaValorIcmsST();
    CalculaValorFCPST();
  }
  // Key 11 leaves everything to be typed: the base stops being read-only and the deferral edits,
  // zeroed above, open at 0.
  if (K == 11) {
    FEditaveis[static_cast<int>(ENBaseCalcIcms)] = true;
    for (TC C : {ENReducaoIcms, ENBaseCalcIcms, ENAliquotaICMS, ENValorIcmsOper, ENPercIcmsDiferido,
                 ENValorIcmsDiferido, ENValorIcms})
      Habilita(C);
  }
  if (Anterior) {
    HabilitaGrupo(TG::STAnterior, true);
    HabilitaGrupo(TG::IcmsEfetivo, true);
  }
  if (Entre(K, {1, 2, 3, 8, 10, 11})) HabilitaGrupo(TG::Partilha, true);
}

void TTributacaoDialogo::TrataSituacaoIpi() {
  const int K = Chave(DBLCBSituacaoTributariaIpi);
  // A Simples company outside imports has no IPI, whatever situation was chosen.
  if ((SimplesNacional() && !Importacao()) || !SituacaoTemBaseIpi(K)) {
    Poe(ENBaseCalcIpi, 0);
    DesabilitaZera(ENAliquotaIPI);
    DesabilitaZera(ENValorIpi);
  } else {
    // With automatic recalculation the base is closed, as it would be calculated over anyway.
    Habilita(ENBaseCalcIpi, !Automatico());
    Habilita(ENAliquotaIPI, K != 2);
    // Key 2 has a rate of 0 and a closed edit. Any other key here brings back the opening rate, so
    // a rate typed earlier is replaced when the situation changes.
    Poe(ENAliquotaIPI, K == 2 ? 0 : FAliquotaIpiAbertura);
    Habilita(ENValorIpi);
    CalculaBaseIpi();
    CalculaValorIpi();
  }
  // Runs in both cases, because a zeroed IPI changes the later bases too. PIS and COFINS go before
  // the ICMS, whose base takes them, and the ST comes last.
  for (TMetodo M : {&TD::CalculaBasePis, &TD::CalculaValorPis, &TD::CalculaBaseCofins, &TD::CalculaValorCofins,
                    &TD::CalculaBaseIcms, &TD::CalculaValorIcms, &TD::CalculaBaseIcmsST, &TD::CalculaValorIcmsST,
                    &TD::CalculaValorFCPST})
    (this->*M)();
}

void TTributacaoDialogo::TrataSituacaoPisCofins(const TPisCofins& T) {
  const int K = Chave(T.Situacao);
  // A situation outside this list that is not taxed either clears base, rates and value; the early
  // return prevents a calculation from filling them again.
  if (!Entre(K, {1, 2, 3, 5, 49, 98, 99}) && !CstPisCofinsTributado(K)) {
    Poe(T.Base, 0);
    for (TC C : {T.Aliquota, T.Unitario, T.Valor}) DesabilitaZera(C);
    return;
  }
  if (PorPercentual()) {
    Poe(T.Unitario, 0);
    Habilita(T.Base, !Automatico() || FBaseManual);
    Habilita(T.Aliquota);
    // The opening rate only fills an empty edit, so a rate the user typed survives a change of
    // situation. The unit value below follows the same rule.
    if (V(T.Aliquota) == 0) Poe(T.Aliquota, T.AliquotaAbertura);
    Habilita(T.Valor);
    (this->*T.CalculaBase)();
  } else {
    if (V(T.Unitario) == 0) Poe(T.Unitario, T.UnitarioAbertura);
    Poe(T.Base, 0);
    Poe(T.Aliquota, 0);
  }
  (this->*T.CalculaValor)();
}

// The type is shared, so PIS and COFINS switch together. The edits of the mode not in use are
// zeroed: going from type 1 to type 2 with a PIS rate of 1.65 puts the rate at 0 and restores the
// opening unit value if the unit edit is empty.
void TTributacaoDialogo::TrataTipoCalculoPisCofins() {
  for (const TPisCofins& T : {DadosPis(), DadosCofins()}) {
    if (PorPercentual()) {
      Habilita(T.Aliquota);
      DesabilitaZera(T.Unitario);
      if (V(T.Aliquota) == 0) Poe(T.Aliquota, T.AliquotaAbertura);
    } else {
      Habilita(T.Unitario);
      DesabilitaZera(T.Base);
      DesabilitaZera(T.Aliquota);
      if (V(T.Unitario) == 0) Poe(T.Unitario, T.UnitarioAbertura);
    }
  }
  // Only the percentage needs a base, and it must be ready before the values are calculated.
  if (PorPercentual()) {
    CalculaBasePis();
    CalculaBaseCofins();
  }
  CalculaValorPis();
  CalculaValorCofins();
}

void TTributacaoDialogo::ExecutaTratamento(TC Combo) {
  // Nothing is treated while Confirma runs or in read-only use, so neither can change the values
  // shown. A combo without a treatment, such as the IPI classification, falls to the default.
  if (FConfirmando || FSomenteConsulta) return;
  switch (Combo) {
    case DBLCBOrigemMercadoria: TrataOrigem(); break;
    case DbLCBSituacaoTributariaIcms: TrataSituacaoIcms(); break;
    case DBLCBSituacaoTributariaIpi: TrataSituacaoIpi(); break;
    case DBLCBSituacaoTributariaPis: TrataSituacaoPisCofins(DadosPis()); break;
    case DBLCBSituacaoTributariaCofins: TrataSituacaoPisCofins(DadosCofins()); break;
    case DBLCBTipoCalculoPisCofins: TrataTipoCalculoPisCofins(); break;
    default: break;
  }
}

void TTributacaoDialogo::EscolheChave(TC Combo, int NovaChave) {
  // Choosing the key already there runs nothing, so typed values are not recalculated. A new key
  // is stored before its treatment, which reads it back from the control.
  if (Chave(Combo) == NovaChave) return;
  Poe(Combo, NovaChave);
  ExecutaTratamento(Combo);
}

// Must run before the edit changes; SaiDoControle compares against this value.
void TTributacaoDialogo::EntraNoControle(TC Controle) {
  FControleEntrado = Controle;
  FValorAoEntrar = V(Controle);
}

void TTributacaoDialogo::SaiDoControle(TC Controle) {
  // A control left without having been entered counts as unchanged, since its own present value is
  // used for the comparison.
  const long double AoEntrar = Controle == FControleEntrado ? FValorAoEntrar : V(Controle);
  const bool Mudou = V(Controle) != AoEntrar;
  // The effective rate is kept out of the table because it depends on the value at entry. From 0
  // to 18 both base and value are calculated; from 18 to 12 only the value is, and the base
  // remains.
  if (Controle == ENAliquotaIcmsEfetivo) {
    if (AoEntrar == 0) CalculaBaseIcmsEfetivo();
    if (Mudou) CalculaValorIcmsEfetivo();
    return;
  }
  if (!Mudou) return;
  // Records whether the ST was typed (1) or follows from the MVA again (0). EscreveItem stores the
  // mark on the item.
  if (Controle == ENBaseCalculoIcmsST || Controle == ENValorIcmsST) FSTDigitada = 1;
  if (Controle == ENIVAST) FSTDigitada = 0;
  for (const TEfeitoSaida& E : EfeitosSaida()) {
    if (std::find(E.Edits.begin(), E.Edits.end(), Controle) == E.Edits.end()) continue;
    // The permission goes off before the chain runs, so the chain cannot replace what was just
    // typed. If the ICMS base is set to 900 on an import, a later change of rate recalculates only
    // the value over 900, until ForcaRecalculo turns the permissions on again.
    if (E.Quando == TQuandoDesliga::Sempre ||
        (E.Quando == TQuandoDesliga::ImportacaoOuManual && (Importacao() || !Automatico())))
      FPermissoes[static_cast<int>(E.Permissao)] = false;
    for (TMetodo M : E.Metodos) (this->*M)();
    return;
  }
}

// The combo shows the situation of the company's regime, and the item's field for the other regime
// gets a fixed key. In read-only use the item is not touched.
void TTributacaoDialogo::EscolheSituacaoIcms() {
  int Escolhida = 0;
  if (!SimplesNacional()) {
    if (!FSomenteConsulta) FItem.FK_SituacaoTributariaSimples = 400;  // CSOSN 400
    // When the operation calculates no ICMS but the item's situation has a base, the situation is
    // replaced. Without automatic recalculation the item's own choice stands.
    const bool SemIcms = !FSomenteConsulta && !FArgumentos.CalculaIcms && Automatico() &&
                         SituacaoTemBaseIcms(FItem.FK_SituacaoTributariaIcms, DiferidoTemBase());
    Escolhida = SemIcms ? 6 : FItem.FK_SituacaoTributariaIcms;  // 6: CST 41
  } else {
    if (!FSomenteConsulta) FItem.FK_SituacaoTributariaIcms = 6;
    Escolhida = FItem.FK_SituacaoTributariaSimples;
  }
  EscolheChave(DbLCBSituacaoTributariaIcms, Escolhida);
  const int K = ChaveIcms();
  // A situation with no base and nothing to type closes the group, leaving just the combo open so
  // that another one can be chosen.
  if (!SituacaoTemBaseIcms(K, DiferidoTemBase()) && !SituacaoIcmsEditavel(K)) {
    HabilitaGrupo(TG::Icms, false);
    Habilita(DbLCBSituacaoTributariaIcms);
  }
}

void TTributacaoDialogo::EscolheSituacaoIpi() {
  int Escolhida = FItem.FK_SituacaoTributariaIpi;
  // As with the ICMS, a taxed situation gives way to an untaxed one if the operation calculates no
  // IPI; the key depends on whether the company setting is "E".
  if (!FSomenteConsulta && !FArgumentos.CalculaIpi && Automatico() &&
      SituacaoTemBaseIpi(FItem.FK_SituacaoTributariaIpi))
    Escolhida = FConfiguracao.SimplesNacional == "E" ? 7 : 4;  // CST 99 / CST 53
  EscolheChave(DBLCBSituacaoTributariaIpi, Escolhida);
  EscolheChave(DBLCBEnquadramentoIPI, FItem.FK_EnquadramentoIpi);
  if (!SituacaoTemBaseIpi(Chave(DBLCBSituacaoTributariaIpi))) {
    HabilitaGrupo(TG::Ipi, false);
    Habilita(DBLCBSituacaoTributariaIpi);
    Habilita(DBLCBEnquadramentoIPI);
  }
  // The treatment run by EscolheChave may have zeroed or recalculated these edits, so the item's
  // values are put back over them. They have to come after the choice of situation.
  for (TC C : {ENBaseCalcIpi, ENAliquotaIPI, ENValorIpi, ENPercentualIpiDevolvido, ENValorIpiDevolvido})
    Poe(C, Linha(C).Le(FItem));
  Habilita(ENPercentualIpiDevolvido, FArgumentos.Devolucao);
  Habilita(ENValorIpiDevolvido, FArgumentos.Devolucao);
}

void TTributacaoDialogo::EscolheSituacaoPisCofins(const TPisCofins& T, bool OperacaoCalcula, int ChaveItem) {
  int Escolhida = ChaveItem;
  // Replaces the item's situation when the operation does not calculate this tax: 8 for a company
  // set to "N", 99 for any other.
  if (!FSomenteConsulta && !OperacaoCalcula && Automatico()) Escolhida = FConfiguracao.SimplesNacional != "N" ? 99 : 8;
  EscolheChave(T.Situacao, Escolhida);
  if (!CstPisCofinsTributado(Chave(T.Situacao)))
    for (TC C : {T.Base, T.Aliquota, T.Unitario, T.Valor}) Habilita(C, false);
  // Puts the item's values back after the treatment, as for the IPI, even in edits that were just
  // closed.
  for (TC C : {T.Base, T.Aliquota, T.Unitario, T.Valor}) Poe(C, Linha(C).Le(FItem));
}

// With automatic recalculation every tax is calculated; otherwise just those whose value is 0, so
// that amounts already on the item stay. The order follows the dependencies: the import tax enters
// the IPI base, the IPI enters the ICMS base, and the ICMS value may enter the PIS and COFINS
// bases. In read-only use the permissions are off and nothing changes.
void TTributacaoDialogo::RecalculoInicial() {
  const bool Todos = Automatico();
  if (Todos || V(ENValorII) == 0) {
    CalculaBaseII();
    CalculaValorII();
  }
  if (Todos || V(ENValorIpi) == 0) {
    CalculaBaseIpi();
    CalculaValorIpi();
  }
  if (Todos || V(ENValorIcms) == 0) {
    CalculaBaseIcms();
    CalculaValorIcms();
    // The tests on the effective rate and, below, on the MVA keep the bases stored on the item
    // when there is nothing to calculate them with.
    if (V(ENAliquotaIcmsEfetivo) != 0) CalculaBaseIcmsEfetivo();
    CalculaValorIcmsEfetivo();
    if (V(ENIVAST) != 0) CalculaBaseIcmsST();
    CalculaValorIcmsST();
    CalculaValorFCPST();
    if (SimplesNacional()) CalculaIcmsSimples();
  }
  if (Todos || V(ENValorPis) == 0) {
    CalculaBasePis();
    CalculaValorPis();
  }
  if (Todos || V(ENValorCofins) == 0) {
    CalculaBaseCofins();
    CalculaValorCofins();
  }
}

// The order is strict: opening values, permissions, situations with the item's values put back
// over each, then the recalculation, and last the states that must override the treatments.
void TTributacaoDialogo::Abre() {
  if (FModoServico) {
    for (TG G : {TG::Valores, TG::OrigemImportacao, TG::Ipi, TG::STAnterior, TG::IcmsST, TG::SimplesCredito})
      FGruposVisiveis[static_cast<int>(G)] = false;
    FGruposVisiveis[static_cast<int>(TG::Icms)] = FArgumentos.CalculaIcms;
  }
  FConfirmado = false;
  FSTDigitada = FItem.STDigitada;
  FDesconto = FItem.DescontoProporcional;
  // The treatments zero these edits and take them back from here, so the copies must be made
  // before the first combo is chosen.
  FAliquotaIIAbertura = FItem.AliquotaII;
  FAliquotaIpiAbertura = FItem.AliquotaIpi;
  FAliquotaPisAbertura = FItem.AliquotaPis;
  FAliquotaCofinsAbertura = FItem.AliquotaCofins;
  FUnitarioPisAbertura = FItem.ValorUnitarioPis;
  FUnitarioCofinsAbertura = FItem.ValorUnitarioCofins;

  Poe(ENValorMercadoria, FArgumentos.ValorMercadoria);
  for (TC C : {ENFreteProporcional, ENSeguroProporcional, ENDespAcessProporcional, ENDescProporcional})
    Poe(C, Linha(C).Le(FItem));
  // The discount is not subtracted: merchandise of 100 with freight 10, insurance 5 and a discount
  // of 8 gives 115.
  Poe(ENValorTotal,
      FArgumentos.ValorMercadoria + V(ENFreteProporcional) + V(ENSeguroProporcional) + V(ENDespAcessProporcional));

  FMateriaPrima = FArgumentos.ValorMatPrimaBenef;
  FBaseManual = !FSomenteConsulta && FArgumentos.BasePisCofinsManual == "S";
  // Without automatic recalculation the permissions stay off while the combos are set, so their
  // treatments change states but do not calculate over the item's values.
  LigaPermissoes(!FSomenteConsulta && Automatico());

  EscolheChave(DBLCBOrigemMercadoria, FItem.FK_OrigemMercadoria);
  // Stricter than TrataOrigem, which also opens these edits for origin codes 6 and 7: here only
  // code 1 on an import operation leaves them open.
  const bool ImportacaoDireta = FArgumentos.CodigoOrigemMercadoria &&
                                FArgumentos.CodigoOrigemMercadoria(Chave(DBLCBOrigemMercadoria)) == 1 && Importacao();
  for (TC C : EditsImportacao) Habilita(C, ImportacaoDireta);
  for (TC C : EditsImportacao)
    if (C != ENValorAFRMM || FArgumentos.TemValorAFRMM) Poe(C, Linha(C).Le(FItem));

  // Combined with the present state, so that a group already hidden by the service mode is not
  // shown again.
  FGruposVisiveis[static_cast<int>(TG::SimplesCredito)] = SimplesNacional() && GrupoVisivel(TG::SimplesCredito);
  if (SimplesNacional()) {
    Poe(ENAliquotaIcmsSimples, FArgumentos.AliquotaIcmsSimples);
    Poe(ENValorIcmsSimples, FItem.ValorIcmsSimples);
  }

  EscolheSituacaoIcms();
  // Restores the item's ICMS values, which the treatment of the situation may have cleared. Rows
  // without a field are passed over.
  for (const TLinhaControle& L : LinhasControles) {
    const bool FamiliaIcms = L.Grupo == TG::Icms || L.Grupo == TG::IcmsST || L.Grupo == TG::STAnterior ||
                             L.Grupo == TG::IcmsEfetivo || L.Grupo == TG::Partilha;
    if (FamiliaIcms && L.Le) Poe(L.Controle, L.Le(FItem));
  }

  EscolheSituacaoIpi();
  // The calculation type goes before the two situations, whose treatment asks whether the tax is
  // by percentage or by unit.
  EscolheChave(DBLCBTipoCalculoPisCofins, FItem.FK_TipoCalculoPisCofins);
  EscolheSituacaoPisCofins(DadosPis(), FArgumentos.CalculaPis, FItem.FK_SituacaoTributariaPis);
  EscolheSituacaoPisCofins(DadosCofins(), FArgumentos.CalculaCofins, FItem.FK_SituacaoTributariaCofins);

  // Turned on only now that the item's values are in place; the recalculation below needs the
  // permissions.
  if (!FSomenteConsulta) LigaPermissoes(true);
  RecalculoInicial();

  // When the user does the calculation, the bases and the proportional values become editable. The
  // merchandise value and the total remain read-only.
  if (!FSomenteConsulta && !Automatico())
    for (TC C : {ENBaseCalcIcms, ENBaseCalcIpi, ENBasePis, ENBaseCofins, ENFreteProporcional, ENSeguroProporcional,
                 ENDespAcessProporcional, ENDescProporcional})
      FEditaveis[static_cast<int>(C)] = true;
  if (FBaseManual)
    for (TC C : {ENBasePis, ENBaseCofins}) FEditaveis[static_cast<int>(C)] = true;
  // Must be the last step, because the treatments and choices above enable controls one by one.
  if (FSomenteConsulta) FHabilitados.fill(false);
}

// Turns on again the permissions that typing had switched off, so typed bases and values are
// calculated over. A manual PIS or COFINS base other than zero is still kept. The effective ICMS
// and the Simples credit are not part of this run.
void TTributacaoDialogo::ForcaRecalculo() {
  LigaPermissoes(true);
  for (TMetodo M :
       {&TD::CalculaBaseII, &TD::CalculaValorII, &TD::CalculaBaseIpi, &TD::CalculaValorIpi, &TD::CalculaBasePis,
        &TD::CalculaValorPis, &TD::CalculaBaseCofins, &TD::CalculaValorCofins, &TD::CalculaBaseIcms,
        &TD::CalculaValorIcms, &TD::CalculaBaseIcmsST, &TD::CalculaValorIcmsST, &TD::CalculaValorFCPST})
    (this->*M)();
}

// Returns the first required combo without a key, so the caller can go to it, or nothing when all
// are filled in. The flag FConfirmando holds back the treatments during the check and is lowered
// on both ways out.
std::optional<TC> TTributacaoDialogo::Confirma() {
  FConfirmando = true;
  for (TC C : Obrigatorios) {
    // A hidden or disabled combo is not asked for, as the screen's check passes over it.
    if (Chave(C) != 0 || !Habilitado(C) || !GrupoVisivel(Linha(C).Grupo)) continue;
    FConfirmando = false;
    return C;
  }
  FConfirmando = false;
  FConfirmado = true;
  return std::nullopt;
}

bool TTributacaoDialogo::EnquadramentoCompativel(int CodigoSituacaoIpi, std::string_view Grupo) {
  return TributacaoProduto::EnquadramentoIpiCompativel(CodigoSituacaoIpi, std::string(Grupo));
}

// When the dialog is shown, nothing is written without a successful Confirma; when it is not
// shown, the calculated values go to the item directly. False means this call wrote nothing.
bool TTributacaoDialogo::Conclui() {
  if (!FConfirmado && FArgumentos.Exibe) return false;
  EscreveItem();
  return true;
}

// Copies the controls to the item and lists the written fields in FCamposEscritos, in order,
// starting from an empty list at each call. The merchandise value and the total are not written
// back.
void TTributacaoDialogo::EscreveItem() {
  FCamposEscritos.clear();
  // Adds the field name from the control's row, so it may be called only for controls that have a
  // field.
  const auto Escreve = [&](TC C) {
    PoeNoItem(FItem, C, V(C));
    FCamposEscritos.emplace_back(Linha(C).Campo);
  };
  Escreve(DBLCBOrigemMercadoria);
  for (TC C : EditsImportacao)
    if (C != ENValorAFRMM || FArgumentos.TemValorAFRMM) Escreve(C);
  // The one ICMS combo goes to the field of the company's regime, with the key as chosen and not
  // the converted one.
  if (SimplesNacional()) {
    FItem.FK_SituacaoTributariaSimples = Chave(DbLCBSituacaoTributariaIcms);
    FCamposEscritos.emplace_back("FK_SituacaoTributariaSimples");
  } else {
    FItem.FK_SituacaoTributariaIcms = Chave(DbLCBSituacaoTributariaIcms);
    FCamposEscritos.emplace_back("FK_SituacaoTributariaIcms");
  }
  for (const TLinhaControle& L : LinhasControles) {
    const bool FamiliaIcms = L.Grupo == TG::Icms || L.Grupo == TG::SimplesCredito || L.Grupo == TG::IcmsST ||
                             L.Grupo == TG::STAnterior || L.Grupo == TG::IcmsEfetivo || L.Grupo == TG::Partilha;
    // Skips the ICMS situation, written above, and the Simples rate, which has no field on the
    // item.
    if (FamiliaIcms && L.Escreve) Escreve(L.Controle);
  }
  FItem.STDigitada = FSTDigitada;
  FCamposEscritos.emplace_back("STDigitada");
  Escreve(DBLCBSituacaoTributariaIpi);
  // An empty classification leaves the item's present one in place instead of writing 0.
  if (Chave(DBLCBEnquadramentoIPI) != 0) Escreve(DBLCBEnquadramentoIPI);
  for (TC C : {ENBaseCalcIpi,
               ENAliquotaIPI,
               ENValorIpi,
               ENPercentualIpiDevolvido,
               ENValorIpiDevolvido,
               DBLCBSituacaoTributariaPis,
               ENBasePis,
               ENAliquotaPis,
               ENValorUnitarioPis,
               ENValorPis,
               DBLCBTipoCalculoPisCofins,
               DBLCBSituacaoTributariaCofins,
               ENBaseCofins,
               ENAliquotaCofins,
               ENValorUnitarioCofins,
               ENValorCofins,
               ENDescProporcional,
               ENFreteProporcional,
               ENSeguroProporcional,
               ENDespAcessProporcional})
    Escreve(C);
}
