/*
 * Builds and runs the dialog that shows the taxes of one outgoing invoice item, while a
 * TTributacaoDialogo model holds the rules and the values. AbreTributacaoNFSaida reads the item
 * from its dataset fields, has the form show the model, and writes the results back through the
 * same fields. The tables at the top describe the controls and groups, and the constructor turns
 * them into edits, combos and boxes. Edits hand their values to the model on exit and combos
 * through a one-row in-memory dataset; after either, Mostra redraws the controls from the model.
 * The form holds a reference to the model, which must therefore outlive it, and Abre has to run
 * before the form is shown.
 */
#include "forms/faturamento/TributacaoNFSaida.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/MudancaCampo.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TTributacaoNFSaida, TForm, )

namespace {

using TC = TControleTributacao;
using TG = TGrupoTributacao;

// One row of the control table: CriaControle makes a combo when Lookup is set and a numeric edit
// otherwise.
struct TDescricaoControle {
  TC Controle;
  // The component's name. For a combo it is also the name of its integer field in cdsTributacao,
  // and the text after its first five characters names the description edit beside it.
  const char* Nome;
  const char* Caption;
  const char* Lookup;  // a combo's; null for an edit
};

// In the order of TControleTributacao.
const TDescricaoControle DescricoesControles[] = {
    {TC::ENValorMercadoria, "ENValorMercadoria", "Valor Mercadoria", nullptr},
    {TC::ENFreteProporcional, "ENFreteProporcional", "Frete", nullptr},
    {TC::ENSeguroProporcional, "ENSeguroProporcional", "Seguro", nullptr},
    {TC::ENDespAcessProporcional, "ENDespAcessProporcional", "Outras Despesas", nullptr},
    {TC::ENDescProporcional, "ENDescProporcional", "Desconto", nullptr},
    {TC::ENValorTotal, "ENValorTotal", "Valor Total", nullptr},
    {TC::DBLCBOrigemMercadoria, "DBLCBOrigemMercadoria", "Origem", "OrigemMercadoria"},
    {TC::ENBaseII, "ENBaseII", "Base II", nullptr},
    {TC::ENAliquotaII, "ENAliquotaII", "Alíquota II", nullptr},
    {TC::ENValorII, "ENValorII", "Valor II", nullptr},
    {TC::ENValorDespesasAduaneiras, "ENValorDespesasAduaneiras", "Desp. Aduaneiras", nullptr},
    {TC::ENValorIOFImportacao, "ENValorIOFImportacao", "Valor IOF", nullptr},
    {TC::ENValorAFRMM, "ENValorAFRMM", "Valor AFRMM", nullptr},
    {TC::DbLCBSituacaoTributariaIcms, "DbLCBSituacaoTributariaIcms", "Situação Tribut.", "SituacaoTributariaIcms"},
    {TC::ENReducaoIcms, "ENReducaoIcms", "% Redução", nullptr},
    {TC::ENBaseCalcIcms, "ENBaseCalcIcms", "Base Cálculo", nullptr},
    {TC::ENAliquotaICMS, "ENAliquotaICMS", "Alíquota", nullptr},
    {TC::ENValorIcms, "ENValorIcms", "Valor ICMS", nullptr},
    {TC::ENPercIcmsDiferido, "ENPercIcmsDiferido", "% Diferido", nullptr},
    {TC::ENValorIcmsDiferido, "ENValorIcmsDiferido", "Valor Diferido", nullptr},
    {TC::ENValorIcmsOper, "ENValorIcmsOper", "ICMS Operação", nullptr},
    {TC::ENAliquotaIcmsSimples, "ENAliquotaIcmsSimples", "Alíquota", nullptr},
    {TC::ENValorIcmsSimples, "ENValorIcmsSimples", "Valor Crédito", nullptr},
    {TC::ENIVAST, "ENIVAST", "% IVA", nullptr},
    {TC::ENReducaoIcmsST, "ENReducaoIcmsST", "% Redução ST", nullptr},
    {TC::ENBaseCalculoIcmsST, "ENBaseCalculoIcmsST", "Base ST", nullptr},
    {TC::ENAliquotaIcmsST, "ENAliquotaIcmsST", "Alíquota ST", nullptr},
    {TC::ENValorIcmsST, "ENValorIcmsST", "Valor ST", nullptr},
    {TC::ENBaseFCPST, "ENBaseFCPST", "Base FCP ST", nullptr},
    {TC::ENPercFCPST, "ENPercFCPST", "% FCP ST", nullptr},
    {TC::ENValorFCPST, "ENValorFCPST", "Valor FCP ST", nullptr},
    {TC::ENValorIcmsSubstituto, "ENValorIcmsSubstituto", "ICMS Substituto", nullptr},
    {TC::ENBaseIcmsSTAnterior, "ENBaseIcmsSTAnterior", "Base ST", nullptr},
    {TC::ENAliquotaIcmsSTAnterior, "ENAliquotaIcmsSTAnterior", "Alíquota ST", nullptr},
    {TC::ENValorIcmsSTAnterior, "ENValorIcmsSTAnterior", "Valor ST", nullptr},
    {TC::ENBaseFCPSTAnterior, "ENBaseFCPSTAnterior", "Base FCP ST", nullptr},
    {TC::ENAliquotaFCPSTAnterior, "ENAliquotaFCPSTAnterior", "% FCP ST", nullptr},
    {TC::ENValorFCPSTAnterior, "ENValorFCPSTAnterior", "Valor FCP ST", nullptr},
    {TC::ENReducaoIcmsEfetivo, "ENReducaoIcmsEfetivo", "% Redução", nullptr},
    {TC::ENBaseIcmsEfetivo, "ENBaseIcmsEfetivo", "Base Cálculo", nullptr},
    {TC::ENAliquotaIcmsEfetivo, "ENAliquotaIcmsEfetivo", "Alíquota", nullptr},
    {TC::ENValorIcmsEfetivo, "ENValorIcmsEfetivo", "Valor", nullptr},
    {TC::ENBaseIcmsUFDestino, "ENBaseIcmsUFDestino", "Base UF Destino", nullptr},
    {TC::ENAliquotaFCPUFDestino, "ENAliquotaFCPUFDestino", "% FCP Destino", nullptr},
    {TC::ENAliquotaIcmsUFDestino, "ENAliquotaIcmsUFDestino", "Alíq. UF Destino", nullptr},
    {TC::ENAliquotaIcmsInterestadual, "ENAliquotaIcmsInterestadual", "Alíq. Interestad.", nullptr},
    {TC::ENPercPartilhaInterestadual, "ENPercPartilhaInterestadual", "% Partilha", nullptr},
    {TC::ENValorFCPUFDestino, "ENValorFCPUFDestino", "FCP UF Destino", nullptr},
    {TC::ENValorIcmsInterestUFDestino, "ENValorIcmsInterestUFDestino", "ICMS UF Destino", nullptr},
    {TC::ENValorIcmsInterestUFRemetente, "ENValorIcmsInterestUFRemetente", "ICMS UF Remetente", nullptr},
    {TC::DBLCBSituacaoTributariaIpi, "DBLCBSituacaoTributariaIpi", "Situação Tribut.", "SituacaoTributariaIpi"},
    {TC::DBLCBEnquadramentoIPI, "DBLCBEnquadramentoIPI", "Enquadramento", "EnquadramentoIpi"},
    {TC::ENBaseCalcIpi, "ENBaseCalcIpi", "Base Cálculo", nullptr},
    {TC::ENAliquotaIPI, "ENAliquotaIPI", "Alíquota", nullptr},
    {TC::ENValorIpi, "ENValorIpi", "Valor IPI", nullptr},
    {TC::ENPercentualIpiDevolvido, "ENPercentualIpiDevolvido", "% Devolvido", nullptr},
    {TC::ENValorIpiDevolvido, "ENValorIpiDevolvido", "Valor Devolvido", nullptr},
    {TC::DBLCBTipoCalculoPisCofins, "DBLCBTipoCalculoPisCofins", "Tipo Cálculo", "TipoCalculoPisCofins"},
    {TC::DBLCBSituacaoTributariaPis, "DBLCBSituacaoTributariaPis", "Situação Tribut.", "SituacaoTributariaPisCofins"},
    {TC::ENBasePis, "ENBasePis", "Base Cálculo", nullptr},
    {TC::ENAliquotaPis, "ENAliquotaPis", "Alíquota", nullptr},
    {TC::ENValorUnitarioPis, "ENValorUnitarioPis", "Valor Unitário", nullptr},
    {TC::ENValorPis, "ENValorPis", "Valor PIS", nullptr},
    {TC::DBLCBSituacaoTributariaCofins, "DBLCBSituacaoTributariaCofins", "Situação Tribut.",
     "SituacaoTributariaPisCofins"},
    {TC::ENBaseCofins, "ENBaseCofins", "Base Cálculo", nullptr},
    {TC::ENAliquotaCofins, "ENAliquotaCofins", "Alíquota", nullptr},
    {TC::ENValorUnitarioCofins, "ENValorUnitarioCofins", "Valor Unitário", nullptr},
    {TC::ENValorCofins, "ENValorCofins", "Valor COFINS", nullptr},
};
// Compares the counts and not the order: two swapped rows still compile, and DescricaoControle
// would then return the wrong row for both controls.
static_assert(std::size(DescricoesControles) == QuantidadeControlesTributacao);

// Uses the enumerator as the index, so a new control has to take the same position in the table as
// in TControleTributacao.
const TDescricaoControle& DescricaoControle(TC C) { return DescricoesControles[static_cast<int>(C)]; }

// In the order of TGrupoTributacao, which is the tab order.
const struct {
  const char* Nome;
  const char* Caption;
} DescricoesGrupos[] = {
    {"GBValores", "Valores do Item"},
    {"GBOrigemImportacao", "Origem e Importação"},
    {"GBIcms", "ICMS"},
    {"GBSimplesCredito", "Crédito do Simples Nacional"},
    {"GBIcmsST", "ICMS Substituição Tributária"},
    {"GBSTAnterior", "ICMS ST Retido Anteriormente"},
    {"GBIcmsEfetivo", "ICMS Efetivo"},
    {"GBPartilha", "Partilha Interestadual"},
    {"GBIpi", "IPI"},
    {"GBPis", "PIS"},
    {"GBCofins", "COFINS"},
};
// CriaGrupos takes name and caption by the group's number, so here too the order must follow the
// enum; the assertion covers the count alone.
static_assert(std::size(DescricoesGrupos) == QuantidadeGruposTributacao);

constexpr int LarguraRotulo = 110, LarguraEdit = 100, LarguraCombo = 60, LarguraDescricao = 130;
constexpr int LarguraRotuloReforma = 80, LarguraEditReforma = 70;

// The reform's columns of an item, two a line, with their decimals (none: a code).
const struct {
  const char* Coluna;
  const char* Caption;
  // Selects the format in MostraTributosReforma: 0 shows the trimmed text, 2 a two-decimal mask
  // and other values the four-decimal mask.
  int Decimais;
} CamposReforma[][2] = {
    {{"CSTIBSCBS", "CST IBS/CBS", 0}, {"CCLASSTRIB", "cClassTrib", 0}},
    {{"BASEIBSCBS", "Base", 2}, {"VALORIBS", "IBS", 2}},
    {{"ALIQUOTAIBSUF", "% IBS UF", 4}, {"VALORIBSUF", "IBS UF", 2}},
    {{"ALIQUOTAIBSMUN", "% IBS Mun.", 4}, {"VALORIBSMUN", "IBS Mun.", 2}},
    {{"ALIQUOTACBS", "% CBS", 4}, {"VALORCBS", "CBS", 2}},
    {{"PERCREDUCAOIBS", "% Red. IBS", 4}, {"PERCREDUCAOCBS", "% Red. CBS", 4}},
    {{"PERCDIFERIMENTO", "% Diferido", 4}, {"VALORIS", "IS", 2}},
};
constexpr int MargemTributacao = 8, AlturaBotoesTributacao = 35;
// In services mode the ICMS group sits lower and the dialog is the PIS/COFINS
// group's height and this.
constexpr int DescidaIcmsServico = 60, FolgaAlturaServico = 55;

// The group box as wide and tall as what it holds.
void AjustaAoConteudo(TWinControl& Grupo, int Altura) {
  // The width comes from the rightmost edge among the children plus the margin: a control at left
  // 118 and 100 wide gives 218 + 8 = 226. Controls must be placed before the call, and an empty
  // box shrinks to the margin. The height is the caller's, because the layout object already knows
  // it.
  int Direita = 0;
  for (const TControl* C : Grupo.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  Grupo.SetBounds(Grupo.Left(), Grupo.Top(), Direita + MargemTributacao, Altura);
}

// Turns an ORIGEMMERCADORIA key into its code. A key of 0 or a CODIGO that is not an integer gives
// -1, which keeps "no origin" apart from a real code 0. The model receives this function as
// CodigoOrigemMercadoria, which leaves the database lookup on this side.
int CodigoOrigem(int Chave) {
  if (Chave == 0) return -1;
  const TValor Codigo = ValorCampoPorPk("ORIGEMMERCADORIA", "CODIGO", Chave);
  return Codigo.EhInteiro() ? static_cast<int>(Codigo.ComoInteiro()) : -1;
}

}  // namespace

TCamposTributacaoNFSaida CamposTributacaoNFSaida(TClientDataSet& Itens, bool ComValorAFRMM) {
// Expands a name X of the .def list to .X = Itens.FieldByName("X"), so member and column must
// share their name. Designated initializers have to follow the declaration order of the struct,
// and the .def list must therefore keep that order too.
#define CAMPO(Nome) .Nome = Itens.FieldByName(#Nome),
  // ValorAFRMM stays outside the list because it is optional: null tells AbreTributacaoNFSaida
  // that the item has no such column.
  return {
#include "forms/faturamento/CamposTributacaoNFSaida.def"
      .ValorAFRMM = ComValorAFRMM ? &Itens.FieldByName("ValorAFRMM") : nullptr};
#undef CAMPO
}

// Reads the store's settings as text at each call, so a dialog works with the values in force when
// it was opened.
TConfiguracaoTributacao ConfiguracaoTributacaoLoja() {
  const auto Le = [](const char* Nome) { return CampoConfiguracaoLoja(Nome).AsString(); };
  return {.SimplesNacional = Le("SimplesNacional"),
          .UsaValorUnitarioCIF = Le("UsaValorUnitarioCIF"),
          .CalculaBaseIcmsDiferido = Le("CalculaBaseIcmsDiferido"),
          .AbateIcmsBasePisCofins = Le("AbateIcmsBasePisCofins"),
          .FreteSeguroDespAcessPisCofins = Le("FreteSeguroDespAcessPisCofins"),
          .DescontaImpostosZFM = Le("DescontaImpostosZFM"),
          .CalculaPartilhaIcms = Le("CalculaPartilhaIcms"),
          .DescontoForaBaseIpi = Le("DescontoForaBaseIpi")};
}

// The order matters: the dataset needs its fields before CreateDataSet, and it must exist with a
// row before CriaGrupos binds the combos and their change watchers to it. Nothing is read from the
// item here; Abre fills the controls.
TTributacaoNFSaida::TTributacaoNFSaida(TComponent* AOwner, TTributacaoDialogo& Modelo)
    : TForm(AOwner), dsTributacao(&cdsTributacao), FModelo(Modelo) {
  SetName("TributacaoNFSaida");
  SetCaption("Tributação da Nota Fiscal");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // One integer field per combo, holding the key chosen in it. Edits need no field because their
  // value is read straight from the control.
  for (const TDescricaoControle& D : DescricoesControles)
    if (D.Lookup) cdsTributacao.FieldDefs.push_back({.Name = D.Nome, .DataType = TFieldType::ftInteger});
  cdsTributacao.CreateDataSet();
  // The single row the combos work on; it belongs to the dialog and is not written to the
  // invoice's dataset.
  cdsTributacao.Append();
  CriaGrupos();
  CriaGrupoReforma();
  CriaBotoes();
  // Needs the key preview set above, which lets the form see Escape before the focused control
  // does. Zeroing the key keeps that control from handling it as well.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
  };
  // The choice is made on showing, when the model has been opened; a hidden confirm button could
  // not take the focus, so the cancel button gets it then.
  OnShow = [this](TComponent*) { FocusControl(FModelo.ConfirmaVisivel() ? BtnConfirma : BtnCancela); };
  FinalizaCarga();
}

