/*
 * Runs a record form from one toolbar: its modes, shortcut keys, user rights, grid and navigation.
 * Without FOtimizaSelect the navigation moves inside FDataSet. With it, FDataSet is reopened for
 * the record wanted, and FLista, once loaded, holds the keys and grid columns that are walked
 * instead. FTipoSelect remembers how FDataSet was last opened: 0 for the first record, 1 for the
 * last, 2 by key, 3 once the list was asked for. The form's events are taken over in the
 * constructor, and its former handlers are still called.
 */
#include "Lib/controls/CLibToolBar.h"

#include <algorithm>

#include "Lib/core/ConsultaTela.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/controls/LibMsgSemDireito.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Ampulheta.h"

namespace {
// Compares addresses without following the pointer received, so a column that is not the grid's
// gives null, which OrdenaPor accepts.
TColumn* ColunaDe(TKvDbGrid* Grid, TColumn* Coluna) {
  for (const auto& C : Grid->Columns())
    if (C.get() == Coluna) return C.get();
  return nullptr;
}

// Tells which fields pass their DisplayFormat on to the list in CarregaListaPesquisa.
bool CampoNumericoOuData(const TField& Campo) {
  switch (Campo.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return true;
    default: return false;
  }
}

}  // namespace

KV_DEFINE_CLASSE(TKvToolBar, TKvCustomToolBarPrincipal,
                 Objeto("BotaoGrava", &TKvToolBar::BotaoGrava), Objeto("BotaoCancela", &TKvToolBar::BotaoCancela),
                 Objeto("BotaoInclue", &TKvToolBar::BotaoInclue), Objeto("BotaoAltera", &TKvToolBar::BotaoAltera),
                 Objeto("BotaoExclue", &TKvToolBar::BotaoExclue), Objeto("BotaoPrimeiro", &TKvToolBar::BotaoPrimeiro),
                 Objeto("BotaoAnterior", &TKvToolBar::BotaoAnterior),
                 Objeto("BotaoPosterior", &TKvToolBar::BotaoPosterior),
                 Objeto("BotaoUltimo", &TKvToolBar::BotaoUltimo), Objeto("BotaoImprime", &TKvToolBar::BotaoImprime),
                 Objeto("BotaoPesquisa", &TKvToolBar::BotaoPesquisa), Objeto("BotaoEdit", &TKvToolBar::BotaoEdit),
                 Objeto("BotaoGrid", &TKvToolBar::BotaoGrid), Objeto("BotaoAtualiza", &TKvToolBar::BotaoAtualiza),
                 Objeto("BotaoRetornaRegistro", &TKvToolBar::BotaoRetornaRegistro),
                 Objeto("BotaoFiltro", &TKvToolBar::BotaoFiltro),
                 Logico("DataSetVirtual", &TKvToolBar::DataSetVirtual, &TKvToolBar::SetDataSetVirtual),
                 Objeto("PanelDados", &TKvToolBar::PanelDados), Objeto("CampoChave", &TKvToolBar::CampoChave),
                 Objeto("Grid", &TKvToolBar::Grid),
                 Texto("CamposPesquisa", &TKvToolBar::CamposPesquisa, &TKvToolBar::SetCamposPesquisa),
                 Logico("InclusaoEmLote", &TKvToolBar::InclusaoEmLote, &TKvToolBar::SetInclusaoEmLote),
                 Logico("OtimizaSelect", &TKvToolBar::OtimizaSelect, &TKvToolBar::SetOtimizaSelect),
                 Texto("ExpressoesAdicOtimizaSelect", &TKvToolBar::ExpressoesAdicOtimizaSelect,
                       &TKvToolBar::SetExpressoesAdicOtimizaSelect),
                 Texto("Generator", &TKvToolBar::Generator, &TKvToolBar::SetGenerator),
                 Texto("TabelaNumeroAutomatica", &TKvToolBar::TabelaNumeroAutomatica,
                       &TKvToolBar::AtribuiTabelaNumeroAutomatica),
                 Inteiro("TipoPesquisa", &TKvToolBar::TipoPesquisa, &TKvToolBar::SetTipoPesquisa),
                 Objeto("ModelagemDinamica", &TKvToolBar::ModelagemDinamica))

TKvToolBar::TKvToolBar(TComponent* AOwner) : TKvCustomToolBarPrincipal(AOwner) {
  SetHeight(35);
  // Belongs to the form, not to the toolbar, and may be destroyed first; the notification then
  // clears the pointer and the destructor has nothing left to delete.
  FSeguranca = new TKvSeguranca(AOwner);
  FSeguranca->FreeNotification(this);
  FMenuGrid = new TPopupMenu(this);
  FForm = dynamic_cast<TCustomForm*>(AOwner);
  // Under an owner that is not a form there is no saved layout and no event to take over, so later
  // code tests FForm and FConfiguracao for null.
  if (!FForm) return;
  FConfiguracao = new TKvConfiguracaoPadraoForm(AOwner);
  FConfiguracao->FreeNotification(this);
  // The former handlers are kept before being replaced. FormKeyDown and FormClose call theirs
  // first, FormShow calls its own last.
  FFormKeyDown = FForm->OnKeyDown;
  FFormClose = FForm->OnClose;
  FFormShow = FForm->OnShow;
  FForm->OnKeyDown = [this](TComponent* S, uint16_t& Key, TShiftState Shift) { FormKeyDown(S, Key, Shift); };
  FForm->OnClose = [this](TComponent* S, TCloseAction& Action) { FormClose(S, Action); };
  FForm->OnShow = [this](TComponent* S) { FormShow(S); };
  // The form must see keys before the focused control does, or the shortcuts of FormKeyDown would
  // not work inside an edit.
  FForm->SetKeyPreview(true);
  FForm->FreeNotification(this);
}

