/*
 * Implements the buttons that act on the record shown by a toolbar: save, cancel, insert, change,
 * delete, move, print, search, switch view, reload, return a key and filter. A button finds its
 * toolbar through its parent and reaches the dataset, mode, key list and sibling buttons through
 * it. Click clears the interruption flag, lets Prepara veto the click, runs the form's event and
 * then calls Executa; buttons whose ClicaAntes is false run that event inside Executa, after their
 * own checks. Form handlers stop an action by raising the flag, so it is tested again after steps
 * that can run them. Save and delete also run a server transaction, and a failed one is undone on
 * the dataset.
 */
#include "Lib/controls/CLibBotoesToolBar.h"

#include <exception>
#include <string>

#include "Lib/controls/AddMessages.h"
#include "Lib/controls/CLibCustomComboBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TCustomButton, TBitBtn,
                 SoLeitura("ProcessoInterrompido", TTipoPropriedade::Logico, &TCustomButton::ProcessoInterrompido))
KV_DEFINE_CLASSE(TBtnGrava, TCustomButton, )
KV_DEFINE_CLASSE(TBtnCancela, TCustomButton, )
KV_DEFINE_CLASSE(TBtnInclue, TCustomButton, )
KV_DEFINE_CLASSE(TBtnAltera, TCustomButton, )
KV_DEFINE_CLASSE(TBtnExclue, TCustomButton, )
KV_DEFINE_CLASSE(TBtnNavegacao, TCustomButton, )
KV_DEFINE_CLASSE(TBtnPrimeiro, TBtnNavegacao, )
KV_DEFINE_CLASSE(TBtnAnterior, TBtnNavegacao, )
KV_DEFINE_CLASSE(TBtnPosterior, TBtnNavegacao, )
KV_DEFINE_CLASSE(TBtnUltimo, TBtnNavegacao, )
KV_DEFINE_CLASSE(TBtnImprime, TCustomButton, )
KV_DEFINE_CLASSE(TBtnPesquisa, TCustomButton, )
KV_DEFINE_CLASSE(TBtnEdit, TCustomButton, )
KV_DEFINE_CLASSE(TBtnGrid, TCustomButton, )
KV_DEFINE_CLASSE(TBtnAtualiza, TCustomButton, )
KV_DEFINE_CLASSE(TBtnRetornaRegistro, TCustomButton, )
KV_DEFINE_CLASSE(TBtnFiltro, TCustomButton, )

// ---- The base ----

TCustomButton::TCustomButton(TComponent* AOwner) : TBitBtn(AOwner) {
  SetCursor(crHandPoint);
  SetNumGlyphs(2);
  SetShowHint(true);
  SetBounds(0, 0, 31, 31);
  // Paired with Remove in the destructor, so that the registration does not outlive the button.
  AddMensagem().Registra(this, true);
}

TCustomButton::~TCustomButton() { AddMensagem().Remove(this); }

// Called from the constructors of the concrete buttons. The enabled state given here is just the
// starting one: save and cancel begin disabled, as there is nothing to save or cancel before an
// edit begins.
void TCustomButton::Padroes(const char* Dica, int Imagem, bool Habilitado) {
  SetHint(Dica);
  AtribuiImagemPadrao(this, Imagem);
  SetEnabled(Habilitado);
}

// Looked up from the parent on each call instead of being stored, so a button moved to another
// parent sees the new one. The cast gives null when the parent is missing or is not a toolbar, and
// callers have to allow for that.
TKvToolBar* TCustomButton::Barra() const { return dynamic_cast<TKvToolBar*>(Parent()); }

// Registration waits for the parent because the toolbar is unknown before it, and because Registra
// is pure virtual here and could not reach the concrete button from the base constructor. The base
// call comes first, since Barra reads the parent it sets.
void TCustomButton::SetParent(TWinControl* Valor) {
  TBitBtn::SetParent(Valor);
  if (TKvToolBar* B = Barra()) Registra(*B);
}

void TCustomButton::ClicaForm() {
  if (OnClick) OnClick(this);
}

