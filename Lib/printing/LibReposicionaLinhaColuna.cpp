/*
 * Builds one modal dialog in two variants, picked by the constructor's flag, and copies its
 * answers into the caller's variables. The same members serve both variants; captions, component
 * names, the number picture and the upper limit are what differ. Each opening function makes its
 * own dialog on the stack, runs it to the end, reads the controls and reports whether it closed
 * with mrOk. The sign of the amount comes from the radio buttons and never from the number field.
 */
#include "Lib/printing/LibReposicionaLinhaColuna.h"

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/Janelas.h"

KV_DEFINE_CLASSE(TLibReposicionaLinhaColuna, TForm, )

namespace {

// Makes a number field of the common size, 60 by 21. Negative input is refused here, so
// Quantidade() can apply the sign by itself and the ranges hold no negative bounds.
TKvEditNum* Numero(TComponent* Dono, TWinControl* Pai, const char* Nome, const char* Picture, int Left, int Top,
                   long double Valor) {
  auto* Edit = CriaControle<TKvEditNum>(Dono, Pai, Nome, "", Left, Top, 60, 21);
  Edit->AtribuiPicture(Picture);
  Edit->SetAceitaNegativos(false);
  Edit->AtribuiAsFloat(Valor);
  return Edit;
}

}  // namespace

TLibReposicionaLinhaColuna::TLibReposicionaLinhaColuna(TComponent* AOwner, bool Milimetros) : TForm(AOwner) {
  SetName(Milimetros ? "LibReposicionaLinhaColuna" : "LibReposicionaLinhaColuna2");
  SetCaption("Reposiciona Linha e Coluna");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(330);
  SetClientHeight(210);
  const char* Picture = Milimetros ? "999,9" : "999";
  // The largest number the picture can hold, 999,9 or 999. The "Até" fields start at it and the
  // "De" fields at 0, so ranges left untouched cover every position that can be typed.
  const long double Maximo = Milimetros ? 999.9L : 999;

  auto* GBQuantidade = CriaControle<TGroupBox>(this, this, "GBQuantidade", " Acrescer / Reduzir: ", 8, 8, 314, 48);
  RBAcrescer = CriaControle<TRadioButton>(this, GBQuantidade, "RBAcrescer", "Acrescer", 10, 20, 80, 17);
  RBReduzir = CriaControle<TRadioButton>(this, GBQuantidade, "RBReduzir", "Reduzir", 100, 20, 80, 17);
  // Starts at 0, so confirming without typing an amount asks for a shift of 0.
  EDQuantidade = Numero(this, GBQuantidade, "EDQuantidade", Picture, 240, 16, 0);
  RBAcrescer->SetChecked(true);

  // This pair of buttons has a group box of its own, apart from RBAcrescer and RBReduzir, because
  // the axis and the direction are separate choices.
  auto* GBSentido = CriaControle<TGroupBox>(this, this, "GBSentido",
                                            Milimetros ? " Topo / Esquerda: " : " Linhas / Colunas: ", 8, 60, 314, 48);
  RBVertical = CriaControle<TRadioButton>(this, GBSentido, Milimetros ? "RBTopo" : "RBLinhas",
                                          Milimetros ? "Topo" : "Linhas", 10, 20, 80, 17);
  RBHorizontal = CriaControle<TRadioButton>(this, GBSentido, Milimetros ? "RBEsquerda" : "RBColunas",
                                            Milimetros ? "Esquerda" : "Colunas", 100, 20, 80, 17);
  // Like RBAcrescer above, one button of the pair starts checked, so there is an answer even if
  // the user touches neither.
  RBVertical->SetChecked(true);

  auto* GBVertical =
      CriaControle<TGroupBox>(this, this, "GBVertical", Milimetros ? " Top " : " Linhas ", 8, 112, 155, 60);
  CriaRotulo(this, GBVertical, "LbVerticalDe", "De:", 8, 14);
  EDVerticalDe = Numero(this, GBVertical, Milimetros ? "EDTopoDe" : "EDLinhaDe", Picture, 8, 30, 0);
  CriaRotulo(this, GBVertical, "LbVerticalAte", "Até:", 80, 14);
  EDVerticalAte = Numero(this, GBVertical, Milimetros ? "EDTopoAte" : "EDLinhaAte", Picture, 80, 30, Maximo);
  auto* GBHorizontal =
      CriaControle<TGroupBox>(this, this, "GBHorizontal", Milimetros ? " Esquerda " : " Colunas ", 167, 112, 155, 60);
  CriaRotulo(this, GBHorizontal, "LbHorizontalDe", "De:", 8, 14);
  EDHorizontalDe = Numero(this, GBHorizontal, Milimetros ? "EDEsquerdaDe" : "EDColunaDe", Picture, 8, 30, 0);
  CriaRotulo(this, GBHorizontal, "LbHorizontalAte", "Até:", 80, 14);
  EDHorizontalAte =
      Numero(this, GBHorizontal, Milimetros ? "EDEsquerdaAte" : "EDColunaAte", Picture, 80, 30, Maximo);

  BtnConfirma = CriaControle<TButton>(this, this, "BtnConfirma", "Confirma", 80, 180, 80, 25);
  // The openers compare the modal result with mrOk; any other result counts as not confirmed.
  BtnConfirma->SetModalResult(mrOk);
  BtnCancela = CriaControle<TButton>(this, this, "BtnCancela", "Cancela", 170, 180, 80, 25);
  BtnCancela->SetCancel(true);
  BtnCancela->SetModalResult(mrCancel);
  SetActiveControl(EDQuantidade);
  FinalizaCarga();
}

