/*
 * Runs the edit cycle of a detail group box: its items dataset, its buttons, an optional grid and
 * the toolbar of the master record. A button joins the toolbar when it is given its parent, and
 * its click ends in an Executa that works on the dataset and then switches the toolbar's mode: 0
 * browse, 1 insert, 2 alter. Inclue and Altera first take a copy of the items, for the duplicate
 * check, and a save point, for Cancela; Grava and Cancela drop the copy. Modes pass down to the
 * toolbars that name this one as master, and the editing flag passes up. Leaving the group box
 * with an item in edit asks whether to save it.
 */
#include "Lib/controls/CLibToolBarDetalhe.h"

#include <algorithm>

#include "Lib/controls/AddMessages.h"
#include "Lib/controls/CLibCustomComboBox.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/interacao/LibMsgBox.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"

namespace {
// The controls skipped when the first control of a group box is focused.
const std::vector<std::string> ForaDoFoco = {"TKvCustomToolBar", "TBitBtn"};

// Splits a list on semicolons, trims each name and drops the empty ones, so "A; B;;C" gives A, B
// and C. An empty list makes one pass, finds no name and returns an empty vector, which callers
// take as no fields configured.
std::vector<std::string> Campos(const std::string& Lista) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  while (Inicio <= Lista.size()) {
    size_t Fim = Lista.find(';', Inicio);
    if (Fim == std::string::npos) Fim = Lista.size();
    if (std::string Nome = Utf8::Apara(std::string_view(Lista).substr(Inicio, Fim - Inicio)); !Nome.empty())
      R.push_back(std::move(Nome));
    Inicio = Fim + 1;
  }
  return R;
}

void Habilita(TControl* Botao, bool Valor) {
  if (Botao) Botao->SetEnabled(Valor);
}

// A control that can't take the focus is skipped silently, so callers may pass a null, disabled or
// hidden control without testing it first.
void Foca(TWinControl* Controle) {
  if (!Controle || !Controle->CanFocus()) return;
  if (TCustomForm* Form = GetParentForm(Controle)) Form->FocusControl(Controle);
}
}  // namespace

KV_DEFINE_CLASSE(TKvCustomToolBarDetalhe, TKvCustomToolBar,
                 Objeto("BotaoGrava", &TKvCustomToolBarDetalhe::BotaoGrava),
                 Objeto("BotaoCancela", &TKvCustomToolBarDetalhe::BotaoCancela),
                 Objeto("BotaoInclue", &TKvCustomToolBarDetalhe::BotaoInclue),
                 Objeto("BotaoAltera", &TKvCustomToolBarDetalhe::BotaoAltera),
                 Objeto("BotaoExclue", &TKvCustomToolBarDetalhe::BotaoExclue),
                 Objeto("BotaoPrimeiro", &TKvCustomToolBarDetalhe::BotaoPrimeiro),
                 Objeto("BotaoAnterior", &TKvCustomToolBarDetalhe::BotaoAnterior),
                 Objeto("BotaoPosterior", &TKvCustomToolBarDetalhe::BotaoPosterior),
                 Objeto("BotaoUltimo", &TKvCustomToolBarDetalhe::BotaoUltimo),
                 Texto("Generator", &TKvCustomToolBarDetalhe::Generator, &TKvCustomToolBarDetalhe::SetGenerator),
                 Texto("FieldMaster", &TKvCustomToolBarDetalhe::FieldMaster,
                       &TKvCustomToolBarDetalhe::SetFieldMaster),
                 Texto("FieldLink", &TKvCustomToolBarDetalhe::FieldLink, &TKvCustomToolBarDetalhe::SetFieldLink),
                 Texto("FieldCodigoItem", &TKvCustomToolBarDetalhe::FieldCodigoItem,
                       &TKvCustomToolBarDetalhe::SetFieldCodigoItem),
                 Objeto("Grid", &TKvCustomToolBarDetalhe::Grid),
                 Logico("AceitaRepetidos", &TKvCustomToolBarDetalhe::AceitaRepetidos,
                        &TKvCustomToolBarDetalhe::SetAceitaRepetidos),
                 Objeto("CampoChave", &TKvCustomToolBarDetalhe::CampoChave),
                 Texto("CamposValidacao", &TKvCustomToolBarDetalhe::CamposValidacao,
                       &TKvCustomToolBarDetalhe::SetCamposValidacao),
                 Objeto("ToolBarMaster", &TKvCustomToolBarDetalhe::ToolBarMaster))
KV_DEFINE_CLASSE(TKvToolBarDetalhe, TKvCustomToolBarDetalhe, )

