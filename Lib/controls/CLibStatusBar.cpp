/*
 * Builds a two-row status bar whose children exist from the constructor on but get their parents
 * and places at the first paint. Texts may therefore be set before the bar is shown, while layout
 * waits for FPaineisCriados. Bars with ControleFoco also join a stack shared by the whole program:
 * a new bar dims the labels of the one in front, and its destruction enables them again.
 */
#include "Lib/controls/CLibStatusBar.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/funcoes/LibFuncoesNumero.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TKvStatusBar, TPanel, Texto("Empresa", &TKvStatusBar::Empresa, &TKvStatusBar::SetEmpresa),
                 Texto("Usuario", &TKvStatusBar::Usuario, &TKvStatusBar::SetUsuario),
                 Texto("Periodo", &TKvStatusBar::Periodo, &TKvStatusBar::SetPeriodo),
                 Texto("Mensagem", &TKvStatusBar::Mensagem, &TKvStatusBar::SetMensagem),
                 Logico("ControleFoco", &TKvStatusBar::ControleFoco, &TKvStatusBar::SetControleFoco))

namespace {
// The bars of the forms shown, the one in front last.
std::vector<TKvStatusBar*>& Pilha() {
  // Holds plain pointers and owns nothing; a bar is taken out by its destructor.
  static std::vector<TKvStatusBar*> Barras;
  return Barras;
}
}  // namespace

TKvStatusBar::TKvStatusBar(TComponent* AOwner) : TPanel(AOwner) {
  SetParentFont(false);
  // An owner that is a window control becomes the parent too; with another kind of owner the bar
  // stays without a parent.
  if (auto* Pai = dynamic_cast<TWinControl*>(AOwner)) SetParent(Pai);
  SetHeight(41);
  // The panels are owned by the bar but have no parent yet; Paint gives them one.
  const auto Painel = [this](const char* Nome) {
    auto* P = new TPanel(this);
    P->SetName(Nome);
    return P;
  };
  PnlEmpresa = Painel("PnlEmpresa");
  PnlUsuario = Painel("PnlUsuario");
  PnlPeriodo = Painel("PnlPeriodo");
  PnlMensagem = Painel("PnlMensagem");
  Progresso = new TGauge(this);
  Progresso->SetName("Progresso");
  Progresso->SetVisible(false);
  Progresso->SetForeColor(clNavy);
  Progresso->SetBorderStyle(bsNone);
  const auto Rotulo = [this](const char* Nome) {
    auto* L = new TLabel(this);
    L->SetName(Nome);
    return L;
  };
  LblMensagem = Rotulo("LblMensagem");
  LblTituloEmpresa = Rotulo("LblTituloEmpresa");
  LblTituloUsuario = Rotulo("LblTituloUsuario");
  LblTituloPeriodo = Rotulo("LblTituloPeriodo");
  LblEmpresa = Rotulo("LblEmpresa");
  LblUsuario = Rotulo("LblUsuario");
  LblPeriodo = Rotulo("LblPeriodo");
}

TKvStatusBar::~TKvStatusBar() {
  auto& Barras = Pilha();
  // A bar that was never painted is not in the stack, and destroying it must leave the labels of
  // the other bars as they are.
  const bool NaPilha = std::find(Barras.begin(), Barras.end(), this) != Barras.end();
  if (FControleFoco && NaPilha) {
    // Removes this bar, which is the last one as forms close in reverse order.
    Barras.erase(std::remove(Barras.begin(), Barras.end(), this), Barras.end());
    // The bar now in front gets back the labels that were dimmed when this one was pushed.
    if (!Barras.empty()) Barras.back()->HabilitaRotulos(true);
  }
  delete PnlEmpresa;
  delete PnlUsuario;
  delete PnlPeriodo;
  delete PnlMensagem;
}

std::string TKvStatusBar::Empresa() const { return LblEmpresa->Caption(); }
void TKvStatusBar::SetEmpresa(const std::string& Valor) { LblEmpresa->SetCaption(Valor); }
std::string TKvStatusBar::Usuario() const { return LblUsuario->Caption(); }
void TKvStatusBar::SetUsuario(const std::string& Valor) { LblUsuario->SetCaption(Valor); }
std::string TKvStatusBar::Periodo() const { return LblPeriodo->Caption(); }
void TKvStatusBar::SetPeriodo(const std::string& Valor) { LblPeriodo->SetCaption(Valor); }
std::string TKvStatusBar::Mensagem() const { return LblMensagem->Caption(); }
void TKvStatusBar::SetMensagem(const std::string& Valor) { LblMensagem->SetCaption(Valor); }

void TKvStatusBar::MostraSessao() {
  const TKvAmbiente& A = KvAmbiente();
  SetEmpresa(StrZero(4, 0, A.CodigoEmpresa) + "-" + A.NomeEmpresa);
  SetUsuario(A.NomeUsuario);
  // Type 0 shows the year, type 1 month and year, as in "03/2024"; another type leaves the period
  // text as it was.
  if (A.TipoPeriodo == 0) SetPeriodo(StrZero(4, 0, A.AnoPeriodo));
  else if (A.TipoPeriodo == 1) SetPeriodo(StrZero(2, 0, A.MesPeriodo) + "/" + StrZero(4, 0, A.AnoPeriodo));
}

void TKvStatusBar::AtribuiLarguraPeriodo(int Valor) {
  FLarguraPeriodo = Valor;
  // Before the first paint the width is just kept, and the first Dispoe uses it.
  if (FPaineisCriados) Dispoe();
}

void TKvStatusBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Sizes set before the first paint, the constructor's height among them, must not reach Dispoe,
  // as the panels may not exist yet.
  if (FPaineisCriados) Dispoe();
}

// Two rows of 20 pixels, at 1 and 21, fill the height of 41. With W = 800 and P = 80, company
// takes 0 to 605 and user 605 to 800; below, message takes 0 to 720 and period 720 to 800. With P
// = 0 the message has the full row.
void TKvStatusBar::Dispoe() {
  const int W = Width(), P = FLarguraPeriodo;
  PnlUsuario->SetBounds(W - 195, 1, 195, 20);
  PnlEmpresa->SetBounds(0, 1, W - 195, 20);
  PnlPeriodo->SetBounds(W - P, 21, P, 20);
  PnlPeriodo->SetVisible(P > 0);
  PnlMensagem->SetBounds(0, 21, W - P, 20);
  // Comes after the message panel's bounds, whose client area the gauge fills.
  Progresso->SetBounds(0, 0, PnlMensagem->ClientWidth(), PnlMensagem->ClientHeight());
}

void TKvStatusBar::HabilitaRotulos(bool Habilita) {
  for (TLabel* L : {LblMensagem, LblTituloEmpresa, LblTituloUsuario, LblTituloPeriodo, LblEmpresa, LblUsuario,
                    LblPeriodo})
    L->SetEnabled(Habilita);
}

void TKvStatusBar::Paint() {
  if (!FPrimeiraPintura) {
    // Later paints enable the labels of the front bar alone; doing it for a bar behind would undo
    // its dimming.
    if (FControleFoco && !Pilha().empty() && Pilha().back() == this) HabilitaRotulos(true);
    return;
  }
  FPrimeiraPintura = false;
  for (TPanel* P : {PnlEmpresa, PnlUsuario, PnlPeriodo, PnlMensagem}) {
    P->SetParent(this);
    P->SetBevelOuter(bvLowered);
  }
  PnlMensagem->Font()->SetColor(clBlue);
  PnlMensagem->Font()->SetBold(true);
  // Set once the panels have their parent, and before Dispoe; from here on resizes lay the bar out
  // again.
  FPaineisCriados = true;
  Dispoe();
  Progresso->SetParent(PnlMensagem);
  Progresso->SetBackColor(PnlMensagem->Color());
  // A null Caption marks a label whose text comes from the setters, so a text set before the first
  // paint is kept. Left is the least position of a value, which moves right when its title is
  // wider.
  const struct {
    TLabel* Rotulo;
    TPanel* Painel;
    const char* Caption;
    int Left;
  } Lugares[] = {
      {LblMensagem, PnlMensagem, nullptr, 5},       {LblTituloEmpresa, PnlEmpresa, "Empresa:", 5},
      {LblTituloUsuario, PnlUsuario, "Usuário:", 5}, {LblTituloPeriodo, PnlPeriodo, "Período:", 5},
      {LblEmpresa, PnlEmpresa, nullptr, 51},        {LblUsuario, PnlUsuario, nullptr, 48},
      {LblPeriodo, PnlPeriodo, nullptr, 50},
  };
  for (const auto& L : Lugares) {
    L.Rotulo->SetParent(L.Painel);
    if (L.Caption) L.Rotulo->SetCaption(L.Caption);
    L.Rotulo->SetLeft(L.Left);
    L.Rotulo->SetTop(3);
  }
  // A value after its caption, however wide the caption's font makes it.
  for (const auto& [Titulo, Valor] : {std::pair{LblTituloEmpresa, LblEmpresa}, std::pair{LblTituloUsuario, LblUsuario},
                                      std::pair{LblTituloPeriodo, LblPeriodo}})
    Valor->SetLeft(std::max(Valor->Left(), Titulo->Left() + Titulo->Width() + 4));
  // ControleFoco has to be set before the first paint for the bar to join the stack, since this
  // point is reached once.
  if (!FControleFoco) return;
  auto& Barras = Pilha();
  // The former front bar is dimmed before the push, while back() still refers to it.
  if (!Barras.empty()) Barras.back()->HabilitaRotulos(false);
  Barras.push_back(this);
  HabilitaRotulos(true);
}

void TKvStatusBar::MostraProgresso() {
  Progresso->SetVisible(true);
  // The gauge covers the message panel, so the label is hidden; its text stays for
  // EscondeProgresso.
  LblMensagem->SetVisible(false);
}

void TKvStatusBar::EscondeProgresso() {
  Progresso->SetVisible(false);
  LblMensagem->SetVisible(true);
}

void TKvStatusBar::AtualizaProgresso(int Valor) {
  Progresso->SetProgress(Valor);
  // Lets the gauge repaint inside a long loop. Other event handlers may run during this call, so
  // the caller's state must bear being entered again.
  Application().ProcessMessages();
}

void TKvStatusBar::AtribuiMinimoProgresso(int Valor) { Progresso->SetMinValue(Valor); }
void TKvStatusBar::AtribuiMaximoProgresso(int Valor) { Progresso->SetMaxValue(Valor); }

void MostraMensagemStatus(const std::string& Texto, TComponent* Controle) {
  TCustomForm* Form = FormDono(Controle, true);
  if (!Form) return;
  // When the search yields nothing, or something of another type, the cast gives null and the text
  // is dropped without notice.
  if (auto* Barra = dynamic_cast<TKvStatusBar*>(ProcuraComponenteClasse(Form, "TKvStatusBar")))
    Barra->SetMensagem(Texto);
}
