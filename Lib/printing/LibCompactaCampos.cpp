/*
 * Asks, in a small modal dialog, for the direction of a field conversion and whether sizes are
 * recalculated, and hands both answers back through AbreLibCompactaCampos.
 */
#include "Lib/printing/LibCompactaCampos.h"

#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/Janelas.h"

KV_DEFINE_CLASSE(TLibCompactaCampos, TForm, )

TLibCompactaCampos::TLibCompactaCampos(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibCompactaCampos");
  SetCaption("Compacta Campos da Area do Relatório");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(260);
  SetClientHeight(120);
  auto* GBModo = CriaControle<TGroupBox>(this, this, "GBModo", "", 8, 8, 244, 48);
  RBCompacta = CriaControle<TRadioButton>(this, GBModo, "RBCompacta", "Compacta", 10, 20, 100, 17);
  RBDescompacta = CriaControle<TRadioButton>(this, GBModo, "RBDescompacta", "Descompacta", 120, 20, 110, 17);
  RBCompacta->SetChecked(true);
  CKRecalculaTamanho = CriaControle<TCheckBox>(this, this, "CKRecalculaTamanho", "Recalcula Tamanho dos Campos", 10,
                                               62, 240, 17);
  BtnConfirma = CriaControle<TButton>(this, this, "BtnConfirma", "Confirma", 40, 88, 80, 25);
  // The modal results on the two buttons end the dialog, so neither needs a click handler.
  BtnConfirma->SetModalResult(mrOk);
  BtnCancela = CriaControle<TButton>(this, this, "BtnCancela", "Cancela", 140, 88, 80, 25);
  BtnCancela->SetCancel(true);
  BtnCancela->SetModalResult(mrCancel);
  FinalizaCarga();
}

bool AbreLibCompactaCampos(TComponent* Owner, bool& Compacta, bool& Recalcula) {
  TLibCompactaCampos Dialogo(Owner);
  const bool Confirmado = ExibeModal(Dialogo) == mrOk;
  // Both outputs are written after a cancel too, so the caller must test the returned value before
  // using them. Left untouched, the dialog gives Compacta as true.
  Compacta = Dialogo.RBCompacta->Checked();
  Recalcula = Dialogo.CKRecalculaTamanho->Checked();
  return Confirmado;
}