TTributacaoNFSaida::~TTributacaoNFSaida() {
  // The watchers go first, so that detaching the combos below cannot call MudouCombo on a form
  // being destroyed.
  FMudancas.clear();
  // The combos belong to the form and are freed by its base destructor, after the members
  // dsTributacao and cdsTributacao are gone. Detaching them here leaves them no pointer to a
  // destroyed data source.
  for (TWinControl* C : FControles)
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Combo->AtribuiDataSource(nullptr);
}

void TTributacaoNFSaida::CriaGrupos() {
  for (int G = 0; G < QuantidadeGruposTributacao; ++G) {
    const TG Grupo = static_cast<TG>(G);
    // The outer box is created on reaching Pis, so Pis must come before Cofins in the enum;
    // otherwise Cofins would be given a parent that does not exist yet.
    if (Grupo == TG::Pis) {
      GBPisCofins = CriaEm<TGroupBox>(*this, *this, "GBPisCofins");
      GBPisCofins->SetCaption("PIS / COFINS");
    }
    TWinControl& Pai = Grupo == TG::Pis || Grupo == TG::Cofins ? static_cast<TWinControl&>(*GBPisCofins) : *this;
    auto* Box = CriaEm<TGroupBox>(*this, Pai, DescricoesGrupos[G].Nome);
    Box->SetCaption(DescricoesGrupos[G].Caption);
    FGrupos[G] = Box;
    TDisposicao D(*Box, LarguraRotulo);
    // Goes through the whole control table for each group and takes the controls the model assigns
    // to it, one per line. The table's order is thus the order of the lines within a group.
    for (const TDescricaoControle& C : DescricoesControles)
      if (TTributacaoDialogo::Grupo(C.Controle) == Grupo) CriaControle(C.Controle, D.Linha());
    AjustaAoConteudo(*Box, D.Altura());
  }
  // Pis and Cofins are placed once here, inside their outer box, while Dispoe moves the outer box
  // as a whole. Cofins depends on the final height of Pis: with Pis at top 18 and 150 high, Cofins
  // starts at 18 + 150 + 8 = 176.
  Grupo(TG::Pis).SetBounds(MargemTributacao, MargemTributacao + 10, Grupo(TG::Pis).Width(), Grupo(TG::Pis).Height());
  Grupo(TG::Cofins)
      .SetBounds(MargemTributacao, Grupo(TG::Pis).Top() + Grupo(TG::Pis).Height() + MargemTributacao,
                 Grupo(TG::Cofins).Width(), Grupo(TG::Cofins).Height());
  AjustaAoConteudo(*GBPisCofins, Grupo(TG::Cofins).Top() + Grupo(TG::Cofins).Height() + MargemTributacao);
}