TKvToolBar::~TKvToolBar() {
  MarcaDestruindo();
  if (FForm) {
    // The handlers capture this toolbar and must not be called once it is gone.
    FForm->OnKeyDown = nullptr;
    FForm->OnClose = nullptr;
    FForm->OnShow = nullptr;
  }
  // The grid may be showing FFonteLista, a member that dies with the toolbar, so it gets its own
  // source back first.
  if (FGrid && FFonteGridGuardada) FGrid->SetDataSource(FFonteGrid);
  FFonteLista.SetDataSet(nullptr);
  delete FSeguranca;
  delete FConfiguracao;
}

void TKvToolBar::Notification(TComponent* Componente, TOperacao Operacao) {
  TKvCustomToolBarPrincipal::Notification(Componente, Operacao);
  if (Operacao != TOperacao::opRemove) return;
  // Goes through all slots, as one button may fill more than one.
  for (auto*& B : FBotoes)
    if (B == Componente) B = nullptr;
  if (Componente == FPanelDados) FPanelDados = nullptr;
  if (Componente == FCampoChave) FCampoChave = nullptr;
  if (Componente == FGrid) FGrid = nullptr;
  if (Componente == FModelagemDinamica) FModelagemDinamica = nullptr;
  if (Componente == FForm) FForm = nullptr;
  if (Componente == FSeguranca) FSeguranca = nullptr;
  if (Componente == FConfiguracao) FConfiguracao = nullptr;
}

void TKvToolBar::AtribuiBotao(TBotao Qual, TCustomButton* Valor) {
  FBotoes[Qual] = Valor;
  // A replaced button still announces its destruction; Notification then finds no slot that holds
  // it.
  if (Valor) Valor->FreeNotification(this);
}

void TKvToolBar::SetPanelDados(TWinControl* Valor) {
  FPanelDados = Valor;
  if (Valor) Valor->FreeNotification(this);
}

void TKvToolBar::SetModelagemDinamica(TKvModelagemDinamica* Valor) {
  FModelagemDinamica = Valor;
  if (Valor) Valor->FreeNotification(this);
}

void TKvToolBar::SetCampoChave(TWinControl* Valor) {
  FCampoChave = Valor;
  if (!Valor) return;
  Valor->FreeNotification(this);
  auto* Edit = dynamic_cast<TKvDbEditNum*>(Valor);
  if (!Edit) return;
  const std::string Antiga = Edit->Picture();
  // An automatic number has no decimals, so the picture is cut at the comma: "999,99" becomes
  // "999". A picture without a comma is kept and no message appears.
  const size_t Virgula = Antiga.find(',');
  if (Virgula == std::string::npos) return;
  const std::string Nova = Antiga.substr(0, Virgula);
  Mensagem("O Edit:" + Edit->Name() + " não pode ter decimais na\npicture por se tratar de Campo de Numeração "
           "Automática.\nRedefinindo sua picture de:" + Antiga + " para:" + Nova,
           2);
  Edit->AtribuiPicture(Nova);
}

void TKvToolBar::SetGrid(TKvDbGrid* Valor) {
  FGrid = Valor;
  if (!Valor) return;
  Valor->FreeNotification(this);
  // Blue marks the title of the sort column, the same sign OrdenaPor moves around later.
  if (!Valor->Columns().empty()) Valor->Columns().front()->CorTitulo = clBlue;
  // The grid's own handlers are kept and called at the end of the toolbar's.
  FGridDblClick = Valor->OnDblClick;
  FGridTitleClick = Valor->OnTitleClick;
  FGridKeyDown = Valor->OnKeyDown;
  Valor->OnDblClick = [this](TComponent* S) { GridDblClick(S); };
  Valor->OnTitleClick = [this](TColumn* C) { GridTitleClick(C); };
  Valor->OnKeyDown = [this](TComponent* S, uint16_t& Key, TShiftState Shift) { GridKeyDown(S, Key, Shift); };
}

void TKvToolBar::AtribuiTabelaNumeroAutomatica(const std::string& Valor) {
  FTabelaNumeroAutomatica = Valor;
  // No table means no automatic numbering, at once. A name by itself turns nothing on;
  // LeNumeracaoAutomatica decides that at the first show.
  if (Valor.empty()) FNumeracaoAutomatica = false;
}

// ---- Sizing, painting, showing ----

void TKvToolBar::Paint() {
  // OnAfterShow fires once, at the first paint rather than at the show event.
  if (!FPrimeiraPintura) return;
  FPrimeiraPintura = false;
  if (OnAfterShow) OnAfterShow(this);
}

// Runs once, from the first FormShow and ahead of ModoConsulta. The caption must be read before a
// mode adds its suffix, or " - Consulta" would become part of the base title.
void TKvToolBar::PrimeiroTamanho() {
  FPrimeiroTamanho = false;
  LeNumeracaoAutomatica();
  for (TControl* C : Controls())
    if (dynamic_cast<TCustomButton*>(C)) C->SetBounds(C->Left(), C->Top(), 31, 31);
  FTituloBase = FForm->Caption();
  if (FPanelDados) FPanelDados->SetVisible(true);
  if (FGrid) MontaMenuGrid();
}