TKvCustomToolBarDetalhe::TKvCustomToolBarDetalhe(TComponent* AOwner) : TKvCustomToolBar(AOwner) {
  SetBounds(Left(), Top(), 190, 30);
}

// The setters ask for this notice through FreeNotification. Clearing the pointers here lets the
// null tests in the rest of the class stand for "not there", even when a button, the grid or the
// master goes before the toolbar.
void TKvCustomToolBarDetalhe::Notification(TComponent* Componente, TOperacao Operacao) {
  TKvCustomToolBar::Notification(Componente, Operacao);
  if (Operacao != TOperacao::opRemove) return;
  for (auto*& B : FBotoes)
    if (B == Componente) B = nullptr;
  if (Componente == FGrid) FGrid = nullptr;
  if (Componente == FCampoChave) FCampoChave = nullptr;
  if (Componente == FToolBarMaster) FToolBarMaster = nullptr;
}

void TKvCustomToolBarDetalhe::AtribuiBotao(TBotao Qual, TKvCustomButtonDetalhe* Valor) {
  FBotoes[Qual] = Valor;
  if (Valor) Valor->FreeNotification(this);
  ArrumaBotoes();
}

void TKvCustomToolBarDetalhe::SetGrid(TKvDbGrid* Valor) {
  FGrid = Valor;
  if (Valor) Valor->FreeNotification(this);
}

void TKvCustomToolBarDetalhe::SetToolBarMaster(TKvCustomToolBar* Valor) {
  if (Valor == this) {
    Mensagem("A ToolBar Master não pode ser ela mesma", 1);
    return;
  }
  FToolBarMaster = Valor;
  if (Valor) Valor->FreeNotification(this);
}

// Both checks come before the assignment, so a refused control leaves the previous key control in
// place. The control's DataField becomes the validation list when none was set; a list already set
// is kept, even if it names other fields.
void TKvCustomToolBarDetalhe::SetCampoChave(TWinControl* Valor) {
  if (Valor && !KovraDe(*Valor)) {
    Mensagem("Este Componente não possui o Evento OnValida", 1);
    return;
  }
  if (Valor && !TemPropriedade(Valor, "DataField")) {
    Mensagem("Este Componente não possui a Propriedade DataField", 1);
    return;
  }
  FCampoChave = Valor;
  if (!Valor) return;
  Valor->FreeNotification(this);
  if (FCamposValidacao.empty()) LePropriedadeTexto(Valor, "DataField", FCamposValidacao);
}

// Adds the duplicate check to the key control. When the base refuses the new control, CampoChave
// still differs from Valor and the old hook stays. The previous control is unhooked before the new
// one is hooked; in the other order, assigning the same control again would end with no check at
// all.
void TKvToolBarDetalhe::SetCampoChave(TWinControl* Valor) {
  TWinControl* Anterior = CampoChave();
  TKvCustomToolBarDetalhe::SetCampoChave(Valor);
  if (CampoChave() != Valor) return;
  if (TKovraProp* K = Anterior ? KovraDe(*Anterior) : nullptr) K->ValidacaoInterna = nullptr;
  if (!Valor) return;
  KovraDe(*Valor)->ValidacaoInterna = [this](TComponent*, bool& Valido) {
    if (!ItemRepetido()) return;
    Valido = false;
    Mensagem("Código repetido !!!", 1);
  };
}

void TKvCustomToolBarDetalhe::SetDesigning(TDesenhoToolBar Valor) {
  if (Valor == FDesigning) return;
  FDesigning = Valor;
  // Height is passed as the width and width as the height, so a bar of 190 by 30 becomes 30 by
  // 190. The early return above matters for this: a repeated call with the same orientation would
  // otherwise turn the bar back.
  SetBounds(Left(), Top(), Height(), Width());
  ArrumaBotoes();
}

// Lays the buttons out in their order along the orientation, with its navigation images.
void TKvCustomToolBarDetalhe::ArrumaBotoes() {
  // The row is chosen by the value of FDesigning and the column by the distance from bPrimeiro, so
  // the four navigation entries must stay consecutive in TBotao and in the order first, previous,
  // next, last.
  static const int Imagens[2][4] = {{9, 10, 11, 12}, {19, 20, 21, 22}};
  int Posicao = 2;
  for (TControl* C : Controls()) {
    auto* B = dynamic_cast<TKvCustomButtonDetalhe*>(C);
    if (!B) continue;
    if (FDesigning == tbVertical) B->SetBounds(2, Posicao, 20, 20);
    else B->SetBounds(Posicao, 2, 20, 20);
    // Each button takes 20 pixels plus a gap of 1, so the positions run 2, 23, 44 and so on,
    // following the order of the child controls and not that of TBotao.
    Posicao += 21;
  }
  for (int I = 0; I < 4; ++I)
    if (TKvCustomButtonDetalhe* B = FBotoes[bPrimeiro + I]) AtribuiImagemPadrao(B, Imagens[FDesigning][I]);
}