// Creates the control for one table row, places it on the given line and registers it in
// FControles under its enum number, where Controle and MostraTributacao find it.
void TTributacaoNFSaida::CriaControle(TC C, TDisposicao& D) {
  const TDescricaoControle& Desc = DescricaoControle(C);
  TWinControl* Controle = nullptr;
  if (Desc.Lookup) {
    // Under the Simples regime the ICMS situation comes from another lookup, whose codes take
    // three characters instead of two; the edit's maximum length below follows the same flag.
    const bool Simples = C == TC::DbLCBSituacaoTributariaIcms && FModelo.SimplesNacional();
    TKvDbLookupComboBox* Combo =
        CriaLookup(this, Desc.Nome, Simples ? "SituacaoTributariaSimples" : Desc.Lookup, dsTributacao, Desc.Nome);
    if (C == TC::DbLCBSituacaoTributariaIcms) Combo->Edit()->SetMaxLength(Simples ? 3 : 2);
    Combo->Kovra()->SetObrigatorio(TTributacaoDialogo::Obrigatorio(C));
    D.Campo(Desc.Caption, *Combo, LarguraCombo);
    // Skips the five-letter prefix: "DBLCBOrigemMercadoria" gives "EDOrigemMercadoria". A combo's
    // name must keep a prefix of that length, or the description edit gets a cut name.
    auto* Descricao = Cria<TEdit>(*this, std::string("ED") + (Desc.Nome + 5));
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    D.Campo("", *Descricao, LarguraDescricao);
    Combo->AtribuiEditAssociado(Descricao);
    // Watches the dataset field and not the control, so a value set by code fires it as well as a
    // user's choice; FMostrando tells the two apart in MudouCombo.
    FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsTributacao, Desc.Nome, [this, C] { MudouCombo(C); }));
    if (C == TC::DBLCBEnquadramentoIPI)
      Combo->SetOnValida([this](TComponent*, bool& Valido) { ConfereEnquadramento(Valido); });
    Controle = Combo;
  } else {
    auto* Edit = new TKvEditNum(this);
    Edit->SetName(Desc.Nome);
    Edit->SetAceitaNegativos(false);
    Edit->AtribuiPicture(MascaraNumerica(15, TTributacaoDialogo::Decimais(C)));
    // The handlers capture the enum value, so one pair of methods serves all the edits; the model
    // hears of both entering and leaving.
    Edit->OnEnter = [this, C](TComponent*) { EntrouNoEdit(C); };
    Edit->OnExit = [this, C](TComponent*) { SaiuDoEdit(C); };
    D.Campo(Desc.Caption, *Edit, LarguraEdit);
    Controle = Edit;
  }
  KovraDe(*Controle)->AplicaPadroesForm();
  FControles[static_cast<int>(C)] = Controle;
}