void TKvToolBar::LeNumeracaoAutomatica() {
  // Without a table name or a server the flag keeps its value.
  if (FTabelaNumeroAutomatica.empty() || !KvAmbiente().RemoteServer) return;
  auto Q = ConsultaTela("Sistema.NumeracaoAutomatica");
  Q->Params.ParamByName("Descricao").Value = TValor::Texto(Utf8::Maiusculas(FTabelaNumeroAutomatica));
  Q->Params.ParamByName("Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Params.ParamByName("Grupo").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
  Q->Abre();
  // A table without a row counts as not numbered; just "S" turns numbering on.
  FNumeracaoAutomatica = !Q->IsEmpty() && Q->FieldByName("Sequencial").AsString() == "S";
}

// Builds a menu of save, load, a separator and one checkable item per column, matched to its
// column by title.
void TKvToolBar::MontaMenuGrid() {
  FGrid->SetPopupMenu(FMenuGrid);
  TMenuItem* Raiz = FMenuGrid->Items();
  auto Item = [&](const std::string& Caption, TNotifyEvent Clique) {
    auto* I = new TMenuItem(FMenuGrid);
    I->SetCaption(Caption);
    I->OnClick = std::move(Clique);
    Raiz->Add(I);
    return I;
  };
  Item("Salva Configuração", [this](TComponent*) {
    // Tested at click time, because either object may have been destroyed since the menu was
    // built.
    if (FConfiguracao && FGrid) FConfiguracao->GravaLayoutGrid(FGrid, TKvConfiguracaoPadraoForm::TTipoGrid::Form);
  });
  Item("Carrega Configuração", [this](TComponent*) {
    CarregaLayoutGrid();
    // Opens the menu again at the same place, now with the check marks of the loaded layout.
    FMenuGrid->Popup(FMenuGrid->PopupX(), FMenuGrid->PopupY());
  });
  Item("-", nullptr);
  for (const auto& Coluna : FGrid->Columns()) {
    TMenuItem* I = Item(Coluna->Title, nullptr);
    I->SetChecked(Coluna->Visible);
    I->OnClick = [this, I](TComponent*) {
      std::string Titulo = I->Caption();
      // A caption may carry the '&' of a shortcut letter, which the column title does not have; it
      // goes before the comparison.
      Titulo.erase(std::remove(Titulo.begin(), Titulo.end(), '&'), Titulo.end());
      for (const auto& C : FGrid->Columns())
        if (C->Title == Titulo) {
          I->SetChecked(!I->Checked());
          C->Visible = I->Checked();
          break;
        }
      // Reopened so that several columns can be switched in a row.
      FMenuGrid->Popup(FMenuGrid->PopupX(), FMenuGrid->PopupY());
    };
  }
}

// The saved layout; the column items of the menu follow the columns' visibility.
void TKvToolBar::CarregaLayoutGrid() {
  if (!FConfiguracao || !FGrid) return;
  FConfiguracao->CarregaLayoutGrid(FGrid, TKvConfiguracaoPadraoForm::TTipoGrid::Form);
  for (TMenuItem* Item : FMenuGrid->Items()->Items())
    for (const auto& C : FGrid->Columns())
      if (C->Title == Item->Caption()) Item->SetChecked(C->Visible);
}

void TKvToolBar::FormShow(TComponent* Sender) {
  // Must come before ModoConsulta, which builds the caption from the title read there.
  if (FPrimeiroTamanho) PrimeiroTamanho();
  ModoConsulta();
  if (FFormShow) FFormShow(Sender);
}

// ---- Rights and opening ----

void TKvToolBar::CarregaDireitos() {
  // Cleared first, so rights read earlier do not survive when there is no form to read them for.
  FDireitos = {};
  if (FForm) LeDireitosForm(KvAmbiente().NumeroSistema, KvAmbiente().iPkUsuario, FForm->Name(), FDireitos);
}

// Turns the caller's number into a kind of right; a number outside the list, such as 4, needs
// none. When the user lacks the right, another user may authorize the operation.
bool TKvToolBar::VerificaDireito(int Direito) {
  int Tipo;
  switch (Direito) {
    case 0: Tipo = TipoDireito::Acesso; break;
    case 1: Tipo = TipoDireito::Inclui; break;
    case 2: Tipo = TipoDireito::Altera; break;
    case 3: Tipo = TipoDireito::Exclui; break;
    case 5: Tipo = TipoDireito::Imprime; break;
    default: return true;
  }
  if (FDireitos.Operacao(Tipo)) return true;
  const std::string Nome = FForm ? FForm->Name() : std::string();
  for (;;) {
    const TAutorizacao Autorizacao = AbreLibMsgErroDireito(Nome, Tipo);
    // No user given ends the matter with a refusal. A user who lacks the right too leads to
    // another request.
    if (Autorizacao.PkUsuario == 0) return false;
    if (Autorizacao.Direito) return true;
  }
}

bool TKvToolBar::AbreDados(int Tipo, int Chave, bool UltimoSeNaoAchar) {
  // Rights come first, as the access check below decides whether the data is opened at all.
  CarregaDireitos();
  if (!VerificaDireito(0)) return false;
  const bool Aberto = AbreDataSet(Tipo, Chave, UltimoSeNaoAchar);
  CarregaLayoutGrid();
  return Aberto;
}

bool TKvToolBar::AbreDataSet(int Tipo, int Chave, bool UltimoSeNaoAchar) {
  // A list loaded for the former data must not guide navigation over the new.
  DescarregaLista();
  if (!FDataSet) return false;
  // Type 4 leaves the choice to the key: 25 opens that record as type 2, 0 opens the last one as
  // type 1.
  if (Tipo == 4) Tipo = Chave != 0 ? 2 : 1;
  FTipoSelect = Tipo;
  FDataSet->AbrePorTipoSelect(Tipo, Chave, false);
  // The key was not found; the last record is shown instead of an empty form when the caller asked
  // for it.
  if (Tipo == 2 && FDataSet->Active() && FDataSet->IsEmpty() && UltimoSeNaoAchar) {
    FTipoSelect = 1;
    FDataSet->AbrePorTipoSelect(1, 0, false);
  }
  return FDataSet->Active();
}

void TKvToolBar::ReabreDados() {
  if (!FDataSet) return;
  FDataSet->Close();
  // Reopens at the last record, whatever the way of opening before.
  FTipoSelect = 1;
  FDataSet->AbrePorTipoSelect(1, 0, false);
}

// ---- Modes ----

void TKvToolBar::HabilitaBotoes(bool Edicao) {
  auto Habilita = [](TCustomButton* B, bool Valor) {
    if (B) B->SetEnabled(Valor);
  };
  // Grava and Cancela are live while editing, the others while consulting. The keys follow, since
  // PressionaBotao refuses a disabled button.
  Habilita(BotaoGrava(), Edicao);
  Habilita(BotaoCancela(), Edicao);
  for (TBotao B : {bInclue, bAltera, bExclue, bPrimeiro, bAnterior, bPosterior, bUltimo, bImprime, bPesquisa,
                   bRetornaRegistro, bFiltro})
    Habilita(FBotoes[B], !Edicao);
  // The grid view swaps the two views' buttons while it is shown.
  Habilita(BotaoEdit(), !Edicao && FVisaoGrid);
  Habilita(BotaoGrid(), !Edicao && !FVisaoGrid);
  // Needs a grid besides the consult mode.
  Habilita(BotaoAtualiza(), !Edicao && FGrid);
}

void TKvToolBar::ModoConsulta() {
  if (FForm) FForm->SetCaption(FTituloBase + " - Consulta");
  HabilitaBotoes(false);
  if (FPanelDados) {
    DesabilitaControlesFilhos(FPanelDados, ContainersLivres, true);
    // Applied after the general disabling, so that what it sets on the controls is not
    // overwritten.
    if (FSeguranca) FSeguranca->AplicaVisibilidade();
  }
  if (FDataSet) {
    // Edits still open are discarded here, so a save has to post before it comes back to this
    // mode.
    if (FDataSet->Active() && FDataSet->EmEdicao()) FDataSet->Cancel();
    if (BotaoInclue() && BotaoInclue()->CanFocus() && FForm) FForm->FocusControl(BotaoInclue());
  }
  // Hidden just when the data panel is the view in use; without a panel the grid is the form's
  // view and stays.
  if (FGrid && FPanelDados && !FVisaoGrid) FGrid->SetVisible(false);
  TKvCustomToolBarPrincipal::ModoConsulta();
  if (OnAfterModoConsulta) OnAfterModoConsulta(this);
}

// Expects Modo() to be set already, 1 for insertion and 2 for alteration, since the caption, the
// pages and the key field depend on it.
void TKvToolBar::ModoEdicao() {
  if (BotaoEdit()) BotaoEdit()->Click();
  if (FPanelDados) {
    HabilitaControlesFilhos(FPanelDados);
    // Follows the general enabling, which would otherwise overwrite the states it sets.
    if (FSeguranca) FSeguranca->AplicaHabilitacao();
  }
  HabilitaBotoes(true);
  if (FCampoChave) {
    FCampoChave->SetEnabled(true);
    if (FForm && FCampoChave->CanFocus()) FForm->FocusControl(FCampoChave);
  } else if (FPanelDados && FForm) {
    if (TWinControl* Primeiro = PrimeiroControleTab(FPanelDados); Primeiro && Primeiro->CanFocus())
      FForm->FocusControl(Primeiro);
  }
  DetalhesModoConsulta();
  // An insertion starts on the first page of the page controls; an alteration stays on the page
  // the user was reading.
  if (Modo() != 2 && FForm)
    for (TComponent* C : FForm->Components()) {
      auto* Paginas = dynamic_cast<TPageControl*>(C);
      if (!Paginas || Paginas->PageCount() == 0) continue;
      bool EmDetalhe = false;
      // Climbs the parents: a page control inside a detail box belongs to that detail and keeps
      // its page.
      for (TWinControl* P = Paginas->Parent(); P; P = P->Parent())
        if (dynamic_cast<TKvCustomGroupBoxDetalhe*>(P)) EmDetalhe = true;
      if (!EmDetalhe) Paginas->SetActivePageIndex(0);
    }
  if (FDataSet) {
    if (FForm) FForm->SetCaption(FTituloBase + " - " + (Modo() == 1 ? "Inclusão" : "Alteração"));
    // The key is fixed on an alteration and when the number is automatic. On an insertion without
    // automatic numbering it stays open for typing.
    if ((Modo() == 2 || FNumeracaoAutomatica) && FCampoChave) {
      // The focus moves on before the field is disabled, since a disabled control cannot hold it.
      if (FForm && FForm->ActiveControl() == FCampoChave) MudaFoco(FCampoChave, true);
      FCampoChave->SetEnabled(false);
    }
  }
  if (OnAfterModoEdicao) OnAfterModoEdicao(this);
}

void TKvToolBar::DetalhesModoConsulta() {
  if (!FForm) return;
  // Details are the toolbars of the form whose master is this one.
  for (TComponent* C : FForm->Components())
    if (auto* Barra = dynamic_cast<TKvCustomToolBar*>(C); Barra && Barra->ToolBarMaster() == this)
      Barra->ModoConsulta();
}

int TKvToolBar::LePkAtual() const {
  // In the grid view the user's row is the list's, and FDataSet may still hold another record.
  // Zero means no record.
  if (FVisaoGrid && FListaCarregada) {
    const TField* Campo = FLista.FindField("PK");
    return Campo ? Campo->AsInteger() : 0;
  }
  return FDataSet ? FDataSet->Pk() : 0;
}

// ---- Keys and closing ----

bool TKvToolBar::PressionaBotao(TCustomButton* Botao) {
  // False tells the caller that nothing was done, so the key can stay unconsumed.
  if (!Botao || !Botao->Enabled()) return false;
  // Moving the focus first makes the control being edited handle its exit before the click runs.
  if (FForm && Botao->CanFocus()) FForm->FocusControl(Botao);
  Botao->Click();
  return true;
}

// For the save every pending detail is asked in turn, the innermost first.
bool TKvToolBar::VerificaDetalhes(bool PorTecla, bool Gravando) {
  if (!FForm) return false;
  // Bars already asked are remembered, because one may stay in its mode after a confirmation and
  // would otherwise be found again without end.
  std::vector<const TKvCustomToolBar*> Perguntadas;
  for (;;) {
    TKvCustomToolBar* Pendente = nullptr;
    for (TComponent* C : FForm->Components()) {
      auto* Barra = dynamic_cast<TKvCustomToolBar*>(C);
      // A detail that has a detail of its own in edition waits, which brings the innermost bar up
      // first.
      if (!Barra || !Barra->ToolBarMaster() || Barra->Modo() == 0 || Barra->DetalheEditando() ||
          std::find(Perguntadas.begin(), Perguntadas.end(), Barra) != Perguntadas.end())
        continue;
      Pendente = Barra;
      break;
    }
    // Reached with nothing pending: true if at least one bar was asked and none refused, false if
    // there was nothing to ask.
    if (!Pendente) return !Perguntadas.empty();
    if (!Pendente->ConfirmaAlteracoesPendentes(PorTecla, Gravando)) return false;
    // Outside a save, one confirmed detail is enough for this call.
    if (!Gravando) return true;
    Perguntadas.push_back(Pendente);
  }
}

void TKvToolBar::FormKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift) {
  // The form's own handler goes first and may zero Key, after which no shortcut below matches.
  if (FFormKeyDown) FFormKeyDown(Sender, Key, Shift);
  if (Key == Teclas::VK_ESCAPE && Shift == ssShift) {
    if (PressionaBotao(BotaoRetornaRegistro())) Key = 0;
    return;
  }
  if (Key == Teclas::VK_ESCAPE && Shift == 0) {
    Key = 0;
    if (DetalheEditando()) {
      VerificaDetalhes(true);
      return;
    }
    // Escape backs out one level: a detail being edited, then the main edit through its button,
    // and when that button is absent or disabled, the form itself.
    if (!PressionaBotao(BotaoCancela()) && FForm) FForm->Close();
    return;
  }
  // Compares the whole shift state, so Alt together with Shift or Ctrl is not a shortcut.
  if (Shift != ssAlt) return;
  TBotao Qual;
  switch (Key) {
    case 'A': Qual = bAltera; break;
    case 'C': Qual = bCancela; break;
    case 'D': Qual = bEdit; break;
    case 'E': Qual = bExclue; break;
    case 'F': Qual = bFiltro; break;
    case 'G': Qual = bGrava; break;
    case 'I': Qual = bInclue; break;
    case 'M': Qual = bImprime; break;
    case 'N': Qual = bAnterior; break;
    case 'O': Qual = bPosterior; break;
    case 'P': Qual = bPrimeiro; break;
    case 'R': Qual = bGrid; break;
    case 'S': Qual = bPesquisa; break;
    case 'T': Qual = bAtualiza; break;
    case 'U': Qual = bUltimo; break;
    default: return;
  }
  // Saving or cancelling over an open detail asks about it first. A refusal consumes the key and
  // leaves the main record in its mode.
  if ((Qual == bCancela || Qual == bGrava) && DetalheEditando() && !VerificaDetalhes(true, Qual == bGrava)) {
    Key = 0;
    return;
  }
  if (PressionaBotao(FBotoes[Qual])) Key = 0;
}

