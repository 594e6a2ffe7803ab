/*
 * Runs the control tree: SetParent links a control into its parent's FControls and, when it is
 * windowed, into FTabList, and colour and font then flow down through AplicaDoPai and AvisaFilhos.
 * Focus is settled against the form that GetParentForm finds, so a control outside a form cannot
 * take it. Key events run the user's handler first and then the class's own reaction, which reads
 * the Key the handler may have changed. Setters for selections, list indexes and gauge progress
 * bring their values into range before storing them.
 */
#include "platform/ui/Controles.h"

#include <algorithm>
#include <cassert>

#include "platform/base/Texto.h"
#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TFont, TPersistent, Texto("Name", &TFont::Name, &TFont::SetName),
                 Inteiro("Size", &TFont::Size, &TFont::SetSize), Cor("Color", &TFont::Color, &TFont::SetColor),
                 Inteiro("Style", &TFont::Style, &TFont::SetStyle))

void TFont::SetName(const std::string& Valor) {
  // An unchanged value stops here, so OnChange does not run and a control that follows its
  // parent's font keeps ParentFont set.
  if (Valor == FName) return;
  FName = Valor;
  Mudou();
}
void TFont::SetSize(int Valor) {
  if (Valor == FSize) return;
  FSize = Valor;
  Mudou();
}
void TFont::SetColor(TColor Valor) {
  if (Valor == FColor) return;
  FColor = Valor;
  Mudou();
}
void TFont::SetStyle(int Valor) {
  if (Valor == FStyle) return;
  FStyle = Valor;
  Mudou();
}
// Copies the four fields directly rather than through the setters, so OnChange runs once for the
// whole font and not once per field.
void TFont::Assign(const TFont& Outra) {
  if (*this == Outra) return;
  FName = Outra.FName;
  FSize = Outra.FSize;
  FColor = Outra.FColor;
  FStyle = Outra.FStyle;
  Mudou();
}

KV_DEFINE_CLASSE(TBitmap, TPersistent, )

TBitmap::TBitmap(int Largura, int Altura, uint32_t Fundo)
    : FWidth(Largura), FHeight(Altura), FPixels(static_cast<size_t>(Largura) * Altura, Fundo) {}

void TBitmap::SetPixel(int X, int Y, uint32_t Cor) {
  // The check exists only in builds with assertions on; callers must keep X and Y inside the
  // picture.
  assert(X >= 0 && Y >= 0 && X < FWidth && Y < FHeight);
  // Rows lie one after another: in a picture 4 wide, X 1 and Y 2 give index 9. Widening Y first
  // keeps the product out of int range limits.
  FPixels[static_cast<size_t>(Y) * FWidth + X] = Cor;
}

// TControl

KV_DEFINE_CLASSE(TControl, TComponent, Logico("Visible", &TControl::Visible, &TControl::SetVisible),
                 Logico("Enabled", &TControl::Enabled, &TControl::SetEnabled),
                 Inteiro("Left", &TControl::Left, &TControl::SetLeft),
                 Inteiro("Top", &TControl::Top, &TControl::SetTop),
                 Inteiro("Width", &TControl::Width, &TControl::SetWidth),
                 Inteiro("Height", &TControl::Height, &TControl::SetHeight),
                 Inteiro("Align", &TControl::Align, &TControl::SetAlign),
                 Inteiro("Cursor", &TControl::Cursor, &TControl::SetCursor),
                 Cor("Color", &TControl::Color, &TControl::SetColor),
                 Logico("ParentColor", &TControl::ParentColor, &TControl::SetParentColor),
                 Objeto("Font", &TControl::Font),
                 Logico("ParentFont", &TControl::ParentFont, &TControl::SetParentFont),
                 Texto("Caption", &TControl::Caption, &TControl::SetCaption),
                 Texto("Hint", &TControl::Hint, &TControl::SetHint),
                 Logico("ShowHint", &TControl::ShowHint, &TControl::SetShowHint))

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  // Any direct edit of the font detaches the control from its parent's font. FCopiandoDoPai marks
  // the copy made by AplicaDoPai, which must leave ParentFont set.
  FFont->OnChange = [this] {
    if (!FCopiandoDoPai) FParentFont = false;
    FonteMudou();
    if (auto* W = dynamic_cast<TWinControl*>(this)) W->AvisaFilhos();
  };
}

// SetParent(nullptr) takes the control out of the parent's lists, so the parent keeps no pointer
// to it. In a destructor the call reaches TControl's own version, not an override.
TControl::~TControl() {
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  SetParent(nullptr);
}

