/*
 * Builds a lookup control from a panel, an inner edit and two buttons, one for the search and one
 * for the registration form. The inner edit's key events are routed through EditKeyDown and
 * EditKeyPress, which raise the events of the whole control. Any change of size or of the extra
 * button lays the parts out again through Dispoe. The search itself does nothing at this level.
 */
#include "Lib/controls/CLibCustomDbLookupComboBox.h"

KV_DEFINE_CLASSE(TKvCustomDbLookupComboBox, TKvCustomComboBox1,
                 Logico("BotaoAdicional", &TKvCustomDbLookupComboBox::BotaoAdicional,
                        &TKvCustomDbLookupComboBox::AtribuiBotaoAdicional),
                 Inteiro("NumGlyphsBtnAdicional", &TKvCustomDbLookupComboBox::NumGlyphsBtnAdicional,
                         &TKvCustomDbLookupComboBox::AtribuiNumGlyphsBtnAdicional))

namespace {
TSpeedButton* CriaBotao(TKvCustomDbLookupComboBox* Dono, int Imagem, const char* Dica) {
  // The control is both owner and parent, so a button taken off the panel later still belongs to
  // it.
  auto* Botao = new TSpeedButton(Dono);
  Botao->SetParent(Dono);
  AtribuiImagemPadrao(Botao, Imagem);
  Botao->SetNumGlyphs(2);
  Botao->SetCursor(crHandPoint);
  Botao->SetHint(Dica);
  Botao->SetShowHint(true);
  return Botao;
}
}  // namespace

TKvCustomDbLookupComboBox::TKvCustomDbLookupComboBox(TComponent* AOwner)
    : TKvCustomComboBox1(AOwner),
      FBtnConsulta(CriaBotao(this, 14, "Pesquisa Rápida (Ctrl+Seta para Baixo)")),
      FBtnAdicional(CriaBotao(this, 8, "Cadastro (Ctrl+Enter)")) {
  SetBorderStyle(bsSingle);
  FBtnConsulta->OnClick = [this](TComponent*) { ClickBtnConsulta(); };
  FBtnAdicional->OnClick = [this](TComponent*) { ClickBtnAdicional(); };
  Edit()->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { EditKeyDown(Key, Shift); };
  Edit()->OnKeyPress = [this](TComponent*, char32_t& Key) { EditKeyPress(Key); };
  // Lays out the parts, so the buttons must exist by now. At 190 by 24 the inner edit is 166 wide
  // beside one button and 142 beside two.
  SetBounds(Left(), Top(), 190, 24);
}

// Uses the setter, so an edit still associated goes through TrocaEditAssociado before the control
// is gone.
TKvCustomDbLookupComboBox::~TKvCustomDbLookupComboBox() { AtribuiEditAssociado(nullptr); }

// The panel and the inner edit look like one edit, the two square buttons at its right.
void TKvCustomDbLookupComboBox::Dispoe() {
  SetBevelOuter(bvNone);
  // The height is also the width of each button, which keeps them square at any size.
  const int W = Width(), H = Height();
  if (FBotaoAdicional) {
    Edit()->SetBounds(0, 0, W - 2 * H, H);
    FBtnConsulta->SetBounds(W - 2 * H, 0, H, H);
    FBtnAdicional->SetBounds(W - H, 0, H, H);
  } else {
    Edit()->SetBounds(0, 0, W - H, H);
    FBtnConsulta->SetBounds(W - H, 0, H, H);
  }
}

void TKvCustomDbLookupComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TKvCustomComboBox1::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Follows the inherited call because Dispoe reads the new width and height.
  Dispoe();
}

void TKvCustomDbLookupComboBox::AtribuiBotaoAdicional(bool Valor) {
  FBotaoAdicional = Valor;
  // Without a parent the button leaves the panel but is not destroyed, so it can be put back.
  FBtnAdicional->SetParent(Valor ? this : nullptr);
  Dispoe();
}

void TKvCustomDbLookupComboBox::AtribuiEditAssociado(TEdit* Valor) {
  if (FEditAssociado == Valor) return;
  // The old edit is handed over before the field is overwritten; a null Valor only detaches it.
  TrocaEditAssociado(*this, FEditAssociado, Valor);
  FEditAssociado = Valor;
  if (Valor) Valor->SetShowHint(true);
}

// The extra button stays enabled so the registration form can still be opened.
void TKvCustomDbLookupComboBox::SetEnabled(bool Valor) {
  TKvCustomComboBox1::SetEnabled(Valor);
  FBtnConsulta->SetEnabled(Valor);
  FBtnAdicional->SetEnabled(true);
}

// Keys arrive here from EditKeyDown after the event, and the inherited handling is deliberately
// not run.
void TKvCustomDbLookupComboBox::KeyDown(uint16_t&, TShiftState) {}

void TKvCustomDbLookupComboBox::ClickBtnAdicional() {
  // The focus goes to the inner edit before the event, so a handler starts with it there.
  if (Edit()->CanFocus()) Edit()->SetFocus();
  int Chave = 0;
  if (OnClickBtnAdicional) OnClickBtnAdicional(this, Chave);
}

void TKvCustomDbLookupComboBox::ClickBtnConsulta() {}

void TKvCustomDbLookupComboBox::EditKeyDown(uint16_t& Key, TShiftState Shift) {
  // Read-only stops the shortcuts and the OnKeyDown event alike.
  if (ReadOnly()) return;
  // The comparison is exact, so Ctrl with Shift does not count. Key is not cleared after a
  // shortcut; the event and KeyDown still receive it.
  if (Shift == ssCtrl || Shift == ssAlt) {
    if (Key == Teclas::VK_DOWN) FBtnConsulta->Click();
    else if (Key == Teclas::VK_RETURN) ClickBtnAdicional();
  }
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
  KeyDown(Key, Shift);
}

void TKvCustomDbLookupComboBox::EditKeyPress(char32_t& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TKvCustomDbLookupComboBox::Notification(TComponent* Componente, TOperacao Operacao) {
  TKvCustomComboBox1::Notification(Componente, Operacao);
  // Clears the pointer directly, since the edit is being removed; otherwise the destructor would
  // later hand a dead edit to TrocaEditAssociado.
  if (Operacao == TOperacao::opRemove && Componente == FEditAssociado) FEditAssociado = nullptr;
}