void TCustomButton::DisparaAfterClick() {
  if (OnAfterClick) OnAfterClick(this);
}

// The flag is cleared first, so an interruption from an earlier click cannot stop this one. It
// stays raised after an interrupted click, which lets the caller of Click read
// ProcessoInterrompido afterwards.
void TCustomButton::Click() {
  FProcessoInterrompido = false;
  if (!Prepara()) return InterrompeProcesso();
  if (ClicaAntes()) {
    ClicaForm();
    if (FProcessoInterrompido) return;
  }
  Executa();
}

// Up and down leave the toolbar instead of moving among its buttons: down passes true to
// MudaFocoForaDaBarra and up passes false. The key still goes on to the base class afterwards.
void TCustomButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key == Teclas::VK_UP || Key == Teclas::VK_DOWN) {
    AddMensagem().MarcaTratada(this, true);
    MudaFocoForaDaBarra(GetParentForm(this), Key == Teclas::VK_DOWN);
  }
  TBitBtn::KeyDown(Key, Shift);
}

// Does nothing without a toolbar or an open dataset. Pending changes are dropped before the
// append, except on a virtual dataset, whose changes are not sent to the server by these buttons.
// Mode 1 marks an insertion, which save and cancel test later.
void TCustomButton::IniciaInclusao() {
  TKvToolBar* B = Barra();
  if (!B || !B->DataSet() || !B->DataSet()->Active()) return;
  if (!B->DataSetVirtual()) B->DataSet()->CancelUpdates();
  B->DataSet()->Append();
  B->AtribuiModo(1);
  // Handlers run by the append may have raised the flag; the toolbar then does not enter edit
  // mode.
  if (!FProcessoInterrompido) B->ModoEdicao();
}

// ---- Save ----

TBtnGrava::TBtnGrava(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Grava - [Alt + G]", 0, false); }
void TBtnGrava::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bGrava, this); }

// True when there is no toolbar or no detail in edit. Otherwise VerificaDetalhes decides, and a
// false answer ends the click before the form's event runs.
bool TBtnGrava::Prepara() {
  TKvToolBar* B = Barra();
  return !B || !B->DetalheEditando() || B->VerificaDetalhes(false, true);
}

// Runs in the order required fields, OnBeforePost, Post, server, reposition, OnAfterClick. An
// interruption before Post leaves the record in edit; one during the server step returns before
// the toolbar goes back to consultation mode, so the user can correct and save again.
void TBtnGrava::Executa() {
  TKvToolBar* B = Barra();
  if (!B) return DisparaAfterClick();
  TKvClientDataSet* Dados = B->DataSet();
  if (Dados) {
    if (B->PanelDados() && !ValidaCamposObrigatorios(*B->PanelDados())) return InterrompeProcesso();
    if (OnBeforePost) OnBeforePost(this);
    if (ProcessoInterrompido()) return;
    Dados->Post();
    if (!B->DataSetVirtual()) GravaNoServidor();
    if (ProcessoInterrompido()) return;
    if (B->Modo() == 2) B->ModoConsulta();
  }
  // Kept in a local because ModoConsulta runs before the last test, which still has to know
  // whether this was an insertion.
  const uint8_t Modo = B->Modo();
  if (Dados) {
    // A new record is looked up by the key it now has; a changed one is already current and is
    // just refreshed.
    if (Modo == 1) B->VaiParaRegistro(Dados->Pk(), true);
    else B->AtualizaRegistroAtual();
  }
  // The record is already saved here, so the toolbar must leave edit mode even when the form's
  // handler throws. The exception then goes on to the caller.
  try {
    DisparaAfterClick();
  } catch (...) {
    B->ModoConsulta();
    throw;
  }
  B->ModoConsulta();
  // Batch insertion: with mode 1 and the option on, saving one record clicks the insert button to
  // start the next, with that button's right check and events included.
  if (Modo == 1 && B->InclusaoEmLote() && B->BotaoInclue()) B->BotaoInclue()->Click();
}

