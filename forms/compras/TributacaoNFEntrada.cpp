/*
 * Runs the tax dialog of an entry invoice item over a model that holds the values and the rules;
 * the form only shows them and reports what the user does. AbreTributacaoNFEntrada unpacks the
 * caller's list into the model, opens the form and writes the result back into the same list.
 * Edits reach the model when left and combos through changes in a one-row dataset, and after each
 * the whole form is refreshed from the model. The descriptions, the controls and the item's
 * columns are all indexed by TCampoEntrada, so their order must agree.
 */
#include "forms/compras/TributacaoNFEntrada.h"

#include <algorithm>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/MudancaCampo.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TTributacaoNFEntrada, TForm, )

namespace {

namespace RTR = RegrasTributacaoEntrada;
using TCE = RTR::TCampoEntrada;

// One row describes one control. For a combo, Nome is also the name of its dataset field, and
// Lookup decides whether a combo or a numeric edit is made.
struct TDescricaoCampoEntrada {
  const char* Nome;
  const char* Caption;
  const char* Lookup;  // a combo's; null for an edit
};

// In the order of TCampoEntrada.
const TDescricaoCampoEntrada DescricoesCamposEntrada[] = {
    {"DBLCBOrigemMercadoria", "Origem", "OrigemMercadoria"},
    {"DbLCBSituacaoTributariaIcms", "Situação Tributária", "SituacaoTributariaIcms"},
    {"ENReducaoIcms", "Redução", nullptr},
    {"ENBaseIcms", "Base de Cálculo", nullptr},
    {"ENAliquotaIcms", "Alíquota", nullptr},
    {"ENValorIcms", "Valor", nullptr},
    {"ENIvaST", "IVA-ST", nullptr},
    {"ENReducaoST", "Red. ST", nullptr},
    {"ENBaseST", "Base Icms ST", nullptr},
    {"ENAliquotaST", "% Icms", nullptr},
    {"ENValorST", "Valor Icms S.T.", nullptr},
    {"ENBaseFCPST", "Base FCP ST", nullptr},
    {"ENPercFCPST", "% FCP", nullptr},
    {"ENValorFCPST", "Valor FCP ST", nullptr},
    {"ENBaseSTAnterior", "Base Icms ST Ret.", nullptr},
    {"ENPercSTAnterior", "Alíquota", nullptr},
    {"ENValorSTAnterior", "Icms ST Ret.Ant", nullptr},
    {"ENBaseFCPSTAnterior", "Base FCP ST Ret.", nullptr},
    {"ENPercFCPSTAnterior", "Alíquota", nullptr},
    {"ENValorFCPSTAnterior", "FCP ST Ret.Ant.", nullptr},
    {"ENValorIcmsSubstituto", "Icms Substituto", nullptr},
    {"DBLCBSituacaoTributariaIpi", "Situação Tributária", "SituacaoTributariaIpi"},
    {"DBLCBEnquadramentoIPI", "Enquadramento do IPI", "EnquadramentoIpi"},
    {"ENBaseIpi", "Base de Cálculo", nullptr},
    {"ENAliquotaIpi", "Alíquota", nullptr},
    {"ENValorIpi", "Valor", nullptr},
    {"DBLCBSituacaoTributariaPis", "Situação Tributária", "SituacaoTributariaPisCofinsEntrada"},
    {"ENBasePis", "Base de Cálculo", nullptr},
    {"ENAliquotaPis", "Alíquota", nullptr},
    {"ENValorPis", "Valor", nullptr},
    {"DBLCBSituacaoTributariaCofins", "Situação Tributária", "SituacaoTributariaPisCofinsEntrada"},
    {"ENBaseCofins", "Base de Cálculo", nullptr},
    {"ENAliquotaCofins", "Alíquota", nullptr},
    {"ENValorCofins", "Valor", nullptr},
    {"ENValorMercadoria", "Vlr.Mercadorias Item", nullptr},
    {"ENValorTotal", "Valor Total", nullptr},
    {"ENFreteProporcional", "Frete Proporcional", nullptr},
    {"ENDescProporcional", "Desc.Proporcional", nullptr},
    {"ENSeguroProporcional", "Seguro Proporcional", nullptr},
    {"ENDespAcessProporcional", "Desp.Acess.Proporcional", nullptr},
};
// Catches a missing or an extra row, but not two rows swapped: their order has to be kept by hand,
// as DescricaoEntrada indexes by the enum's value.
static_assert(std::size(DescricoesCamposEntrada) == RTR::QuantidadeCamposEntrada);

const TDescricaoCampoEntrada& DescricaoEntrada(TCE C) { return DescricoesCamposEntrada[static_cast<int>(C)]; }

constexpr int LarguraRotuloEntrada = 130, LarguraEditEntrada = 90, LarguraComboEntrada = 50,
              LarguraDescricaoEntrada = 190, MargemEntrada = 8, AlturaBotoesEntrada = 35;

// Takes the width from the rightmost child, so it must run after the children are placed: a right
// edge of 400 gives a group 408 wide.
void AjustaGrupoEntrada(TWinControl& Grupo, int Altura) {
  int Direita = 0;
  for (const TControl* C : Grupo.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  Grupo.SetBounds(Grupo.Left(), Grupo.Top(), Direita + MargemEntrada, Altura);
}

// The caller's value at a place: an integer key or a decimal text.
TDecimal DecimalEntrada(const TValorRotina& V) {
  // An integer becomes a decimal of scale 0 and an empty text the default decimal. A value of
  // neither kind makes std::get throw.
  if (const int* Inteiro = std::get_if<int>(&V)) return TDecimal(*Inteiro, 0);
  const std::string& Texto = std::get<std::string>(V);
  return Texto.empty() ? TDecimal() : TDecimal::DeTexto(Texto);
}
int InteiroEntrada(const TValorRotina& V) {
  // A text is not converted: "1" in a flag's place reads as 0, so the flag counts as off.
  if (const int* Inteiro = std::get_if<int>(&V)) return *Inteiro;
  return 0;
}
std::string TextoEntrada(const TValorRotina& V) {
  if (const std::string* Texto = std::get_if<std::string>(&V)) return *Texto;
  return {};
}
// These are the fields whose descriptions have a Lookup. They go back to the caller as integers
// and the others as text, so a new combo must be added here too.
bool ChaveEntrada(TCE C) {
  return C == TCE::OrigemMercadoria || C == TCE::SituacaoIcms || C == TCE::SituacaoIpi ||
         C == TCE::EnquadramentoIpi || C == TCE::SituacaoPis || C == TCE::SituacaoCofins;
}
// Column C of the item lies at place 16 + C of the caller's list: ReducaoIcms, the third field,
// has index 2 and place 18.
constexpr size_t PrimeiraColunaEntrada = 16;

}  // namespace

// The dataset gets its fields and its row before any control is made, because the combos bind to
// them. The model belongs to the caller, who reads the result from it afterwards, so it must
// outlive the form.
TTributacaoNFEntrada::TTributacaoNFEntrada(TComponent* AOwner, RTR::TTributacaoEntrada& Modelo)
    : TForm(AOwner), dsTributacao(&cdsTributacao), FModelo(Modelo) {
  SetName("TributacaoNFEntrada");
  SetCaption("Tributação Nota Fiscal de Entrada");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // Only combos are bound to data. The numeric edits have no field here and are filled directly by
  // Mostra.
  for (const TDescricaoCampoEntrada& D : DescricoesCamposEntrada)
    if (D.Lookup) cdsTributacao.FieldDefs.push_back({.Name = D.Nome, .DataType = TFieldType::ftInteger});
  cdsTributacao.CreateDataSet();
  cdsTributacao.Append();
  using enum RTR::TCampoEntrada;
  // Between them the groups place each field of the enum once. Mostra goes through all the slots
  // of FControles, so a field left out of the groups would leave it without a control.
  GBValores = CriaGrupo(*this, "PNValores", "",
                        {{ValorMercadoria, ValorTotal},
                         {FreteProporcional, DescontoProporcional},
                         {SeguroProporcional, DespAcessProporcional}});
  GBOrigem = CriaGrupo(*this, "GBOrigem", "Origem da Mercadoria / Imposto de Importação", {{OrigemMercadoria}});
  GBIcms = CriaEm<TGroupBox>(*this, *this, "GBIcms");
  GBIcms->SetCaption("I.C.M.S.");
  {
    TDisposicao D(*GBIcms, LarguraRotuloEntrada);
    CriaControle(SituacaoIcms, D.Linha());
    // The three inner groups are stacked below the situation's row. A braced list is evaluated
    // from left to right, so they are also created in the order written.
    int Topo = D.Altura();
    for (TGroupBox* Sub :
         {CriaGrupo(*GBIcms, "GBIcmsST", "ICMS ST / FCP ST",
                    {{IvaST, ReducaoST}, {BaseST, AliquotaST}, {ValorST, BaseFCPST}, {PercFCPST, ValorFCPST}}),
          CriaGrupo(*GBIcms, "GBIcmsPropria", "ICMS Operação Própria",
                    {{ReducaoIcms, BaseIcms}, {AliquotaIcms, ValorIcms}}),
          CriaGrupo(*GBIcms, "GBSTAnterior", "ST Retido Anteriormente",
                    {{BaseSTAnterior, PercSTAnterior},
                     {ValorSTAnterior, BaseFCPSTAnterior},
                     {PercFCPSTAnterior, ValorFCPSTAnterior},
                     {ValorIcmsSubstituto}})}) {
      Sub->SetBounds(MargemEntrada, Topo, Sub->Width(), Sub->Height());
      Topo += Sub->Height() + MargemEntrada;
    }
    // Only now, with the inner groups in their final places, can the outer width be measured.
    AjustaGrupoEntrada(*GBIcms, Topo);
  }
  GBIpi = CriaGrupo(*this, "GBIpi", "I.P.I.",
                    {{SituacaoIpi}, {AliquotaIpi, BaseIpi}, {ValorIpi}, {EnquadramentoIpi}});
  GBPis = CriaGrupo(*this, "GBPis", "Pis", {{SituacaoPis}, {AliquotaPis, BasePis}, {ValorPis}});
  GBCofins = CriaGrupo(*this, "GBCofins", "Cofins", {{SituacaoCofins}, {AliquotaCofins, BaseCofins}, {ValorCofins}});
  CriaBotoes();
  // With key preview on, the form sees Esc before the focused control; zeroing Key keeps it from
  // going further.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
  };
  // In consultation Abre hides the confirm button, so the focus has to go to the other one.
  OnShow = [this](TComponent*) { FocusControl(FModelo.SomenteConsulta() ? BtnCancela : BtnConfirma); };
  FinalizaCarga();
}