// Places an extra button one pixel after the furthest edge of the existing controls and widens or
// lengthens the bar when needed. With nine standard buttons the last one ends at 190, so the new
// one starts at 191, and a Largura of 60 makes the bar 252 wide. A vertical bar ignores Largura
// and uses a 20 by 20 button.
TBitBtn* TKvCustomToolBarDetalhe::AcrescentaBotao(TComponent& Dono, const std::string& Nome, int Largura) {
  const bool Vertical = FDesigning == tbVertical;
  int Posicao = 2;
  for (const TControl* C : Controls())
    Posicao = std::max(Posicao, (Vertical ? C->Top() + C->Height() : C->Left() + C->Width()) + 1);
  auto* Botao = CriaEm<TBitBtn>(Dono, *this, Nome);
  if (Vertical) {
    Botao->SetBounds(2, Posicao, 20, 20);
    SetHeight(std::max(Height(), Posicao + 21));
  } else {
    Botao->SetBounds(Posicao, 2, Largura, 20);
    SetWidth(std::max(Width(), Posicao + Largura + 1));
  }
  return Botao;
}

TKvCustomGroupBoxDetalhe* TKvCustomToolBarDetalhe::GroupBox() const {
  return dynamic_cast<TKvCustomGroupBoxDetalhe*>(Parent());
}

// The group box's exit asks about the pending item first.
void TKvCustomToolBarDetalhe::PrimeiroTamanho() {
  // Runs once, from the first change to browse or read-only mode, when the toolbar already has its
  // parent. A second run would save this toolbar's own handler as the group box's previous one,
  // and the exit would then call itself. The saved handler is called from Salva and Descarta.
  FPrimeiroTamanho = false;
  TKvCustomGroupBoxDetalhe* Grupo = GroupBox();
  if (!Grupo) return;
  FSaidaGroupBox = Grupo->OnExit;
  Grupo->OnExit = [this](TComponent* Sender) { SaiDoGroupBox(Sender); };
}

void TKvCustomToolBarDetalhe::SaiDoGroupBox(TComponent*) { ConfirmaAlteracoesPendentes(false); }

// The children are found by walking the form's components at each call, so there is no list to
// keep up to date when a toolbar is created, freed or given another master. Without a parent form
// the result is empty.
std::vector<TKvCustomToolBarDetalhe*> TKvCustomToolBarDetalhe::DetalhesFilhos() const {
  std::vector<TKvCustomToolBarDetalhe*> R;
  TCustomForm* Form = GetParentForm(this);
  if (!Form) return R;
  for (TComponent* C : Form->Components())
    if (auto* B = dynamic_cast<TKvCustomToolBarDetalhe*>(C); B && B != this && B->ToolBarMaster() == this)
      R.push_back(B);
  return R;
}

// The master's flag holds while any of its detail toolbars edits an item.
void TKvCustomToolBarDetalhe::AvisaMestre(bool Editando) {
  if (!FToolBarMaster) return;
  // Before reporting the end of an edit, the other details of the same master are asked, because
  // one of them may still have an item open; clearing the flag then would let the master go on too
  // early. The start of an edit needs no such search.
  if (TCustomForm* Form = GetParentForm(this); Form && !Editando)
    for (TComponent* C : Form->Components())
      if (auto* B = dynamic_cast<TKvCustomToolBarDetalhe*>(C);
          B && B != this && B->ToolBarMaster() == FToolBarMaster && B->EditandoItem())
        Editando = true;
  FToolBarMaster->AtribuiDetalheEditando(Editando);
}

void TKvCustomToolBarDetalhe::TravaControles() {
  if (Parent()) DesabilitaControlesFilhos(Parent(), ContainersLivres, true);
}