void TKvToolBar::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (FFormClose) FFormClose(Sender, Action);
  // In consult mode the form closes without a question.
  if (Modo() != 1 && Modo() != 2) return;
  // Comes after the former handler, so an answer other than yes keeps the form open whatever
  // Action that handler chose.
  if (Mensagem("Deseja Cancelar a operação", 3, bmNao) != mrYes) Action = caNone;
}

// ---- The grid ----

void TKvToolBar::GridDblClick(TComponent* Sender) {
  if (BotaoEdit()) BotaoEdit()->Click();
  if (FGridDblClick) FGridDblClick(Sender);
}

// Sorts by the column and stays on the same record: its key is kept, the order changes, and the
// key is located again. Controls are off meanwhile, so the grid does not show the moves.
void TKvToolBar::OrdenaPor(TColumn* Coluna) {
  if (!FDataSet || !FGrid || !FGrid->DataSource() || !FGrid->DataSource()->DataSet() || !Coluna) return;
  if (!FDataSet->FindField(Coluna->FieldName)) return;
  TClientDataSet* Dados = FGrid->DataSource()->DataSet();
  Dados->DisableControls();
  const TField* CampoPk = Dados->Active() ? Dados->FindField("PK") : nullptr;
  const int Pk = CampoPk ? CampoPk->AsInteger() : 0;
  for (const auto& C : FGrid->Columns()) C->CorTitulo = clBlack;
  // Both datasets take the order, so it holds when the list is unloaded, and CarregaListaPesquisa
  // copies it from FDataSet to a new list.
  FLista.SetIndexFieldNames(Coluna->FieldName);
  FDataSet->SetIndexFieldNames(Coluna->FieldName);
  Coluna->CorTitulo = clBlue;
  if (Dados->Active() && CampoPk) Dados->Locate("PK", {TValor::Inteiro32(Pk)}, 0);
  Dados->EnableControls();
}