// Members are destroyed before the base form, which owns the combos. The watchers are dropped
// first, so that detaching the combos reports no change, and no combo is left pointing at a data
// source already gone.
TTributacaoNFEntrada::~TTributacaoNFEntrada() {
  FMudancas.clear();
  for (TWinControl* C : FControles)
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Combo->AtribuiDataSource(nullptr);
}

// Each inner list is one row of controls. The group is only sized here; its position is set later,
// by Dispoe or by the constructor for those inside the ICMS group.
TGroupBox* TTributacaoNFEntrada::CriaGrupo(TWinControl& Pai, const char* Nome, const char* Caption,
                                           std::initializer_list<std::initializer_list<TCampo>> Linhas) {
  auto* Box = CriaEm<TGroupBox>(*this, Pai, Nome);
  Box->SetCaption(Caption);
  TDisposicao D(*Box, LarguraRotuloEntrada);
  for (const auto& Linha : Linhas) {
    TDisposicao& L = D.Linha();
    for (TCampo C : Linha) CriaControle(C, L);
  }
  AjustaGrupoEntrada(*Box, D.Altura());
  return Box;
}

void TTributacaoNFEntrada::CriaControle(TCampo C, TDisposicao& D) {
  const TDescricaoCampoEntrada& Desc = DescricaoEntrada(C);
  TWinControl* Controle = nullptr;
  if (Desc.Lookup) {
    // The same name serves the control and its field, which lets Mostra and MudouCombo find the
    // field from the control's Name().
    TKvDbLookupComboBox* Combo = CriaLookup(this, Desc.Nome, Desc.Lookup, dsTributacao, Desc.Nome);
    Combo->Kovra()->SetObrigatorio(RTR::TTributacaoEntrada::Obrigatorio(C));
    D.Campo(Desc.Caption, *Combo, LarguraComboEntrada);
    // Skips the five-letter prefix of the combo's name: "DBLCBOrigemMercadoria" gives
    // "EDOrigemMercadoria". A combo named with another prefix length would get a wrong name here.
    auto* Descricao = Cria<TEdit>(*this, std::string("ED") + (Desc.Nome + 5));
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    D.Campo("", *Descricao, LarguraDescricaoEntrada);
    Combo->AtribuiEditAssociado(Descricao);
    FMudancas.push_back(std::make_unique<TMudancaCampo>(cdsTributacao, Desc.Nome, [this, C] { MudouCombo(C); }));
    if (C == TCampo::EnquadramentoIpi)
      Combo->SetOnValida([this](TComponent*, bool& Valido) { ConfereEnquadramento(Valido); });
    Controle = Combo;
  } else {
    auto* Edit = new TKvEditNum(this);
    Edit->SetName(Desc.Nome);
    Edit->SetAceitaNegativos(false);
    Edit->AtribuiPicture(MascaraNumerica(15, 2));
    // The model is told of both entering and leaving, so an edit must keep the two handlers
    // paired.
    Edit->OnEnter = [this, C](TComponent*) { FModelo.EntraNoCampo(C); };
    Edit->OnExit = [this, C](TComponent*) { SaiuDoEdit(C); };
    D.Campo(Desc.Caption, *Edit, LarguraEditEntrada);
    Controle = Edit;
  }
  KovraDe(*Controle)->AplicaPadroesForm();
  FControles[static_cast<int>(C)] = Controle;
}