// Browse mode: the parent's controls are locked first and the buttons and grid set afterwards, so
// the sweep can't undo their state. DoMestre is true when a master toolbar starts an edit and
// opens its details for use; the focus then stays where the master put it.
void TKvCustomToolBarDetalhe::ModoConsulta(bool DoMestre) {
  if (FPrimeiroTamanho) PrimeiroTamanho();
  FEditandoItem = false;
  TravaControles();
  for (TBotao B : {bInclue, bAltera, bExclue, bPrimeiro, bAnterior, bPosterior, bUltimo}) Habilita(FBotoes[B], true);
  Habilita(FBotoes[bGrava], false);
  Habilita(FBotoes[bCancela], false);
  // FInclusaoContinua is false while an item is saved or discarded because the user left the group
  // box. Pulling the focus back to Inclue at that point would work against the move to another
  // control.
  if (!DoMestre && FInclusaoContinua) Foca(BotaoInclue() ? BotaoInclue() : BotaoAltera());
  BloqueiaDetalhesFilhos();
  if (FGrid) FGrid->SetEnabled(true);
  AtribuiModo(0);
  AvisaMestre(false);
  if (OnAfterModoConsulta) OnAfterModoConsulta(this);
}

// Used while the master toolbar is itself not editing: the items can be browsed but not changed.
// It calls itself through BloqueiaDetalhesFilhos, so details of details are locked too.
void TKvCustomToolBarDetalhe::ModoSomenteLeitura() {
  if (FPrimeiroTamanho) PrimeiroTamanho();
  FEditandoItem = false;
  TravaControles();
  for (TBotao B : {bInclue, bAltera, bExclue, bGrava, bCancela}) Habilita(FBotoes[B], false);
  for (TBotao B : {bPrimeiro, bAnterior, bPosterior, bUltimo}) Habilita(FBotoes[B], true);
  BloqueiaDetalhesFilhos();
  if (FGrid) FGrid->SetEnabled(true);
  AtribuiModo(0);
  AvisaMestre(false);
  if (OnAfterModoConsulta) OnAfterModoConsulta(this);
}

void TKvCustomToolBarDetalhe::BloqueiaDetalhesFilhos() {
  for (TKvCustomToolBarDetalhe* B : DetalhesFilhos()) B->ModoSomenteLeitura();
}

// The order matters here. The item number is read before the user can type, for Grava to compare
// later. The parent's controls are then enabled as a whole, and the grid, the buttons and the
// child toolbars are set after that, since the sweep may have enabled what they need locked.
void TKvCustomToolBarDetalhe::ModoEdicao() {
  const TField* Codigo = FDataSet && !FFieldCodigoItem.empty() ? FDataSet->FindField(FFieldCodigoItem) : nullptr;
  FCodigoItemInicial = Codigo ? Codigo->AsInteger() : 0;
  FEditandoItem = true;
  if (Parent()) HabilitaControlesFilhos(Parent());
  // With the grid disabled the user can't move to another row while the item is in edit.
  if (FGrid) FGrid->SetEnabled(false);
  // The pages are turned back to the first before the focus is set, because Foca passes over a
  // control that can't be focused.
  if (TKvCustomGroupBoxDetalhe* Grupo = GroupBox()) {
    if (TCustomForm* Form = GetParentForm(this))
      for (TComponent* C : Form->Components())
        if (auto* Paginas = dynamic_cast<TPageControl*>(C);
            Paginas && Paginas->PageCount() > 0 && EhControleFilho(Paginas, Grupo))
          Paginas->SetActivePageIndex(0);
  }
  FocaPrimeiroDoGroupBox();
  Habilita(FBotoes[bGrava], true);
  Habilita(FBotoes[bCancela], true);
  for (TBotao B : {bInclue, bAltera, bExclue, bPrimeiro, bAnterior, bPosterior, bUltimo}) Habilita(FBotoes[B], false);
  for (TKvCustomToolBarDetalhe* B : DetalhesFilhos()) B->ModoConsulta(true);
  AvisaMestre(true);
  if (OnAfterModoEdicao) OnAfterModoEdicao(this);
}

void TKvCustomToolBarDetalhe::FocaPrimeiroDoGroupBox() {
  if (TWinControl* Grupo = GroupBox() ? static_cast<TWinControl*>(GroupBox()) : Parent())
    Foca(PrimeiroControleTab(Grupo, ForaDoFoco));
}

void TKvCustomToolBarDetalhe::GuardaPontoSalvo() {
  if (FDataSet) FPontoSalvo = FDataSet->SavePoint();
}

void TKvCustomToolBarDetalhe::VoltaAoPontoSalvo() {
  if (FDataSet) FDataSet->DesfazProprias(FPontoSalvo);
}

// Collects the stored fields alone. Calculated and lookup values are left out, so a change in them
// doesn't make an untouched insert look edited.
std::vector<TValor> TKvCustomToolBarDetalhe::ValoresDoItem() const {
  std::vector<TValor> Valores;
  if (!FDataSet) return Valores;
  for (int I = 0; I < FDataSet->FieldCount(); ++I)
    if (const TField& F = FDataSet->Fields(I); F.FieldKind() == TFieldKind::fkData) Valores.push_back(F.Value());
  return Valores;
}