void TTributacaoNFSaida::CriaGrupoReforma() {
  GBReforma = CriaEm<TGroupBox>(*this, *this, "GBReforma");
  GBReforma->SetCaption("IBS / CBS / IS");
  TDisposicao D(*GBReforma, LarguraRotuloReforma);
  for (const auto& Linha : CamposReforma) {
    TDisposicao& L = D.Linha();
    for (const auto& C : Linha) {
      auto* Edit = Cria<TEdit>(*this, std::string("ED") + C.Coluna);
      Edit->SetReadOnly(true);
      Edit->SetTabStop(false);
      L.Campo(C.Caption, *Edit, LarguraEditReforma);
      // Keeps column, decimals and edit together, so that MostraTributosReforma can fill the edits
      // without going back to the table.
      FReforma.push_back({C.Coluna, C.Decimais, Edit});
    }
  }
  AjustaAoConteudo(*GBReforma, D.Altura());
  // Stays hidden until MostraTributosReforma finds at least one of the columns in the item's
  // dataset.
  GBReforma->SetVisible(false);
}

// Fills the reform's read-only edits from the dataset's current row; the model takes no part. A
// missing or null column empties its edit, but a null one still counts as present, so the group
// appears for an item whose reform values are all null. It must run before Abre, since Dispoe
// leaves out hidden groups.
void TTributacaoNFSaida::MostraTributosReforma(const TClientDataSet& Itens) {
  bool Tem = false;
  for (const TCampoReforma& C : FReforma) {
    const TField* Campo = Itens.FindField(C.Coluna);
    Tem = Tem || Campo;
    if (!Campo || Campo->IsNull())
      C.Edit->SetText("");
    else
      C.Edit->SetText(C.Decimais ? FormataNumero(C.Decimais == 2 ? "#,##0.00" : "#,##0.0000", Campo->Value())
                                 : Utf8::Apara(Campo->AsString()));
  }
  GBReforma->SetVisible(Tem);
}

