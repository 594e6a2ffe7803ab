/*
 * Places controls in rows inside a container by moving a cursor made of a top, a left and the
 * current row's height. Campo puts a control at the cursor and advances it to the right, and Linha
 * drops below the tallest control of the row. The other positioning methods move the cursor
 * elsewhere, and Altura gives the height used so far.
 */
#include "platform/ui/Disposicao.h"

#include <algorithm>

#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"

namespace {
// Between a caption and its control.
constexpr int EspacoRotulo = 4;

// A group box's caption takes the top of its frame.
int TopoInicial(const TWinControl& Container, int Margem) {
  // The cast gives null for other containers, which start at the plain margin.
  return Margem + (dynamic_cast<const TCustomGroupBox*>(&Container) ? 10 : 0);
}
}  // namespace

TDisposicao::TDisposicao(TWinControl& Container, int LarguraRotulo, int Margem, int Espaco)
    : FContainer(Container), FLarguraRotulo(LarguraRotulo), FMargem(Margem), FEspaco(Espaco),
      FTopo(TopoInicial(Container, Margem)), FEsquerda(Margem) {}

TDisposicao& TDisposicao::Linha() {
  // An empty row has height 0, so repeated calls add no blank space.
  if (FAlturaLinha > 0) FTopo += FAlturaLinha + FEspaco;
  FEsquerda = FMargem;
  FAlturaLinha = 0;
  return *this;
}

TDisposicao& TDisposicao::AbaixoDoConteudo() {
  for (const TControl* C : FContainer.Controls()) FTopo = std::max(FTopo, C->Top() + C->Height() + FEspaco);
  FEsquerda = FMargem;
  FAlturaLinha = 0;
  return *this;
}

TDisposicao& TDisposicao::AoLadoDe(const TControl& Controle) {
  FTopo = Controle.Top();
  FEsquerda = Controle.Left() + Controle.Width() + FEspaco;
  // The next Linha therefore clears this control even if those added beside it are shorter.
  FAlturaLinha = Controle.Height();
  return *this;
}

TDisposicao& TDisposicao::Em(int Esquerda, int Topo) {
  FTopo = Topo;
  FEsquerda = Esquerda;
  FAlturaLinha = 0;
  return *this;
}

TLabel* TDisposicao::Campo(const std::string& Caption, TControl& Controle, int Largura) {
  TLabel* Rotulo = nullptr;
  if (!Caption.empty()) {
    Rotulo = new TLabel(Controle.Owner() ? Controle.Owner() : &FContainer);
    Rotulo->SetParent(&FContainer);
    Rotulo->SetCaption(Caption);
    Rotulo->SetLeft(FEsquerda);
    Rotulo->SetTop(FTopo + 3);
    if (auto* W = dynamic_cast<TWinControl*>(&Controle)) Rotulo->SetFocusControl(W);
    // A caption wider than its column pushes the control right: with a column of 70, a label of 90
    // advances 94.
    FEsquerda += std::max(FLarguraRotulo, Rotulo->Width() + EspacoRotulo);
  }
  Controle.SetParent(&FContainer);
  // A width of zero or less keeps the control's own.
  Controle.SetBounds(FEsquerda, FTopo, Largura > 0 ? Largura : Controle.Width(), Controle.Height());
  FEsquerda += Controle.Width() + FEspaco;
  FAlturaLinha = std::max(FAlturaLinha, Controle.Height());
  // Null when the caption is empty, so only captioned calls may chain on the result.
  return Rotulo;
}

int TDisposicao::Altura() const { return FTopo + FAlturaLinha + FMargem; }

std::pair<TButton*, TButton*> BotoesConfirmaCancela(TForm& Form, TDisposicao& D, std::function<void()> Confirma) {
  // Sets no modal result, so closing the form is left to Confirma, which must hold a function.
  auto* BtnConfirma = Botao(Form, "BtnConfirma", "&Confirma", [Confirma = std::move(Confirma)](TComponent*) { Confirma(); });
  auto* BtnCancela = Botao(Form, "BtnCancela", "C&ancela", [&Form](TComponent*) { Form.SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  D.Linha().Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  return {BtnConfirma, BtnCancela};
}