void TKvCustomToolBarDetalhe::GuardaItemIncluido() { FItemIncluido = ValoresDoItem(); }

// Compares the current values with those kept right after the insert. A posted item is no longer
// in dsInsert and so counts as touched, as does an item opened by Altera, whose mode is 2.
bool TKvCustomToolBarDetalhe::ItemIntocado() const {
  return Modo() == 1 && FDataSet && FDataSet->State() == TDataSetState::dsInsert && ValoresDoItem() == FItemIncluido;
}

void TKvCustomToolBarDetalhe::RecarregaCopia(bool IncluiAtual) {
  FCopia.Close();
  if (FDataSet && FDataSet->Active()) FDataSet->CopiaDadosPara(FCopia, IncluiAtual);
}

// Clearing the field definitions as well makes the next copy start from nothing instead of from
// the structure of the last one. Until then LocalizaNaCopia finds the copy closed and answers
// false.
void TKvCustomToolBarDetalhe::RecriaCopia() {
  FCopia.Close();
  FCopia.FieldDefs.clear();
}

bool TKvCustomToolBarDetalhe::LocalizaNaCopia(const std::string& NomesCampos, const std::vector<TValor>& Valores,
                                              TLocateOptions Opcoes) {
  return FCopia.Active() && FCopia.Locate(NomesCampos, Valores, Opcoes);
}

// Looks for the current validation values in the copy taken when the edit began, not in the live
// dataset, whose cursor must stay on the item in edit. With several fields they must match
// together: for "A;B", an item equal in A alone is not a duplicate.
bool TKvCustomToolBarDetalhe::ItemRepetido() {
  if (FAceitaRepetidos || FCamposValidacao.empty() || !FDataSet) return false;
  std::vector<TValor> Valores;
  std::string Nomes;
  for (const std::string& Nome : Campos(FCamposValidacao)) {
    Valores.push_back(FDataSet->FieldByName(Nome).Value());
    Nomes += (Nomes.empty() ? "" : ";") + Nome;
  }
  return LocalizaNaCopia(Nomes, Valores, 0);
}

// The edited item (record number Registro, typed as Posicao) goes before the
// other items numbered Posicao or more; then the items are numbered 1..N in
// that order. Posicao 0 only closes the gaps.
void TKvCustomToolBarDetalhe::RenumeraItens(int Posicao, int Registro) {
  if (FFieldCodigoItem.empty() || !FDataSet || !FDataSet->Active()) return;
  TKvClientDataSet& D = *FDataSet;
  D.DisableControls();
  const std::string Indice = D.IndexFieldNames();
  const TBookmark Marca = D.GetBookmark();
  TBookmark Editado;
  if (Posicao != 0) {
    // Registro is a position in the order in force when the caller read it, so it has to become a
    // bookmark before the index is changed below.
    D.SetRecNo(Registro);
    Editado = D.GetBookmark();
  }
  const auto EhEditado = [&](const TBookmark& B) {
    return Posicao != 0 && !B.Registro.expired() && B.Registro.lock() == Editado.Registro.lock();
  };
  D.SetIndexFieldNames(FFieldCodigoItem);
  struct TItem {
    TBookmark Marca;
    double Ordem;
  };
  std::vector<TItem> Itens;
  for (D.First(); !D.Eof(); D.Next()) {
    const TBookmark B = D.GetBookmark();
    const int Numero = D.FieldByName(FFieldCodigoItem).AsInteger();
    // Half a unit less puts the edited item just before the one that holds the typed number. With
    // items 1 to 4, typing 2 on item 4 gives it 1.5; the order is then 1, 1.5, 2, 3 and the old
    // items 2 and 3 become 3 and 4. Typing 3 on item 1 gives 2.5, after old item 2 and before old
    // item 3, so it ends as 2.
    Itens.push_back({B, EhEditado(B) ? Posicao - 0.5 : static_cast<double>(Numero)});
  }
  std::stable_sort(Itens.begin(), Itens.end(), [](const TItem& A, const TItem& B) { return A.Ordem < B.Ordem; });
  int Numero = 0;
  for (const TItem& I : Itens) {
    // Items are visited through the bookmarks collected earlier and not with Next, because posting
    // a new number moves the record within the index being walked. Items that already have the
    // right number are not edited, so they gain no change to send.
    D.GotoBookmark(I.Marca);
    ++Numero;
    if (D.FieldByName(FFieldCodigoItem).AsInteger() == Numero) continue;
    D.Edit();
    D.FieldByName(FFieldCodigoItem).SetAsInteger(Numero);
    D.Post();
  }
  D.SetIndexFieldNames(Indice);
  // Returns to the edited item if there was one, otherwise to the record that was current. When
  // neither bookmark holds, the typed number is searched for, and the first record is the last
  // resort.
  if (Posicao != 0 && D.BookmarkValid(Editado)) D.GotoBookmark(Editado);
  else if (D.BookmarkValid(Marca)) D.GotoBookmark(Marca);
  else if (Posicao == 0 || !D.Locate(FFieldCodigoItem, {TValor::Inteiro32(Posicao)}, 0)) D.First();
  D.EnableControls();
}

