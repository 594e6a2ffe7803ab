/*
 * Stands in for the screen: modal forms, file dialogs and popups are recorded and answered from
 * queues instead of being displayed. ExecutaModal runs the next queued action on the form, or
 * presses Enter without one, and then sees that the form ends. Actions use Clica, Digita and
 * Pressiona, which each finish with VerificaModal; a form ended there is noted in FEncerrados so
 * that ExecutaModal does not end it again.
 */
#include "platform/ui/SemJanela.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"

TDriverSemJanela::TDriverSemJanela() : FAnterior(InstalaExibidor(this)) {}

// Puts back the one found at construction, so nested drivers must go in the reverse order of their
// creation.
TDriverSemJanela::~TDriverSemJanela() { InstalaExibidor(FAnterior); }

namespace {
void ColetaTextos(const TWinControl& Pai, std::vector<std::string>& Textos) {
  for (const TControl* C : Pai.Controls()) {
    if (dynamic_cast<const TLabel*>(C)) Textos.push_back(C->Caption());
    if (const auto* W = dynamic_cast<const TWinControl*>(C)) ColetaTextos(*W, Textos);
  }
}

// Searches depth first and takes the first visible match, ignoring case and the shortcut mark.
TButton* BotaoDeCaption(const TWinControl& Pai, const std::string& Caption) {
  for (TControl* C : Pai.Controls()) {
    if (auto* B = dynamic_cast<TButton*>(C); B && B->Visible() &&
        Utf8::IguaisSemCaixa(CaptionSemAtalho(B->Caption()), CaptionSemAtalho(Caption)))
      return B;
    if (const auto* W = dynamic_cast<const TWinControl*>(C))
      if (TButton* B = BotaoDeCaption(*W, Caption)) return B;
  }
  return nullptr;
}
}  // namespace

// The caption is copied because the action runs later. If no button matches, nothing is clicked
// and ExecutaModal goes on to close the form.
void TDriverSemJanela::Responde(const std::string& Caption) {
  QuandoAbrir([Caption](TCustomForm& Form) {
    if (TButton* B = BotaoDeCaption(Form, Caption)) Clica(*B);
  });
}

void TDriverSemJanela::ExecutaModal(TCustomForm& Form) {
  TFormMostrado Mostrado{Form.ClassName(), Form.Caption(), {}};
  // Taken before AfterShow and the action, so the record holds the texts as the form opened.
  ColetaTextos(Form, Mostrado.Textos);
  FMostrados.push_back(std::move(Mostrado));
  // A form that closed itself while it was being shown gets no action.
  if (Form.ModalResult() != mrNone && Form.FimModal()) return;
  Form.AfterShow();
  if (Form.ModalResult() != mrNone && Form.FimModal()) return;
  if (FAcoes.empty()) {
    Pressiona(Teclas::VK_RETURN);
  } else {
    // Leaves the queue before it runs: an action may open another modal form, which comes back
    // here and must find the next action at the front.
    const auto Acao = std::move(FAcoes.front());
    FAcoes.pop_front();
    Acao(Form);
  }
  const auto Encerrado = std::find(FEncerrados.begin(), FEncerrados.end(), &Form);
  if (Encerrado != FEncerrados.end()) {
    // Removed once used, since the entry is only an address and the same form may be shown again.
    FEncerrados.erase(Encerrado);
    return;
  }
  if (Form.FimModal()) return;
  Form.Close();
  // A form that still refuses raises an error rather than leaving the caller with an open modal
  // form.
  if (!Form.FimModal()) throw EInvalidOperation("A janela " + Form.Name() + " recusou fechar");
}

// An empty queue or an empty name counts as cancelling and leaves FileName as it was.
bool TDriverSemJanela::EscolheArquivo(TOpenDialog& Dialogo) {
  FMostrados.push_back({"TOpenDialog", Dialogo.Title, {Dialogo.Filter}, Dialogo.FileName});
  if (FArquivos.empty()) return false;
  const std::string Arquivo = std::move(FArquivos.front());
  FArquivos.pop_front();
  if (Arquivo.empty()) return false;
  Dialogo.FileName = Arquivo;
  return true;
}

// Does nothing unless a driver of this type is installed and the active form is modal with a
// result set.
void TDriverSemJanela::VerificaModal() {
  auto* Driver = dynamic_cast<TDriverSemJanela*>(&Exibidor());
  TCustomForm* Form = Screen().ActiveForm();
  if (!Driver || !Form || !Form->Modal() || Form->ModalResult() == mrNone) return;
  auto& Lista = Driver->FEncerrados;
  // Keeps a second key or click from ending the same form twice.
  if (std::find(Lista.begin(), Lista.end(), Form) != Lista.end()) return;
  if (Form->FimModal()) Lista.push_back(Form);
}

void TDriverSemJanela::Digita(const std::string& Texto) {
  Application().Digita(Texto);
  VerificaModal();
}

void TDriverSemJanela::Pressiona(uint16_t Key, TShiftState Shift) {
  Application().TeclaPressionada(Key, Shift);
  VerificaModal();
}

void TDriverSemJanela::MostraPopup(TPopupMenu& Menu, int X, int Y) {
  FUltimoPopup = &Menu;
  FPopupX = X;
  FPopupY = Y;
}

// Looks among the direct components first, then down each branch in turn.
TComponent* TDriverSemJanela::Procura(const TComponent& Raiz, const std::string& Nome) {
  if (TComponent* C = Raiz.FindComponent(Nome)) return C;
  for (const TComponent* Filho : Raiz.Components())
    if (TComponent* C = Procura(*Filho, Nome)) return C;
  return nullptr;
}

void TDriverSemJanela::Ativa(TCustomForm& Form) {
  if (TCustomForm* Frente = Screen().ActiveForm(); Frente && Frente != &Form) Frente->Desativa();
}

// Follows a real click: the front form is deactivated if it is another one, the focus moves, then
// the click comes. Showing and Enabled are read after the focus change, which may alter them.
void TDriverSemJanela::Clica(TControl& Controle) {
  if (TCustomForm* Form = GetParentForm(&Controle)) Ativa(*Form);
  if (auto* W = dynamic_cast<TWinControl*>(&Controle); W && W->CanFocus())
    if (TCustomForm* Form = GetParentForm(W); Form && Form != W) Form->FocusControlPorClique(W);
  if (Controle.Showing() && Controle.Enabled()) Controle.Click();
  VerificaModal();
}

bool TDriverSemJanela::EscolheMenu(const TComponent& Raiz, const std::string& NomeItem) {
  auto* Item = Procura<TMenuItem>(Raiz, NomeItem);
  // One disabled or hidden ancestor makes the item unreachable, as in a real menu. An item not
  // found skips the loop and is refused below.
  for (const TMenuItem* I = Item; I; I = I->Parent())
    if (!I->Enabled() || !I->Visible()) return false;
  if (!Item) return false;
  Item->Click();
  VerificaModal();
  return true;
}