void TBtnGrava::Desfeita() {
  TKvClientDataSet* Dados = Barra()->DataSet();
  // Post left the dataset in browse, so it is put back in edit for the user to go on. An empty
  // dataset has no record to edit and is left alone.
  if (Dados->State() == TDataSetState::dsBrowse && !Dados->IsEmpty()) Dados->Edit();
  if (AfterRollBack) AfterRollBack(this);
}

namespace {
// BeforeCommit interrupted the save: its transaction rolls back, silently.
struct TGravacaoInterrompidaBarra : std::exception {};
}  // namespace

// Ends in one of three ways: saved, refused by the server (false), or stopped by an exception.
// Both failures undo the save through Desfeita and leave the flag raised, which Executa tests on
// return. It needs a toolbar with a dataset, which Executa has checked.
void TBtnGrava::GravaNoServidor() {
  TKvClientDataSet* Dados = Barra()->DataSet();
  try {
    const bool Gravou = Dados->GravaComTransacao(GravadosJuntos, [this] {
      if (BeforeCommit) BeforeCommit(this);
      // A throw is what makes the transaction roll back from inside the callback. The flag is
      // already raised at this point, so the matching handler does not raise it again.
      if (ProcessoInterrompido()) throw TGravacaoInterrompidaBarra();
    });
    if (Gravou) return;
    Desfeita();
    InterrompeProcesso();
    // Chooses whose error to show: the toolbar's dataset when it has one, otherwise the first
    // joined dataset that does. With errors "", "", "x" and "y" in that order, "x" is kept,
    // because from then on the chosen dataset's error is no longer empty.
    const TKvClientDataSet* Recusado = Dados;
    for (const TKvClientDataSet* Junto : GravadosJuntos)
      if (Recusado->UltimoErro().empty() && !Junto->UltimoErro().empty()) Recusado = Junto;
    // This handler must stay before the std::exception one, from which its type derives; otherwise
    // a stop asked for by the form would be shown as an error message.
    Mensagem(MensagemGravacaoRecusada(*Recusado), 1);
  } catch (const TGravacaoInterrompidaBarra&) {
    Desfeita();
  } catch (const std::exception& E) {
    Desfeita();
    InterrompeProcesso();
    Mensagem(E.what(), 1);
  }
}

// ---- Cancel ----

TBtnCancela::TBtnCancela(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Cancela - [Alt + C]", 1, false); }
void TBtnCancela::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bCancela, this); }

void TBtnCancela::Executa() {
  // An answer other than yes leaves before the form's event, so the form hears of the cancellation
  // only once it is confirmed.
  if (ConfirmaCancelamento && Mensagem("Deseja Cancelar a Operação ?", 3, bmNao) != mrYes) return;
  ClicaForm();
  if (ProcessoInterrompido()) return;
  TKvToolBar* B = Barra();
  if (!B) return DisparaAfterClick();
  TKvClientDataSet* Dados = B->DataSet();
  if (Dados && (B->Modo() == 1 || B->Modo() == 2)) {
    // Read before the cancel, which ends the insert state.
    const bool Inclusao = Dados->State() == TDataSetState::dsInsert;
    // A virtual dataset gives up just the record in edit, since its other changes belong to the
    // work still in progress; a normal one drops its whole change log.
    if (B->DataSetVirtual()) Dados->Cancel();
    else Dados->CancelUpdates();
    // With OtimizaSelect on, the dataset does not get its previous record back from a cancelled
    // insertion, so it is loaded again from the key list, or by the default reopening when no list
    // is loaded.
    if (Inclusao && B->OtimizaSelect()) {
      if (B->ListaCarregada()) B->CarregaRegistroDaLista(false, false);
      else B->ReabrePadrao();
    }
  }
  B->ModoConsulta();
  DisparaAfterClick();
}

// ---- Insert ----

TBtnInclue::TBtnInclue(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Inclue - [Alt + I]", 2, true); }
void TBtnInclue::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bInclue, this); }