void TTributacaoNFSaida::CriaBotoes() {
  BtnForcaRecalculo = CriaEm<TButton>(*this, *this, "BtnForcaRecalculo");
  BtnForcaRecalculo->SetCaption("Força Recalculo");
  BtnForcaRecalculo->OnClick = [this](TComponent*) { ForcaRecalculo(); };
  BtnConfirma = CriaEm<TButton>(*this, *this, "BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = CriaEm<TButton>(*this, *this, "BtnCancela");
  BtnCancela->SetCaption(FModelo.TextoCancela());
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
}

// The visible groups stacked in their columns, the empty columns left out.
void TTributacaoNFSaida::Dispoe() {
  // GBPisCofins stands for both of its inner groups, which are not listed because their positions
  // are relative to that box.
  const std::vector<std::vector<TWinControl*>> Colunas = {
      {&Grupo(TG::Valores), &Grupo(TG::OrigemImportacao), &Grupo(TG::SimplesCredito), GBReforma},
      {&Grupo(TG::Icms), &Grupo(TG::IcmsST)},
      {&Grupo(TG::IcmsEfetivo), &Grupo(TG::Partilha), &Grupo(TG::STAnterior)},
      {GBPisCofins, &Grupo(TG::Ipi)},
  };
  int Esquerda = MargemTributacao, Altura = 0;
  for (const std::vector<TWinControl*>& Coluna : Colunas) {
    int Topo = MargemTributacao, Largura = 0;
    for (TWinControl* Box : Coluna) {
      if (!Box->Visible()) continue;
      if (Box == &Grupo(TG::Icms) && FModelo.ModoServico()) Topo += DescidaIcmsServico;
      Box->SetBounds(Esquerda, Topo, Box->Width(), Box->Height());
      Topo += Box->Height() + MargemTributacao;
      Largura = std::max(Largura, Box->Width());
    }
    Altura = std::max(Altura, Topo);
    // A column without visible groups has width 0 and does not advance the left edge. A first
    // column 230 wide puts the next one at 8 + 230 + 8 = 246.
    if (Largura > 0) Esquerda += Largura + MargemTributacao;
  }
  // Replaces the height measured from the columns. The button strip is subtracted because it is
  // added again below: a PIS/COFINS box 300 high gives 300 + 55 - 35 = 320, and a client height of
  // 355. A visible reform group that reaches lower wins, so that the buttons do not cover it.
  if (FModelo.ModoServico())
    Altura = std::max(GBPisCofins->Height() + FolgaAlturaServico - AlturaBotoesTributacao,
                      GBReforma->Visible() ? GBReforma->Top() + GBReforma->Height() + MargemTributacao : 0);
  SetClientWidth(Esquerda);
  SetClientHeight(Altura + AlturaBotoesTributacao);
  int Direita = Esquerda;
  // Places the buttons from right to left under the groups. With a client width of 800 the cancel
  // button starts at 702, the confirm button at 604 and the recalculation at 466. Hidden buttons
  // keep their space, so the others do not move.
  for (TButton* B : {BtnCancela, BtnConfirma, BtnForcaRecalculo}) {
    const int Largura = B == BtnForcaRecalculo ? 130 : 90;
    Direita -= Largura + MargemTributacao;
    B->SetBounds(Direita, Altura, Largura, 27);
  }
}

// The model is opened first because the visibility of groups and buttons is asked of it, and
// Dispoe comes last because it measures and stacks what is visible by then.
void TTributacaoNFSaida::Abre() {
  FModelo.Abre();
  for (int G = 0; G < QuantidadeGruposTributacao; ++G) FGrupos[G]->SetVisible(FModelo.GrupoVisivel(static_cast<TG>(G)));
  // The outer box has no entry of its own in the model; it shows as long as one of its two groups
  // does.
  GBPisCofins->SetVisible(FModelo.GrupoVisivel(TG::Pis) || FModelo.GrupoVisivel(TG::Cofins));
  BtnConfirma->SetVisible(FModelo.ConfirmaVisivel());
  BtnForcaRecalculo->SetVisible(FModelo.ForcaRecalculoVisivel());
  Mostra();
  Dispoe();
}

void TTributacaoNFSaida::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // The form's own required-field check runs first, then the model's. When the model returns a
  // control left empty, the focus goes there and the dialog stays open; mrOk is set after both
  // have passed.
  if (const auto Vazio = FModelo.Confirma()) return FocusControl(&Controle(*Vazio));
  SetModalResult(mrOk);
}