void TTributacaoNFEntrada::CriaBotoes() {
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

// The values, origin, IPI, PIS and COFINS on the left, the ICMS beside them.
void TTributacaoNFEntrada::Dispoe() {
  int Topo = MargemEntrada, Largura = 0;
  for (TGroupBox* Box : {GBValores, GBOrigem, GBIpi, GBPis, GBCofins}) {
    Box->SetBounds(MargemEntrada, Topo, Box->Width(), Box->Height());
    Topo += Box->Height() + MargemEntrada;
    Largura = std::max(Largura, Box->Width());
  }
  // With the widest left group at 480, the ICMS group starts at 496. The height below follows the
  // taller of the two columns.
  const int Esquerda = 2 * MargemEntrada + Largura;
  GBIcms->SetBounds(Esquerda, MargemEntrada, GBIcms->Width(), GBIcms->Height());
  const int Altura = std::max(Topo, GBIcms->Top() + GBIcms->Height() + MargemEntrada);
  const int LarguraTotal = Esquerda + GBIcms->Width() + MargemEntrada;
  SetClientWidth(LarguraTotal);
  SetClientHeight(Altura + AlturaBotoesEntrada);
  // The buttons are placed from right to left. In a width of 1000, cancel starts at 902, confirm
  // at 804 and the wider recalculation button at 666.
  int Direita = LarguraTotal;
  for (TButton* B : {BtnCancela, BtnConfirma, BtnForcaRecalculo}) {
    const int L = B == BtnForcaRecalculo ? 130 : 90;
    Direita -= L + MargemEntrada;
    B->SetBounds(Direita, Altura, L, 27);
  }
}

// The model opens first, since the buttons and values shown depend on it. Until FAberto is set,
// MudouCombo ignores changes, so making the controls cannot alter the model.
void TTributacaoNFEntrada::Abre() {
  FModelo.Abre();
  FAberto = true;
  BtnConfirma->SetVisible(!FModelo.SomenteConsulta());
  BtnForcaRecalculo->SetVisible(!FModelo.SomenteConsulta());
  Mostra();
  Dispoe();
}

void TTributacaoNFEntrada::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // The model answers with the field still to be filled, if there is one; it gets the focus and
  // the dialog stays open. Only an empty answer closes it with mrOk.
  if (const auto Vazio = FModelo.Confirma()) return FocusControl(&Controle(*Vazio));
  SetModalResult(mrOk);
}

