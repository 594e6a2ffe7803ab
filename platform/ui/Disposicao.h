#pragma once
// Places captioned fields in rows inside a container (a form, a group box, a
// tab sheet): each field is its caption label and its control, side by side;
// the fields of a row sit one after another and rows stack downwards. The
// order of placing is the tab order.
#include <functional>
#include <string>
#include <utility>

#include "platform/ui/Controles.h"

class TForm;

class TDisposicao {
public:
  explicit TDisposicao(TWinControl& Container, int LarguraRotulo = 100, int Margem = 8, int Espaco = 6);
  // Starts a new row under the tallest field of the current one.
  TDisposicao& Linha();
  // Starts the rows under the controls the container already holds.
  TDisposicao& AbaixoDoConteudo();
  // Continues the row of a control the container already holds, after it.
  TDisposicao& AoLadoDe(const TControl& Controle);
  // Starts a row at the point given, such as a row of buttons.
  TDisposicao& Em(int Esquerda, int Topo);
  // The label (none for an empty caption) owned by the control's owner, in
  // the column of the labels' width or, when its text is wider (a width of 0:
  // always), as wide as its text; the control gets the container as parent,
  // its place and, when Largura > 0, its width.
  TLabel* Campo(const std::string& Caption, TControl& Controle, int Largura = 0);
  // The height the rows take, margins included.
  int Altura() const;
  // Where the next control of the row goes.
  int Esquerda() const { return FEsquerda; }

private:
  TWinControl& FContainer;
  int FLarguraRotulo, FMargem, FEspaco;
  int FTopo, FEsquerda, FAlturaLinha = 0;
};

// A dialog's closing pair, BtnConfirma and BtnCancela, on a row of their
// own: "&Confirma" runs Confirma, "C&ancela" (and Esc) closes the form with
// mrCancel.
std::pair<TButton*, TButton*> BotoesConfirmaCancela(TForm& Form, TDisposicao& D, std::function<void()> Confirma);