void TBtnInclue::Executa() {
  TKvToolBar* B = Barra();
  // The right is checked before the form's event, so a user without it triggers nothing on the
  // form. With no toolbar there is no right to check and the events still run.
  if (B && !B->VerificaDireito(1)) return;
  ClicaForm();
  if (ProcessoInterrompido()) return;
  IniciaInclusao();
  if (ProcessoInterrompido() || !AtribuiGenerator()) return;
  DisparaAfterClick();
}

// Fills PK from the named generator. True also when there is nothing to fill: no toolbar, no
// generator name or no dataset. A value of 0 counts as failure, whether it was read or left by an
// exception, and then the new record is cancelled and the click interrupted.
bool TBtnInclue::AtribuiGenerator() {
  TKvToolBar* B = Barra();
  if (!B || B->Generator().empty() || !B->DataSet()) return true;
  int Valor = 0;
  try {
    Valor = LeGenerator(B->Generator());
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (Valor != 0) {
    B->DataSet()->FieldByName("PK").SetAsInteger(Valor);
    return true;
  }
  B->DataSet()->Cancel();
  InterrompeProcesso();
  return false;
}

// ---- Change ----

TBtnAltera::TBtnAltera(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Altera - [Alt + A]", 4, true); }
void TBtnAltera::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bAltera, this); }

void TBtnAltera::Executa() {
  TKvToolBar* B = Barra();
  // The current record is refreshed before the edit, so the user starts from the stored values; a
  // failed refresh ends the click.
  if (!B || !B->VerificaDireito(2) || !B->DataSet() || !B->AtualizaRegistroAtual()) return;
  TKvClientDataSet* Dados = B->DataSet();
  if (Dados->IsEmpty()) {
    Mensagem("Esta operação não poderá ser realizada, pois a Tabela encontra-se vazia", 2);
    return;
  }
  ClicaForm();
  if (ProcessoInterrompido()) return;
  // Tested a second time because the form's event has just run and may have reopened or emptied
  // the dataset.
  if (Dados->IsEmpty()) {
    Mensagem("Esta operação não poderá ser realizada, pois o Registro não foi localizado.", 2);
    return InterrompeProcesso();
  }
  if (!B->DataSetVirtual()) Dados->CancelUpdates();
  Dados->Edit();
  // Handlers run by Edit can interrupt too; mode 2 is set only after this test.
  if (ProcessoInterrompido()) return;
  B->AtribuiModo(2);
  B->ModoEdicao();
  DisparaAfterClick();
}

// ---- Delete ----

TBtnExclue::TBtnExclue(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Exclue - [Alt + E]", 3, true); }
void TBtnExclue::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bExclue, this); }

// Deletes after the right check, the refresh and the confirmation. OnAfterClick also runs when the
// user answers no, as nothing raises the flag in that case; a handler must not take it as proof of
// a deletion.
void TBtnExclue::Executa() {
  TKvToolBar* B = Barra();
  if (!B || !B->VerificaDireito(3) || !B->DataSet() || !B->AtualizaRegistroAtual()) return;
  TKvClientDataSet* Dados = B->DataSet();
  if (Dados->IsEmpty()) {
    Mensagem("Esta operação não poderá ser realizada, pois a Tabela encontra-se vazia", 2);
    return DisparaAfterClick();
  }
  ClicaForm();
  if (ProcessoInterrompido()) return;
  if (Mensagem("Confirma Exclusão", 3, bmNao) == mrYes) {
    B->ComControlesDesabilitados([&] {
      if (!B->DataSetVirtual()) Dados->CancelUpdates();
      Dados->Delete();
      // The flag decides each later step: a handler that stops the delete keeps the server from
      // being called, and a refused transaction keeps the key in the list.
      if (!ProcessoInterrompido() && !B->DataSetVirtual()) ExcluiNoServidor();
      if (!ProcessoInterrompido() && B->ListaCarregada()) B->RetiraDaLista();
      // Leaves the lambda, not Executa. The reload below also runs after an interrupted deletion,
      // so the screen shows a record that matches the list.
      if (!B->OtimizaSelect()) return;
      if (B->ListaCarregada()) B->CarregaRegistroAtual(false, false);
      else B->ReabrePadrao();
    });
  }
  if (!ProcessoInterrompido()) DisparaAfterClick();
}