void TTributacaoNFEntrada::ForcaRecalculo() {
  FModelo.ForcaRecalculo();
  Mostra();
}

// Checks the IPI framework against the IPI situation. With no framework chosen there is nothing to
// compare, and Valido is touched only to refuse.
void TTributacaoNFEntrada::ConfereEnquadramento(bool& Valido) {
  const int Enquadramento = FModelo.Chave(TCampo::EnquadramentoIpi);
  if (Enquadramento == 0) return;
  const TValor Grupo = ValorCampoPorPk("ENQUADRAMENTOIPI", "GRUPOCST", Enquadramento);
  // The comparison needs the situation's code, not its key, so it is read from the combo's text;
  // an empty text counts as code 0.
  const std::string Codigo =
      Utf8::Apara(static_cast<TKvDbLookupComboBox&>(Controle(TCampo::SituacaoIpi)).LeText());
  const int CodigoIpi = Codigo.empty() ? 0 : std::stoi(Codigo);
  if (RTR::TTributacaoEntrada::EnquadramentoCompativel(CodigoIpi, Grupo.EhNulo() ? std::string() : Grupo.ComoTexto()))
    return;
  Mensagem(RTR::TTributacaoEntrada::MensagemEnquadramentoIncompativel, 1);
  Valido = false;
}