void TKvToolBar::GridTitleClick(TColumn* Coluna) {
  OrdenaPor(ColunaDe(FGrid, Coluna));
  if (FGridTitleClick) FGridTitleClick(Coluna);
}

void TKvToolBar::GridKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift) {
  if ((Key == 'O' || Key == 'o') && Shift == ssCtrl && FGrid && FDataSet && !FGrid->Columns().empty()) {
    auto& Colunas = FGrid->Columns();
    const int N = static_cast<int>(Colunas.size());
    int Atual = -1;
    for (int I = 0; I < N; ++I)
      if (Utf8::IguaisSemCaixa(Colunas[static_cast<size_t>(I)]->FieldName, FDataSet->IndexFieldNames())) Atual = I;
    // Ctrl+O moves the sort to the next column and wraps around: with 3 columns, from index 2 to
    // (2 + 1) % 3 = 0. When no column matches the current order the second is taken, or index 0 in
    // a grid of one column.
    const int Proxima = Atual < 0 ? std::min(1, N - 1) : (Atual + 1) % N;
    OrdenaPor(Colunas[static_cast<size_t>(Proxima)].get());
    FGrid->SetSelectedIndex(Proxima);
  } else if (Key == Teclas::VK_RETURN && Shift == 0) {
    GridDblClick(Sender);
  }
  if (FGridKeyDown) FGridKeyDown(Sender, Key, Shift);
}

