#pragma once
// The dialog that asks whether a text layout area's fields go to the
// compressed pitch or back, and whether their sizes follow. The caller does
// the converting.
#include "platform/ui/Forms.h"

class TLibCompactaCampos : public TForm {
  KV_CLASSE
public:
  explicit TLibCompactaCampos(TComponent* AOwner);

  TRadioButton* RBCompacta;
  TRadioButton* RBDescompacta;
  TCheckBox* CKRecalculaTamanho;
  TButton* BtnConfirma;
  TButton* BtnCancela;
};

// True when confirmed; Compacta when "Compacta" was chosen, Recalcula when
// the sizes are to be recalculated.
bool AbreLibCompactaCampos(TComponent* Owner, bool& Compacta, bool& Recalcula);