void TTributacaoNFEntrada::Mostra() {
  // Writing the fields below fires the combos' watchers. The flag makes MudouCombo ignore them;
  // otherwise each refresh would return to the model as a user's choice and call Mostra again.
  FMostrando = true;
  for (int I = 0; I < RTR::QuantidadeCamposEntrada; ++I) {
    const auto C = static_cast<TCampo>(I);
    if (auto* Edit = dynamic_cast<TKvEditNum*>(FControles[I])) {
      Edit->AtribuiAsBCD(FModelo.Valor(C));
      Edit->SetReadOnly(!FModelo.Editavel(C));
    } else if (TField& Chave = cdsTributacao.FieldByName(FControles[I]->Name()); Chave.AsInteger() != FModelo.Chave(C)) {
      // Key 0 means no choice and is stored as null. A field that already agrees with the model is
      // not written.
      if (FModelo.Chave(C) == 0)
        Chave.Clear();
      else
        Chave.SetAsInteger(FModelo.Chave(C));
    }
    FControles[I]->SetEnabled(FModelo.Habilitado(C));
  }
  FMostrando = false;
}

// The value must reach the model before SaiDoCampo, which closes what EntraNoCampo began. The full
// refresh then shows whatever other fields the model changed.
void TTributacaoNFEntrada::SaiuDoEdit(TCampo C) {
  if (FModelo.SomenteConsulta()) return;
  FModelo.AtribuiValor(C, static_cast<TKvEditNum&>(Controle(C)).LeAsBCD());
  FModelo.SaiDoCampo(C);
  Mostra();
}