long double TLibReposicionaLinhaColuna::Quantidade() const {
  // The field holds the size of the shift and RBReduzir turns it round: 2,5 typed with "Reduzir"
  // checked gives -2.5, with "Acrescer" 2.5.
  return EDQuantidade->LeAsFloat() * (RBReduzir->Checked() ? -1 : 1);
}

// The output parameters are overwritten even when the dialog is cancelled, so a caller must test
// the result before using them.
bool AbreLibReposicionaLinhaColuna2(TComponent* Owner, bool& Linhas, int& Quantidade, int& LinhaDe, int& LinhaAte,
                                    int& ColunaDe, int& ColunaAte) {
  TLibReposicionaLinhaColuna Dialogo(Owner, false);
  const bool Confirmado = ExibeModal(Dialogo) == mrOk;
  Linhas = Dialogo.RBVertical->Checked();
  // The amount travels as long double in both variants. The picture here has no decimals, so the
  // cast drops nothing: 12 with "Reduzir" arrives as -12.
  Quantidade = static_cast<int>(Dialogo.Quantidade());
  LinhaDe = static_cast<int>(Dialogo.EDVerticalDe->LeAsInteger());
  LinhaAte = static_cast<int>(Dialogo.EDVerticalAte->LeAsInteger());
  ColunaDe = static_cast<int>(Dialogo.EDHorizontalDe->LeAsInteger());
  ColunaAte = static_cast<int>(Dialogo.EDHorizontalAte->LeAsInteger());
  return Confirmado;
}

bool AbreLibReposicionaLinhaColuna(TComponent* Owner, bool& Topo, long double& Quantidade, long double& TopoDe,
                                   long double& TopoAte, long double& EsquerdaDe, long double& EsquerdaAte) {
  TLibReposicionaLinhaColuna Dialogo(Owner, true);
  const bool Confirmado = ExibeModal(Dialogo) == mrOk;
  // The controls can still be read after the modal run because the dialog is a local, destroyed
  // only when this function returns.
  Topo = Dialogo.RBVertical->Checked();
  Quantidade = Dialogo.Quantidade();
  TopoDe = Dialogo.EDVerticalDe->LeAsFloat();
  TopoAte = Dialogo.EDVerticalAte->LeAsFloat();
  EsquerdaDe = Dialogo.EDHorizontalDe->LeAsFloat();
  EsquerdaAte = Dialogo.EDHorizontalAte->LeAsFloat();
  return Confirmado;
}