// Follows the same three outcomes as the save, but the undo itself raises the flag, so each
// failure path reaches Executa as an interruption. The interruption handler again comes before the
// general one, to stay silent.
void TBtnExclue::ExcluiNoServidor() {
  TKvClientDataSet* Dados = Barra()->DataSet();
  // The deletion, taken back off the log by a rollback, is undone on the dataset.
  auto Desfeita = [&] {
    Dados->CancelUpdates();
    if (AfterRollBack) AfterRollBack(this);
    InterrompeProcesso();
  };
  try {
    const bool Excluiu = Dados->GravaComTransacao({}, [this] {
      if (BeforeCommit) BeforeCommit(this);
      if (ProcessoInterrompido()) throw TGravacaoInterrompidaBarra();
    });
    if (Excluiu) return;
    Desfeita();
    Mensagem(MensagemGravacaoRecusada(*Dados), 1);
  } catch (const TGravacaoInterrompidaBarra&) {
    Desfeita();
  } catch (const std::exception& E) {
    Desfeita();
    Mensagem(E.what(), 1);
  }
}

// ---- Navigation ----

void TBtnNavegacao::Executa() {
  if (TKvToolBar* B = Barra()) Move(*B);
  DisparaAfterClick();
}

TBtnPrimeiro::TBtnPrimeiro(TComponent* AOwner) : TBtnNavegacao(AOwner) { Padroes("Primeiro - [Alt + P]", 9, true); }
void TBtnPrimeiro::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bPrimeiro, this); }
void TBtnPrimeiro::Move(TKvToolBar& B) { B.VaiPrimeiro(); }

TBtnAnterior::TBtnAnterior(TComponent* AOwner) : TBtnNavegacao(AOwner) {
  Padroes("Anterior - [Alt + N]", 10, true);
}
void TBtnAnterior::Registra(TKvToolBar& B) {
  B.AtribuiBotao(TKvToolBar::bAnterior, this);
  // With OtimizaSelect on, the single steps start disabled; the moves to the first and last record
  // stay enabled.
  SetEnabled(!B.OtimizaSelect());
}
void TBtnAnterior::Move(TKvToolBar& B) { B.VaiAnterior(); }

TBtnPosterior::TBtnPosterior(TComponent* AOwner) : TBtnNavegacao(AOwner) {
  Padroes("Posterior - [Alt + O]", 11, true);
}
void TBtnPosterior::Registra(TKvToolBar& B) {
  B.AtribuiBotao(TKvToolBar::bPosterior, this);
  SetEnabled(!B.OtimizaSelect());
}
void TBtnPosterior::Move(TKvToolBar& B) { B.VaiPosterior(); }

TBtnUltimo::TBtnUltimo(TComponent* AOwner) : TBtnNavegacao(AOwner) { Padroes("Ultimo - [Alt + U]", 12, true); }
void TBtnUltimo::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bUltimo, this); }
void TBtnUltimo::Move(TKvToolBar& B) { B.VaiUltimo(); }

// ---- Print ----

TBtnImprime::TBtnImprime(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Imprime - [Alt + M]", 13, true); }
void TBtnImprime::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bImprime, this); }

void TBtnImprime::Executa() {
  if (TKvToolBar* B = Barra(); B && !B->VerificaDireito(5)) return;
  ClicaForm();
  if (!ProcessoInterrompido()) DisparaAfterClick();
}

// ---- The search ----

TBtnPesquisa::TBtnPesquisa(TComponent* AOwner) : TCustomButton(AOwner) { Padroes("Pesquisa - [Alt + S]", 5, true); }
void TBtnPesquisa::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bPesquisa, this); }