// ---- The key list ----

void TKvToolBar::ComControlesDesabilitados(const std::function<void()>& Acao) {
  const bool ComDataSet = FDataSet != nullptr;
  if (ComDataSet) FDataSet->DisableControls();
  FLista.DisableControls();
  try {
    Acao();
  } catch (...) {
    // A failure inside Acao must also turn the controls back on, or the form would stop following
    // its data.
    FLista.EnableControls();
    if (ComDataSet) FDataSet->EnableControls();
    throw;
  }
  FLista.EnableControls();
  if (ComDataSet) FDataSet->EnableControls();
}

// Needs FDataSet whenever there is a grid. Calculated, lookup and nested fields stay out, as they
// are not columns of the query.
TPedidoPesquisa TKvToolBar::PedidoListaPesquisa() const {
  TPedidoPesquisa P;
  P.Tipo = TPedidoPesquisa::TTipo::Lista;
  // The grid's columns of the query's select list, and the form's additional items.
  if (FGrid)
    for (const auto& C : FGrid->Columns()) {
      const TField* Campo = FDataSet->FindField(C->FieldName);
      if (Campo && Campo->FieldKind() == TFieldKind::fkData && Campo->DataType() != TFieldType::ftDataSet &&
          !Utf8::IguaisSemCaixa(C->FieldName, "PK"))
        P.Campos.push_back(Campo->FieldName());
    }
  size_t Inicio = 0;
  while (Inicio < FExpressoesAdic.size()) {
    // Without another ';' the end is the text's size, and the next start, one past it, ends the
    // loop. "A; ;B" gives A and B, the blank item being dropped.
    const size_t Fim = std::min(FExpressoesAdic.find(';', Inicio), FExpressoesAdic.size());
    if (const std::string Item = Utf8::Apara(FExpressoesAdic.substr(Inicio, Fim - Inicio)); !Item.empty())
      P.Campos.push_back(Item);
    Inicio = Fim + 1;
  }
  return P;
}

// Opens FLista on the provider and parameters of FDataSet, but with a command that asks for the
// list. FDataSet must exist.
void TKvToolBar::CarregaListaPesquisa() {
  const TAmpulheta Ampulheta;
  FLista.Close();
  FLista.RemoteServer = FDataSet->RemoteServer;
  FLista.ProviderName = FDataSet->ProviderName;
  FLista.CommandText = CodificaPedidoPesquisa(PedidoListaPesquisa());
  FLista.Params = FDataSet->Params;
  if (TParam* P = FLista.Params.FindParam("TipoSelect")) P->Value = TValor::Inteiro32(4);
  if (TParam* P = FLista.Params.FindParam("Pk")) P->Value = TValor::Inteiro32(0);
  FTipoSelect = 3;
  FLista.SetIndexFieldNames({});
  FLista.Open();
  if (FLista.IsEmpty()) {
    // Set although the list is empty, because DescarregaLista returns at once when the flag is
    // off; it then closes the list and reopens the normal data.
    FListaCarregada = true;
    DescarregaLista();
    return;
  }
  // Sorted by key, the last row gives the highest one, from which AtualizaLista asks for newer
  // records. The user's order is put back right after.
  FLista.SetIndexFieldNames("PK");
  FLista.Last();
  FMaiorPk = FLista.FieldByName("PK").AsInteger();
  FListaCarregada = true;
  FLista.SetIndexFieldNames(FDataSet->IndexFieldNames());
  if (!FGrid) return;
  // Saved once: on a later load the grid may already be showing FFonteLista, which must not be
  // taken for its own source.
  if (!FFonteGridGuardada) {
    FFonteGrid = FGrid->DataSource();
    FFonteGridGuardada = true;
  }
  FGrid->SetDataSource(&FFonteLista);
  for (int I = 0; I < FLista.FieldCount(); ++I) {
    TField& Campo = FLista.Fields(I);
    const TField* Original = FDataSet->FindField(Campo.FieldName());
    if (Original && CampoNumericoOuData(*Original)) Campo.DisplayFormat = Original->DisplayFormat;
  }
}