// Turns off the continued insert for one click. The flag goes back to true even when the click
// throws; otherwise later saves would stop opening the next item.
void TKvCustomToolBarDetalhe::PressionaComInclusao(TKvCustomButtonDetalhe* Botao, bool Continua) {
  if (!Continua) FInclusaoContinua = false;
  try {
    Botao->Click();
  } catch (...) {
    FInclusaoContinua = true;
    throw;
  }
  FInclusaoContinua = true;
}

void TKvCustomToolBarDetalhe::Salva(bool Continua) {
  if (TKvCustomButtonDetalhe* Grava = BotaoGrava()) {
    // An item already posted is put back in edit so that Grava posts it again. An empty dataset is
    // left alone, as it has no record to edit.
    if (FDataSet && FDataSet->State() == TDataSetState::dsBrowse && !FDataSet->IsEmpty()) FDataSet->Edit();
    Foca(Grava);
    PressionaComInclusao(Grava, Continua);
  }
  if (FSaidaGroupBox) FSaidaGroupBox(GroupBox());
}

void TKvCustomToolBarDetalhe::Descarta(bool PorTecla) {
  if (TKvCustomButtonDetalhe* Cancela = BotaoCancela()) {
    if (FDataSet && FDataSet->State() == TDataSetState::dsBrowse && !FDataSet->IsEmpty()) FDataSet->Edit();
    PressionaComInclusao(Cancela, PorTecla);
    if (FToolBarMaster && FToolBarMaster->Modo() == 1 && FDataSet && !FDataSet->IsEmpty())
      MudaFocoForaDaBarra(GetParentForm(this), true);
  }
  if (FSaidaGroupBox) FSaidaGroupBox(GroupBox());
}

// True when the master's key or the exit may go on.
bool TKvCustomToolBarDetalhe::ConfirmaAlteracoesPendentes(bool PorTecla, bool Gravando) {
  if (!FEditandoItem) return true;
  const std::vector<std::string> Nomes = Campos(FCamposValidacao);
  // Every validation field must be null for the item to count as having no key. With no such field
  // configured the test is false, since all_of over an empty list would be true and the item would
  // be discarded without asking.
  const bool SemChave = FDataSet && !Nomes.empty() && std::all_of(Nomes.begin(), Nomes.end(), [&](const std::string& N) {
    return FDataSet->FieldByName(N).IsNull();
  });
  // An item left as its insert made it holds nothing of the user's.
  if (SemChave || ItemIntocado()) {
    Descarta(PorTecla);
    return true;
  }
  std::string De;
  if (TKvCustomGroupBoxDetalhe* Grupo = GroupBox(); Grupo && !Grupo->Caption().empty()) De = "de " + Grupo->Caption();
  const int Opcao = MensagemOpcoes("As informações " + De + " não foram salvas. Deseja salvá-las ?", 3,
                                   {"&Sim", "&Não", "&Cancela"});
  if (Opcao == 0) {
    // The master's save goes on with the item: no next one is opened.
    Salva(PorTecla && !Gravando);
    // A refused item stays in edit, and so does the master.
    return !FEditandoItem;
  }
  if (Opcao == 1) {
    Descarta(PorTecla);
    return true;
  }
  // On leaving, the focus is already on its way out and must be brought back to the group box.
  // With a key it never left.
  if (!PorTecla) FocaPrimeiroDoGroupBox();
  return false;
}

// ---- The buttons ----

namespace {
TKvCustomToolBarDetalhe* BarraDe(const TControl* Botao) {
  return dynamic_cast<TKvCustomToolBarDetalhe*>(Botao->Parent());
}

// The master dataset of a nested items dataset.
TClientDataSet* Mestre(TKvClientDataSet& Itens) {
  return Itens.DataSetField() ? &Itens.DataSetField()->DataSet() : nullptr;
}

bool TabelaVazia(TKvCustomToolBarDetalhe& Barra) {
  if (Barra.DataSet() && !Barra.DataSet()->IsEmpty()) return false;
  Mensagem("Esta operação não poderá ser realizada, pois a Tabela encontra-se vazia", 2);
  return true;
}
}  // namespace

