#include "platform/ui/Forms.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/ui/Criacao.h"

// Menus

KV_DEFINE_CLASSE(TMenuItem, TComponent, Texto("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
                 Logico("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled),
                 Logico("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible),
                 Logico("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked))

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  for (TMenuItem* Item : FItems) Item->FParent = nullptr;
  if (FParent) FParent->Remove(this);
}

void TMenuItem::Add(TMenuItem* Item) {
  if (Item->FParent) Item->FParent->Remove(Item);
  Item->FParent = this;
  FItems.push_back(Item);
}

void TMenuItem::Remove(TMenuItem* Item) {
  FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
  Item->FParent = nullptr;
}

void TMenuItem::Click() {
  if (FEnabled && OnClick) OnClick(this);
}

KV_DEFINE_CLASSE(TMenu, TComponent, )
KV_DEFINE_CLASSE(TMainMenu, TMenu, )
KV_DEFINE_CLASSE(TPopupMenu, TMenu, )
KV_DEFINE_CLASSE(TOpenDialog, TComponent, )

bool TOpenDialog::Execute() { return Exibidor().EscolheArquivo(*this); }

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

TMenuItem* AcrescentaItemMenu(TComponent& Dono, TMenu& Menu, const std::string& Nome, const std::string& Caption,
                              std::function<void()> Acao) {
  auto* I = new TMenuItem(&Dono);
  I->SetName(Nome);
  I->SetCaption(Caption);
  I->OnClick = [Acao = std::move(Acao)](TComponent*) { Acao(); };
  Menu.Items()->Add(I);
  return I;
}

void TPopupMenu::Popup(int X, int Y) {
  FPopupX = X;
  FPopupY = Y;
  if (OnPopup) OnPopup(this);
  Exibidor().MostraPopup(*this, X, Y);
}

// Timers

KV_DEFINE_CLASSE(TTimer, TComponent, Logico("Enabled", &TTimer::Enabled, &TTimer::SetEnabled),
                 Inteiro("Interval", &TTimer::Interval, &TTimer::SetInterval))

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
  FEnabled = false;
  Exibidor().TimerMudou(*this);
}

void TTimer::SetEnabled(bool Valor) {
  FEnabled = Valor;
  Exibidor().TimerMudou(*this);
}

void TTimer::SetInterval(int Valor) {
  FInterval = Valor;
  Exibidor().TimerMudou(*this);
}

void TTimer::Dispara() {
  if (FEnabled && FInterval > 0 && OnTimer) OnTimer(this);
}

// Forms

KV_DEFINE_CLASSE(TCustomForm, TWinControl, Logico("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview),
                 Inteiro("ModalResult", &TCustomForm::ModalResult, &TCustomForm::SetModalResult),
                 Inteiro("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle),
                 Inteiro("Position", &TCustomForm::Position, &TCustomForm::SetPosition),
                 Inteiro("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState))
KV_DEFINE_CLASSE(TForm, TCustomForm, )

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  FColor = clBtnFace;
  TControl::SetBounds(0, 0, 400, 300);
}

TCustomForm::~TCustomForm() {
  MarcaDestruindo();
  Exibidor().Esconde(*this);  // its window, shown or not, goes with it
  auto& Forms = Screen().FForms;
  Forms.erase(std::remove(Forms.begin(), Forms.end(), this), Forms.end());
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
  FActiveControl = nullptr;
  DestroyComponents();
}

int TCustomForm::LarguraMoldura() const {
  switch (FBorderStyle) {
    case bsNone: return 0;
    case bsSizeable: return 8;
    default: return 6;
  }
}

int TCustomForm::AlturaMoldura() const {
  return FBorderStyle == bsNone ? 0 : LarguraMoldura() + 23 + (FMenu ? 20 : 0);
}

int TCustomForm::ClientWidth() const { return std::max(0, Width() - LarguraMoldura()); }
int TCustomForm::ClientHeight() const { return std::max(0, Height() - AlturaMoldura()); }
void TCustomForm::SetClientWidth(int Valor) { SetBounds(Left(), Top(), Valor + LarguraMoldura(), Height()); }
void TCustomForm::SetClientHeight(int Valor) { SetBounds(Left(), Top(), Width(), Valor + AlturaMoldura()); }

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const bool Mudou = AWidth != Width() || AHeight != Height();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (Mudou) Resize();
}

void TCustomForm::Resize() {
  if (OnResize) OnResize(this);
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::AfterShow() {
  if (OnAfterShow) OnAfterShow(this);
}

void TCustomForm::SetActiveControl(TWinControl* Valor) {
  if (Visible()) return FocusControl(Valor);
  FActiveControl = Valor;
  FParteEntrada = false;
}

void TCustomForm::FocusControl(TWinControl* Controle) {
  if (Controle) Controle = Controle->ControleInteiro();
  if (Controle == FActiveControl) {
    // Made active while the form was hidden: the focus comes into it now.
    if (Controle && !FParteEntrada && Controle->ParteFocada() != Controle) Entra(*Controle);
    return;
  }
  // A move made by the exit of the control being left does not leave it again.
  if (TWinControl* Anterior = FActiveControl; Anterior && Anterior != FSaindo && !Anterior->ContainsControl(Controle)) {
    FFocoMantido = false;
    TWinControl* const EntrandoAntes = FEntrando;
    TWinControl* const SaindoAntes = FSaindo;
    FEntrando = Controle;
    FSaindo = Anterior;
    try {
      Sai(*Anterior);
    } catch (...) {
      FEntrando = EntrandoAntes;
      FSaindo = SaindoAntes;
      throw;
    }
    FEntrando = EntrandoAntes;
    FSaindo = SaindoAntes;
    if (FFocoMantido) {
      FFocoMantido = false;
      return;
    }
    if (FActiveControl != Anterior) return;  // the exit moved the focus itself
  }
  FActiveControl = Controle;
  FParteEntrada = false;
  if (Controle) Entra(*Controle);
}

// A composite control is entered before its focused part and left after it.
void TCustomForm::Entra(TWinControl& Controle) {
  Controle.DoEnter();
  TWinControl* Parte = Controle.ParteFocada();
  if (Parte == &Controle || FActiveControl != &Controle) return;
  FParteEntrada = true;
  Parte->DoEnter();
}

// A part never entered is not left.
void TCustomForm::Sai(TWinControl& Controle) {
  if (TWinControl* Parte = Controle.ParteFocada(); Parte != &Controle && FParteEntrada) {
    Parte->DoExit();
    if (FFocoMantido) return;
  }
  Controle.DoExit();
}

void TCustomForm::FocusControlPorClique(TWinControl* Controle) {
  FFocoPorClique = true;
  try {
    FocusControl(Controle);
  } catch (...) {
    FFocoPorClique = false;
    throw;
  }
  FFocoPorClique = false;
}

void TCustomForm::LargaControle(TControl* Controle) {
  if (!FActiveControl) return;
  if (Controle == FActiveControl) FActiveControl = nullptr;
  else if (auto* W = dynamic_cast<TWinControl*>(Controle); W && W->ContainsControl(FActiveControl))
    FActiveControl = nullptr;
}

bool TCustomForm::TeclaDialogo(uint16_t Key, TShiftState Shift) {
  if (Shift & ssAlt) return TWinControl::TeclaDialogo(Key, Shift);
  switch (Key) {
    case Teclas::VK_TAB:
      if (Shift & ssCtrl) return false;
      SelectNext(FActiveControl, !(Shift & ssShift), true);
      return true;
    case Teclas::VK_LEFT:
    case Teclas::VK_RIGHT:
    case Teclas::VK_UP:
    case Teclas::VK_DOWN:
      if (!FActiveControl || !FActiveControl->Parent()) return false;
      FActiveControl->Parent()->SelectNext(FActiveControl, Key == Teclas::VK_RIGHT || Key == Teclas::VK_DOWN, false);
      return true;
    default:
      return TWinControl::TeclaDialogo(Key, Shift);
  }
}

bool TCustomForm::CloseQuery() {
  bool PodeFechar = true;
  if (OnCloseQuery) OnCloseQuery(this, PodeFechar);
  return PodeFechar;
}

bool TCustomForm::FimModal() {
  if (FModalResult == mrNone) return false;
  TCloseAction Acao = caNone;
  if (CloseQuery()) {
    Acao = caHide;
    if (OnClose) OnClose(this, Acao);
  }
  if (Acao == caNone) FModalResult = mrNone;
  return FModalResult != mrNone;
}

int TCustomForm::ShowModal() {
  if (Visible() || FModal) throw EInvalidOperation("Não é possível tornar modal uma janela visível");
  FModal = true;
  FModalResult = mrNone;
  Screen().FForms.push_back(this);
  TWinControl* Inicial = FActiveControl;
  FActiveControl = nullptr;
  SetVisible(true);
  const auto Termina = [this] {
    SetVisible(false);
    auto& Forms = Screen().FForms;
    Forms.erase(std::remove(Forms.begin(), Forms.end(), this), Forms.end());
    FModal = false;
  };
  try {
    DoShow();
    CabeOsControles();
    FocoInicial(Inicial);
    Exibidor().ExecutaModal(*this);
  } catch (...) {
    Termina();
    throw;
  }
  Termina();
  return FModalResult;
}

void TCustomForm::Show() {
  if (!Visible()) {
    Screen().FForms.push_back(this);
    TWinControl* Inicial = FActiveControl;
    FActiveControl = nullptr;
    SetVisible(true);
    DoShow();
    CabeOsControles();
    FocoInicial(Inicial);
  }
  Exibidor().Mostra(*this);
}

// A window of fixed size grows to hold its controls, with a margin as wide as
// its left-most one's, so that none is cut at its edge; the back end scrolls
// one larger than the screen.
void TCustomForm::CabeOsControles() {
  if (FBorderStyle == bsSizeable || FBorderStyle == bsNone) return;
  int Direita = 0, Baixo = 0, Margem = 8;
  for (const TControl* C : Controls()) {
    if (!C->Visible() || C->Align() != alNone) continue;
    Direita = std::max(Direita, C->Left() + C->Width());
    Baixo = std::max(Baixo, C->Top() + C->Height());
    Margem = std::min(Margem, std::max(C->Left(), 0));
  }
  if (Direita + Margem > ClientWidth()) SetClientWidth(Direita + Margem);
  if (Baixo + Margem > ClientHeight()) SetClientHeight(Baixo + Margem);
}

// The control chosen before showing, else the first tab stop, unless OnShow chose.
void TCustomForm::FocoInicial(TWinControl* Inicial) {
  if (FActiveControl) return;
  if (Inicial && Inicial->CanFocus()) FocusControl(Inicial);
  else SelectNext(nullptr, true, true);
}

void TCustomForm::Close() {
  if (FModal) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction Acao = caHide;
  if (OnClose) OnClose(this, Acao);
  if (Acao == caNone) return;
  auto& Forms = Screen().FForms;
  Forms.erase(std::remove(Forms.begin(), Forms.end(), this), Forms.end());
  SetVisible(false);
  Exibidor().Esconde(*this);
  if (Acao == caFree) Release();
}

void TCustomForm::Desativa() {
  if (Visible() && OnDeactivate) OnDeactivate(this);
}

void TCustomForm::Release() { Application().AdiaLiberacao(this); }

// The back end

namespace {

class TSemExibidor : public TExibidor {
public:
  void ExecutaModal(TCustomForm& Form) override {
    throw EInvalidOperation("Não há onde mostrar a janela " + Form.Name());
  }
};

TSemExibidor Nenhum;
TExibidor* ExibidorAtual = nullptr;

}  // namespace

TExibidor* InstalaExibidor(TExibidor* Novo) {
  TExibidor* Anterior = ExibidorAtual;
  ExibidorAtual = Novo;
  return Anterior;
}

TExibidor& Exibidor() { return ExibidorAtual ? *ExibidorAtual : Nenhum; }

void PontoNaTela(const TControl& Controle, int& X, int& Y) {
  if (int L = 0, T = 0; Exibidor().PosicaoNaTela(Controle, L, T)) {
    X += L;
    Y += T;
    return;
  }
  const TCustomForm* Form = GetParentForm(&Controle);
  for (const TControl* C = &Controle; C; C = C->Parent()) {
    X += C->Left();
    Y += C->Top();
    if (C == Form) break;
  }
  if (Form && Form->BorderStyle() != bsNone) {
    X += Form->LarguraMoldura() / 2 + 3;
    Y += Form->AlturaMoldura() - Form->LarguraMoldura() / 2;
  }
}

// Without a screen: fixed metrics near those of the default font, 8 pt giving
// characters 6 pixels wide (7 in bold) and lines 13 pixels high.
std::vector<std::string> TExibidor::Fontes() {
  return {"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman", "Verdana"};
}

void TExibidor::MedeTexto(const TFont& Fonte, const std::string& Texto, int LarguraMaxima, int& Largura,
                          int& Altura) {
  const int Caractere = (Fonte.Size() * 6 + 4) / 8 + (Fonte.Bold() ? 1 : 0);
  const int Linha = (Fonte.Size() * 13 + 4) / 8;
  const int PorLinha = LarguraMaxima > 0 ? std::max(1, LarguraMaxima / Caractere) : 0;
  int Linhas = 0, MaisLonga = 0;
  const auto Acrescenta = [&](int Tamanho) {
    ++Linhas;
    MaisLonga = std::max(MaisLonga, Tamanho);
  };
  std::string Resto = Texto;
  for (size_t Quebra; ; ) {
    Quebra = Resto.find('\n');
    std::string Paragrafo = Resto.substr(0, Quebra);
    if (!Paragrafo.empty() && Paragrafo.back() == '\r') Paragrafo.pop_back();
    std::u32string P = Utf8::ParaUtf32(Paragrafo);
    // Greedy wrapping at blanks; a word longer than the line is cut.
    while (PorLinha > 0 && static_cast<int>(P.size()) > PorLinha) {
      size_t Corte = P.rfind(U' ', PorLinha);
      const size_t Fim = Corte == std::u32string::npos || Corte == 0 ? PorLinha : Corte;
      Acrescenta(static_cast<int>(Fim));
      P.erase(0, Corte == std::u32string::npos || Corte == 0 ? Fim : Fim + 1);
    }
    Acrescenta(static_cast<int>(P.size()));
    if (Quebra == std::string::npos) break;
    Resto.erase(0, Quebra + 1);
  }
  Largura = MaisLonga * Caractere;
  Altura = Linhas * Linha;
}

// Screen and application

TScreen& Screen() {
  static TScreen S;
  return S;
}

TWinControl* TScreen::ActiveControl() const {
  const TCustomForm* F = ActiveForm();
  return F ? F->ActiveControl() : nullptr;
}

void TScreen::SetCursor(int Valor) {
  if (Valor == FCursor) return;
  FCursor = Valor;
  Exibidor().CursorMudou(Valor);
}

TApplication& Application() {
  static TApplication A;
  return A;
}

namespace {
char32_t CaractereDaTecla(uint16_t Key) {
  switch (Key) {
    case Teclas::VK_RETURN:
    case Teclas::VK_ESCAPE:
    case Teclas::VK_BACK:
    case Teclas::VK_TAB:
    case Teclas::VK_SPACE: return Key;
    case Teclas::VK_ADD: return U'+';
    case Teclas::VK_SUBTRACT: return U'-';
    default: return 0;
  }
}

void EntregaCaractere(TWinControl& Controle, char32_t C) {
  TCustomForm* Form = GetParentForm(&Controle);
  if (Form && Form != &Controle && Form->KeyPreview()) {
    Form->KeyPress(C);
    if (C == 0) return;
  }
  Controle.KeyPress(C);
}
}  // namespace

void TApplication::EntregaTecla(TWinControl& Controle, uint16_t& Key, TShiftState Shift) {
  TCustomForm* Form = GetParentForm(&Controle);
  if (Form && Form != &Controle && Form->KeyPreview()) {
    Form->KeyDown(Key, Shift);
    if (Key == 0) return;
  }
  // Ctrl+Enter types a line feed.
  const bool CtrlEnter = Key == Teclas::VK_RETURN && Shift == ssCtrl;
  Controle.KeyDown(Key, Shift);
  if (Key == 0) return;
  if (CtrlEnter) return EntregaCaractere(Controle, U'\n');
  if (Shift & (ssCtrl | ssAlt)) return;
  if (const char32_t C = CaractereDaTecla(Key)) EntregaCaractere(Controle, C);
}

void TApplication::TeclaPressionada(uint16_t Key, TShiftState Shift) {
  TCustomForm* Form = Screen().ActiveForm();
  if (!Form) return;
  TWinControl* Alvo = Form->ControleFocado();
  TMensagemTecla Mensagem{Alvo, Key, Shift};
  bool Tratada = false;
  if (OnMessage) OnMessage(Mensagem, Tratada);
  if (Tratada) return;
  using namespace Teclas;
  const bool TeclaDeDialogo = Key == VK_TAB || Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP ||
                              Key == VK_DOWN || Key == VK_RETURN || Key == VK_ESCAPE;
  if (TeclaDeDialogo && !Alvo->QuerTecla(Key) && Form->TeclaDialogo(Key, Shift)) return;
  EntregaTecla(*Alvo, Key, Shift);
  // A letter with Alt the form (its toolbar) and the control left is a button's accelerator.
  if (Key != 0 && Shift == ssAlt && Key >= '0' && Key <= 'Z' && Screen().ActiveForm() == Form)
    Form->TeclaDialogo(Key, Shift);
}

void TApplication::Digita(const std::string& Texto) {
  for (const char32_t C : Utf8::ParaUtf32(Texto)) {
    TCustomForm* Form = Screen().ActiveForm();
    if (!Form) return;
    EntregaCaractere(*Form->ControleFocado(), C);
  }
}

void TApplication::AdiaLiberacao(TCustomForm* Form) {
  if (std::find(FLiberar.begin(), FLiberar.end(), Form) == FLiberar.end()) FLiberar.push_back(Form);
}

void TApplication::ProcessMessages() {
  Exibidor().ProcessaMensagens();
  const auto Liberar = std::move(FLiberar);
  FLiberar.clear();
  for (TCustomForm* Form : Liberar) delete Form;
}