void TControl::SetParent(TWinControl* Valor) {
  if (Valor == FParent) return;
  if (FParent) {
    // The form is looked up while FParent is still set, because GetParentForm climbs through it.
    if (TCustomForm* Form = GetParentForm(this)) Form->LargaControle(this);
    auto& Lista = FParent->FControls;
    Lista.erase(std::remove(Lista.begin(), Lista.end(), this), Lista.end());
    auto& Tab = FParent->FTabList;
    // Compared by address as a TControl: when this runs from ~TControl the TWinControl part is
    // already gone, and a dynamic_cast would give null.
    Tab.erase(std::remove(Tab.begin(), Tab.end(), static_cast<TControl*>(this)), Tab.end());
    TWinControl* Antigo = FParent;
    // The link is cut before the old parent is told, so ControleRemovido sees the control already
    // out of both lists.
    FParent = nullptr;
    Antigo->ControleRemovido(this);
  }
  FParent = Valor;
  if (!FParent) return;
  FParent->FControls.push_back(this);
  if (auto* W = dynamic_cast<TWinControl*>(this)) FParent->FTabList.push_back(W);
  // Colour and font are taken over before ControleInserido, so the parent's hook meets a control
  // that already has them.
  AplicaDoPai();
  FParent->ControleInserido(this);
}

// Font goes through Assign, which tells FonteMudou only about a real difference. Colour is written
// straight to FColor, since SetColor would clear ParentColor. Without a parent nothing changes,
// and the flags wait for the next SetParent.
void TControl::AplicaDoPai() {
  if (!FParent) return;
  FCopiandoDoPai = true;
  if (FParentFont) FFont->Assign(*FParent->Font());
  if (FParentColor) FColor = FParent->Color();
  FCopiandoDoPai = false;
  // Children are told even when this control follows neither value, and each applies its own
  // flags.
  if (auto* W = dynamic_cast<TWinControl*>(this)) W->AvisaFilhos();
}

void TControl::SetVisible(bool Valor) { FVisible = Valor; }

void TControl::SetEnabled(bool Valor) { FEnabled = Valor; }

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
}

void TControl::SetColor(TColor Valor) {
  FColor = Valor;
  // An explicit colour ends the following of the parent's; SetParentColor(true) starts it again.
  FParentColor = false;
  if (auto* W = dynamic_cast<TWinControl*>(this)) W->AvisaFilhos();
}

void TControl::SetParentColor(bool Valor) {
  FParentColor = Valor;
  // Turning the flag off keeps the current colour; only turning it on copies the parent's at once.
  if (Valor) AplicaDoPai();
}

void TControl::SetParentFont(bool Valor) {
  FParentFont = Valor;
  if (Valor) AplicaDoPai();
}

void TControl::SetPopupMenu(TPopupMenu* Valor) {
  // The old menu's notification is dropped before the new one is asked for, so only the current
  // menu reports its removal here.
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Valor;
  if (FPopupMenu) FPopupMenu->FreeNotification(this);
}

void TControl::Notification(TComponent* Componente, TOperacao Operacao) {
  TComponent::Notification(Componente, Operacao);
  // Clears the pointer when the menu goes away, so that the destructor and SetPopupMenu do not
  // call into a freed object.
  if (Operacao == TOperacao::opRemove && Componente == FPopupMenu) FPopupMenu = nullptr;
}