void TKvToolBar::DescarregaLista() {
  if (!FListaCarregada) return;
  // Cleared before ReabrePadrao, which calls back into this method; with the flag still on the two
  // would call each other without end.
  FListaCarregada = false;
  FMaiorPk = 0;
  FLista.Close();
  ReabrePadrao();
  if (FGrid && FFonteGridGuardada) FGrid->SetDataSource(FFonteGrid);
}

void TKvToolBar::ReabrePadrao() {
  if (!FOtimizaSelect || !FDataSet) return;
  // Opening by key or for the list has no meaning without its key or list, so both become the last
  // record; 0 and 1 are kept.
  if (FTipoSelect == 2 || FTipoSelect == 3) FTipoSelect = 1;
  ComControlesDesabilitados([&] {
    DescarregaLista();
    FDataSet->AbrePorTipoSelect(FTipoSelect, 0, false);
  });
}

bool TKvToolBar::RecarregaRegistro() {
  if (!FOtimizaSelect || !FDataSet) return true;
  FTipoSelect = 2;
  // Reads the same key again from the server; a closed dataset asks for key 0.
  FDataSet->AbrePorTipoSelect(2, FDataSet->Active() ? FDataSet->Pk() : 0, false);
  if (!FDataSet->IsEmpty()) return true;
  Mensagem("Registro inexistente ou já foi eliminado.", 2);
  ReabrePadrao();
  return false;
}

// Loads the record of the list's current row, dropping rows whose record no longer exists until
// one loads. With keys 3, 5, 8 and 5 gone, going forward loads 8 and going back loads 3. The
// result is false if a row was dropped, even when a neighbour was loaded.
bool TKvToolBar::CarregaRegistroDaLista(bool ComMensagem, bool Retrocede) {
  if (!FDataSet) return true;
  if (!FListaCarregada) return RecarregaRegistro();
  bool Resultado = true;
  ComControlesDesabilitados([&] {
    // Past either end there is no row to load; VaiVizinho gets there by stepping off the list and
    // then warns the user.
    while (!FLista.Eof() && !FLista.Bof()) {
      FTipoSelect = 2;
      FDataSet->AbrePorTipoSelect(2, FLista.FieldByName("PK").AsInteger(), false);
      if (!FDataSet->IsEmpty()) {
        SincronizaLista();
        break;
      }
      // Resultado is still true at the first missing record alone, so a run of them gives one
      // message.
      if (Resultado && ComMensagem) Mensagem("Registro inexistente ou já foi eliminado.", 2);
      Resultado = false;
      RetiraDaLista();
      // Dropping the last remaining row unloads the list, and its cursor must not be used after
      // that.
      if (!FListaCarregada) break;
      // A deletion leaves the cursor on the following row, so going back takes one more step.
      if (Retrocede) FLista.Prior();
    }
  });
  return Resultado;
}

bool TKvToolBar::CarregaRegistroAtual(bool ComMensagem, bool Retrocede) {
  // In the grid view the list row itself is what the user sees, so the full record is not fetched.
  if (FListaCarregada) return FVisaoGrid ? true : CarregaRegistroDaLista(ComMensagem, Retrocede);
  return RecarregaRegistro();
}

bool TKvToolBar::AtualizaRegistroAtual() {
  if (!FOtimizaSelect) return true;
  // Unlike CarregaRegistroAtual, this reads the record in the grid view as well.
  if (FListaCarregada) return CarregaRegistroDaLista(true, false);
  return RecarregaRegistro();
}

// Copies the loaded record into its list row, field by field by name; fields unknown to FDataSet
// keep their value. False means that the list has no row for the record.
bool TKvToolBar::SincronizaLista() {
  if (!FListaCarregada || !FDataSet) return true;
  const int Pk = FDataSet->Pk();
  if (FLista.FieldByName("PK").AsInteger() != Pk && !FLista.Locate("PK", {TValor::Inteiro32(Pk)}, 0)) return false;
  FLista.Edit();
  for (int I = 0; I < FLista.FieldCount(); ++I) {
    TField& Campo = FLista.Fields(I);
    if (const TField* Origem = FDataSet->FindField(Campo.FieldName())) Campo.SetValue(Origem->Value());
  }
  FLista.Post();
  return true;
}

// Adds to the list the records with keys above FMaiorPk: from 120, rows 121 and 124 are appended
// and FMaiorPk becomes 124. Rows already in the list are not read again here.
void TKvToolBar::AtualizaLista() {
  if (!FListaCarregada) return;
  // Appending moves the cursor, so the key to return to is taken first, from the view the user is
  // in.
  const int Volta = FVisaoGrid ? FLista.FieldByName("PK").AsInteger() : (FDataSet ? FDataSet->Pk() : 0);
  FAuxiliar.Close();
  FAuxiliar.RemoteServer = FLista.RemoteServer;
  FAuxiliar.ProviderName = FLista.ProviderName;
  FAuxiliar.Params = FLista.Params;
  TPedidoPesquisa Novos = PedidoListaPesquisa();
  Novos.MaiorChave = FMaiorPk;
  FAuxiliar.CommandText = CodificaPedidoPesquisa(Novos);
  if (TParam* P = FAuxiliar.Params.FindParam("TipoSelect")) P->Value = TValor::Inteiro32(4);
  if (TParam* P = FAuxiliar.Params.FindParam("Pk")) P->Value = TValor::Inteiro32(0);
  FAuxiliar.Open();
  ComControlesDesabilitados([&] {
    for (FAuxiliar.First(); !FAuxiliar.Eof(); FAuxiliar.Next()) {
      FLista.Append();
      for (int I = 0; I < FLista.FieldCount(); ++I) {
        TField& Campo = FLista.Fields(I);
        if (const TField* Origem = FAuxiliar.FindField(Campo.FieldName())) Campo.SetValue(Origem->Value());
      }
      FLista.Post();
      // Takes the maximum because the new rows need not come in key order.
      FMaiorPk = std::max(FMaiorPk, FAuxiliar.FieldByName("PK").AsInteger());
    }
    if (Volta != 0) FLista.Locate("PK", {TValor::Inteiro32(Volta)}, 0);
  });
  FAuxiliar.Close();
}