void TTributacaoNFEntrada::MudouCombo(TCampo C) {
  // The combos' making and the model's own values change nothing.
  if (FMostrando || !FAberto) return;
  FModelo.EscolheChave(C, cdsTributacao.FieldByName(Controle(C).Name()).AsInteger());
  Mostra();
}

// V is both input and output. Place 50 is read, so the list needs at least 51 entries, or at()
// throws. Flags count as on only when they hold the integer 1.
int AbreTributacaoNFEntrada(TComponent* Dono, std::vector<TValorRotina>& V) {
  RTR::TArgumentosEntrada A{.SomenteConsulta = InteiroEntrada(V.at(0)) == 1,
                            .Exibe = InteiroEntrada(V.at(1)) == 1,
                            .SimplesNacional = TextoEntrada(V.at(2)),
                            .CalculaIcms = InteiroEntrada(V.at(3)) == 1,
                            .CalculaIpi = InteiroEntrada(V.at(4)) == 1,
                            .CalculaPis = InteiroEntrada(V.at(5)) == 1,
                            .CalculaCofins = InteiroEntrada(V.at(6)) == 1,
                            .ValorMercadoria = DecimalEntrada(V.at(7)),
                            .Frete = DecimalEntrada(V.at(8)),
                            .Seguro = DecimalEntrada(V.at(9)),
                            .Despesas = DecimalEntrada(V.at(10)),
                            .Desconto = DecimalEntrada(V.at(11)),
                            .TipoCalculoIcms = InteiroEntrada(V.at(13)),
                            .FreteSeguroDespAcessBaseIpi = TextoEntrada(V.at(14)),
                            .RecalculoAutomaticoImpostos = TextoEntrada(V.at(15)),
                            .AbateIcmsBasePisCofins = InteiroEntrada(V.at(50)) == 1,
                            .CalculaBaseIcmsDiferido =
                                CampoConfiguracaoLoja("CalculaBaseIcmsDiferido").AsString() == "S"};
  std::array<TDecimal, RTR::QuantidadeColunasItem> Colunas;
  for (int C = 0; C < RTR::QuantidadeColunasItem; ++C) Colunas[C] = DecimalEntrada(V.at(PrimeiraColunaEntrada + C));
  RTR::TTributacaoEntrada Modelo(A, Colunas);
  const std::unique_ptr<TTributacaoNFEntrada> Dialogo(new TTributacaoNFEntrada(Dono, Modelo));
  // Opened even when the dialog is not to be shown: the model still runs, and its result is
  // returned without a confirmation.
  Dialogo->Abre();
  if (Modelo.Exibe()) ExibeModal(*Dialogo);
  // Returning 0 leaves V as it came, either in consultation or when a shown dialog was not
  // confirmed.
  if (A.SomenteConsulta || (Modelo.Exibe() && !Modelo.Confirmado())) return 0;
  Colunas = Modelo.ColunasItem();
  for (int C = 0; C < RTR::QuantidadeColunasItem; ++C) {
    const auto Campo = static_cast<TCE>(C);
    TValorRotina& Destino = V.at(PrimeiraColunaEntrada + C);
    // Keys are taken from the model as integers, the remaining columns as decimal text, the two
    // forms DecimalEntrada accepts on the next call.
    if (ChaveEntrada(Campo))
      Destino = Modelo.Chave(Campo);
    else
      Destino = Colunas[C].ParaTexto();
  }
  // The item's shares replace the freight, insurance, expenses and discount received in places 8
  // to 11, at scale 4. These places do not follow the enum's order, hence the explicit pairs.
  for (const auto& [Lugar, Campo] : {std::pair{8, TCE::FreteProporcional}, std::pair{9, TCE::SeguroProporcional},
                                     std::pair{10, TCE::DespAcessProporcional},
                                     std::pair{11, TCE::DescontoProporcional}})
    V.at(Lugar) = Modelo.Valor(Campo).ComEscala(4).ParaTexto();
  return 1;
}