void TBtnPesquisa::Executa() {
  // Owned by the button through the component tree and reused by later clicks, so what the user
  // set up in the dialog remains.
  if (!FPesquisa) FPesquisa = new TLibPesquisa(this);
  TKvToolBar* B = Barra();
  if (B && B->DataSet()) {
    auto* Filtro = dynamic_cast<TBtnFiltro*>(B->BotaoFiltro());
    TLibPesquisa& P = *FPesquisa;
    // Copied again on each click, because the toolbar's parameters, fields and filter may have
    // changed since the last search.
    P.cdsPesquisa.Params = B->DataSet()->Params;
    P.cdsPesquisa.RemoteServer = B->DataSet()->RemoteServer;
    P.DataSetForm = B->DataSet();
    P.ModoInicial = B->TipoPesquisa();
    P.CamposPesquisa = B->CamposPesquisa();
    // Counts as active only when a filter button exists, its form reports a filter and that filter
    // is switched on.
    P.FiltroAtivado = Filtro && Filtro->TemFiltro() && Filtro->FiltroAtivo;
    P.ModelagemDinamica = B->ModelagemDinamica();
    P.Configuracao = B->ConfiguracaoPadrao();
    B->LocalizaPk(P.Executa());
  }
  DisparaAfterClick();
}

// ---- Form view and grid view ----

TBtnEdit::TBtnEdit(TComponent* AOwner) : TCustomButton(AOwner) {
  Padroes("Edit-Exibe um único registro - [Alt + D]", 6, true);
}
void TBtnEdit::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bEdit, this); }

void TBtnEdit::Executa() {
  TKvToolBar* B = Barra();
  if (!B || !B->VisaoGrid()) return;
  ClicaForm();
  if (ProcessoInterrompido()) return;
  B->AtribuiVisaoGrid(false);
  SetEnabled(false);
  if (B->BotaoGrid()) B->BotaoGrid()->SetEnabled(true);
  if (B->PanelDados()) B->PanelDados()->SetVisible(true);
  if (B->Grid()) B->Grid()->SetVisible(false);
  // A record in edit is not refreshed, since that would put the user's unsaved values at risk.
  if (B->DataSet() && !B->DataSet()->EmEdicao()) B->AtualizaRegistroAtual();
  // Focus goes to the first control of the toolbar that can take it, as the grid that may have
  // held it is now hidden.
  if (TCustomForm* Form = GetParentForm(B))
    for (TControl* C : B->Controls())
      if (auto* Botao = dynamic_cast<TWinControl*>(C); Botao && Botao->CanFocus()) {
        Form->FocusControl(Botao);
        break;
      }
  DisparaAfterClick();
}

TBtnGrid::TBtnGrid(TComponent* AOwner) : TCustomButton(AOwner) {
  Padroes("Grid-Exibe vários registros - [Alt + R]", 7, true);
}
void TBtnGrid::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bGrid, this); }

void TBtnGrid::Executa() {
  TKvToolBar* B = Barra();
  if (!B || !B->Grid() || B->VisaoGrid()) return;
  if (B->BotaoEdit()) B->BotaoEdit()->SetEnabled(true);
  // The first switch to the grid loads the key list by clicking the reload button; later switches
  // reuse the list.
  if (!B->ListaCarregada() && B->BotaoAtualiza()) B->BotaoAtualiza()->Click();
  SetEnabled(false);
  B->Grid()->SetVisible(true);
  if (B->PanelDados()) B->PanelDados()->SetVisible(false);
  B->AtribuiVisaoGrid(true);
  if (TCustomForm* Form = GetParentForm(B); Form && B->Grid()->CanFocus()) Form->FocusControl(B->Grid());
  DisparaAfterClick();
}

// ---- Reload ----

TBtnAtualiza::TBtnAtualiza(TComponent* AOwner) : TCustomButton(AOwner) {
  Padroes("Atualiza Tabela - [Alt + T]", 24, true);
}
void TBtnAtualiza::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bAtualiza, this); }

void TBtnAtualiza::Executa() {
  ExecutaAguardandoMetodo(GetParentForm(this), "Atualizando registros.", [this] { Atualiza(); });
  DisparaAfterClick();
}