// Gives each button class its constructor, its registration with the toolbar and its click. The
// base click runs first, and if the process was interrupted during it, Executa is skipped. A
// button outside a detail toolbar does nothing more than its base click.
#define KV_DEFINE_BOTAO_DETALHE(Classe_, Base_, Tipo_, Dica_, Imagem_, Habilitado_)             \
  KV_DEFINE_CLASSE(Classe_, Base_, )                                                              \
  Classe_::Classe_(TComponent* AOwner) : Base_(AOwner) {                                          \
    SetHint(Dica_);                                                                               \
    AtribuiImagemPadrao(this, Imagem_);                                                           \
    SetEnabled(Habilitado_);                                                                      \
    SetBounds(0, 0, 20, 20);                                                                      \
  }                                                                                               \
  void Classe_::SetParent(TWinControl* Valor) {                                                   \
    Base_::SetParent(Valor);                                                                      \
    if (TKvCustomToolBarDetalhe* B = BarraDe(this)) B->AtribuiBotao(TKvCustomToolBarDetalhe::Tipo_, this); \
  }                                                                                               \
  void Classe_::Click() {                                                                         \
    Base_::Click();                                                                               \
    if (ProcessoInterrompido()) return;                                                           \
    if (TKvCustomToolBarDetalhe* B = BarraDe(this)) Executa(*B);                                  \
  }

KV_DEFINE_BOTAO_DETALHE(TBtnGravaDetalhe, TKvCustomButtonDetalhe, bGrava, "Grava", 26, false)
KV_DEFINE_BOTAO_DETALHE(TBtnCancelaDetalhe, TKvCustomButtonDetalhe, bCancela, "Cancela", 1, false)
KV_DEFINE_BOTAO_DETALHE(TBtnInclueDetalhe, TKvCustomButtonDetalhe, bInclue, "Inclue", 2, true)
KV_DEFINE_BOTAO_DETALHE(TBtnAlteraDetalhe, TKvCustomButtonDetalhe, bAltera, "Altera", 4, true)
KV_DEFINE_BOTAO_DETALHE(TBtnExclueDetalhe, TKvCustomButtonDetalhe, bExclue, "Exclue", 3, true)
KV_DEFINE_BOTAO_DETALHE(TBtnPrimeiroDetalhe, TKvButtonNavegaDetalhe, bPrimeiro, "Primeiro", 9, true)
KV_DEFINE_BOTAO_DETALHE(TBtnAnteriorDetalhe, TKvButtonNavegaDetalhe, bAnterior, "Anterior", 10, true)
KV_DEFINE_BOTAO_DETALHE(TBtnPosteriorDetalhe, TKvButtonNavegaDetalhe, bPosterior, "Posterior", 11, true)
KV_DEFINE_BOTAO_DETALHE(TBtnUltimoDetalhe, TKvButtonNavegaDetalhe, bUltimo, "Ultimo", 12, true)
#undef KV_DEFINE_BOTAO_DETALHE

void TBtnInclueDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (TKvClientDataSet* D = Barra.DataSet()) {
    // The copy includes the current record, since the new item must differ from all existing ones.
    // Copy and save point both come before Append, so the first doesn't hold the new item and the
    // second lets Cancela remove it.
    Barra.RecarregaCopia(true);
    Barra.GuardaPontoSalvo();
    // The next number follows the highest one and not the count: items 1, 2 and 5 give 6. The
    // dataset is read by record number before Append adds the new item.
    int Maior = 0;
    if (!Barra.FieldCodigoItem().empty())
      for (int I = 1; I <= D->RecordCount(); ++I)
        D->LeRegistro(I, [&] { Maior = std::max(Maior, D->FieldByName(Barra.FieldCodigoItem()).AsInteger()); });
    D->Append();
    if (!Barra.Generator().empty()) {
      int Valor = 0;
      try {
        Valor = LeGenerator(Barra.Generator());
      } catch (const std::exception& E) {
        Mensagem(E.what(), 1);
      }
      // A value of 0 means that no key was obtained, by an error or by the generator's answer. The
      // insert is undone, through Cancela when there is one so that the toolbar goes back to
      // browse mode as well, and the process is interrupted.
      if (Valor == 0) {
        if (Barra.BotaoCancela()) Barra.BotaoCancela()->Click();
        else D->Cancel();
        return InterrompeProcesso();
      }
      D->FieldByName("PK").SetAsInteger(Valor);
    }
    TClientDataSet* M = Mestre(*D);
    if (M && !Barra.FieldMaster().empty() && !Barra.FieldLink().empty())
      D->FieldByName(Barra.FieldLink()).SetValue(M->FieldByName(Barra.FieldMaster()).Value());
    if (!Barra.FieldCodigoItem().empty()) D->FieldByName(Barra.FieldCodigoItem()).SetAsInteger(Maior + 1);
  }
  Barra.AtribuiModo(1);
  Barra.ModoEdicao();
  if (OnAfterClick) OnAfterClick(this);
  // Taken after the handler has run, so default values it fills in belong to the untouched item
  // and leaving without typing discards it without a question.
  Barra.GuardaItemIncluido();
}

void TBtnAlteraDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (TabelaVazia(Barra)) return InterrompeProcesso();
  // The current record is left out of the copy, or saving an item with its key unchanged would
  // report it as a duplicate of itself.
  Barra.RecarregaCopia(false);
  Barra.GuardaPontoSalvo();
  Barra.DataSet()->Edit();
  Barra.AtribuiModo(2);
  Barra.ModoEdicao();
  if (OnAfterClick) OnAfterClick(this);
}

void TBtnGravaDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  // A refused item leaves before any mode change, so it stays in edit; ConfirmaAlteracoesPendentes
  // relies on this to tell a refused save from an accepted one.
  if (Barra.Parent() && !ValidaCamposObrigatorios(*Barra.Parent())) return InterrompeProcesso();
  if (TKvClientDataSet* D = Barra.DataSet()) {
    if (D->State() == TDataSetState::dsInsert || D->State() == TDataSetState::dsEdit) D->Post();
    if (!Barra.FieldCodigoItem().empty()) {
      const int Numero = D->FieldByName(Barra.FieldCodigoItem()).AsInteger();
      // An unchanged number skips the renumbering. Inclue sets the number before ModoEdicao reads
      // it, so a new item saved with its suggested number is not moved.
      if (Numero != Barra.CodigoItemInicial()) Barra.RenumeraItens(Numero, D->RecNo());
    }
  }
  // Read now because ModoConsulta sets the mode to 0, and the continued insert below must know
  // whether this save ended an insert.
  const uint8_t Modo = Barra.Modo();
  Barra.ModoConsulta(false);
  Barra.RecriaCopia();
  if (OnAfterClick) OnAfterClick(this);
  // A handler may stop the continued insert.
  if (Modo == 1 && !ProcessoInterrompido() && Barra.InclusaoContinua() && Barra.BotaoInclue())
    Barra.BotaoInclue()->Click();
}

void TBtnCancelaDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  // Undoes the changes made since Inclue or Altera began, whether or not the item has been posted
  // meanwhile, which a plain Cancel of the pending edit would not cover.
  Barra.VoltaAoPontoSalvo();
  Barra.ModoConsulta(false);
  Barra.RecriaCopia();
  if (OnAfterClick) OnAfterClick(this);
}

void TBtnExclueDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (TabelaVazia(Barra)) return InterrompeProcesso();
  if (Mensagem("Confirma Exclusão ?", 3, bmNao) == mrYes) {
    if (OnAfterConfirma) OnAfterConfirma(this);
    if (!ProcessoInterrompido()) Barra.DataSet()->Delete();
  }
  // With 0 no item is treated as edited; the gap left by the deletion is closed, so 1, 3, 4
  // becomes 1, 2, 3. After a refusal, numbers already in sequence are left as they are.
  if (!Barra.FieldCodigoItem().empty()) Barra.RenumeraItens(0, 0);
  if (OnAfterClick) OnAfterClick(this);
}

// The navigation buttons move the dataset without asking about a pending item; they count on
// ModoEdicao having disabled them during an edit.
void TBtnPrimeiroDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (Barra.DataSet()) Barra.DataSet()->First();
  if (OnAfterClick) OnAfterClick(this);
}

void TBtnAnteriorDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (Barra.DataSet()) Barra.DataSet()->Prior();
  if (OnAfterClick) OnAfterClick(this);
}

void TBtnPosteriorDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (Barra.DataSet()) Barra.DataSet()->Next();
  if (OnAfterClick) OnAfterClick(this);
}

void TBtnUltimoDetalhe::Executa(TKvCustomToolBarDetalhe& Barra) {
  if (Barra.DataSet()) Barra.DataSet()->Last();
  if (OnAfterClick) OnAfterClick(this);
}
