/*
 * Builds radio groups from one button per item: positions in FBotoes match those in FItems, and
 * ItemIndex names the checked one. Item changes pass through ItensAlterados, which brings the
 * index into range, then AtualizaBotoes adds or deletes buttons at the end and ArrumaBotoes places
 * them. A button's OnClick reaches BotaoClicado, which moves the index and then raises the group's
 * own Click. Key presses and focus exits are handled by the button first, then passed to its
 * group.
 */
#include "Lib/controls/CLibRadioGroup.h"

#include <algorithm>

#include "Lib/controls/AddMessages.h"
#include "Lib/controls/LibMarca.h"
#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TKvCustomRadioButton, TRadioButton, )
KV_DEFINE_CLASSE(TKvRadioButton, TKvCustomRadioButton, Objeto("Kovra", &TKvRadioButton::Kovra))
KV_DEFINE_CLASSE(TKvGroupButton, TKvRadioButton, )
KV_DEFINE_CLASSE(TKvCustomRadioGroup1, TKvCustomRadioGroup,
                 Inteiro("Columns", &TKvCustomRadioGroup1::Columns, &TKvCustomRadioGroup1::SetColumns))
KV_DEFINE_CLASSE(TKvRadioGroup, TKvCustomRadioGroup1, Objeto("Kovra", &TKvRadioGroup::Kovra))

TKvCustomRadioButton::TKvCustomRadioButton(TComponent* AOwner) : TRadioButton(AOwner) {
  SetParentFont(false);
  AddMensagem().Registra(this, false);
}

TKvRadioButton::TKvRadioButton(TComponent* AOwner) : TKvControle(AOwner) {
  SetParentFont(true);
  Kovra()->SetUsaCorFoco(false);
  Kovra()->SetTabEnter(true);
}

void TKvRadioButton::Loaded() {
  TKvControle::Loaded();
  FPrimeiroTamanho = false;
}

void TKvRadioButton::Paint() {
  if (FPintando) return;
  TMarcaTemporaria Marca(FPintando);
  TKvControle::Paint();
  // Until Loaded clears FPrimeiroTamanho, FMoldura keeps its default value.
  if (!FPrimeiroTamanho) FMoldura = MolduraFoco(*this, true, Kovra()->CorFoco());
}

TKvGroupButton::TKvGroupButton(TKvCustomRadioGroup1& Grupo, int Indice) : TKvRadioButton(&Grupo), FGrupo(&Grupo) {
  // Stays hidden until ArrumaBotoes has given it a place.
  SetVisible(false);
  SetEnabled(Grupo.Enabled());
  OnClick = [this](TComponent*) { FGrupo->BotaoClicado(*this); };
  SetParent(&Grupo);
  SetName(Grupo.Name() + "_" + std::to_string(Indice));
  SetTabStop(false);
  Kovra()->SetCorFoco(clInfoBk);
  Kovra()->SetCorLabel(clBlue);
  Kovra()->SetTabEnter(false);
  FinalizaCarga();
}

// Leaving the list here is what lets the group's "delete FBotoes.back()" loops end.
TKvGroupButton::~TKvGroupButton() {
  auto& Lista = FGrupo->FBotoes;
  Lista.erase(std::remove(Lista.begin(), Lista.end(), this), Lista.end());
}

void TKvGroupButton::Click() {
  // A Click raised again from inside SetChecked stops here.
  if (FClicando) return;
  TMarcaTemporaria Marca(FClicando);
  if (FGrupo->CanModify()) SetChecked(true);
}

void TKvGroupButton::KeyPress(char32_t& Key) {
  TKvRadioButton::KeyPress(Key);
  FGrupo->KeyPress(Key);
  // The group sees the key before it is cancelled.
  if ((Key == Teclas::VK_BACK || Key == Teclas::VK_SPACE) && !FGrupo->CanModify()) Key = 0;
}

void TKvGroupButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  TKvRadioButton::KeyDown(Key, Shift);
  // A key the button has already set to 0 does not reach the group.
  if (Key != 0 && Key != Teclas::VK_TAB) FGrupo->KeyDown(Key, Shift);
}

bool TKvGroupButton::QuerTecla(uint16_t Key) const {
  return TKvRadioButton::QuerTecla(Key) || (Key == Teclas::VK_ESCAPE && FGrupo->QuerTecla(Key));
}

void TKvGroupButton::DoExit() {
  TKvRadioButton::DoExit();
  FGrupo->BotaoDeixado();
  if (!FGrupo->FocoFicaNoGrupo()) FGrupo->DoExit();
}

TKvCustomRadioGroup1::TKvCustomRadioGroup1(TComponent* AOwner) : TKvCustomRadioGroup(AOwner) { SetTabStop(true); }

TKvCustomRadioGroup1::~TKvCustomRadioGroup1() {
  while (!FBotoes.empty()) delete FBotoes.back();
}

void TKvCustomRadioGroup1::SetColumns(int Valor) {
  Valor = std::clamp(Valor, 1, 16);
  if (Valor == FColumns) return;
  FColumns = Valor;
  ArrumaBotoes();
}