void TBtnAtualiza::Atualiza() {
  TKvToolBar* B = Barra();
  if (!B || !B->DataSet()) return;
  TKvClientDataSet* Dados = B->DataSet();
  if (!B->OtimizaSelect()) {
    Dados->Reabre();
    return;
  }
  B->ComControlesDesabilitados([&] {
    // The key is read before the list is replaced. If key 42 was current, it is sought in the new
    // list and its record loaded; if it is no longer there, nothing is loaded.
    const int Chave = B->LePkAtual();
    B->CarregaListaPesquisa();
    if (B->ListaCarregada() && B->ListaPesquisa().Locate("PK", {TValor::Inteiro32(Chave)}, 0))
      B->CarregaRegistroAtual(false, false);
  });
}

// ---- Return the current key ----

TBtnRetornaRegistro::TBtnRetornaRegistro(TComponent* AOwner) : TCustomButton(AOwner) {
  Padroes("Retorno Registro Atual - [Shift + ESC]", 25, true);
}
void TBtnRetornaRegistro::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bRetornaRegistro, this); }

void TBtnRetornaRegistro::Executa() {
  TKvToolBar* B = Barra();
  if (!B) return;
  ClicaForm();
  if (ProcessoInterrompido()) return;
  // Set before OnAfterClick, so the handler can read or replace the key, or interrupt to keep the
  // form open.
  B->PkRetorno = B->LePkAtual();
  DisparaAfterClick();
  if (ProcessoInterrompido()) return;
  if (TCustomForm* Form = GetParentForm(B)) Form->Close();
}

// ---- Filter ----

TBtnFiltro::TBtnFiltro(TComponent* AOwner) : TCustomButton(AOwner) {
  Padroes("Filtra Registros - [Alt + F]", 28, true);
}
void TBtnFiltro::Registra(TKvToolBar& B) { B.AtribuiBotao(TKvToolBar::bFiltro, this); }

bool TBtnFiltro::TemFiltro() {
  bool Filtrado = false;
  if (OnTemFiltro) OnTemFiltro(this, Filtrado);
  return Filtrado;
}

void TBtnFiltro::Executa() {
  TKvToolBar* B = Barra();
  if (!B) return;
  ClicaForm();
  if (ProcessoInterrompido()) return;
  bool Alterado = false;
  // Alterado starts false, so an unbound or silent handler causes no reload.
  if (OnSelecionaFiltro) OnSelecionaFiltro(this, Alterado);
  if (Alterado && B->DataSet()) {
    TKvClientDataSet* Dados = B->DataSet();
    B->ComControlesDesabilitados([&] {
      // With no current record there is no key to keep, so 0 is passed; otherwise the current key
      // goes along to find the same record again.
      if (!Dados->Active() || Dados->IsEmpty()) B->AbreDataSet(1, 0, false);
      else B->AbreDataSet(4, Dados->Pk(), true);
      if (B->VisaoGrid() && B->BotaoAtualiza()) B->BotaoAtualiza()->Click();
    });
  }
  AtualizaIndicadorFiltro();
  DisparaAfterClick();
}

void TBtnFiltro::AtualizaIndicadorFiltro() {
  const bool Filtrado = TemFiltro();
  AtribuiImagemPadrao(this, Filtrado && FiltroAtivo ? 27 : 28);
  TCustomForm* Form = GetParentForm(this);
  if (!Form) return;
  // The caption is remembered only while it lacks the marker, so repeated calls do not pile up
  // suffixes. "Clientes" becomes "Clientes - *** Filtro Ativo ***", then "Clientes - *** Filtro
  // Inativo ***", and returns to "Clientes" when the filter is gone.
  if (Form->Caption().find("*** Filtro") == std::string::npos) FTituloBase = Form->Caption();
  Form->SetCaption(FTituloBase +
                   (Filtrado ? std::string(" - *** Filtro ") + (FiltroAtivo ? "Ativo" : "Inativo") + " ***" : ""));
}