void TTributacaoNFSaida::ForcaRecalculo() {
  FModelo.ForcaRecalculo();
  Mostra();
}

// Checks the chosen IPI framework against the IPI tax situation. Valido is touched on a mismatch
// alone, and no framework chosen (key 0) passes unchecked.
void TTributacaoNFSaida::ConfereEnquadramento(bool& Valido) {
  const int Enquadramento = static_cast<int>(FModelo.Valor(TC::DBLCBEnquadramentoIPI));
  if (Enquadramento == 0) return;
  const TValor Grupo = ValorCampoPorPk("ENQUADRAMENTOIPI", "GRUPOCST", Enquadramento);
  // Takes the situation's code from the combo's text, because its field holds the record's key and
  // not the code. A text of "50" becomes 50 and an empty one 0; the model's compatibility rule
  // decides what 0 means.
  const std::string Codigo =
      Utf8::Apara(static_cast<TKvDbLookupComboBox&>(Controle(TC::DBLCBSituacaoTributariaIpi)).LeText());
  const int CodigoIpi = Codigo.empty() ? 0 : std::stoi(Codigo);
  if (TTributacaoDialogo::EnquadramentoCompativel(CodigoIpi, Grupo.EhNulo() ? std::string() : Grupo.ComoTexto()))
    return;
  Mensagem(TTributacaoDialogo::MensagemEnquadramentoIncompativel, 1);
  Valido = false;
}