bool TControl::Showing() const {
  for (const TControl* C = this; C; C = C->FParent)
    if (!C->FVisible) return false;
  return true;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

// The search starts at the control itself, so a form yields itself, and for nested forms the
// innermost one wins. A null control yields null.
TCustomForm* GetParentForm(const TControl* Controle) {
  for (const TControl* C = Controle; C; C = C->Parent())
    if (auto* F = dynamic_cast<const TCustomForm*>(C)) return const_cast<TCustomForm*>(F);
  return nullptr;
}

// TWinControl

KV_DEFINE_CLASSE(TWinControl, TControl, Logico("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop),
                 Inteiro("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder))

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// Children are freed with their parent. Each delete reaches ~TControl, whose SetParent(nullptr)
// removes the child from FControls; without that removal the loop would never end.
TWinControl::~TWinControl() {
  MarcaDestruindo();
  while (!FControls.empty()) delete FControls.back();
}

void TWinControl::AvisaFilhos() {
  // AplicaDoPai calls AvisaFilhos in turn, so the change travels down the whole subtree.
  for (TControl* C : FControls) C->AplicaDoPai();
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& Tab = Parent()->FTabList;
  return static_cast<int>(std::find(Tab.begin(), Tab.end(), this) - Tab.begin());
}

void TWinControl::SetTabOrder(int Valor) {
  if (!Parent()) return;
  auto& Tab = Parent()->FTabList;
  Tab.erase(std::remove(Tab.begin(), Tab.end(), this), Tab.end());
  // The limit is taken after the control has left the list, so the last place is the new size.
  // With A, B, C, moving A to 5 clamps to 2 and gives B, C, A.
  Valor = std::clamp(Valor, 0, static_cast<int>(Tab.size()));
  Tab.insert(Tab.begin() + Valor, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& Lista) const {
  for (TWinControl* C : FTabList) {
    // The focused part of a composite control is reached through the whole.
    if (C->ControleInteiro() == C) Lista.push_back(C);
    // A focused part is left out itself, yet the windowed controls inside it are still collected.
    C->GetTabOrderList(Lista);
  }
}

// A control counts as containing itself; null is contained in nothing.
bool TWinControl::ContainsControl(const TControl* Controle) const {
  for (const TControl* C = Controle; C; C = C->Parent())
    if (C == this) return true;
  return false;
}

bool TWinControl::CanFocus() const {
  const TCustomForm* Form = GetParentForm(this);
  if (!Form) return false;
  // Every level below the form must be visible and enabled, so one disabled panel blocks all it
  // holds. The form's own state is not tested.
  for (const TControl* C = this; C != Form; C = C->Parent())
    if (!C->Visible() || !C->Enabled()) return false;
  return true;
}

// Looks one level up only: the parent is the whole when its ParteFocada names this control.
TWinControl* TWinControl::ControleInteiro() {
  TWinControl* Pai = Parent();
  return Pai && Pai->ParteFocada() == this ? Pai : this;
}

bool TWinControl::Focused() const {
  const TCustomForm* Form = GetParentForm(this);
  return Form && Form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TCustomForm* Form = GetParentForm(this);
  // A form skips the CanFocus test and the move below, because FocusControl is for controls inside
  // it.
  if (!Form || (this != Form && !CanFocus()))
    throw EInvalidOperation("Não é possível focar uma janela desabilitada ou invisível");
  if (this != Form) Form->FocusControl(this);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
// Key is passed by reference: a handler may replace it, or set it to 0 so that the overrides that
// test it afterwards do nothing.
void TWinControl::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}
void TWinControl::KeyPress(char32_t& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}
void TWinControl::KeyUp(uint16_t& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

bool TWinControl::QuerTecla(uint16_t) const { return false; }

bool TWinControl::TeclaDialogo(uint16_t Key, TShiftState Shift) {
  // The loop walks a copy, because a handler run by a child may add or remove controls. Children
  // are asked in insertion order, not tab order, and the first to take the key ends the search.
  const auto Filhos = FControls;
  for (TControl* C : Filhos)
    if (auto* W = dynamic_cast<TWinControl*>(C))
      if (W->TeclaDialogo(Key, Shift)) return true;
  return false;
}

// TLabel

KV_DEFINE_CLASSE(TLabel, TControl, Logico("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap),
                 Logico("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize),
                 Logico("Transparent", &TLabel::Transparent, &TLabel::SetTransparent))

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  // No parent exists yet, so this only sets the flag; the colour arrives with SetParent.
  SetParentColor(true);
  SetBounds(0, 0, 65, 13);
}

void TLabel::SetFocusControl(TWinControl* Valor) {
  // FreeNotification makes the target report its removal to this label, where Notification clears
  // the pointer.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = Valor;
  if (FFocusControl) FFocusControl->FreeNotification(this);
}

void TLabel::Notification(TComponent* Componente, TOperacao Operacao) {
  TControl::Notification(Componente, Operacao);
  if (Operacao == TOperacao::opRemove && Componente == FFocusControl) FFocusControl = nullptr;
}

void TLabel::SetAutoSize(bool Valor) {
  FAutoSize = Valor;
  if (Valor) AjustaTamanho();
}

void TLabel::SetCaption(const std::string& Valor) {
  TControl::SetCaption(Valor);
  if (FAutoSize) AjustaTamanho();
}

// Runs for the label's own font changes and for those copied from the parent, since both pass
// through the font's OnChange.
void TLabel::FonteMudou() {
  if (FAutoSize) AjustaTamanho();
}

void TLabel::AjustaTamanho() {
  int Largura = 0, Altura = 0;
  // A width of 0 is passed for a single unwrapped line. With WordWrap the present width is the
  // limit and stays, and only the height follows the text.
  Exibidor().MedeTexto(*Font(), Caption(), FWordWrap ? Width() : 0, Largura, Altura);
  SetBounds(Left(), Top(), FWordWrap ? Width() : Largura, Altura);
}

// TCustomEdit

KV_DEFINE_CLASSE(TCustomEdit, TWinControl, Texto("Text", &TCustomEdit::Text, &TCustomEdit::SetText),
                 Logico("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly),
                 Inteiro("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength),
                 Logico("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect))
KV_DEFINE_CLASSE(TEdit, TCustomEdit, )

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::SetText(const std::string& Valor) {
  // An equal text leaves caret and selection alone and raises no OnChange, so a handler that
  // writes the same text back does not recurse. MaxLength and ReadOnly restrict typing, not this
  // call.
  if (Valor == FText) return;
  FText = Valor;
  FSelStart = 0;
  FSelLength = 0;
  Change();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::SetSelStart(int Valor) {
  // Positions count characters, not bytes. Moving the start also drops the selection, so
  // SetSelStart must come before SetSelLength.
  FSelStart = std::clamp(Valor, 0, static_cast<int>(Utf8::Tamanho(FText)));
  FSelLength = 0;
}

void TCustomEdit::SetSelLength(int Valor) {
  // The selection cannot pass the end of the text: with 6 characters and a start of 4, asking for
  // 5 gives 2.
  FSelLength = std::clamp(Valor, 0, static_cast<int>(Utf8::Tamanho(FText)) - FSelStart);
}

void TCustomEdit::SelectAll() {
  FSelStart = 0;
  FSelLength = static_cast<int>(Utf8::Tamanho(FText));
}

void TCustomEdit::DoEnter() {
  // OnEnter runs first, so the automatic selection replaces one made by the handler. After a click
  // it is skipped.
  TWinControl::DoEnter();
  const TCustomForm* Form = GetParentForm(this);
  if (FAutoSelect && !(Form && Form->FocoPorClique())) SelectAll();
}

std::string TCustomEdit::SelText() const { return Utf8::Copia(FText, FSelStart, FSelLength); }

// Replaces the selection with Texto; an empty Texto deletes it. This is the common path for
// typing, Backspace, Delete and line breaks.
void TCustomEdit::InsereTexto(const std::string& Texto) {
  const size_t Total = Utf8::Tamanho(FText);
  std::string Novo = Utf8::Copia(FText, 0, FSelStart) + Texto + Utf8::Copia(FText, FSelStart + FSelLength);
  // An insertion over the limit is refused whole, not cut short. A text already too long may still
  // shrink or keep its length: with MaxLength 5 and 7 characters, deleting one is accepted, typing
  // one is refused.
  if (FMaxLength > 0 && Utf8::Tamanho(Novo) > static_cast<size_t>(FMaxLength) &&
      Utf8::Tamanho(Novo) > Total)
    return;
  const int Caret = FSelStart + static_cast<int>(Utf8::Tamanho(Texto));
  FText = std::move(Novo);
  // Caret and selection are settled before Change, so an OnChange handler sees the final state.
  FSelStart = Caret;
  FSelLength = 0;
  Change();
}

void TCustomEdit::KeyPress(char32_t& Key) {
  TWinControl::KeyPress(Key);
  if (Key == 0 || FReadOnly) return;
  if (Key == Teclas::VK_BACK) {
    // With nothing selected, Backspace selects the character before the caret and deletes that. In
    // "abc" with the caret at 2, start becomes 1 and length 1, leaving "ac" with the caret at 1.
    if (FSelLength == 0 && FSelStart > 0) {
      --FSelStart;
      FSelLength = 1;
    }
    InsereTexto("");
    return;
  }
  // Remaining control characters, such as Enter and Tab, insert nothing.
  if (Key < 32) return;
  std::string Caractere;
  Utf8::Acrescenta(Caractere, Key);
  InsereTexto(Caractere);
}

void TCustomEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  TeclaEdicao(Key, Shift);
}

void TCustomEdit::TeclaEdicao(uint16_t& Key, TShiftState Shift) {
  const int Total = static_cast<int>(Utf8::Tamanho(FText));
  // The shift state must be exactly Ctrl; Ctrl+Shift+A does not select.
  if (Key == 'A' && Shift == ssCtrl) return SelectAll();
  // The selection grows from its far end, where the caret stays.
  if (Shift == ssShift && (Key == Teclas::VK_HOME || Key == Teclas::VK_END)) {
    // With start 3 and length 2 in a text of 6, Home gives start 0 and length 5, while End keeps
    // start 3 and gives length 3.
    if (Key == Teclas::VK_HOME) {
      FSelLength += FSelStart;
      FSelStart = 0;
    } else {
      FSelLength = Total - FSelStart;
    }
    return;
  }
  switch (Key) {
    // SetSelStart clamps the result, so the caret stops at either end, and it drops the selection.
    case Teclas::VK_LEFT: SetSelStart(FSelStart - 1); break;
    case Teclas::VK_RIGHT: SetSelStart(FSelStart + FSelLength + 1); break;
    case Teclas::VK_HOME: SetSelStart(0); break;
    case Teclas::VK_END: SetSelStart(Total); break;
    case Teclas::VK_DELETE:
      if (FReadOnly) break;
      // Delete without a selection takes the character after the caret, if there is one.
      if (FSelLength == 0) FSelLength = FSelStart < Total ? 1 : 0;
      InsereTexto("");
      break;
    default: break;
  }
}

// The arrows stay with the edit instead of serving its form as dialog keys.
bool TCustomEdit::QuerTecla(uint16_t Key) const {
  return Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT || Key == Teclas::VK_UP || Key == Teclas::VK_DOWN;
}

KV_DEFINE_CLASSE(TMemo, TCustomEdit, Logico("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns))

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner) {
  // Entering a memo keeps its caret and selection instead of selecting the whole text.
  SetAutoSelect(false);
  SetBounds(0, 0, 185, 89);
}

// A line feed (Ctrl+Enter) breaks the line whatever WantReturns says.
void TMemo::KeyPress(char32_t& Key) {
  // Handled here because TCustomEdit::KeyPress drops characters below 32. A read-only memo takes
  // the path below, where the handler still runs but nothing is inserted.
  if (((Key == Teclas::VK_RETURN && FWantReturns) || Key == U'\n') && !ReadOnly()) {
    TWinControl::KeyPress(Key);
    // A handler that sets Key to 0 cancels the break.
    if (Key) InsereTexto("\r\n");
    return;
  }
  TCustomEdit::KeyPress(Key);
}

bool TMemo::QuerTecla(uint16_t Key) const {
  // Without WantReturns, Enter is left to the form, where a default button can take it.
  return TCustomEdit::QuerTecla(Key) || (Key == Teclas::VK_RETURN && FWantReturns);
}

// Buttons

KV_DEFINE_CLASSE(TButton, TWinControl, Inteiro("ModalResult", &TButton::ModalResult, &TButton::SetModalResult),
                 Logico("Default", &TButton::Default, &TButton::SetDefault),
                 Logico("Cancel", &TButton::Cancel, &TButton::SetCancel))

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  FColor = clBtnFace;
}

void TButton::Click() {
  // The result is set before OnClick runs, so the handler finds it in place and can override it. A
  // button with mrNone writes 0 to the form.
  if (TCustomForm* Form = GetParentForm(this)) Form->SetModalResult(FModalResult);
  TWinControl::Click();
}

void TButton::KeyPress(char32_t& Key) {
  TWinControl::KeyPress(Key);
  if (Key == Teclas::VK_SPACE) Click();
}

bool TButton::PressionaComEnter() const {
  const TCustomForm* Form = GetParentForm(this);
  const auto* Focado = Form ? Form->ActiveControl() : nullptr;
  // A focused button takes Enter ahead of the default one. With no focused control, Focado is null
  // and the default button still answers.
  return Focado == this || (FDefault && !dynamic_cast<const TButton*>(Focado));
}

// In "A && &B" the doubled "&" is skipped as a pair and the result is 'B'. The first single "&"
// decides: if a letter or digit does not follow, as with an accented letter, the result is 0.
// Testing I + 1 covers an empty caption and an "&" at the end.
uint16_t LetraAceleradora(const std::string& Caption) {
  for (size_t I = 0; I + 1 < Caption.size(); ++I) {
    if (Caption[I] != '&') continue;
    if (Caption[I + 1] == '&') {
      ++I;
      continue;
    }
    const char Letra = Caption[I + 1];
    if (Letra >= 'a' && Letra <= 'z') return static_cast<uint16_t>(Letra - 'a' + 'A');
    return (Letra >= 'A' && Letra <= 'Z') || (Letra >= '0' && Letra <= '9') ? static_cast<uint16_t>(Letra) : 0;
  }
  return 0;
}

bool TButton::TeclaDialogo(uint16_t Key, TShiftState Shift) {
  if (Shift == ssAlt) {
    // Key 0 is refused because a caption without an accelerator also gives 0, and the two would
    // match.
    if (Key == 0 || Key != LetraAceleradora(Caption()) || !CanFocus()) return false;
    if (TCustomForm* Form = GetParentForm(this)) {
      Form->FocusControl(this);
      // If the focus ended up on another control, the key counts as taken but the button is not
      // clicked.
      if (Form->ControleFocado() != this) return true;
    }
    Click();
    return true;
  }
  // Enter and Escape count only without shift keys, and a hidden or disabled button leaves them to
  // others.
  if (Shift != 0 || !CanFocus()) return false;
  if ((Key == Teclas::VK_RETURN && PressionaComEnter()) || (Key == Teclas::VK_ESCAPE && FCancel)) {
    Click();
    return true;
  }
  return false;
}

KV_DEFINE_CLASSE(TBitBtn, TButton, Inteiro("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs))

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {}

// As a TControl and not a TWinControl, it enters no tab list and cannot hold the focus.
KV_DEFINE_CLASSE(TSpeedButton, TControl,
                 Inteiro("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs))

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 23, 22);
}

// Check boxes and radio buttons

KV_DEFINE_CLASSE(TCustomCheckBox, TWinControl,
                 Logico("Checked", &TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked))
KV_DEFINE_CLASSE(TCheckBox, TCustomCheckBox, )
KV_DEFINE_CLASSE(TRadioButton, TCustomCheckBox, )

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
  SetParentColor(true);
}

void TCustomCheckBox::SetChecked(bool Valor) {
  if (Valor == FChecked) return;
  FChecked = Valor;
  // Names TControl's Click to run OnClick alone; the virtual Click would toggle the box again.
  // Setting Checked from code therefore raises OnClick too, but only on a change.
  TControl::Click();
}

void TCustomCheckBox::Click() { SetChecked(!FChecked); }

void TCustomCheckBox::KeyPress(char32_t& Key) {
  TWinControl::KeyPress(Key);
  if (Key == Teclas::VK_SPACE) Click();
}

void TRadioButton::SetChecked(bool Valor) {
  // Siblings are cleared first, so this button's OnClick finds it the only one checked. The group
  // is the direct parent's children; buttons in another panel are separate. Unchecking a button
  // leaves the others as they are.
  if (Valor && Parent())
    for (TControl* C : Parent()->Controls())
      if (auto* R = dynamic_cast<TRadioButton*>(C); R && R != this) R->TCustomCheckBox::SetChecked(false);
  TCustomCheckBox::SetChecked(Valor);
}

void TRadioButton::Click() { SetChecked(true); }

// Lists

KV_DEFINE_CLASSE(TComboBox, TWinControl, Inteiro("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
                 Texto("Text", &TComboBox::Text, &TComboBox::SetText))

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
}

void TComboBox::SetItemIndex(int Valor) {
  // An index outside the items means no selection: -1 with an empty text. OnChange is not raised
  // here, so callers that need it raise it themselves.
  if (Valor < -1 || Valor >= static_cast<int>(FItems.size())) Valor = -1;
  FItemIndex = Valor;
  FText = Valor >= 0 ? FItems[Valor] : std::string();
}

void TComboBox::SetText(const std::string& Valor) {
  if (Valor == FText) return;
  FText = Valor;
  // The index follows the text: the first exact match wins among duplicates, and a text that is
  // not in the list gives -1.
  const auto It = std::find(FItems.begin(), FItems.end(), Valor);
  FItemIndex = It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
  if (OnChange) OnChange(this);
}

void TComboBox::KeyDown(uint16_t& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  // An empty list must leave here, since std::clamp below would get an upper bound of -1 under a
  // lower bound of 0.
  if (FItems.empty() || (Key != Teclas::VK_UP && Key != Teclas::VK_DOWN)) return;
  // Moves stop at the ends without wrapping. From -1, both arrows lead to item 0.
  const int Novo = std::clamp(FItemIndex + (Key == Teclas::VK_DOWN ? 1 : -1), 0, static_cast<int>(FItems.size()) - 1);
  if (Novo == FItemIndex) return;
  SetItemIndex(Novo);
  if (OnChange) OnChange(this);
}

void TComboBox::KeyPress(char32_t& Key) {
  TWinControl::KeyPress(Key);
  if (Key < 32) return;
  // Characters are added at the end. Going through SetText updates the index as well, so with the
  // item "ab", typing "a" gives -1 and then "b" selects it.
  std::string Novo = FText;
  Utf8::Acrescenta(Novo, Key);
  SetText(Novo);
}

bool TComboBox::QuerTecla(uint16_t Key) const {
  return Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT || Key == Teclas::VK_UP || Key == Teclas::VK_DOWN;
}

KV_DEFINE_CLASSE(TListBox, TWinControl, Inteiro("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex))

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

void TListBox::SetItemIndex(int Valor) {
  FItemIndex = Valor < -1 || Valor >= static_cast<int>(FItems.size()) ? -1 : Valor;
}

void TListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  if (FItems.empty() || (Key != Teclas::VK_UP && Key != Teclas::VK_DOWN)) return;
  // The same clamped step as in the combo box, with no change event.
  SetItemIndex(std::clamp(FItemIndex + (Key == Teclas::VK_DOWN ? 1 : -1), 0, static_cast<int>(FItems.size()) - 1));
}

bool TListBox::QuerTecla(uint16_t Key) const {
  return Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT || Key == Teclas::VK_UP || Key == Teclas::VK_DOWN;
}

// Containers

KV_DEFINE_CLASSE(TCustomPanel, TWinControl,
                 Inteiro("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter),
                 Inteiro("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle))
KV_DEFINE_CLASSE(TPanel, TCustomPanel, )

TCustomPanel::TCustomPanel(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 41);
  FColor = clBtnFace;
}

KV_DEFINE_CLASSE(TCustomGroupBox, TWinControl, )
KV_DEFINE_CLASSE(TGroupBox, TCustomGroupBox, )

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 105);
  FColor = clBtnFace;
}

KV_DEFINE_CLASSE(TTabSheet, TWinControl, Logico("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible))

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) { FColor = clBtnFace; }

// Null when the sheet has no parent or sits in another kind of control.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* Valor) { SetParent(Valor); }

int TTabSheet::PageIndex() const {
  // The index counts sheets only, in the order they were added, ignoring other children of the
  // page control.
  const TPageControl* P = PageControl();
  if (!P) return -1;
  for (int I = 0; I < P->PageCount(); ++I)
    if (P->Pages(I) == this) return I;
  return -1;
}

KV_DEFINE_CLASSE(TPageControl, TWinControl,
                 Inteiro("ActivePageIndex", &TPageControl::ActivePageIndex, &TPageControl::SetActivePageIndex))

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
  FColor = clBtnFace;
}

int TPageControl::PageCount() const {
  return static_cast<int>(std::count_if(Controls().begin(), Controls().end(),
                                        [](TControl* C) { return dynamic_cast<TTabSheet*>(C) != nullptr; }));
}

TTabSheet* TPageControl::Pages(int Indice) const {
  // Indice goes down only on sheets, as && skips the decrement for other children. With sheet,
  // label, sheet, Pages(1) is the second sheet. An index out of range gives null.
  for (TControl* C : Controls())
    if (auto* T = dynamic_cast<TTabSheet*>(C); T && Indice-- == 0) return T;
  return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* Valor) {
  // A sheet of another page control is ignored, while null is accepted and hides every page.
  if (Valor && Valor->PageControl() != this) return;
  FActivePage = Valor;
  for (int I = 0; I < PageCount(); ++I) Pages(I)->SetVisible(Pages(I) == Valor);
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

// An index out of range makes Pages return null, which leaves no active page.
void TPageControl::SetActivePageIndex(int Valor) { SetActivePage(Pages(Valor)); }

void TPageControl::ControleInserido(TControl* Controle) {
  auto* Pagina = dynamic_cast<TTabSheet*>(Controle);
  if (!Pagina) return;
  // Exactly the active sheet stays visible, so later sheets are hidden as they arrive.
  if (!FActivePage) SetActivePage(Pagina);
  else Pagina->SetVisible(false);
}

void TPageControl::ControleRemovido(TControl* Pagina) {
  // Only the address is compared, because a sheet being destroyed reaches this as a bare TControl.
  if (Pagina != FActivePage) return;
  // Cleared before the search, so the page control ends without an active page when no sheet is
  // left.
  FActivePage = nullptr;
  for (int I = 0; I < PageCount(); ++I)
    if (Pages(I) != Pagina) return SetActivePage(Pages(I));
}

// Others

KV_DEFINE_CLASSE(TImage, TControl, Logico("Transparent", &TImage::Transparent, &TImage::SetTransparent))

TImage::TImage(TComponent* AOwner) : TControl(AOwner), FPicture(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 105, 105);
}

KV_DEFINE_CLASSE(TToolBar, TWinControl, )

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 150, 29);
  // When the parent aligns its children, the bar keeps its height and takes the full width.
  SetAlign(alTop);
  FColor = clBtnFace;
}

KV_DEFINE_CLASSE(TGauge, TControl, Inteiro("MinValue", &TGauge::MinValue, &TGauge::SetMinValue),
                 Inteiro("MaxValue", &TGauge::MaxValue, &TGauge::SetMaxValue),
                 Inteiro("Progress", &TGauge::Progress, &TGauge::SetProgress),
                 Cor("ForeColor", &TGauge::ForeColor, &TGauge::SetForeColor),
                 Cor("BackColor", &TGauge::BackColor, &TGauge::SetBackColor))

TGauge::TGauge(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 100, 100); }

void TGauge::SetMinValue(int Valor) {
  FMinValue = Valor;
  // Storing the progress again brings it inside the new limits.
  SetProgress(FProgress);
}
void TGauge::SetMaxValue(int Valor) {
  FMaxValue = Valor;
  SetProgress(FProgress);
}
// The inner max keeps the clamp's bounds in order while the limits cross: a minimum of 150 with a
// maximum of 100 gives 150. Set MaxValue before a larger Progress, which would otherwise be cut to
// the old maximum.
void TGauge::SetProgress(int Valor) { FProgress = std::clamp(Valor, FMinValue, std::max(FMinValue, FMaxValue)); }

TWinControl* TWinControl::FindNextControl(TWinControl* Atual, bool Avanca, bool ChecaTabStop,
                                          bool ChecaPai) const {
  std::vector<TWinControl*> Lista;
  GetTabOrderList(Lista);
  if (Lista.empty()) return nullptr;
  const int Total = static_cast<int>(Lista.size());
  int Inicio = static_cast<int>(std::find(Lista.begin(), Lista.end(), Atual) - Lista.begin());
  // When Atual is null or not in the list, the start is placed so that the first step reaches the
  // first control going forward and the last going back.
  if (Inicio == Total) Inicio = Avanca ? Total - 1 : 0;
  int I = Inicio;
  do {
    // Adding Total keeps the index from going negative when stepping back from 0. With three
    // controls and a start of 1, forward tries 2, 0, 1.
    I = Avanca ? (I + 1) % Total : (I + Total - 1) % Total;
    TWinControl* C = Lista[I];
    if (C->CanFocus() && (C->TabStop() || !ChecaTabStop) && (!ChecaPai || C->Parent() == this)) return C;
  } while (I != Inicio);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* Atual, bool Avanca, bool ChecaTabStop) {
  // The last argument is the reverse of ChecaTabStop, which limits the arrows to direct children.
  // With no candidate the focus stays where it is.
  if (TWinControl* C = FindNextControl(Atual, Avanca, ChecaTabStop, !ChecaTabStop)) C->SetFocus();
}

void TWinControl::AlinhaControles() {
  // These four edges bound the space still free, and each placed child moves one of them in. In
  // 200 by 100, a top bar 29 high and a left panel 50 wide leave the client 150 by 71 at (50, 29).
  int Topo = 0, Base = ClientHeight(), Esquerda = 0, Direita = ClientWidth();
  for (const TAlign Vez : {alTop, alBottom, alLeft, alRight, alClient})
    for (TControl* C : FControls) {
      // Hidden children take no space. Those sharing an alignment stack in insertion order, except
      // alClient ones, which all get the same rectangle.
      if (C->Align() != Vez || !C->Visible()) continue;
      switch (Vez) {
        case alTop: C->SetBounds(0, Topo, ClientWidth(), C->Height()); Topo += C->Height(); break;
        case alBottom: Base -= C->Height(); C->SetBounds(0, Base, ClientWidth(), C->Height()); break;
        case alLeft: C->SetBounds(Esquerda, Topo, C->Width(), Base - Topo); Esquerda += C->Width(); break;
        case alRight: Direita -= C->Width(); C->SetBounds(Direita, Topo, C->Width(), Base - Topo); break;
        default: C->SetBounds(Esquerda, Topo, Direita - Esquerda, Base - Topo); break;
      }
    }
}