// Deletes the current row. If it held the highest key, FMaiorPk first falls to the next lower one:
// with 4, 9 and 12, dropping 12 leaves 9.
void TKvToolBar::RetiraDaLista() {
  if (FLista.FieldByName("PK").AsInteger() == FMaiorPk) {
    const TBookmark Marca = FLista.GetBookmark();
    const std::string Indice = FLista.IndexFieldNames();
    FLista.SetIndexFieldNames("PK");
    FLista.Last();
    FLista.Prior();
    // Prior finding no earlier row means that this was the only one.
    FMaiorPk = FLista.Bof() ? 0 : FLista.FieldByName("PK").AsInteger();
    FLista.SetIndexFieldNames(Indice);
    // Order and position must be back before Delete, which acts on the current row.
    FLista.GotoBookmark(Marca);
  }
  FLista.Delete();
  if (FLista.IsEmpty()) DescarregaLista();
}

void TKvToolBar::VaiParaRegistro(int Chave, bool Carrega) {
  // Comes before the search, so that a record just inserted already has its row.
  AtualizaLista();
  if (Chave == 0) {
    VaiUltimo();
    return;
  }
  if (FListaCarregada) {
    // In the grid view, or with Carrega false, moving the list's cursor is enough.
    if (FLista.Locate("PK", {TValor::Inteiro32(Chave)}, 0) && !FVisaoGrid && Carrega)
      CarregaRegistroDaLista(true, false);
  } else if (FOtimizaSelect) {
    FTipoSelect = 2;
    FDataSet->AbrePorTipoSelect(2, Chave, false);
  } else if (FDataSet) {
    FDataSet->Locate("PK", {TValor::Inteiro32(Chave)}, 0);
  }
}

void TKvToolBar::LocalizaPk(int Chave) {
  // Here key 0 does nothing, and the list is searched as it stands, while VaiParaRegistro
  // refreshes it and takes 0 as the last record.
  if (Chave == 0 || !FDataSet) return;
  if (!FOtimizaSelect) {
    FDataSet->Locate("PK", {TValor::Inteiro32(Chave)}, 0);
  } else if (!FListaCarregada) {
    FTipoSelect = 2;
    FDataSet->AbrePorTipoSelect(2, Chave, false);
  } else if (FLista.Locate("PK", {TValor::Inteiro32(Chave)}, 0) && !FVisaoGrid) {
    CarregaRegistroDaLista(true, false);
  }
}

void TKvToolBar::VaiExtremo(bool Primeiro) {
  if (!FDataSet) return;
  ComControlesDesabilitados([&] {
    if (!FOtimizaSelect) {
      Primeiro ? FDataSet->First() : FDataSet->Last();
    } else if (FListaCarregada) {
      Primeiro ? FLista.First() : FLista.Last();
      // First and Last leave Bof or Eof on, and the loop of CarregaRegistroDaLista would then not
      // run. Locating the same key clears them.
      FLista.Locate("PK", {FLista.FieldByName("PK").Value()}, 0);
      CarregaRegistroAtual(false, false);
    } else {
      FTipoSelect = Primeiro ? 0 : 1;
      FDataSet->AbrePorTipoSelect(FTipoSelect, 0, false);
    }
  });
}

void TKvToolBar::VaiVizinho(bool Retrocede) {
  if (!FDataSet) return;
  const char* Aviso =
      Retrocede ? "Tabela já se encontra no Primeiro Registro." : "Tabela já se encontra no Último Registro.";
  bool Avisa = false;
  ComControlesDesabilitados([&] {
    if (!FOtimizaSelect) {
      Retrocede ? FDataSet->Prior() : FDataSet->Next();
      // At the end already, the step leaves the cursor in place and sets Bof or Eof, which is the
      // sign to warn. An empty dataset gives no warning.
      Avisa = (Retrocede ? FDataSet->Bof() : FDataSet->Eof()) && !FDataSet->IsEmpty();
      return;
    }
    // An optimized FDataSet holds no neighbours, so the list is requested through its button. If
    // it still is not loaded, the move is dropped without a message.
    if (!FListaCarregada) PressionaBotao(BotaoAtualiza());
    if (!FListaCarregada) return;
    Retrocede ? FLista.Prior() : FLista.Next();
    // A record deleted elsewhere is told once, as the user moves onto it.
    CarregaRegistroAtual(true, Retrocede);
    // The flag is read again, because loading may have dropped the last row and unloaded the list.
    Avisa = FListaCarregada && (Retrocede ? FLista.Bof() : FLista.Eof()) && !FLista.IsEmpty();
  });
  // Shown after the controls are back on, so the form behind the message is up to date.
  if (Avisa) Mensagem(Aviso, 2);
}

void TKvToolBar::VaiPrimeiro() { VaiExtremo(true); }
void TKvToolBar::VaiUltimo() { VaiExtremo(false); }
void TKvToolBar::VaiAnterior() { VaiVizinho(true); }
void TKvToolBar::VaiPosterior() { VaiVizinho(false); }