// Redraws the controls from the model. The flag covers the whole redraw, since writing the combos'
// fields fires their watchers; without it each write would return to the model as a user's choice
// and call Mostra again.
void TTributacaoNFSaida::Mostra() {
  FMostrando = true;
  MostraTributacao(FModelo, FControles, cdsTributacao);
  FMostrando = false;
}

void TTributacaoNFSaida::EntrouNoEdit(TC C) { FModelo.EntraNoControle(C); }

void TTributacaoNFSaida::SaiuDoEdit(TC C) {
  // The value must reach the model before SaiDoControle, so that what the model does on leaving
  // sees the new number. Mostra follows because one value may change others.
  FModelo.AtribuiValor(C, static_cast<TKvEditNum&>(Controle(C)).LeAsFloat());
  FModelo.SaiDoControle(C);
  Mostra();
}

void TTributacaoNFSaida::MudouCombo(TC C) {
  if (FMostrando) return;
  // The field carries the control's name, so the key is found without a table of its own.
  FModelo.EscolheChave(C, cdsTributacao.FieldByName(Controle(C).Name()).AsInteger());
  Mostra();
}

// Runs the dialog from reading the item to writing it back. The model is declared before the form
// and is therefore destroyed after it, as the form's reference to it requires.
void AbreTributacaoNFSaida(TComponent* Dono, bool ModoServico, bool SomenteConsulta,
                           const TArgumentosTributacaoNFSaida& Argumentos) {
  const TCamposTributacaoNFSaida& Campos = Argumentos.Campos;
  // Lido stays as it was read while the model works on Item; comparing the two after opening shows
  // what opening itself changed.
  const TValoresTributosItem Lido = LeItemTributacao(Campos);
  TValoresTributosItem Item = Lido;
  TArgumentosTributacao Operacao = Argumentos.Operacao;
  Operacao.TemValorAFRMM = Campos.ValorAFRMM != nullptr;
  Operacao.CodigoOrigemMercadoria = CodigoOrigem;
  TTributacaoDialogo Modelo(ConfiguracaoTributacaoLoja(), Operacao, Item, ModoServico, SomenteConsulta);
  const std::unique_ptr<TTributacaoNFSaida> Dialogo(new TTributacaoNFSaida(Dono, Modelo));
  // Any field leads to the item's dataset; the reform's columns are read from there because they
  // are not among the mapped fields.
  Dialogo->MostraTributosReforma(Campos.FreteProporcional.DataSet());
  Dialogo->Abre();
  // Runs before the dialog is shown, so the differences made by opening are written even when the
  // user cancels or the dialog is not shown at all.
  EscreveMudancasTributacao(Campos, Lido, Item);
  if (Modelo.Exibe()) Dialogo->ShowModal();
  // ShowModal's result is not used: the model decides whether the item is concluded, which also
  // covers the case where Exibe kept the dialog from showing. CamposEscritos tells which fields
  // this last write concerns.
  if (Modelo.Conclui()) EscreveItemTributacao(Campos, Item, Modelo.CamposEscritos());
}