void TKvCustomRadioGroup1::SetItems(const std::vector<std::string>& Valor) {
  FItems = Valor;
  ItensAlterados();
}

void TKvCustomRadioGroup1::ItensAlterados() {
  const int Total = static_cast<int>(FItems.size());
  // The base setter is called directly because the buttons still match the old items. With item 4
  // selected and three items left, the index becomes 2, and the button that was checked is among
  // those deleted; with no items it becomes -1.
  if (ItemIndex() >= Total) TKvCustomRadioGroup::AtribuiItemIndex(Total - 1);
  AtualizaBotoes();
}

std::string TKvCustomRadioGroup1::LeTextoItemSelecionado() const {
  return ItemIndex() < 0 ? std::string() : FItems[ItemIndex()];
}

void TKvCustomRadioGroup1::AtribuiItemIndex(int Valor) {
  // With no buttons both limits are -1, so nothing can be selected before the items exist.
  Valor = std::clamp(Valor, -1, ContaBotoes() - 1);
  const int Anterior = ItemIndex();
  if (Valor == Anterior) return;
  if (Anterior >= 0) FBotoes[Anterior]->SetChecked(false);
  // The index changes before the new button is checked, so a click raised by that check finds the
  // same index and returns above.
  TKvCustomRadioGroup::AtribuiItemIndex(Valor);
  if (Valor >= 0) FBotoes[Valor]->SetChecked(true);
}

bool TKvCustomRadioGroup1::FocoFicaNoGrupo() const {
  const TCustomForm* Form = GetParentForm(this);
  // With no form or no control being entered, the focus counts as leaving the group.
  const TWinControl* Destino = Form ? Form->ControleEntrando() : nullptr;
  return Destino && (Destino == this || Destino->Parent() == this);
}

void TKvCustomRadioGroup1::BotaoClicado(TKvGroupButton& Botao) {
  if (FAtualizando || !Botao.Checked()) return;
  AtribuiItemIndex(static_cast<int>(std::find(FBotoes.begin(), FBotoes.end(), &Botao) - FBotoes.begin()));
  Click();
}

void TKvCustomRadioGroup1::SetEnabled(bool Valor) {
  TKvCustomRadioGroup::SetEnabled(Valor);
  for (TKvGroupButton* B : FBotoes) B->SetEnabled(Valor);
}

void TKvCustomRadioGroup1::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TKvCustomRadioGroup::SetBounds(ALeft, ATop, AWidth, AHeight);
  ArrumaBotoes();
}

void TKvCustomRadioGroup1::FonteMudou() {
  TKvCustomRadioGroup::FonteMudou();
  for (TKvGroupButton* B : FBotoes)
    if (B->ParentFont()) B->Font()->Assign(*Font());
  ArrumaBotoes();
}

void TKvCustomRadioGroup1::AtualizaBotoes() {
  while (FBotoes.size() < FItems.size()) FBotoes.push_back(new TKvGroupButton(*this, ContaBotoes()));
  while (FBotoes.size() > FItems.size()) delete FBotoes.back();
  for (size_t I = 0; I < FBotoes.size(); ++I) FBotoes[I]->SetCaption(FItems[I]);
  if (ItemIndex() >= 0) {
    // Restoring the check is not a user's choice: the mark makes BotaoClicado ignore it.
    TMarcaTemporaria Marca(FAtualizando);
    FBotoes[ItemIndex()]->SetChecked(true);
  }
  ArrumaBotoes();
}

// Columns filled from the top, the first ones with one button more; the
// caption's height above them.
void TKvCustomRadioGroup1::ArrumaBotoes() {
  // Without buttons PorColuna would be 0 and the divisions below would fail.
  if (FBotoes.empty()) return;
  int LarguraTexto = 0, AlturaTexto = 0;
  Exibidor().MedeTexto(*Font(), "0", 0, LarguraTexto, AlturaTexto);
  const int Total = ContaBotoes();
  // Rounded up: 7 buttons in 3 columns give 3 per column, so button 5 goes to column 1, row 2.
  const int PorColuna = (Total + FColumns - 1) / FColumns;
  const int Largura = (Width() - 10) / FColumns;
  const int Livre = Height() - AlturaTexto - 5;
  const int Altura = Livre / PorColuna;
  // Half of the pixels left over by the row division go above the first row.
  const int Margem = AlturaTexto + 1 + (Livre % PorColuna) / 2;
  for (int I = 0; I < Total; ++I) {
    FBotoes[I]->SetBounds((I / PorColuna) * Largura + 8, (I % PorColuna) * Altura + Margem, Largura, Altura);
    FBotoes[I]->SetVisible(true);
  }
}

TKvRadioGroup::TKvRadioGroup(TComponent* AOwner) : TKvControleGrupo(AOwner) { Kovra()->SetUsaCorFoco(false); }

// Runs at each entry into the group, so buttons added since the last one are covered too.
void TKvRadioGroup::PreparaBotoes() {
  for (int I = 0; I < ContaBotoes(); ++I) {
    Botao(I)->SetParentFont(false);
    Botao(I)->SetTabStop(true);
  }
}
